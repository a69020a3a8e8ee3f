/*
 * Turns a line of a station's log, or a journal entry, into a BoxRecord in two stages. First
 * fields_of() decides which kind of source it has and copies its values as they stand into Fields,
 * through the same template for the flat scanner and for parsed JSON. Then record_of_fields()
 * judges those values and either fills the record or says why it cannot. read_line() and
 * read_entry() differ only in how they come by the source.
 */
#include "boxrecord.h"

#include "pathnames.h"
#include "recordline.h"
#include "reporttime.h"
#include "version.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {
// a person reads why a line was left out, in the report's language
struct Say
{
    Q_DECLARE_TR_FUNCTIONS(report)
};
} // namespace

namespace {
using namespace record_line;

// Taken once from this program's own version; record_of_fields() refuses lines with a higher major
// number.
const int kKnownMajor = [] {
    bool ok = false;
    return major_of(QStringLiteral(TOVA_VERSION), &ok);
}();

// The fields the report reads, each under its key in a station's log or
// its journal entries.
struct FieldKeys
{
    QString Fields::*field;
    schema::Field name;
};
const FieldKeys kFieldKeys[] {
    {&Fields::host, schema::Field::Host},
    {&Fields::station, schema::Field::Station},
    {&Fields::time, schema::Field::Time},
    {&Fields::device, schema::Field::Device},
    {&Fields::slot, schema::Field::Slot},
    {&Fields::usb_serial, schema::Field::UsbSerial},
    {&Fields::result, schema::Field::Result},
    {&Fields::fault, schema::Field::Fault},
    {&Fields::reason, schema::Field::Reason},
    {&Fields::image, schema::Field::Image},
    {&Fields::sha256, schema::Field::ImageSha256},
    {&Fields::identity, schema::Field::Identity},
    {&Fields::box_identity, schema::Field::BoxIdentity},
    {&Fields::step, schema::Field::Step},
    {&Fields::version, schema::Field::Version},
    {&Fields::slot_label, schema::Field::SlotLabel},
    {&Fields::label, schema::Field::Label},
    {&Fields::operator_name, schema::Field::Operator},
};

// Source is FlatObject or JsonSource, which answer the same calls: has(), text_of(), flag_of() and
// number_of(). A bad value does not stop the reading; its key is kept in f.wrong for
// record_of_fields() to refuse.
template<typename Source> Fields fields_in(const Source &source, bool journal_entry)
{
    Fields f;
    const auto key_of = [journal_entry](schema::Field field) {
        const schema::FieldName &name = schema::name_of(field);
        return QLatin1String(journal_entry ? name.journal : name.key);
    };
    // the first field whose value no station writes
    const auto note = [&f](FieldState state, QLatin1String key) {
        if (state == FieldState::Wrong && f.wrong.isEmpty())
            f.wrong = key;
    };
    // The order of the table matters when several values are wrong: note() keeps the first, and
    // that is the one the reader is told of.
    for (const FieldKeys &keys : kFieldKeys)
        note(source.text_of(key_of(keys.name), &(f.*keys.field)), key_of(keys.name));
    // entries of stations older than TOVA_HOST: the journal's own name of the host
    const QLatin1String journal_host("_HOSTNAME");
    // Has to follow the loop, since it steps in only when the entry's own host field came out
    // empty.
    if (journal_entry && f.host.isEmpty())
        note(source.text_of(journal_host, &f.host), journal_host);
    note(source.flag_of(key_of(schema::Field::SameBox), &f.same_box),
        key_of(schema::Field::SameBox));
    note(source.number_of(key_of(schema::Field::Seconds), &f.seconds),
        key_of(schema::Field::Seconds));
    f.has_version = source.has(key_of(schema::Field::Version));
    if (journal_entry && f.time.isEmpty()) {
        // entries of stations older than the field: when it was sent, less
        // how long the port took
        bool ok = false;
        QString sent;
        QString seconds;
        source.text_of(QLatin1String("__REALTIME_TIMESTAMP"), &sent);
        source.text_of(schema::journal_field(schema::Field::Seconds), &seconds);
        const qint64 sent_us = sent.toLongLong(&ok);
        if (ok) {
            // The journal counts in microseconds. Sent at 1797422400000000 with seconds "12.5"
            // gives 1797422400000 - 12500 = 1797422387500 ms. Without a seconds field the text is
            // empty and counts as 0, so the time of sending stands as the start.
            const qint64 start_ms = sent_us / 1000 - qRound64(seconds.toDouble() * 1000);
            // Written back as text so that record_of_fields() parses it the same way as a time the
            // station wrote. Without a usable timestamp it stays empty, and the line is refused
            // with "no time".
            f.time = QDateTime::fromMSecsSinceEpoch(start_ms, Qt::UTC).toString(Qt::ISODateWithMs);
        }
    }
    return f;
}

// What a line holds, or, with why, that it holds nothing to read.
template<typename Source> LineKind fields_of(const Source &source, Fields *fields)
{
    const bool journal_entry = source.has(QLatin1String("__CURSOR"))
        || source.has(QLatin1String("__REALTIME_TIMESTAMP"));
    // The journal holds other programs' entries too, so one without a result is no error. A log
    // line without a result does go on, and is refused later as unreadable.
    if (journal_entry && !source.has(schema::journal_field(schema::Field::Result)))
        return LineKind::Other;
    *fields = fields_in(source, journal_entry);
    return LineKind::Record;
}

// What the fields of one line make: a record, or why none.
LineKind record_of_fields(LineKind kind, const Fields &f, BoxRecord *record, QString *why)
{
    // For Other neither *record nor *why is touched.
    if (kind != LineKind::Record)
        return kind;
    if (!f.wrong.isEmpty()) {
        *why = Say::tr("field \"%1\" holds no text a station writes").arg(f.wrong);
        return LineKind::Unreadable;
    }
    // Judged before the result and the time, so that a line from a newer major version is reported
    // as such and not as an unknown result. If this program's major is 2, a line of major 1 is
    // read and one of major 3 refused. A line without the field is read as it is.
    if (f.has_version) {
        bool ok = false;
        const int major = major_of(f.version, &ok);
        if (!ok || major > kKnownMajor) {
            *why = Say::tr("unknown version \"%1\"").arg(f.version);
            return LineKind::Unreadable;
        }
    }
    if (f.result.isEmpty()) {
        *why = Say::tr("no record: it has no result");
        return LineKind::Unreadable;
    }
    const std::optional<Outcome> result = outcome_of_word(f.result);
    if (!result) {
        *why = Say::tr("unknown result \"%1\"").arg(f.result);
        return LineKind::Unreadable;
    }
    // The last check that can fail: the fields below are copied only after it, so a refused line
    // leaves them as the caller had them.
    if (!report_time::parse_record_time(f.time.toLatin1(), &record->time_ms)) {
        *why = f.time.isEmpty() ? Say::tr("no time") : Say::tr("unknown time \"%1\"").arg(f.time);
        return LineKind::Unreadable;
    }
    record->result = *result;
    // a station is known by its name, else by its host's
    record->host = f.station.isEmpty() ? f.host : f.station;
    record->device = f.device;
    record->slot = f.slot.isEmpty() ? f.device : f.slot;
    record->slot_label = f.slot_label;
    record->label = f.label;
    record->operator_name = f.operator_name;
    record->usb_serial = f.usb_serial;
    record->fault = f.fault;
    record->step = f.step;
    record->reason = f.reason;
    record->image = f.image;
    record->image_sha256 = f.sha256;
    record->identity = f.identity;
    record->box_identity = f.box_identity;
    record->same_box = f.same_box;
    record->seconds = f.seconds;
    return LineKind::Record;
}
} // namespace

LineKind read_line(const QByteArray &raw, BoxRecord *record, QString *why)
{
    const QByteArray line = raw.trimmed();
    if (line.isEmpty())
        return LineKind::Other;
    Fields f;
    // Kept from call to call, one for each thread, so threads that read lines at once do not share
    // a scanner.
    thread_local FlatObject flat;
    LineKind kind;
    // A line the scanner does not take is not yet an error: the full JSON parser gets it next, and
    // its verdict decides between a record, a torn line and one that is not JSON.
    if (flat.scan(line)) {
        kind = fields_of(flat, &f);
    } else {
        QJsonParseError error {};
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError) {
            *why = torn(line, error) ? Say::tr("torn") : Say::tr("not JSON");
            return LineKind::Unreadable;
        }
        if (!document.isObject()) {
            *why = Say::tr("not JSON");
            return LineKind::Unreadable;
        }
        const QJsonObject object = document.object();
        // The same test as in fields_of(), made here already because JsonSource has to be told
        // which kind of line it reads.
        const bool journal_entry = object.contains(QLatin1String("__CURSOR"))
            || object.contains(QLatin1String("__REALTIME_TIMESTAMP"));
        kind = fields_of(JsonSource {object, journal_entry}, &f);
    }
    return record_of_fields(kind, f, record, why);
}

LineKind read_entry(const QJsonObject &entry, BoxRecord *record, QString *why)
{
    Fields f;
    // The true tells JsonSource that this is a journal entry; which key names are used is still
    // settled in fields_of(), from the entry's own __CURSOR or __REALTIME_TIMESTAMP.
    const LineKind kind = fields_of(JsonSource {entry, true}, &f);
    return record_of_fields(kind, f, record, why);
}
