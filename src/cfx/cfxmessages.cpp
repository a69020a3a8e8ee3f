/*
 * Builds the JSON of CFX messages. Each message has a function that returns its body as a plain
 * object, and envelope_json() wraps a body in the common header and adds the class name that
 * belongs to the message. Names and topics come from one table, so the header, the body's type and
 * the topic agree. Nothing here keeps state: identifiers and times come from the caller, who must
 * repeat the same transaction or occurrence id in the messages that belong together.
 */
#include "cfxmessages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTime>

#include <cstdlib>

namespace cfx {

namespace {
    // The name goes out both as MessageName and as the body's type.
    struct Named
    {
        Message message;
        const char *name;
        const char *topic;
    };

    // In each row the topic is the name without its last part: CFX.Production.WorkStarted belongs
    // to CFX.Production. Keep to that when adding a row.
    constexpr Named kNames[] = {
        {Message::EndpointConnected, "CFX.EndpointConnected", "CFX"},
        {Message::EndpointShuttingDown, "CFX.EndpointShuttingDown", "CFX"},
        {Message::Heartbeat, "CFX.Heartbeat", "CFX"},
        {Message::WorkStarted, "CFX.Production.WorkStarted", "CFX.Production"},
        {Message::UnitsProcessed, "CFX.Production.Processing.UnitsProcessed",
            "CFX.Production.Processing"},
        {Message::WorkCompleted, "CFX.Production.WorkCompleted", "CFX.Production"},
        {Message::ValidateUnitsResponse,
            "CFX.InformationSystem.UnitValidation.ValidateUnitsResponse",
            "CFX.InformationSystem.UnitValidation"},
        {Message::OperatorActivated, "CFX.Production.OperatorActivated", "CFX.Production"},
        {Message::OperatorDeactivated, "CFX.Production.OperatorDeactivated", "CFX.Production"},
        {Message::FaultOccurred, "CFX.ResourcePerformance.FaultOccurred",
            "CFX.ResourcePerformance"},
        {Message::FaultCleared, "CFX.ResourcePerformance.FaultCleared", "CFX.ResourcePerformance"},
    };

    // Hands out a reference into the constant table, so it stays valid for the whole run.
    const Named &named(Message message)
    {
        for (const Named &each : kNames) {
            if (each.message == message)
                return each;
        }
        // A value without a row gets the first row's name and topic, so a new Message needs its
        // row in kNames.
        return kNames[0];
    }

    // The SDK's serialiser names a body's class first, with its assembly, so
    // that a .NET receiver reads it as that class.
    QJsonObject typed(const char *type, QJsonObject fields)
    {
        // A heartbeat gets "CFX.Heartbeat, CFX". QJsonObject writes its keys sorted, and the
        // dollar sign sorts before letters, which puts this key first without further effort.
        fields.insert(QStringLiteral("$type"), QStringLiteral("%1, CFX").arg(QLatin1String(type)));
        return fields;
    }

    QJsonObject typed(Message message, const QJsonObject &fields)
    {
        return typed(named(message).name, fields);
    }

    QJsonValue text_or_null(const QString &text)
    {
        // A default QJsonValue is JSON null, so a receiver can tell a value not given from a text
        // that is empty.
        return text.isEmpty() ? QJsonValue() : QJsonValue(text);
    }

    QString work_result_text(WorkResult result)
    {
        // No default case here or in the three switches below, so a compiler can warn when an
        // enumerator is added without its text. The empty string after the switch is reached only
        // by a value outside the enumeration.
        switch (result) {
        case WorkResult::Completed:
            return QStringLiteral("Completed");
        case WorkResult::Failed:
            return QStringLiteral("Failed");
        case WorkResult::Aborted:
            return QStringLiteral("Aborted");
        }
        return QString();
    }

    QString processing_result_text(ProcessingResult result)
    {
        switch (result) {
        case ProcessingResult::Succeeded:
            return QStringLiteral("Succeeded");
        case ProcessingResult::Failed:
            return QStringLiteral("Failed");
        case ProcessingResult::Error:
            return QStringLiteral("Error");
        case ProcessingResult::Aborted:
            return QStringLiteral("Aborted");
        }
        return QString();
    }

    QString severity_text(FaultSeverity severity)
    {
        switch (severity) {
        case FaultSeverity::Information:
            return QStringLiteral("Information");
        case FaultSeverity::Warning:
            return QStringLiteral("Warning");
        case FaultSeverity::Error:
            return QStringLiteral("Error");
        case FaultSeverity::Alarm:
            return QStringLiteral("Alarm");
        }
        return QString();
    }

    QString cause_text(FaultCause cause)
    {
        switch (cause) {
        case FaultCause::MechanicalFailure:
            return QStringLiteral("MechanicalFailure");
        case FaultCause::SoftwareFailure:
            return QStringLiteral("SoftwareFailure");
        case FaultCause::ElectricalFailure:
            return QStringLiteral("ElectricalFailure");
        case FaultCause::ProcessError:
            return QStringLiteral("ProcessError");
        }
        return QString();
    }

    // A UnitPosition: where a unit is in the transaction; a box has no X and Y
    QJsonObject position(const Unit &unit)
    {
        // The identifier goes out as it is, even when empty, while an empty position name becomes
        // null.
        return {
            {QStringLiteral("UnitIdentifier"), unit.identifier},
            {QStringLiteral("PositionNumber"), unit.position_number},
            {QStringLiteral("PositionName"), text_or_null(unit.position_name)},
            {QStringLiteral("X"), 0.0},
            {QStringLiteral("Y"), 0.0},
            {QStringLiteral("Rotation"), 0.0},
            {QStringLiteral("FlipX"), false},
            {QStringLiteral("FlipY"), false},
        };
    }

    QJsonObject parameter(const char *name, const QString &value)
    {
        // Values are text throughout, so numbers are formatted before they come here.
        return {{QStringLiteral("Name"), QLatin1String(name)}, {QStringLiteral("Value"), value}};
    }

    QJsonObject process_data(const ProcessFacts &facts)
    {
        // These four are present in every report, in this order, as an array keeps it. Seconds
        // carry three decimals: 12.3456 goes out as "12.346".
        QJsonArray parameters {parameter("Image", facts.image),
            parameter("ImageSHA256", facts.image_sha256),
            parameter("ImageIdentity", facts.image_identity),
            parameter("Seconds", QString::number(facts.seconds, 'f', 3))};
        // The identity, the fault and the operator are left out altogether when empty, instead of
        // being sent as null.
        if (!facts.box_identity.isEmpty())
            parameters.append(parameter("BoxIdentity", facts.box_identity));
        if (!facts.fault.isEmpty())
            parameters.append(parameter("Fault", facts.fault));
        if (!facts.operator_name.isEmpty())
            parameters.append(parameter("Operator", facts.operator_name));
        // This nested structure needs its own type name, because envelope_json() adds one only to
        // the body as a whole.
        return typed("CFX.Structures.Generic.GenericProcessData",
            {
                {QStringLiteral("Setpoints"), QJsonArray()},
                {QStringLiteral("Readings"), QJsonArray()},
                {QStringLiteral("Parameters"), parameters},
                {QStringLiteral("StageData"), QJsonArray()},
            });
    }

    // A Fault structure, as FaultOccurred and a Heartbeat carry it
    QJsonObject described(const Fault &fault)
    {
        // One builder for both uses keeps a fault's entry in a heartbeat the same as in its
        // FaultOccurred message, with the same occurrence id to match them by.
        return {
            {QStringLiteral("Cause"), cause_text(fault.cause)},
            {QStringLiteral("Severity"), severity_text(fault.severity)},
            {QStringLiteral("FaultCode"), fault.code},
            {QStringLiteral("FaultOccurrenceId"), guid_text(fault.occurrence)},
            {QStringLiteral("Lane"), QJsonValue()},
            {QStringLiteral("Stage"), QJsonValue()},
            {QStringLiteral("SideLocation"), QStringLiteral("Unknown")},
            {QStringLiteral("AccessType"), QStringLiteral("Unknown")},
            {QStringLiteral("Description"), fault.description},
            {QStringLiteral("DescriptionTranslations"), QJsonObject()},
            {QStringLiteral("Created"), time_text(fault.created)},
            {QStringLiteral("DueDateTime"), QJsonValue()},
        };
    }

    QByteArray json_value(const QJsonValue &value)
    {
        // a lone value as JSON: written inside an array, and the brackets cut off
        const QByteArray array = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
        // A QJsonDocument holds only an array or an object at its top, hence the detour. A null
        // becomes [null] and then null. Quotes and backslashes inside a text come out escaped.
        return array.mid(1, array.size() - 2);
    }
} // namespace

QString name_of(Message message)
{
    return QLatin1String(named(message).name);
}

QString topic_of(Message message)
{
    return QLatin1String(named(message).topic);
}

QString guid_text(const QUuid &id)
{
    // QUuid puts braces around its text unless told otherwise.
    return id.toString(QUuid::WithoutBraces);
}

QString time_text(const QDateTime &time)
{
    // Whatever time zone the caller's value is in, the text shows this machine's local time with
    // its offset, so the instant stays unambiguous.
    const QDateTime local = time.toLocalTime();
    const int offset = local.offsetFromUtc();
    const QString sign = offset < 0 ? QStringLiteral("-") : QStringLiteral("+");
    // The sign is written apart because a QTime cannot be negative. An offset of -12600 seconds
    // gives "-" and 03:30, while adding the negative number to midnight would wrap round to 20:30.
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + sign
        + QTime(0, 0).addSecs(std::abs(offset)).toString(QStringLiteral("HH:mm"));
}

// The header is joined by hand because a QJsonObject would sort its keys and lose the order. Every
// variable part goes through json_value() or a QJsonDocument, so a quote in a source name cannot
// break the text.
QByteArray envelope_json(const Envelope &envelope)
{
    // the SDK's order, which a person reading the outbox expects
    QByteArray json = "{\"MessageName\":" + json_value(name_of(envelope.message));
    json += ",\"Version\":" + json_value(QLatin1String(kVersion));
    json += ",\"TimeStamp\":" + json_value(time_text(envelope.time));
    json += ",\"UniqueID\":" + json_value(guid_text(envelope.unique_id));
    json += ",\"Source\":" + json_value(text_or_null(envelope.source));
    json += ",\"Target\":" + json_value(text_or_null(envelope.target));
    json += ",\"RequestID\":null";
    // The type is added here, from the same message as the header's name, so the body functions
    // below return their fields without it. Within the body the keys are sorted.
    json += ",\"MessageBody\":"
        + QJsonDocument(typed(envelope.message, envelope.body)).toJson(QJsonDocument::Compact);
    return json + '}';
}

QJsonObject endpoint_connected(
    const QString &handle, const QString &request_uri, const QString &request_address)
{
    // The handle is sent as given, and the two request addresses become null when empty.
    return {
        {QStringLiteral("CFXHandle"), handle},
        {QStringLiteral("RequestNetworkUri"), text_or_null(request_uri)},
        {QStringLiteral("RequestTargetAddress"), text_or_null(request_address)},
    };
}

QJsonObject endpoint_shutting_down(const QString &handle)
{
    return {{QStringLiteral("CFXHandle"), handle}};
}

QJsonObject heartbeat(const QString &handle, int every_seconds, const QList<Fault> &active)
{
    // an empty list says that no fault is active; none would say it is not known
    QJsonArray faults;
    // With no active fault the loop adds nothing, and the empty array is still sent.
    for (const Fault &fault : active)
        faults.append(described(fault));
    // The frequency is written as a time span: 90 seconds become 00:01:30. QTime wraps at
    // midnight, so every_seconds has to stay below 86400.
    return {
        {QStringLiteral("CFXHandle"), handle},
        {QStringLiteral("HeartbeatFrequency"),
            QTime(0, 0).addSecs(every_seconds).toString(QStringLiteral("HH:mm:ss"))},
        {QStringLiteral("ActiveFaults"), faults},
        {QStringLiteral("ActiveRecipes"), QJsonValue()},
    };
}

// The transaction id ties this message to units_processed() and work_completed() for the same box,
// so the caller must pass one id to all three.
QJsonObject work_started(const QUuid &transaction, const Unit &unit)
{
    return {
        {QStringLiteral("PrimaryIdentifier"), unit.identifier},
        {QStringLiteral("HermesIdentifier"), QJsonValue()},
        {QStringLiteral("TransactionID"), guid_text(transaction)},
        {QStringLiteral("Lane"), QJsonValue()},
        {QStringLiteral("UnitCount"), 1},
        {QStringLiteral("Units"), QJsonArray {position(unit)}},
    };
}

QJsonObject units_processed(
    const QUuid &transaction, ProcessingResult result, const Unit &unit, const ProcessFacts &facts)
{
    // A transaction holds a single unit, so the unit's result and the overall result are the same
    // value, and all process data goes with the unit while the common data stays null.
    const QJsonObject processed {
        {QStringLiteral("UnitIdentifier"), unit.identifier},
        {QStringLiteral("UnitPositionNumber"), unit.position_number},
        {QStringLiteral("UnitResult"), processing_result_text(result)},
        {QStringLiteral("UnitProcessData"), process_data(facts)},
    };
    // the SDK spells this one TransactionId
    return {
        {QStringLiteral("TransactionId"), guid_text(transaction)},
        {QStringLiteral("OverallResult"), processing_result_text(result)},
        {QStringLiteral("CommonProcessData"), QJsonValue()},
        {QStringLiteral("UnitProcessData"), QJsonArray {processed}},
    };
}

// Repeats the unit as work_started() gave it, so pass the same Unit. The result is a WorkResult
// here, whose words differ from those of units_processed(): "Completed" against "Succeeded".
QJsonObject work_completed(const QUuid &transaction, WorkResult result, const Unit &unit)
{
    return {
        {QStringLiteral("TransactionID"), guid_text(transaction)},
        {QStringLiteral("Result"), work_result_text(result)},
        {QStringLiteral("PrimaryIdentifier"), unit.identifier},
        {QStringLiteral("HermesIdentifier"), QJsonValue()},
        {QStringLiteral("UnitCount"), 1},
        {QStringLiteral("Units"), QJsonArray {position(unit)}},
    };
}

QJsonObject units_refused(const Unit &unit, int code, const QString &reason)
{
    // position 0 is the whole that was validated; a box is alone in it
    const auto failed = [&](int position_number) {
        // Makes the same refusal for either position, with the code and reason repeated. A unit at
        // position 1 yields one entry for 0 and one for 1.
        return QJsonObject {
            {QStringLiteral("UniqueIdentifier"), unit.identifier},
            {QStringLiteral("PositionNumber"), position_number},
            {QStringLiteral("Result"), QStringLiteral("Failed")},
            {QStringLiteral("FailureCode"), code},
            {QStringLiteral("Message"), text_or_null(reason)},
        };
    };
    return {
        // the validation was made; its answer is the refusal
        {QStringLiteral("Result"),
            QJsonObject {
                {QStringLiteral("Result"), QStringLiteral("Success")},
                {QStringLiteral("ResultCode"), 0},
                {QStringLiteral("Message"), QJsonValue()},
            }},
        {QStringLiteral("PrimaryResult"), failed(0)},
        {QStringLiteral("Results"), QJsonArray {failed(unit.position_number)}},
    };
}

namespace {
    // Only one name is known for a person, so it serves as identifier and as login name, and the
    // first and last names stay null.
    QJsonObject person(const QString &name)
    {
        return {{QStringLiteral("Operator"),
            QJsonObject {
                {QStringLiteral("OperatorIdentifier"), name},
                {QStringLiteral("ActorType"), QStringLiteral("Human")},
                {QStringLiteral("LastName"), QJsonValue()},
                {QStringLiteral("FirstName"), QJsonValue()},
                {QStringLiteral("LoginName"), name},
            }}};
    }
} // namespace

QJsonObject operator_activated(const QString &name)
{
    // The body equals that of operator_deactivated(). Only the Message in the envelope tells the
    // two apart, through the header's name and the body's type.
    return person(name);
}

QJsonObject operator_deactivated(const QString &name)
{
    return person(name);
}

QJsonObject fault_occurred(const Fault &fault)
{
    // The fault is nested under its own key, not spread over the body.
    return {{QStringLiteral("Fault"), described(fault)}};
}

// Carries no description of the fault, so a receiver can match it only by the id. It has to be the
// occurrence that fault_occurred() sent.
QJsonObject fault_cleared(const QUuid &occurrence)
{
    return {
        {QStringLiteral("FaultOccurrenceId"), guid_text(occurrence)},
        {QStringLiteral("Operator"), QJsonValue()},
    };
}

} // namespace cfx
