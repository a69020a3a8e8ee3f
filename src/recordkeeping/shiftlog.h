#pragma once

#include "result.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

// A shift's records, read back from the log when a station starts, so that
// a restart in the middle of a shift keeps its counts.
namespace shiftlog {

// One port that ended during the shift, as its record tells it.
struct PastEnd
{
    Result result; // the fault's code, step and box's model; not its other facts
    QDateTime ended; // local
    QString reason; // the record's own words
};

struct Shift
{
    QList<PastEnd> ends; // oldest first
    int unreadable = 0; // lines that are no record, skipped
};

// When the shift that is on at `now` began: today at `start`, or yesterday
// when that is still to come.
QDateTime began(const QTime &start, const QDateTime &now);

// The records of the log at `path` whose upgrade ended at `since` or later.
// No log yet is an empty shift.
Shift read(const QString &path, const QDateTime &since);

} // namespace shiftlog
