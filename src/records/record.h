#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QMetaType>
#include <QString>
#include <QVector>

#include <array>
#include <cstddef>
#include <optional>

// How the upgrade of one port ended; a byte, as a million are kept in a report.
enum class Outcome : quint8 {
    Upgraded,
    Failed, // a box answered and was not upgraded, or the port could not be used
    NoBox, // the port answered nothing, or not like a box
    Stopped, // stopped on request
};

Q_DECLARE_METATYPE(Outcome)

// "ok", "failed", "no box", "stopped": the words in result lines and records.
QString outcome_word(Outcome outcome);
std::optional<Outcome> outcome_of_word(const QString &word);

namespace schema {

// Every field a record may hold.
enum class Field {
    Time, // when the port began, ISO 8601 UTC with milliseconds
    Device,
    Slot, // the USB path; null when the port has no USB device
    UsbId,
    UsbSerial,
    Result,
    Step, // failed or stopped only
    Fault, // a failure only
    Reason, // a failure only
    Seconds,
    Image,
    ImageSha256,
    Identity, // the image's
    Version,
    Retries,
    WithoutFirmware, // failed or stopped only
    BoxIdentity, // null when the box did not answer the info request
    Host,
    // true: the box the station found in this slot at its start, known to the
    // log already, which has no USB serial to tell it by
    SameBox,
    Station, // --station, else the host name: the name the line knows the station by
    SlotLabel, // the bench plan's name for the slot ("A1"); null without one
    Label, // the unit's label, as the station was given it; null without one
    Operator, // who was at the station (--operator); null when nobody said
};

enum class Type { Text, Number, Boolean };

struct FieldName
{
    Field field;
    const char *key; // in a JSON line
    const char *journal; // in a journal entry
    Type type;
    bool nullable; // a JSON line holds null when the record has no value
};

// The one table: in the order of the fields above, which is that of a
// journal entry.
inline constexpr std::array<FieldName, 23> kFields {{
    {Field::Time, "time", "TOVA_TIME", Type::Text, false},
    {Field::Device, "device", "TOVA_DEVICE", Type::Text, false},
    {Field::Slot, "slot", "TOVA_SLOT", Type::Text, true},
    {Field::UsbId, "usb_id", "TOVA_USB_ID", Type::Text, true},
    {Field::UsbSerial, "usb_serial", "TOVA_USB_SERIAL", Type::Text, true},
    {Field::Result, "result", "TOVA_RESULT", Type::Text, false},
    {Field::Step, "step", "TOVA_STEP", Type::Text, false},
    {Field::Fault, "fault", "TOVA_FAULT", Type::Text, false},
    {Field::Reason, "reason", "TOVA_REASON", Type::Text, false},
    {Field::Seconds, "seconds", "TOVA_SECONDS", Type::Number, false},
    {Field::Image, "image", "TOVA_IMAGE", Type::Text, false},
    {Field::ImageSha256, "image_sha256", "TOVA_IMAGE_SHA256", Type::Text, false},
    {Field::Identity, "identity", "TOVA_IDENTITY", Type::Text, false},
    {Field::Version, "version", "TOVA_VERSION", Type::Text, false},
    {Field::Retries, "retries", "TOVA_RETRIES", Type::Number, false},
    {Field::WithoutFirmware, "without_firmware", "TOVA_WITHOUT_FIRMWARE", Type::Boolean, false},
    {Field::BoxIdentity, "box_identity", "TOVA_BOX_IDENTITY", Type::Text, true},
    // beside the journal's own _HOSTNAME, which entries from before this
    // field are read by
    {Field::Host, "host", "TOVA_HOST", Type::Text, false},
    {Field::SameBox, "same_box", "TOVA_SAME_BOX", Type::Boolean, false},
    {Field::Station, "station", "TOVA_STATION", Type::Text, false},
    {Field::SlotLabel, "slot_label", "TOVA_SLOT_LABEL", Type::Text, true},
    {Field::Label, "label", "TOVA_LABEL", Type::Text, true},
    {Field::Operator, "operator", "TOVA_OPERATOR", Type::Text, true},
}};

constexpr bool table_in_field_order()
{
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (std::size_t(kFields[i].field) != i)
            return false;
    }
    return true;
}
static_assert(table_in_field_order(), "kFields is looked up by Field");

constexpr const FieldName &name_of(Field field)
{
    return kFields[std::size_t(field)];
}
inline QLatin1String key(Field field)
{
    return QLatin1String(name_of(field).key);
}
inline QLatin1String journal_field(Field field)
{
    return QLatin1String(name_of(field).journal);
}

} // namespace schema

// One box's record, as every sink takes it: names made text already, each
// optional field present or not.
struct Record
{
    QDateTime time; // UTC
    QString device;
    std::optional<QString> slot;
    std::optional<QString> usb_id;
    std::optional<QString> usb_serial;
    Outcome result = Outcome::Upgraded;
    std::optional<QString> step;
    std::optional<QString> fault;
    std::optional<QString> reason;
    double seconds = 0;
    QString image;
    QString image_sha256;
    QString identity;
    QString version;
    int retries = 0;
    std::optional<bool> without_firmware;
    std::optional<QString> box_identity;
    QString host;
    bool same_box = false; // written only when true
    QString station;
    std::optional<QString> slot_label;
    std::optional<QString> label;
    std::optional<QString> operator_name;
    QString message; // one line for a person: the journal's MESSAGE
};

namespace schema {

// A line of a --log file: one JSON object and a line end.
QByteArray json_line(const Record &record);

// The fixed MESSAGE_ID of each outcome, 32 hex digits.
QString message_id(Outcome outcome);
// 6 upgraded, 5 no box, 4 stopped, 3 failed.
int priority(Outcome outcome);
// A value as a journal field holds it: true, false, a number, text.
QString journal_text(const QJsonValue &value);
// A journal entry's fields, each NAME=value; a field without a value is left out.
QVector<QByteArray> journal_entry(const Record &record, const QString &identifier);

} // namespace schema
