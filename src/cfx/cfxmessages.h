#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// The IPC-CFX messages a station sends, shaped as the CFX SDK (version 2.1)
// serialises them: an envelope around a body whose first key is "$type".
// Plain values in, JSON out: nothing here knows a box or a station.
namespace cfx {

inline constexpr const char *kVersion = "2.1";

enum class Message {
    EndpointConnected,
    EndpointShuttingDown,
    Heartbeat,
    WorkStarted,
    UnitsProcessed,
    WorkCompleted,
    ValidateUnitsResponse,
    OperatorActivated,
    OperatorDeactivated,
    FaultOccurred,
    FaultCleared,
};

// "CFX.Production.WorkStarted", as the envelope's MessageName says it.
QString name_of(Message message);
// Its namespace ("CFX.Production"), the AMQP property cfx-topic.
QString topic_of(Message message);

struct Envelope
{
    Message message = Message::Heartbeat;
    QUuid unique_id; // the same each time the message is sent again
    QDateTime time; // local, with its offset
    QString source; // the station's CFX handle
    QString target; // empty: a broadcast, null in the JSON
    QJsonObject body; // the fields after "$type"
};

// The envelope as the bytes that go into the outbox and onto the wire.
QByteArray envelope_json(const Envelope &envelope);

// One unit of a transaction: a box in its slot.
struct Unit
{
    QString identifier; // its USB serial, else "SLOT@PORT"
    int position_number = 1; // the slot's number on the bench, from 1
    QString position_name; // the slot's name ("A1"), else its USB path or port
};

// Results as the CFX enumerations spell them.
enum class WorkResult { Completed, Failed, Aborted };
enum class ProcessingResult { Succeeded, Failed, Error, Aborted };
enum class FaultSeverity { Information, Warning, Error, Alarm };
// The few FaultCause values a station has cause for.
enum class FaultCause { MechanicalFailure, SoftwareFailure, ElectricalFailure, ProcessError };

struct Fault
{
    QUuid occurrence; // the same in its FaultCleared
    FaultCause cause = FaultCause::MechanicalFailure;
    FaultSeverity severity = FaultSeverity::Error;
    QString code; // the station's own code for it
    QString description; // in English
    QDateTime created;
};
QJsonObject endpoint_connected(
    const QString &handle, const QString &request_uri, const QString &request_address);
QJsonObject endpoint_shutting_down(const QString &handle);
// every is the time between two heartbeats, said as a TimeSpan ("00:01:00");
// active, the faults not yet cleared: repeated in each heartbeat until they are
QJsonObject heartbeat(const QString &handle, int every_seconds, const QList<Fault> &active);

QJsonObject work_started(const QUuid &transaction, const Unit &unit);

// What was written into the box, as process data of the unit.
struct ProcessFacts
{
    QString image; // the image's file name
    QString image_sha256;
    QString image_identity; // the model the image is for
    QString box_identity; // what the box said it is; empty when it did not
    QString fault; // the fault's code when it failed; empty when it did not
    QString operator_name; // who was at the station; empty: nobody said
    double seconds = 0;
};
QJsonObject units_processed(
    const QUuid &transaction, ProcessingResult result, const Unit &unit, const ProcessFacts &facts);
QJsonObject work_completed(const QUuid &transaction, WorkResult result, const Unit &unit);
// The line's unit validation refused the unit before its work began: what
// it said (reason) and its status (code), as a validation's failed result.
// Not UnitsDisqualified, which tells the line the unit is scrapped.
QJsonObject units_refused(const Unit &unit, int code, const QString &reason);

// Who is at the station now, and who no longer is: a person known by the one
// name the station has of them.
QJsonObject operator_activated(const QString &name);
QJsonObject operator_deactivated(const QString &name);

QJsonObject fault_occurred(const Fault &fault);
QJsonObject fault_cleared(const QUuid &occurrence);

// A GUID as .NET writes it: lower case, dashes, no braces.
QString guid_text(const QUuid &id);
// A time as the SDK writes it: local, to the millisecond, with its offset.
QString time_text(const QDateTime &time);

} // namespace cfx
