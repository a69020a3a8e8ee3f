#pragma once

#include <QByteArray>
#include <QString>

namespace report_time {
// A record's time ("2026-12-16T08:03:05.123Z"), in ms since the epoch;
// false when it is not one.
bool parse_record_time(const QByteArray &text, qint64 *ms);
// --since and --until: a date, or a date and a time ("2026-12-16",
// "2026-12-16 08:00", "2026-12-16T08:00:30"), local unless it ends in Z or
// an offset; false when it is none of these.
bool parse_bound(const QString &text, qint64 *ms);
// The machine's local time, to the minute: "2026-12-16 08:00".
QString minute_text(qint64 ms);
} // namespace report_time
