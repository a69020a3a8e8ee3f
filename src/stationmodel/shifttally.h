#pragma once

#include "boxcount.h"
#include "failurestreaks.h"
#include "result.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <vector>

// The shift's figures: its boxes, told apart as tova-report tells them, and
// its attempts; the last failures, a box once; each slot's failures in a
// row; and the attempts ended per ten minutes for the chart.
class ShiftTally
{
public:
    struct Failed
    {
        QDateTime time; // local
        QString device;
        ::Failure failure;
        // read back from the log: the record's words, since the fault's
        // other facts are not there
        QString recorded_reason;
        int box = -1; // its number in the shift's boxes
    };

    struct Bucket
    {
        int ok = 0;
        int failed = 0;
    };
    static constexpr int kFailuresKept = 10;
    static constexpr int kBucketMinutes = 10;
    static constexpr int kBuckets = 12; // two hours

    ShiftTally();

    // One port that ended at `ended`; reason: its record's words, when it
    // was read back from the log.
    void count(const Result &result, const QDateTime &ended, const QString &reason = QString());

    // The shift's boxes by how their last attempt ended, and its attempts.
    const BoxCount::Figures &boxes() const { return box_count.figures(); }
    // Of the boxes that answered, the share upgraded at the first attempt,
    // in percent; -1 before any.
    int first_pass_yield_percent() const;
    // Failures in a row in the slot of this place (slot_text_of).
    int failures_in_a_row(const QString &slot) const { return streaks.of(slot); }
    // Attempts that ended in the hour before now, whatever their end: what
    // the attempts count counts.
    int last_hour(const QDateTime &now) const;
    // Newest first: the failures, and the boxes stopped without working firmware.
    const QList<Failed> &failures() const { return recent; }
    // Boxes ended per ten minutes, oldest first, the last one ending at now.
    std::array<Bucket, kBuckets> per_ten_minutes(const QDateTime &now) const;

private:
    void remember(const Result &result, const QDateTime &ended, const QString &reason, int box);

    BoxCount box_count;
    FailureStreaks streaks;
    QList<Failed> recent;
    // Boxes ended in each second of the chart's span, a ring indexed by the
    // second since the epoch: as large after a million boxes as after one.
    struct Second
    {
        qint64 second = -1;
        Bucket ended;
        int attempts = 0;
    };
    static constexpr int kSpanSeconds = kBuckets * kBucketMinutes * 60;
    std::vector<Second> by_second;
};
