#pragma once

#include "result.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// What a watching station knows of its ports from one look to the next:
// each port tried, left alone until it goes; the names taken as ports of
// their own (a second name of one device is not); and the boxes upgraded
// here, known again when they come back from their restart as a new device.
// A box upgraded has settled once it came back, or stayed on the bus as long
// as a restart takes: from then on its leaving is the box unplugged, and a
// box plugged in after it is another, however soon.
class WatchedPorts
{
public:
    // What a look found, in the order the station acts on it.
    struct Event
    {
        enum Kind {
            Gone, // a port taken has gone
            Seen, // a new port, taken: to be upgraded
            // A port where the box upgraded on `was` left for its restart:
            // that box running its new firmware, which does not answer the
            // loader's probe, or a box that does (another one, or this one
            // with its new firmware not started). To be probed; returned()
            // says which.
            Returned,
            Settled, // the box upgraded on `device` stayed on the bus: it may go
        };
        Kind kind;
        QString device;
        QString was;
        QString serial; // Returned: the upgraded box's USB serial, when it has one
        // Returned: that box was itself one that came back answering the
        // loader, and was written again
        bool again = false;
    };
    struct Look
    {
        // tried ports that went, or lead to another device now: let go of
        QStringList forgotten;
        QList<Event> events;
    };

    // The ports there now. Each name is tried once until it goes; a box
    // that left after its upgrade is waited for as long as a restart takes.
    Look look(const QStringList &now);
    bool tried(const QString &device) const { return tried_ports.contains(device); }
    // A port that went while it waited for its turn; true when it had been
    // taken, and is now gone.
    bool forget(const QString &device);
    // What the probe of a Returned port found: the box upgraded there, back
    // and settled, or another box (or this one in its loader still), which
    // is taken as a new one.
    void returned(const QString &device, bool the_box_back);
    // An upgrade that ended. A box upgraded here, or whose image was written
    // and checked, is known again when it comes back after its restart.
    // again: the port was Returned, and what answered there was written.
    void ended(const Result &result, bool again = false);
    // How long a box takes at most to come back from its restart.
    void set_restart_settle(int ms) { restart_settle_ms = ms; }
    int restart_settle() const { return restart_settle_ms; }

private:
    // The look's three parts, in this order: tried ports that went are let
    // go of, new ports taken (a device under a second name once), and boxes
    // upgraded here settled or given up as unplugged.
    void forget_gone(const QStringList &now, Look *look);
    void take_new(const QStringList &now, Look *look);
    void settle_upgraded(Look *look);
    // A port gone that was a box upgraded here and not settled: it may be
    // restarting. One that had settled is forgotten: it was unplugged.
    bool left_after_upgrade(const QString &device);
    // A new port where a box upgraded here has left: true when it is that box.
    bool came_back(const QString &device, QList<Event> *events);

    QHash<QString, QString> tried_ports; // each port's device when tried
    QSet<QString> taken_names; // of the tried, those taken as a port of their own
    struct Upgraded
    {
        QString device; // its name now, or when it left
        QString serial;
        bool has_serial = false;
        bool gone = false;
        bool gone_said = false; // its Gone has been sent; known by its serial still
        bool settled = false;
        bool probing = false; // back as Returned, not yet probed
        bool again = false; // written when it came back answering the loader
        QElapsedTimer since_gone;
        QElapsedTimer since_end;
    };
    QHash<QString, Upgraded> upgraded_at; // by place
    int restart_settle_ms = 5000;
};
