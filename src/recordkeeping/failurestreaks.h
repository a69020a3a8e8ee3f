#pragma once

#include "fault.h"
#include "record.h"

#include <QHash>
#include <QString>

// Failures in a row in each slot: a bad socket of a hub fails every box
// plugged into it. A box upgraded there ends the streak; a box of another
// model, one the line holds, one an earlier station left, a silent port or
// a stop say nothing of the slot.
class FailureStreaks
{
public:
    // From this many on, the slot wants a technician.
    static constexpr int kCallTechnician = 3;

    // The slot's streak after this end.
    int add(const QString &place, Outcome outcome, Fault fault);
    int of(const QString &place) const { return streaks.value(place); }
    // Every slot that has had an end, with its streak.
    const QHash<QString, int> &all() const { return streaks; }

private:
    QHash<QString, int> streaks;
};
