#include "shifttally.h"

namespace {
constexpr qint64 kHourSeconds = 3600;
} // namespace

ShiftTally::ShiftTally()
    : by_second(size_t(kSpanSeconds))
{
}

void ShiftTally::count(const Result &result, const QDateTime &ended, const QString &reason)
{
    const qint64 at = ended.toSecsSinceEpoch();
    Second &second = by_second[size_t(at % kSpanSeconds)];
    if (second.second < at)
        second = Second {at, Bucket()};
    // an end older than what its place in the ring holds is counted, not charted
    Bucket ignored;
    Bucket &chart = second.second == at ? second.ended : ignored;
    switch (result.outcome) {
    case Outcome::Upgraded:
        ++counts.ok;
        ++chart.ok;
        break;
    case Outcome::NoBox:
        ++no_boxes;
        break;
    case Outcome::Failed:
        ++counts.failed;
        ++chart.failed;
        remember(result, ended, reason);
        break;
    case Outcome::Stopped:
        ++stops;
        if (result.failure.without_firmware)
            remember(result, ended, reason);
        break;
    }
}

void ShiftTally::remember(const Result &result, const QDateTime &ended, const QString &reason)
{
    recent.prepend({ended, result.device, result.failure, reason});
    if (recent.size() > kFailuresKept)
        recent.removeLast();
}

int ShiftTally::yield_percent() const
{
    const int answered = counts.ok + counts.failed;
    return answered == 0 ? -1 : qRound(100.0 * counts.ok / answered);
}

int ShiftTally::last_hour(const QDateTime &now) const
{
    const qint64 at = now.toSecsSinceEpoch();
    int boxes = 0;
    for (const Second &second : by_second) {
        const qint64 ago = at - second.second;
        if (second.second >= 0 && ago >= 0 && ago < kHourSeconds)
            boxes += second.ended.ok + second.ended.failed;
    }
    return boxes;
}

std::array<ShiftTally::Bucket, ShiftTally::kBuckets> ShiftTally::per_ten_minutes(
    const QDateTime &now) const
{
    std::array<Bucket, kBuckets> buckets {};
    const qint64 at = now.toSecsSinceEpoch();
    const qint64 span = qint64(kBucketMinutes) * 60;
    for (const Second &second : by_second) {
        const qint64 ago = at - second.second;
        if (second.second < 0 || ago < 0 || ago >= span * kBuckets)
            continue;
        Bucket &bucket = buckets[size_t(kBuckets - 1 - ago / span)];
        bucket.ok += second.ended.ok;
        bucket.failed += second.ended.failed;
    }
    return buckets;
}
