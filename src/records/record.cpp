/*
 * Turns a Record into its two written forms, a JSON line and a journal entry, and an Outcome into
 * its word, message ID and priority. Both forms walk kFields and, but for the journal's seconds,
 * ask value_of what a field holds, so that presence is decided in one place. They part over a
 * missing value: the JSON line writes null where the table allows it, the journal leaves the field
 * out.
 */
#include "record.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

QString outcome_word(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Upgraded:
        return QStringLiteral("ok");
    case Outcome::Failed:
        return QStringLiteral("failed");
    case Outcome::NoBox:
        return QStringLiteral("no box");
    case Outcome::Stopped:
        return QStringLiteral("stopped");
    }
    // Reached only by a value outside the enum. With no default label, compilers can warn when a
    // new Outcome has no case.
    return QString();
}

std::optional<Outcome> outcome_of_word(const QString &word)
{
    // Searches with outcome_word itself, so the words read and written cannot drift apart. The
    // match is exact, and a new Outcome must be added to this list too.
    for (const Outcome outcome :
        {Outcome::Upgraded, Outcome::Failed, Outcome::NoBox, Outcome::Stopped}) {
        if (word == outcome_word(outcome))
            return outcome;
    }
    return std::nullopt;
}

namespace schema {

namespace {
    // Keeps absent apart from empty: an empty text is still a value and is written to the JSON
    // line as "".
    std::optional<QJsonValue> text(const std::optional<QString> &value)
    {
        return value ? std::optional<QJsonValue>(*value) : std::nullopt;
    }

    // A field's value; none when the record holds none.
    std::optional<QJsonValue> value_of(const Record &r, Field field)
    {
        switch (field) {
        case Field::Time:
            // shiftlog compares this text as bytes before it parses a line, so it must stay in
            // UTC, with milliseconds.
            return QJsonValue(r.time.toUTC().toString(Qt::ISODateWithMs));
        case Field::Device:
            return QJsonValue(r.device);
        case Field::Slot:
            return text(r.slot);
        case Field::UsbId:
            return text(r.usb_id);
        case Field::UsbSerial:
            return text(r.usb_serial);
        case Field::Result:
            return QJsonValue(outcome_word(r.result));
        case Field::Step:
            return text(r.step);
        case Field::Fault:
            return text(r.fault);
        case Field::Reason:
            return text(r.reason);
        case Field::Seconds:
            // Rounded to whole milliseconds: 27.1104 becomes 27110, then 27.11.
            return QJsonValue(qRound(r.seconds * 1000) / 1000.0);
        case Field::Image:
            return QJsonValue(r.image);
        case Field::ImageSha256:
            return QJsonValue(r.image_sha256);
        case Field::Identity:
            return QJsonValue(r.identity);
        case Field::Version:
            return QJsonValue(r.version);
        case Field::Retries:
            return QJsonValue(r.retries);
        case Field::WithoutFirmware:
            // A false that was set is written; only an unset value leaves the field out.
            return r.without_firmware ? std::optional<QJsonValue>(*r.without_firmware)
                                      : std::nullopt;
        case Field::BoxIdentity:
            return text(r.box_identity);
        case Field::Host:
            return QJsonValue(r.host);
        case Field::SameBox:
            // Here false counts as no value. shiftlog reads the missing field back as false.
            return r.same_box ? std::optional<QJsonValue>(true) : std::nullopt;
        case Field::Station:
            return QJsonValue(r.station);
        case Field::SlotLabel:
            return text(r.slot_label);
        case Field::Label:
            return text(r.label);
        case Field::Operator:
            return text(r.operator_name);
        }
        return std::nullopt;
    }
} // namespace

QByteArray json_line(const Record &record)
{
    // QJsonObject keeps its keys sorted, so the order of kFields does not show in the line.
    QJsonObject object;
    for (const FieldName &name : kFields) {
        if (const std::optional<QJsonValue> value = value_of(record, name.field))
            object.insert(QLatin1String(name.key), *value);
        else if (name.nullable)
            object.insert(QLatin1String(name.key), QJsonValue(QJsonValue::Null));
    }
    // Compact output holds no line break, and one inside a text is escaped, so the one added here
    // ends exactly one record.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QString message_id(Outcome outcome)
{
    // Journal searches match on these exact digits: with a changed ID, one search would no longer
    // find both old and new entries.
    switch (outcome) {
    case Outcome::Upgraded:
        return QStringLiteral("5c0e9a4a1f3b4d6e8a27c1d09b3f6e01");
    case Outcome::Failed:
        return QStringLiteral("5c0e9a4a1f3b4d6e8a27c1d09b3f6e02");
    case Outcome::NoBox:
        return QStringLiteral("5c0e9a4a1f3b4d6e8a27c1d09b3f6e03");
    case Outcome::Stopped:
        return QStringLiteral("5c0e9a4a1f3b4d6e8a27c1d09b3f6e04");
    }
    return QString();
}

int priority(Outcome outcome)
{
    // Syslog levels, where a lower number is more urgent: info, notice, warning, error.
    switch (outcome) {
    case Outcome::Upgraded:
        return 6;
    case Outcome::NoBox:
        return 5;
    case Outcome::Stopped:
        return 4;
    case Outcome::Failed:
        return 3;
    }
    return 6;
}

QString journal_text(const QJsonValue &value)
{
    // The type is tested first because toString() gives an empty text for a boolean or a number,
    // and journal_entry would then drop the field.
    if (value.isBool())
        return QLatin1String(value.toBool() ? "true" : "false");
    // 17 significant digits bring any double back unchanged; a whole number such as 2 still reads
    // "2".
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    return value.toString();
}

QVector<QByteArray> journal_entry(const Record &record, const QString &identifier)
{
    QVector<QByteArray> entry;
    const auto add = [&entry](const char *name, const QString &value) {
        // An empty text is dropped like a missing one: an empty image gives no TOVA_IMAGE, while
        // the JSON line still has "image":"".
        if (!value.isEmpty())
            entry << QByteArray(name) + '=' + value.toUtf8();
    };
    add("MESSAGE", record.message);
    add("PRIORITY", QString::number(priority(record.result)));
    add("MESSAGE_ID", message_id(record.result));
    add("SYSLOG_IDENTIFIER", identifier);
    for (const FieldName &name : kFields) {
        // a number as text with its precision kept: 27.110, not 27.11
        if (name.field == Field::Seconds) {
            // Through journal_text, 0.1 would read 0.10000000000000001; here it reads 0.100.
            add(name.journal, QString::number(record.seconds, 'f', 3));
            continue;
        }
        if (const std::optional<QJsonValue> value = value_of(record, name.field))
            add(name.journal, journal_text(*value));
    }
    return entry;
}

} // namespace schema
