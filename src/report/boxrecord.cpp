/*
 * Reads one line of JSON, from a log file or a journal export, into a BoxRecord. read_line() tells
 * the two sources apart by the journal's own keys and has from_log() or from_journal() gather the
 * same plain strings in a Fields. It then checks version, result and time in that order and copies
 * the rest. Just LineKind::Record means the record is complete: after an unreadable line it may be
 * partly overwritten, and the reason is in why.
 */
#include "boxrecord.h"

#include "reporttime.h"
#include "version.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Records of a later major version may mean other things by their fields.
int major_of(const QString &version, bool *ok)
{
    // Takes what stands before the first dot: "2.4.1" gives 2, and so does "2". Empty or other
    // text sets ok to false.
    return version.section(QLatin1Char('.'), 0, 0).toInt(ok);
}

// Worked out once, at program start, from this program's own version.
const int kKnownMajor = [] {
    bool ok = false;
    return major_of(QStringLiteral(TOVA_VERSION), &ok);
}();

// A journal field's value: text, the bytes of one that is no UTF-8, or the
// first of a field given more than once.
QString journal_text(const QJsonValue &value)
{
    // The array forms differ by their first element: [104, 105] is bytes and gives "hi", while
    // ["a", "b"] is a repeated field and gives "a". A repeated field's first value may itself be a
    // byte array, hence the call to itself. Null and other kinds give an empty string.
    if (value.isString())
        return value.toString();
    if (!value.isArray())
        return QString();
    const QJsonArray array = value.toArray();
    if (array.isEmpty())
        return QString();
    if (!array.first().isDouble())
        return journal_text(array.first());
    QByteArray bytes;
    for (const QJsonValue &byte : array)
        bytes += char(byte.toInt());
    return QString::fromUtf8(bytes);
}

// The match is exact; for an unknown word *result is left as it was.
bool result_of(const QString &word, BoxRecord::Result *result)
{
    static const QHash<QString, BoxRecord::Result> words {
        {QStringLiteral("ok"), BoxRecord::Result::Upgraded},
        {QStringLiteral("failed"), BoxRecord::Result::Failed},
        {QStringLiteral("no box"), BoxRecord::Result::NoBox},
        {QStringLiteral("stopped"), BoxRecord::Result::Stopped},
    };
    const auto found = words.constFind(word);
    if (found == words.constEnd())
        return false;
    *result = *found;
    return true;
}

// An opening brace without a closing one is the head of a record, the reverse its tail. With both,
// the line still counts as torn if the parser had reached the last byte before it gave up, as can
// happen when the final brace is text in an unclosed string. A line with neither is not torn. The
// line must be trimmed first, or its line end would hide the closing brace.
bool torn(const QByteArray &line, const QJsonParseError &error)
{
    // a record cut short by a crash or a full disk, or the tail of one
    const bool opens = line.startsWith('{');
    const bool closes = line.endsWith('}');
    return (opens && !closes) || (!opens && closes)
        || (opens && error.offset >= line.size() - 1);
}

// What both sources are brought to, so that the checks in read_line() are written once. An empty
// string stands for a missing value; has_version is apart because a version that is present but
// not text must be refused, not passed over.
struct Fields
{
    QString host, time, device, slot, usb_serial, result, fault, reason, image, sha256, version;
    bool has_version = false;
};

// A missing key, a null and a value that is not text all come out as an empty string.
Fields from_log(const QJsonObject &object)
{
    Fields f;
    f.host = object.value(QLatin1String("host")).toString();
    f.time = object.value(QLatin1String("time")).toString();
    f.device = object.value(QLatin1String("device")).toString();
    f.slot = object.value(QLatin1String("slot")).toString();
    f.usb_serial = object.value(QLatin1String("usb_serial")).toString();
    f.result = object.value(QLatin1String("result")).toString();
    f.fault = object.value(QLatin1String("fault")).toString();
    f.reason = object.value(QLatin1String("reason")).toString();
    f.image = object.value(QLatin1String("image")).toString();
    f.sha256 = object.value(QLatin1String("image_sha256")).toString();
    const QJsonValue version = object.value(QLatin1String("version"));
    f.has_version = !version.isUndefined();
    f.version = version.toString();
    return f;
}

// Takes the same values as from_log(), but from the journal's names and through journal_text(), as
// a field may not be plain text there.
Fields from_journal(const QJsonObject &entry)
{
    const auto text = [&](const char *name) { return journal_text(entry.value(QLatin1String(name))); };
    Fields f;
    f.host = text("_HOSTNAME");
    f.time = text("TOVA_TIME");
    if (f.time.isEmpty()) {
        // entries of stations older than the field: when it was sent, less
        // how long the port took
        bool ok = false;
        // The journal gives this in microseconds, as text. Sent at 1700000005000000 after 5.000
        // seconds, the port began at 1700000000000 ms. Without TOVA_SECONDS nothing is taken off,
        // and without a readable timestamp the time stays empty.
        const qint64 sent_us = text("__REALTIME_TIMESTAMP").toLongLong(&ok);
        if (ok) {
            const qint64 start_ms
                = sent_us / 1000 - qRound64(text("TOVA_SECONDS").toDouble() * 1000);
            f.time = QDateTime::fromMSecsSinceEpoch(start_ms, Qt::UTC).toString(Qt::ISODateWithMs);
        }
    }
    f.device = text("TOVA_DEVICE");
    f.slot = text("TOVA_SLOT");
    f.usb_serial = text("TOVA_USB_SERIAL");
    f.result = text("TOVA_RESULT");
    f.fault = text("TOVA_FAULT");
    f.reason = text("TOVA_REASON");
    f.image = text("TOVA_IMAGE");
    f.sha256 = text("TOVA_IMAGE_SHA256");
    f.has_version = entry.contains(QLatin1String("TOVA_VERSION"));
    f.version = text("TOVA_VERSION");
    return f;
}
} // namespace

// The reverse of the table in result_of(); the two must hold the same words.
QString result_word(BoxRecord::Result result)
{
    switch (result) {
    case BoxRecord::Result::Upgraded:
        return QStringLiteral("ok");
    case BoxRecord::Result::Failed:
        return QStringLiteral("failed");
    case BoxRecord::Result::NoBox:
        return QStringLiteral("no box");
    case BoxRecord::Result::Stopped:
        return QStringLiteral("stopped");
    }
    return QString();
}

LineKind read_line(const QByteArray &raw, BoxRecord *record, QString *why)
{
    // A blank line is no error: it is Other, with why left alone.
    const QByteArray line = raw.trimmed();
    if (line.isEmpty())
        return LineKind::Other;
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError) {
        *why = torn(line, error) ? QStringLiteral("torn") : QStringLiteral("not JSON");
        return LineKind::Unreadable;
    }
    if (!document.isObject()) {
        *why = QStringLiteral("not JSON");
        return LineKind::Unreadable;
    }
    const QJsonObject object = document.object();
    const bool journal_entry = object.contains(QLatin1String("__CURSOR"))
        || object.contains(QLatin1String("__REALTIME_TIMESTAMP"));
    // The journal also holds messages that are no box records, so a missing result there is Other.
    // A log line without one goes on and is refused below.
    if (journal_entry && !object.contains(QLatin1String("TOVA_RESULT")))
        return LineKind::Other;
    const Fields f = journal_entry ? from_journal(object) : from_log(object);
    // Checked before the other fields, which are read by the meaning they have up to the known
    // major. If that were 2, "1.9" and "2.7" would pass and "3.0" would not; a record without a
    // version passes.
    if (f.has_version) {
        bool ok = false;
        const int major = major_of(f.version, &ok);
        if (!ok || major > kKnownMajor) {
            *why = QStringLiteral("unknown version \"%1\"").arg(f.version);
            return LineKind::Unreadable;
        }
    }
    if (f.result.isEmpty()) {
        *why = QStringLiteral("no record: it has no result");
        return LineKind::Unreadable;
    }
    if (!result_of(f.result, &record->result)) {
        *why = QStringLiteral("unknown result \"%1\"").arg(f.result);
        return LineKind::Unreadable;
    }
    if (!report_time::parse_record_time(f.time.toLatin1(), &record->time_ms)) {
        *why = f.time.isEmpty() ? QStringLiteral("no time")
                                : QStringLiteral("unknown time \"%1\"").arg(f.time);
        return LineKind::Unreadable;
    }
    record->host = f.host;
    record->device = f.device;
    // A port without a slot goes by its device name, so slot is empty only when both are.
    record->slot = f.slot.isEmpty() ? f.device : f.slot;
    record->usb_serial = f.usb_serial;
    record->fault = f.fault;
    record->reason = f.reason;
    record->image = f.image;
    record->image_sha256 = f.sha256;
    return LineKind::Record;
}
