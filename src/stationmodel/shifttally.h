#pragma once

#include "result.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <vector>

// The shift's figures: the counts by result, the last failures, and the
// boxes ended per ten minutes for the chart.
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

private:
    void remember(const Result &result, const QDateTime &ended, const QString &reason);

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
