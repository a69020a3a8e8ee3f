#pragma once

#include "result.h"
#include "shiftlog.h"
#include "shifttally.h"
#include "slotplan.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// What a station shows of each port, and of the shift so far, as the
// engine reports it. No widgets: the window draws it.
class SlotBoard : public QObject
{
    Q_OBJECT

public:
    // Restarting: upgraded, and not yet back from its restart.
    // NoAnswer: nothing answered in a slot of the bench: a box whose
    // firmware does not start. NotABox: nor in a port outside it.
    // NoFirmware: the box was taken away without working firmware; the
    // slot says so until a box is plugged in there again.
    // WaitingForLine: the line's check-in could not be made; the box waits,
    // untouched, and the station asks again. PortBusy: another program holds
    // the port; the station tries it again until it is let go.
    enum class State {
        Empty,
        Probing,
        Upgrading,
        WaitingForLabel, // labels required: the box waits, untouched, for its label
        WaitingForLine,
        PortBusy,
        Restarting,
        Done,
        Failed,
        NoAnswer,
        NotABox,
        NoFirmware
    };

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
        QString image; // the file of the image it gets, once its model chose one
        QString usb_serial; // of the box's USB device, when it has one
        QString unit_label; // the label given to the box in it; empty: none
        double seconds = 0; // taken, once ended
        QDateTime ended; // local; invalid before any end
        bool done_before = false; // done by the station before this one
        State last = State::Empty; // how its last box ended, once it is empty
        int failures_in_a_row = 0; // its streak, as the shift counts it
        bool a_box = false; // a box answered here once: a tile of the grid for good
        bool planned = false; // one of the bench's slots, from the plan
        QElapsedTimer clock; // since its box was taken
        int runs_gone = 0; // upgrades still running for a box that was unplugged

        // seconds so far while it runs, else those taken
        double shown_seconds() const;
    };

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
    // The box upgraded on `device` has settled: it may be unplugged.
    void box_settled(const QString &device);
    // The box on `device` was upgraded earlier in the shift, as `earlier` tells.
    void box_done_before(const QString &device, const shiftlog::PastEnd &earlier);
    void stage(const QString &device, const QString &tag, int value);
    // The box said what it is, and the image it gets (none: no image is for it).
    void identified(const QString &device, const QByteArray &box_identity, const QString &image);
    void finished(const Result &result);
    // The line's check-in about the box on `device` could not be made, why;
    // empty: the line has answered.
    void line_waiting(const QString &device, const Phrase &why);
    // Labels required: the box on device waits for its label.
    void label_wanted(const QString &device);
    // The box on device was given this label: its tile shows it.
    void labelled(const QString &device, const QString &label);
    // Another program has held the port a while, as why says.
    void port_busy(const QString &device, const Failure &why);
    // The shift so far, from the log, before any port: counts, chart and
    // the failure list, but no tile.
    void recall(const QList<shiftlog::PastEnd> &ends);

    // In the plan's order, then each new place after the others, as it
    // first appeared: a slot never moves.
    const std::vector<Slot> &all() const { return ports; }
    // The slot of the port on device in all(); -1: none.
    int index_of(const QString &device) const;

    // The bench's name for the slot of this port ("A1"); empty: none.
    QString label_of(const QString &device) const;

    // The shift's counts, failures and chart.
    const ShiftTally &shift() const { return tally; }

    // When each slot of the bench's plan has ended (upgraded, failed, no
    // answer), how many did and how many were upgraded; else none.
    // What the operator is told to do with the box in a slot.
    enum class Instruction {
        None, // a port outside the bench that answers nothing
        PlugIn, // an empty slot: plug a box here
        Unplug, // upgraded
        LeaveIn, // being upgraded, restarting, or waiting for the line
        Repair, // plug it back in here
        PlugInAgain,
        HoldKeyAndPlugIn, // it gave no answer: its loader was not started
        SetAside, // no image here is for it
        HoldAside, // the line holds it
        CallTechnician,
        ScanLabel, // its label is to be scanned before it is written
    };
    static Instruction instruction(const Slot &slot);

    // Each group as its tiles say what to do.
    struct Summary
    {
        int ended = 0;
        int upgraded = 0;
        int repair = 0;
        int plug_in_again = 0; // with its storage key held, or not
        int set_aside = 0; // not for this image, or held by the line
        int technician = 0;
    };
    std::optional<Summary> all_ended() const;

Q_SIGNALS:
    // A slot's contents changed; its index stays valid until `reordered`.
    void changed(int index);
    // A slot was added at the end.
    void reordered();
    void counts_changed();

private:
    void take_streak(Slot &slot, const QString &slot_text);
    // A box an earlier station left while writing it.
    void left_open(const Result &result);

    std::vector<Slot> ports;
    bool plan_from_file = false;
    ShiftTally tally;
};
