/*
 * Rebuilds a shift's results from its log in one pass over the JSON lines. Each line is first
 * judged by its start time as raw bytes, so that only those that may belong to the shift are
 * parsed. A parsed record becomes a PastEnd, and its computed end time decides whether it is kept.
 * The kept ones are sorted by that end time.
 */
#include "shiftlog.h"

#include "faulttext.h"
#include "pathnames.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace shiftlog {

namespace {
    // A record starts before it ends; none takes this long.
    constexpr qint64 kLongestUpgradeSeconds = 3600;
    // The key with the quote that opens its value, spaced as compact JSON is. A line spaced
    // otherwise is not matched and goes to the full parser.
    const QByteArray kTimeKey
        = '"' + QByteArray(schema::name_of(schema::Field::Time).key) + "\":\"";

    // The record's start, as written ("2026-12-15T08:01:02.345Z"), without
    // parsing the line: most lines of a long log are older than the shift.
    QByteArray start_of(const QByteArray &line)
    {
        const int at = line.indexOf(kTimeKey);
        if (at < 0)
            return QByteArray();
        const int from = at + kTimeKey.size();
        const int to = line.indexOf('"', from);
        return to < 0 ? QByteArray() : line.mid(from, to - from);
    }

    // Fills end from one record. Returns false, with end untouched, when the start, the result or
    // the device cannot be read.
    bool past_end(const QJsonObject &object, PastEnd *end)
    {
        using schema::Field;
        const auto field = [&object](Field name) { return object.value(schema::key(name)); };
        const QDateTime start
            = QDateTime::fromString(field(Field::Time).toString(), Qt::ISODateWithMs);
        const std::optional<Outcome> outcome = outcome_of_word(field(Field::Result).toString());
        if (!start.isValid() || !outcome || !field(Field::Device).isString())
            return false;
        Result &result = end->result;
        // the names as they were: the record holds them as text
        result.device = pathnames::from_text(field(Field::Device).toString());
        result.outcome = *outcome;
        result.start = start;
        result.seconds = field(Field::Seconds).toDouble();
        // Covers no box and stopped as well: where such a record names no fault or step, it reads
        // back as Unknown and Search.
        if (*outcome != Outcome::Upgraded) {
            const std::optional<Fault> fault
                = fault_text::fault_of_code(field(Field::Fault).toString());
            // a record from before the codes: no cause known, the words still are
            result.failure.fault = fault.value_or(Fault::Unknown);
            result.failure.step
                = step_of_name(field(Field::Step).toString()).value_or(Step::Search);
            result.failure.without_firmware = field(Field::WithoutFirmware).toBool();
            result.failure.device = result.device;
        }
        // A null here means the box did not answer the info request, so any text, even an empty
        // one, counts as an answer.
        if (field(Field::BoxIdentity).isString()) {
            result.box_answered_info = true;
            result.box_identity = field(Field::BoxIdentity).toString().toLatin1();
            result.failure.box_identity = result.box_identity;
        }
        if (field(Field::Slot).isString()) {
            result.usb.slot = pathnames::from_text(field(Field::Slot).toString());
            result.usb.has_serial = field(Field::UsbSerial).isString();
            result.usb.usb_serial = pathnames::from_text(field(Field::UsbSerial).toString());
        }
        result.same_box = field(Field::SameBox).toBool();
        result.slot_label = field(Field::SlotLabel).toString();
        result.label = field(Field::Label).toString();
        result.operator_name = field(Field::Operator).toString();
        // The end is worked out from start and duration: 08:01:02.345Z and 27.5 seconds give
        // 08:01:29.845Z, then made local.
        end->ended = start.addMSecs(qint64(result.seconds * 1000)).toLocalTime();
        end->reason = field(Field::Reason).toString();
        return true;
    }
} // namespace

QDateTime began(const QTime &start, const QDateTime &now)
{
    QDateTime today(now.date(), start, now.timeSpec());
    // With a start of 22:00 and 06:30 now, today's 22:00 is still to come, so the shift began
    // yesterday. A start equal to now is today's.
    return today <= now ? today : today.addDays(-1);
}

Shift read(const QString &path, const QDateTime &since)
{
    Shift shift;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return shift;
    // ISO 8601 in UTC sorts as it reads
    const QByteArray earliest
        = since.toUTC().addSecs(-kLongestUpgradeSeconds).toString(Qt::ISODateWithMs).toLatin1();
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty())
            continue;
        const QByteArray start = start_of(line);
        // An upgrade that ended in the shift may have begun before it, so the cut lies an hour
        // before since: for 06:00 UTC, lines begun before 05:00 are dropped unparsed. A line with
        // no start found goes on to the parser, which settles whether it is a record.
        if (!start.isEmpty() && start < earliest)
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(line);
        PastEnd end;
        if (!document.isObject() || !past_end(document.object(), &end)) {
            ++shift.unreadable;
            continue;
        }
        // The cut above was only a rough one; this is the exact test, by end time.
        if (end.ended >= since)
            shift.ends << end;
    }
    // Stable, so records that ended at the same moment keep their order in the log.
    std::stable_sort(shift.ends.begin(), shift.ends.end(),
        [](const PastEnd &a, const PastEnd &b) { return a.ended < b.ended; });
    return shift;
}

} // namespace shiftlog
