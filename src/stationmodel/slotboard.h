#pragma once

#include "result.h"
#include "shiftlog.h"
#include "slotplan.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <vector>

// What a station shows of each port, and of the shift so far, as the
// engine reports it. No widgets: the window draws it.
class SlotBoard : public QObject
{
    Q_OBJECT

public:
    // NoFirmware: the box was taken away without working firmware; the
    // slot says so until a box is plugged in there again.
    enum class State { Empty, Probing, Upgrading, Done, Failed, NotABox, NoFirmware };

    struct Slot
    {
        QString device; // empty: a planned slot that has had no port yet
        QString slot; // the USB path, when the port has a USB device
        QString place; // where it is: the USB path, else the port's name
        // its tile's: the place, and the port too where one USB device has
        // several ports
        QString key;
        QString label; // the bench's name for it ("A1"), when it has one
        bool outside = false; // a port outside the bench's plan: shown apart
        State state = State::Probing;
        Step step = Step::Search; // while upgrading
        int percent = 0;
        ::Failure failure; // failed: why, and in which step
        QString model; // what the box reported itself to be, once it did
        QString usb_serial; // of the box's USB device, when it has one
        double seconds = 0; // taken, once ended
        bool a_box = false; // a box answered here once: a tile of the grid for good
        QElapsedTimer clock; // since its box was taken
        int runs_gone = 0; // upgrades still running for a box that was unplugged

        // seconds so far while it runs, else those taken
        double shown_seconds() const;
    };

    struct Failed
    {
        QDateTime time; // local
        QString device;
        ::Failure failure;
        // read back from the log: the record's words, since the fault's
        // other facts are not there
        QString recorded_reason;
    };

    struct Bucket
    {
        int ok = 0;
        int failed = 0;
    };
    static constexpr int kFailuresKept = 10;
    static constexpr int kBucketMinutes = 10;
    static constexpr int kBuckets = 12; // two hours

    explicit SlotBoard(QObject *parent = nullptr);

    // The bench's slots, before any port: each one a tile from the start,
    // in this order. A plan from the operator's file puts the ports outside
    // it apart; a remembered one takes new places after its own.
    void set_plan(const QList<SlotPlace> &places, bool from_file);
    // The places in their order, to be remembered for the next start.
    QList<SlotPlace> places() const;

    void port_seen(const QString &device);
    void port_gone(const QString &device);
    // The box upgraded on `was` came back under `device` after its restart:
    // its slot still says done, under the new name.
    void box_back(const QString &device, const QString &was);
    void stage(const QString &device, const QString &tag, int value);
    void finished(const Result &result);
    // The shift so far, from the log, before any port: counts, chart and
    // the failure list, but no tile.
    void recall(const QList<shiftlog::PastEnd> &ends);

    // In the plan's order, then each new place after the others, as it
    // first appeared: a slot never moves.
    const std::vector<Slot> &all() const { return ports; }

    int upgraded() const { return counts.ok; }
    int failed() const { return counts.failed; }
    int no_box() const { return no_boxes; }
    // stopped or abandoned on request: neither upgraded nor failed
    int stopped() const { return stops; }
    // Of the boxes that answered, the share upgraded, in percent; -1 before any.
    int yield_percent() const;
    // Boxes that ended (upgraded or failed) in the hour before now.
    int last_hour(const QDateTime &now) const;
    // Newest first: the failures, and the boxes stopped without working firmware.
    const QList<Failed> &failures() const { return recent; }
    // Boxes ended per ten minutes, oldest first, the last one ending at now.
    std::array<Bucket, kBuckets> per_ten_minutes(const QDateTime &now) const;

Q_SIGNALS:
    // A slot's contents changed; its index stays valid until `reordered`.
    void changed(int index);
    // A slot was added at the end.
    void reordered();
    void counts_changed();

private:
    int index_of(const QString &device) const;
    // A box an earlier station left while writing it.
    void left_open(const Result &result);
    void count(const Result &result, const QDateTime &ended, const QString &reason = QString());
    void remember(const Result &result, const QDateTime &ended, const QString &reason);

    std::vector<Slot> ports;
    bool plan_from_file = false;
    Bucket counts;
    int no_boxes = 0;
    int stops = 0;
    QList<Failed> recent;
    // Boxes ended in each second of the chart's span, a ring indexed by the
    // second since the epoch: as large after a million boxes as after one.
    struct Second
    {
        qint64 second = -1;
        Bucket ended;
    };
    static constexpr int kSpanSeconds = kBuckets * kBucketMinutes * 60;
    std::vector<Second> by_second;
};
