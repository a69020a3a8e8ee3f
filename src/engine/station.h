#pragma once

#include "result.h"
#include "serialline.h"
#include "shiftlog.h"
#include "timeouts.h"
#include "unitlabels.h"
#include "upgradejob.h"
#include "watchedports.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class RecordLog;
class UpgradeRun;

// The engine under every front end of a production station: one worker for
// each port, the ports to try, the counts, and what a stop request does.
// Results arrive typed, each once its worker's thread has ended.
class Station : public QObject
{
    Q_OBJECT

public:
    // What the station was asked to do; Idle until then.
    enum class Mode { Idle, Each, Search, Watch };

    struct Counts
    {
        int upgraded = 0;
        int failed = 0;
        int no_box = 0;
        int stopped = 0;
        int failed_after_stop = 0; // of the failed: ended after the first stop request
        int left_open = 0; // of the failed: boxes an earlier station left while writing them
        int left_waiting = 0; // boxes that left, untouched, while the line did not answer
    };

    explicit Station(const UpgradeJob &job, QObject *parent = nullptr);
    ~Station() override;

    // Every port at once, each worker searching only its own port. A first
    // stop request stops each upgrade whose erase has not begun.
    void start_each(const QStringList &devices);
    // One worker that upgrades the first box answering on these ports, in
    // this order (none given: the system's serial ports). Stops as start_each.
    void start_search(const std::optional<QStringList> &devices);
    // Looks at candidates() now and then every scan_ms, and starts a worker
    // for each port that has appeared. A port once tried is left alone until
    // it has gone. A first stop request takes no new boxes and lets the
    // running upgrades finish.
    void watch(const std::function<QStringList()> &candidates, int scan_ms = kScanMs);
    // Each port that ends is recorded here, in the log, the journal and the
    // metrics, before finished() tells of it. None given: nothing recorded.
    void keep_records(RecordLog *log) { records = log; }
    // Boxes an earlier station left while writing them, from their notes:
    // each ends here at once as a failed result of its own, counted as
    // failed, but deciding no exit status of this run. Call before start.
    void report_left_open(const std::vector<Result> &boxes);
    // Watching, the shift so far from the log, before start: a box it has as
    // upgraded in the same slot with the same USB serial is said done, not
    // written again, unless upgrade_again. A box without a serial found at
    // the first look in a slot the shift has a record of is written again,
    // its record saying it is the box tried there before.
    void recall_shift(const QList<shiftlog::PastEnd> &ends, bool upgrade_again);
    // Watching: looks at the ports shortly, as when udev says one has come
    // or gone. Several calls make one look.
    void look_soon();

    // The first request stops as the mode says, the second abandons every
    // upgrade at its next exchange. Returns how many upgrades go on.
    int request_stop();
    int stop_requests() const { return stops; }
    // Watching: how long a box without a USB serial number may be off the bus
    // after its upgrade and still be the box just upgraded when it comes back.
    void set_restart_settle(int ms) { watched.set_restart_settle(ms); }
    bool taking_new_boxes() const { return stops == 0; }

    const Counts &counts() const { return tally; }
    const UpgradeJob &upgrade_job() const { return job; }
    // Who is at the station now: in the check-in and the
    // records of every box begun from now on; empty: nobody said.
    void set_operator(const QString &name);
    QString operator_name() const { return operator_now; }

    // The units' labels: the line's rules, and the labels upgraded here that
    // the log's records name (ends: every record of the log). Before the
    // station starts.
    void set_label_rules(const UnitLabels::Rules &rules, const QList<shiftlog::PastEnd> &ends);
    UnitLabels::Mode label_mode() const { return labels.mode(); }
    // A label for the box on this port, in its check-in and its record; a
    // box that waits for it starts. Refused, with why, as UnitLabels says.
    UnitLabels::Refusal give_label(const QString &device, const QString &label);
    QString label_of(const QString &device) const { return labels.of(device); }
    // Why a label would be refused on any box that has none yet.
    UnitLabels::Refusal check_label(const QString &label) const
    {
        return labels.check(label, QString());
    }
    // Boxes waiting, untouched, for their label to be scanned.
    int waiting_for_label() const { return int(label_waits.size()); }
    Mode current_mode() const { return mode; }
    // How every front end ends once the station is done: 130 when anything
    // was stopped or abandoned; else 1 when a record it keeps was lost; watching, 0
    // when each upgrade waited for after a stop succeeded; one search, 0
    // when it upgraded the box it found; every port at once, 0 when at least
    // one box answered and each one that answered was upgraded; else 1.
    int exit_status() const;
    int running() const { return int(runs.size()); }
    // Of the running upgrades, those whose erase has begun.
    int erasing() const;
    // Watching: ports of boxes upgraded, kept locked until they have gone.
    int held() const { return int(held_ports.size()); }
    // Ports that wait: for descriptors a running upgrade will free, or for
    // another program to let go of them.
    int waiting() const { return int(queue.size() + busy.size()); }
    // Boxes waiting, untouched, for the line's check-in to answer.
    int waiting_for_line() const { return int(line_waits.size()); }
    // How many workers may run at once: what the limit on open files leaves.
    int worker_limit() const { return max_workers; }
    void set_worker_limit(int workers) { max_workers = workers; }
    // The running upgrades, by device.
    QList<Progress> progress() const;
    // Boxes abandoned after their erase had begun.
    const QStringList &abandoned() const { return left_without_firmware; }

    // Descriptors one worker holds at most: its port, the port's lock file,
    // its thread's wake-up, and two more while it looks into a lock, for
    // programs holding its port, or writes its erase note.
    static constexpr int kWorkerDescriptors = 5;
    // What the process needs beside its workers: a record being written,
    // the counts, a window's connections; and the least it can do with,
    // a record and the counts being written at once.
    static constexpr int kSpareDescriptors = 16;
    static constexpr int kLeastSpareDescriptors = 4;
    // How many workers may run with this many descriptors free.
    static int workers_allowed(int free_descriptors);
    // A busy port is tried again this often (a station), or this many times
    // more (every port at once).
    static constexpr int kBusyRetryMs = timeouts::kBusyRetryMs;
    static constexpr int kBusyRetries = 3;
    // Watching, a port held this many tries in a row is said to be busy.
    static constexpr int kBusyTriesShown = 2;
    // A station's boxes may answer late under load: each port is probed up
    // to this many times. A search probes once.
    static constexpr int kStationProbes = 3;
    // How often a station looks at its ports: by itself, and as a safety net
    // where udev announces each port that comes or goes.
    static constexpr int kScanMs = timeouts::kScanMs;
    static constexpr int kSafetyScanMs = timeouts::kSafetyScanMs;
    // A look asked for waits this long for the rest of udev's words.
    static constexpr int kEventSettleMs = timeouts::kEventSettleMs;

Q_SIGNALS:
    // Another operator is at the station (before: who was; empty: nobody).
    void operator_changed(const QString &before, const QString &now);
    // Watching: a port has appeared and is taken (a second name of a device
    // already taken is not), or a port taken has gone.
    void port_seen(const QString &device);
    void port_gone(const QString &device);
    // The stage messages of every worker, "ans" included: searching, every
    // one; otherwise each step's first at once and its progress now and then.
    void stage(const QString &device, const QString &tag, int value);
    // A box said what it is, before its erase: the image it gets, none when
    // no image is for it.
    void identified(const QString &device, const QByteArray &box_identity, const ImageFacts &image);
    // What a person must be told of the records: one that was not
    // written, a journal that took none. Sent before the end it is about.
    void record_trouble(const Phrase &line);
    // Each upgrade as it ends, its records kept. A search that passed over ports carries
    // their results; when it found no box on several ports, its own result
    // has no device.
    void finished(const Result &result);
    // Watching: a box upgraded here left the bus as it restarted and has
    // come back, under this name or another, running its new firmware: the
    // same box, not taken again. What came back answering the loader's
    // probe is not: port_gone(was) and port_seen(device) say so first.
    void box_back(const QString &device, const QString &was);
    // Watching: a box upgraded here stayed on the bus as long as a restart
    // takes, or came back: it may be unplugged now.
    void box_settled(const QString &device);
    // Watching: the box on this port was upgraded in this shift before this
    // station started, as `earlier` tells; it is left alone.
    void box_done_before(const QString &device, const shiftlog::PastEnd &earlier);
    // The line's check-in about the box on this port could not be made, why:
    // the box waits in its slot, untouched, and the line is asked again.
    // Empty: the line answered. A box that ends meanwhile ends as usual.
    void line_waiting(const QString &device, const Phrase &why);
    // Watching, labels required: the box on this port waits, untouched, for
    // its label (give_label).
    void label_wanted(const QString &device);
    // Watching: another program has held this port for a while; it is
    // tried again until it is let go. why: the fault, naming the holders.
    void port_busy(const QString &device, const Failure &why);
    // A stop request has been taken: the first, or the one that abandons.
    void stop_requests_changed(int requests);
    // Nothing runs and nothing more will start.
    void done();

private:
    void start(const std::optional<QStringList> &ports);
    void launch(const std::optional<QStringList> &ports);
    void launch_waiting();
    void make_room();
    void ended(UpgradeRun *run, const Result &ended_as);
    bool wait_for_busy(UpgradeRun *run, const Result &result);
    // A port where a box upgraded here came back answered the loader's
    // probe: the box restarting there is gone, and this one is taken.
    void take_returned(const QString &device);
    void retry_busy(const QString &device, int ticket);
    // A port that never started, as a result of its own.
    void not_started(const QString &device, Outcome outcome, const Failure &why);
    // Records each port of an end, then tells of it.
    void announce(Result result);
    void count(const Result &result);
    void rescan_ports();
    // A new port's box the shift's log has as upgraded here: said done.
    bool done_before(const QString &device);
    // A new port's box: started, or, labels required, waiting for its label.
    void take_new(const QString &device);
    void check_done();
    // What the limit on open files leaves for workers beside the held ports.
    int worker_budget() const;

    const UpgradeJob job;
    QString operator_now = job.operator_name;
    UnitLabels labels;
    QSet<QString> label_waits; // the ports whose box waits for its label
    std::map<UpgradeRun *, std::unique_ptr<UpgradeRun>> runs;
    QSet<UpgradeRun *> line_waits; // the runs whose line does not answer
    // ports where a box upgraded here came back, being probed, by device
    struct Returning
    {
        QString was; // its name before its restart
        QString serial; // its USB serial; empty: none
        bool again = false; // it had come back answering the loader before
        bool taken = false; // it answered the loader: not the box upgraded
    };
    QHash<QString, Returning> returning;
    std::deque<std::optional<QStringList>> queue; // waiting for descriptors
    QMap<QString, int> busy; // waiting for another program to let go, by ticket
    QMap<QString, int> busy_retries; // of each port, until it ends
    int busy_tickets = 0;
    int max_workers = 0;
    int probes = 1;
    bool watching() const { return mode == Mode::Watch; }

    Mode mode = Mode::Idle;
    Outcome searched = Outcome::Failed; // how the last upgrade ended: a search's one
    std::function<QStringList()> candidates; // set while watching
    WatchedPorts watched;
    std::map<QString, PortHold> held_ports; // upgraded, locked until gone
    QTimer scan;
    bool look_pending = false;
    Counts tally;
    QStringList left_without_firmware;
    int stops = 0;
    RecordLog *records = nullptr;
    // the shift before this start: upgraded boxes by slot and serial, and
    // the slots with a record
    QHash<QString, shiftlog::PastEnd> shift_upgraded;
    QSet<QString> shift_slots;
    QSet<QString> same_box_ports; // found at the first look where a box was
    bool looked = false;
};
