#pragma once

#include "catalogue.h"
#include "fault.h"
#include "firmwareimage.h"
#include "framecodec.h"
#include "serialline.h"
#include "step.h"
#include "timeouts.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// The worker that carries out one upgrade of the box: search, boot, info,
// erase, write, check and restart, reported as stage messages.
class MySerial : public QThread
{
    Q_OBJECT

public:
    using Exchange = framecodec::Exchange;
    using Command = framecodec::Command;

    static constexpr int kReadWindowMs = timeouts::kReadWindowMs;
    static constexpr int kAttempts = timeouts::kAttempts;
    static constexpr int kEraseReads = timeouts::kEraseReads;
    static constexpr int kProbeReplySize = 7;
    static constexpr int kDefaultReadSize = 256;

    explicit MySerial(const QString &file_name, QObject *parent = nullptr);
    ~MySerial() override;

    // Search these devices, in this order, instead of the system's serial
    // ports: the station gives each worker its own port, and the window's
    // tests and the demo give it a virtual box. Without it, every port the
    // system lists is searched.
    void set_ports(const QStringList &devices);
    // The system's serial ports, by device path, in its own order: what the
    // search goes through when no ports were set.
    static QStringList system_ports();
    // Probe each port up to this many times while it answers nothing, for a
    // station whose boxes may answer late under load. By default, once.
    void set_probe_attempts(int attempts);
    // Refuse a port that another program holds open, naming it, as a
    // station must; the window does not look.
    void set_look_for_holders(bool look) { look_for_holders = look; }
    // Shorter pauses for tests; the box itself needs the real ones.
    void set_pauses(int info_pause, int erase_pause);
    // End each read of a reply as soon as it holds one complete frame,
    // instead of waiting out the read window. For a box that answers each
    // command only once it has carried it out (--fast); the window never
    // asks for it.
    void set_fast_reads(bool fast);

    // Write these image bytes instead of reading file_name, for callers that
    // have read and checked the file already. file_name still names it.
    void set_image(const QByteArray &raw);
    // Let the box choose: the info step takes the catalogue's image whose
    // identity the box reports, in place of file_name's. Attempts and tests
    // as with one image; a box whose identity no image has fails as a wrong
    // model, its identity named.
    void set_catalogue(std::shared_ptr<const firmware::Catalogue> images);

    // Only find the box and ask what it is: the search, the boot test and the
    // info request, and nothing that changes the box. It ends with ("ans",
    // 100) once the box has said its identity.
    void set_identify_only(bool only) { identify_only = only; }

    // Called in the worker's thread just before the first erase command is
    // sent. False, with the fault and why, fails the upgrade with the box
    // untouched.
    void set_before_erase(std::function<bool(Failure *refused)> hook);
    // Called in the worker's thread once the first erase command has been
    // written to the box: from then on its flash may be gone.
    void set_erase_sent(std::function<void()> hook);

    // Keep a LineTime for every frame sent, on every line the worker opens,
    // in order: the record a test holds the box's against. Before start().
    void keep_line_times(bool keep) { keeping_line_times = keep; }
    // Once the thread has finished.
    const std::vector<LineTime> &line_times() const { return line_time_record; }

    // Abandons the upgrade unless the erase has begun. True when the box's
    // flash is left untouched; false when the erase has begun, and then
    // nothing changes. Safe from any thread.
    bool stop_before_erase();
    // For the hook before the erase, in the worker's thread: waits ms, or
    // less when a stop comes or the box's line hangs up. False then.
    bool wait_beside_box(int ms);
    // Whether a stop has been asked for. Any thread.
    bool stop_asked() const { return stopping(); }
    // Whether the erase has begun. Any thread.
    bool erase_has_begun() const { return erase_started.load(); }
    // Abandons the upgrade at its next exchange or pause, whatever state the
    // box is left in. The final message follows as ("ans", 0). Any thread.
    void abandon();

    // How the upgrade ended, beyond its final message. Read it after the
    // thread has finished.
    struct PassedOver
    {
        Failure failure; // its device, and why it was passed over
        bool opened = true; // false: the port could not be opened at all
    };
    struct Report
    {
        Step step = Step::Search; // the last step entered
        // the first fault, with its facts; the fault of the stop when stopped;
        // none after success
        Failure failure;
        QString device; // the box's port, once the search found it
        QList<PassedOver> passed_over; // ports the search passed over, and why
        int block = -1; // the block being written, -1 outside the write step
        int blocks = 0; // blocks of the prepared image, once known
        bool upgraded = false; // all seven steps succeeded
        bool identified = false; // identify only: the box said what it is
        bool stopped = false; // ended by abandon() or stop_before_erase()
        bool erase_begun = false; // the box's flash may have changed
        int retries = 0; // attempts made again after one that got no valid reply
        QByteArray box_identity; // what the box reported to the info request
        bool box_answered_info = false; // a whole reply to it came
        QByteArray image_identity; // what the image is for, once prepared
        // the catalogue's image that was chosen, -1 before or without one
        int image_index = -1;
    };
    const Report &report() const { return outcome; }
    // The box's port once the search has found it, else empty. Any thread,
    // while it runs too.
    QString found_port() const;
    // The box's port kept locked past this worker, once its thread has
    // finished; empty when no port is open.
    PortHold hold_port() const;

    const quint32 app_address = firmware::kAppAddress;
    const QString file_name;
    const QHash<QString, int> value_dict;
    QString com;
    QByteArray prog_data;

signals:
    void state_signal(const QString &tag, int value);
    // The box answered the info request: what it is, and the catalogue's
    // image for it (-1: none, or no catalogue).
    void box_identified(const QByteArray &box_identity, int image_index);

protected:
    void run() override;

private:
    bool send_cmd(Command cmd, const QByteArray &payload = framecodec::default_payload());
    bool receive_ans(QByteArray *reply, int max_bytes = kDefaultReadSize);
    Exchange exchange(Command cmd, const QByteArray &payload, QByteArray *reply);
    // Up to three attempts at one exchange; an accepted reply must also carry
    // `expected` from byte `first` on.
    bool attempts(Command cmd, const QByteArray &payload, int first = 0,
        const QByteArray &expected = QByteArray());
    // The same, with a step's own test of a reply that passed the three.
    bool attempts(Command cmd, const QByteArray &payload,
        const std::function<Exchange(const QByteArray &reply)> &test);
    // The info step with a catalogue: the box's identity chooses the image.
    bool choose_image();
    // The info request alone, any identity taken.
    bool app_identify();
    // Notes what the box answered to the info request; fails the step, with
    // why, unless matched.
    bool info_outcome(bool matched);
    void disp_msg_value(const QString &tag, int value);
    // Notes why the upgrade fails, in the step it is in; the first fault
    // noted stands.
    bool fail(Failure failure);
    bool fail(Fault fault);
    // What the last exchange of an attempt loop got: the line's own fault,
    // no reply, or the last reply that failed its tests; at the restart,
    // NoRestartReply for either of the last two.
    Failure last_exchange_problem(Fault no_reply = Fault::NoReply) const;
    // A fault while writing block, with where it happened.
    Failure at_block(Failure failure, int block, int blocks) const;

    // The search step (portsearch.cpp): each port in turn until one answers
    // like a box, which it then tells to stay in its loader; every port
    // passed over is noted with why. False when none answered.
    bool box_found();
    // What the port answers to the probe, after up to probe_attempts tries;
    // empty when nothing. False when the port failed.
    bool probe(SerialLine &line, QByteArray *answer);
    bool app_boot();
    bool app_info();
    bool app_erase();
    bool app_write();
    // One block, up to three attempts. Unanswered: on to the next block all
    // the same, the check step's sum finds it; Refused: the step fails.
    enum class BlockEnd { Accepted, Unanswered, Refused };
    BlockEnd write_block(int block, int blocks, int percent);
    bool app_check();
    bool app_reboot();

    QStringList ports_to_search() const;
    // Sleeps, but wakes at once for a stop. False when stopped.
    bool pause(int ms);
    bool stopping() const { return run_state.load() == Stopping; }

    std::unique_ptr<SerialLine> serial;
    QByteArray identity;
    std::optional<QStringList> explicit_ports;
    std::optional<QByteArray> image_bytes;
    std::shared_ptr<const firmware::Catalogue> catalogue;
    Exchange last_exchange = Exchange::Error;
    QByteArray last_reply;
    int blocks_unanswered = 0;
    bool fast_reads = false;
    bool identify_only = false;
    int probe_attempts = 1;
    bool look_for_holders = false;
    bool keeping_line_times = false;
    std::vector<LineTime> line_time_record;
    std::function<bool(Failure *refused)> before_erase;
    std::function<void()> erase_sent;
    int info_pause_ms = timeouts::kInfoPauseMs;
    int erase_pause_ms = timeouts::kErasePauseMs;
    Report outcome;

    enum RunState { Running, Erasing, Stopping };
    std::atomic<int> run_state {Running};
    std::atomic<bool> erase_started {false};
    std::atomic<bool> abandoned {false};
    mutable std::mutex found_mutex;
    std::mutex pause_mutex;
    std::condition_variable pause_wake;
};
