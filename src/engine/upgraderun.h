#pragma once

#include "result.h"
#include "serialline.h"
#include "timeouts.h"
#include "upgradejob.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

class MySerial;

// One worker upgrading the first box that answers on its ports, and the
// typed end of it, taken once the worker's thread has finished.
class UpgradeRun : public QObject
{
    Q_OBJECT

public:
    // no ports: the system's serial ports, in the system's order
    UpgradeRun(const UpgradeJob &job, const std::optional<QStringList> &ports,
        int probe_attempts = 1, QObject *parent = nullptr);
    // Abandons a running upgrade and waits for its thread.
    ~UpgradeRun() override;

    // Whether every stage message is handed on as the worker sends it (a
    // single box's output prints each), or, for a station of many boxes,
    // each step's first message and the end at once, and a step's progress
    // at most every kProgressMs, the newest percent. Before start().
    void hand_on_every_stage(bool every) { every_stage = every; }
    // The port is where a box upgraded here came back after its restart,
    // with this USB serial (empty: none). A box there that answers the
    // loader's probe and has that serial (or none told yet) is that box
    // with its new firmware not started: it is not written again. Without
    // a serial it may be another box, and is written, unless again: that
    // box had come back so before and was written again. Before start().
    void expect_back(const QString &usb_serial, bool again);
    // Who is at the station, and the unit's label given for this box,
    // for its check-in and its records; before start().
    void set_operator(const QString &name) { operator_name = name; }
    void set_label(const QString &unit_label) { label = unit_label; }
    void start();
    // True when the box is left untouched; false once its erase has begun.
    bool stop_before_erase();
    void abandon();

    // Whether the one port given could not be opened because another
    // program held it, at its probe or, taken between, at its boot step.
    // Once finished.
    bool port_was_busy() const;
    // Whether the box waits for the line's check-in: asked, or to be asked
    // again. Any thread.
    bool at_check_in() const { return checking_in; }
    // Whether its erase has begun: from then on a stop may leave the box
    // without working firmware. Any thread.
    bool erase_begun() const;

    // The box's port kept locked past this run, once finished.
    PortHold keep_port() const;

    // The port given, or the box's port once the search found it.
    QString device() const;
    Progress progress() const;

Q_SIGNALS:
    // The stage messages, as hand_on_every_stage() says, "ans" included.
    void stage(const QString &tag, int value);
    // The box said what it is: the image it gets, none when no image is for it.
    void identified(const QByteArray &box_identity, const ImageFacts &image);
    void finished(const Result &result);
    // The line's check-in could not be made, why: the box waits, untouched,
    // and is asked about again. Empty: the line has answered. Sent from the
    // worker's thread.
    void line_waiting(const Phrase &why);

private:
    Result result() const;
    // What the records name of the image written: the catalogue's choice,
    // once made, else the run's own.
    ImageFacts chosen_image() const;
    // The catalogue's image at index (none: -1), or the run's own image.
    ImageFacts image_at(int index) const;

    // In the worker's thread: asks the line until it answers, the box leaves
    // or a stop comes. False with why when the box does not go on.
    bool ask_the_line(const CheckIn &check_in, const QJsonObject &facts, Failure *refused);
    bool back_in_loader() const;
    // In the worker's thread: a stage message to hand on.
    void take_stage(const QString &tag, int value);
    // In this object's thread: the messages taken so far, in order.
    void hand_on();

    static constexpr int kProgressMs = timeouts::kProgressMs;

    std::unique_ptr<MySerial> worker;
    std::shared_ptr<const firmware::Catalogue> catalogue;
    ImageFacts run_image;
    QString given; // the one port given, if only one
    bool no_thread = false; // its thread could not be started
    UsbSlot given_usb; // of the one port given, taken while it is there
    QString operator_name;
    QString label;
    QDateTime start_time;
    QElapsedTimer clock;
    QString erase_note; // written in the worker's thread, before its erase
    QUuid transaction; // likewise
    Step last_step = Step::Search;
    int last_value = 0;
    bool every_stage = true;
    std::atomic<bool> checking_in {false};
    std::optional<QString> expected_back;
    bool back_again = false;

    // shared with the worker's thread
    std::mutex taken_guard;
    std::deque<std::pair<QString, int>> taken; // not yet handed on
    QString taken_tag; // the last message taken
    int taken_value = -1;
    bool kept_progress = false; // taken's last is a progress that a newer one replaces
    bool hand_on_posted = false;
    QElapsedTimer since_posted;
};
