/*
 * Keeps a shift's figures as ports end. count() feeds the box count, the slots' streaks, a ring of
 * seconds and, for failures, a short list. The ring has a place for each of the chart's 7200
 * seconds, and each place names the second it holds, so last_hour() and per_ten_minutes() can skip
 * stale places without anyone clearing them.
 */
#include "shifttally.h"

#include "recordlog.h"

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
    // Second 7205 falls in place 5 and takes it from second 5, with fresh counts; if second 5
    // comes later, it goes to ignored.
    if (second.second < at)
        second = Second {at, Bucket()};
    // an end older than what its place in the ring holds is counted, not charted
    Bucket ignored;
    Bucket &chart = second.second == at ? second.ended : ignored;
    second.attempts += second.second == at;
    const int box = box_count.add(box_attempt_of(result));
    streaks.add(slot_text_of(result), result.outcome, result.failure.fault);
    switch (result.outcome) {
    case Outcome::Upgraded:
        ++chart.ok;
        break;
    // Has no bar in the chart, though it was counted as an attempt above.
    case Outcome::NoBox:
        break;
    case Outcome::Failed:
        ++chart.failed;
        remember(result, ended, reason, box);
        break;
    case Outcome::Stopped:
        // A box stopped with its firmware still in place is no failure to list.
        if (result.failure.without_firmware)
            remember(result, ended, reason, box);
        break;
    }
}

void ShiftTally::remember(
    const Result &result, const QDateTime &ended, const QString &reason, int box)
{
    // a box that fails again is listed once, at its last failure
    for (int i = 0; i < recent.size(); ++i) {
        if (recent.at(i).box == box) {
            recent.removeAt(i);
            break;
        }
    }
    recent.prepend({ended, result.device, result.failure, reason, box});
    if (recent.size() > kFailuresKept)
        recent.removeLast();
}

int ShiftTally::first_pass_yield_percent() const
{
    const double yield = boxes().first_pass_yield();
    // A negative yield means there is none yet, and must not be scaled to -100.
    return yield < 0 ? -1 : qRound(100.0 * yield);
}

int ShiftTally::last_hour(const QDateTime &now) const
{
    const qint64 at = now.toSecsSinceEpoch();
    int attempts = 0;
    for (const Second &second : by_second) {
        const qint64 ago = at - second.second;
        // A second of -1 marks a place that was never used.
        if (second.second >= 0 && ago >= 0 && ago < kHourSeconds)
            attempts += second.attempts;
    }
    return attempts;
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
        // An end 0 to 599 seconds ago goes to bucket 11, the last; one 600 seconds ago to 10, and
        // one 7199 seconds ago to 0.
        Bucket &bucket = buckets[size_t(kBuckets - 1 - ago / span)];
        bucket.ok += second.ended.ok;
        bucket.failed += second.ended.failed;
    }
    return buckets;
}
