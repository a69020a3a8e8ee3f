// The line's messages: shaped as a .NET receiver built on the CFX SDK reads
// them, and kept in the outbox, in order, until the broker takes each one.

#include "brokeraddress.h"
#include "cfxmessages.h"
#include "outbox.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

Q_DECLARE_METATYPE(cfx::Message)

namespace {
const QUuid kTransaction
    = QUuid::fromString(QStringLiteral("2c24590d-39c5-4039-96a5-91900cecedfa"));

cfx::Unit a_unit()
{
    return {QStringLiteral("FT4TOVA1"), 3, QStringLiteral("A3")};
}

QJsonObject parsed(const QByteArray &json)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}

// the value at a path of keys and array indexes ("Units/0/PositionNumber")
QJsonValue at(const QJsonObject &object, const QString &path)
{
    QJsonValue value = object;
    for (const QString &step : path.split(QLatin1Char('/'))) {
        bool index = false;
        const int number = step.toInt(&index);
        value = index ? value.toArray().at(number) : value.toObject().value(step);
    }
    return value;
}

QByteArray file_bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TimeZone
{
public:
    explicit TimeZone(const QByteArray &zone)
        : before(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        ::tzset();
    }
    ~TimeZone()
    {
        qputenv("TZ", before);
        ::tzset();
    }
    TimeZone(const TimeZone &) = delete;
    TimeZone &operator=(const TimeZone &) = delete;

private:
    QByteArray before;
};
} // namespace

class TestCfx : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void the_envelope_is_the_sdks();
    void each_body_names_its_class_first_data();
    void each_body_names_its_class_first();
    void bodies_carry_the_sdks_fields_data();
    void bodies_carry_the_sdks_fields();
    void times_are_local_with_their_offset_data();
    void times_are_local_with_their_offset();

    void a_broker_url_is_read_data();
    void a_broker_url_is_read();

    void the_outbox_keeps_its_order_across_a_restart();
    void one_station_at_a_time_sends_from_an_outbox();
    void what_a_killed_station_half_wrote_is_not_sent();
    void a_message_that_cannot_be_read_is_set_aside();
    void puts_from_many_threads_keep_their_order();
    void the_outbox_refuses_past_its_bound_data();
    void the_outbox_refuses_past_its_bound();
    void a_full_disk_keeps_messages_in_memory_in_order();
};

void TestCfx::the_envelope_is_the_sdks()
{
    cfx::Envelope envelope;
    envelope.message = cfx::Message::WorkStarted;
    envelope.unique_id
        = QUuid::fromString(QStringLiteral("{F3B2C8EC-50B7-4C63-9CB3-2ED57C01880F}"));
    envelope.time = QDateTime(QDate(2027, 1, 4), QTime(8, 30, 15, 250), Qt::UTC);
    envelope.source = QStringLiteral("TovaUpdate.tovaflash.station-1");
    envelope.body = cfx::work_started(kTransaction, a_unit());
    const QByteArray json = cfx::envelope_json(envelope);

    // in the SDK's order, and the body's class before its fields
    QVERIFY2(json.startsWith("{\"MessageName\":\"CFX.Production.WorkStarted\",\"Version\":\"2.1\","
                             "\"TimeStamp\":"),
        json.constData());
    QVERIFY2(json.contains(",\"MessageBody\":{\"$type\":\"CFX.Production.WorkStarted, CFX\","),
        json.constData());
    const QJsonObject object = parsed(json);
    QCOMPARE(object.value(QStringLiteral("UniqueID")).toString(),
        QStringLiteral("f3b2c8ec-50b7-4c63-9cb3-2ed57c01880f"));
    QCOMPARE(object.value(QStringLiteral("Source")).toString(), envelope.source);
    QVERIFY(object.value(QStringLiteral("Target")).isNull());
    QVERIFY(object.value(QStringLiteral("RequestID")).isNull());
    const QDateTime said = QDateTime::fromString(
        object.value(QStringLiteral("TimeStamp")).toString(), Qt::ISODateWithMs);
    QCOMPARE(said.toMSecsSinceEpoch(), envelope.time.toMSecsSinceEpoch());
    QCOMPARE(at(object, QStringLiteral("MessageBody/TransactionID")).toString(),
        QStringLiteral("2c24590d-39c5-4039-96a5-91900cecedfa"));
}

void TestCfx::each_body_names_its_class_first_data()
{
    QTest::addColumn<cfx::Message>("message");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("topic");
    QTest::newRow("EndpointConnected") << cfx::Message::EndpointConnected << "CFX.EndpointConnected"
                                       << "CFX";
    QTest::newRow("EndpointShuttingDown")
        << cfx::Message::EndpointShuttingDown << "CFX.EndpointShuttingDown"
        << "CFX";
    QTest::newRow("Heartbeat") << cfx::Message::Heartbeat << "CFX.Heartbeat"
                               << "CFX";
    QTest::newRow("WorkStarted") << cfx::Message::WorkStarted << "CFX.Production.WorkStarted"
                                 << "CFX.Production";
    QTest::newRow("UnitsProcessed")
        << cfx::Message::UnitsProcessed << "CFX.Production.Processing.UnitsProcessed"
        << "CFX.Production.Processing";
    QTest::newRow("WorkCompleted") << cfx::Message::WorkCompleted << "CFX.Production.WorkCompleted"
                                   << "CFX.Production";
    QTest::newRow("ValidateUnitsResponse")
        << cfx::Message::ValidateUnitsResponse
        << "CFX.InformationSystem.UnitValidation.ValidateUnitsResponse"
        << "CFX.InformationSystem.UnitValidation";
    QTest::newRow("FaultOccurred")
        << cfx::Message::FaultOccurred << "CFX.ResourcePerformance.FaultOccurred"
        << "CFX.ResourcePerformance";
    QTest::newRow("OperatorActivated")
        << cfx::Message::OperatorActivated << "CFX.Production.OperatorActivated"
        << "CFX.Production";
    QTest::newRow("OperatorDeactivated")
        << cfx::Message::OperatorDeactivated << "CFX.Production.OperatorDeactivated"
        << "CFX.Production";
    QTest::newRow("FaultCleared") << cfx::Message::FaultCleared
                                  << "CFX.ResourcePerformance.FaultCleared"
                                  << "CFX.ResourcePerformance";
}

void TestCfx::each_body_names_its_class_first()
{
    QFETCH(cfx::Message, message);
    QFETCH(QString, name);
    QFETCH(QString, topic);
    QCOMPARE(cfx::name_of(message), name);
    QCOMPARE(cfx::topic_of(message), topic);
    cfx::Envelope envelope;
    envelope.message = message;
    envelope.unique_id = QUuid::createUuid();
    envelope.time = QDateTime::currentDateTime();
    envelope.body = {{QStringLiteral("AField"), 1}};
    const QByteArray json = cfx::envelope_json(envelope);
    const QByteArray body = "\"MessageBody\":{\"$type\":\"" + name.toLatin1() + ", CFX\",";
    QVERIFY2(json.contains(body), json.constData());
    QCOMPARE(parsed(json).value(QStringLiteral("MessageName")).toString(), name);
}

void TestCfx::bodies_carry_the_sdks_fields_data()
{
    QTest::addColumn<QJsonObject>("body");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("expected");

    const QJsonObject started = cfx::work_started(kTransaction, a_unit());
    const QString guid = QStringLiteral("2c24590d-39c5-4039-96a5-91900cecedfa");
    QTest::newRow("WorkStarted's transaction") << started << "TransactionID" << QJsonValue(guid);
    QTest::newRow("WorkStarted's unit")
        << started << "Units/0/UnitIdentifier" << QJsonValue(QStringLiteral("FT4TOVA1"));
    QTest::newRow("WorkStarted's position") << started << "Units/0/PositionNumber" << QJsonValue(3);
    QTest::newRow("WorkStarted's slot")
        << started << "Units/0/PositionName" << QJsonValue(QStringLiteral("A3"));
    QTest::newRow("WorkStarted's count") << started << "UnitCount" << QJsonValue(1);
    QTest::newRow("WorkStarted's primary identifier")
        << started << "PrimaryIdentifier" << QJsonValue(QStringLiteral("FT4TOVA1"));

    cfx::ProcessFacts facts;
    facts.image = QStringLiteral("TovaApp.bin");
    facts.image_sha256 = QStringLiteral("ab12");
    facts.image_identity = QStringLiteral("KalvoTovaV1.0");
    facts.box_identity = QStringLiteral("KalvoTovaV1.0");
    facts.fault = QStringLiteral("write-refused");
    const QJsonObject failed
        = cfx::units_processed(kTransaction, cfx::ProcessingResult::Failed, a_unit(), facts);
    // the SDK spells this one's transaction otherwise
    QTest::newRow("UnitsProcessed's transaction") << failed << "TransactionId" << QJsonValue(guid);
    QTest::newRow("UnitsProcessed's result")
        << failed << "OverallResult" << QJsonValue(QStringLiteral("Failed"));
    QTest::newRow("UnitsProcessed's unit result")
        << failed << "UnitProcessData/0/UnitResult" << QJsonValue(QStringLiteral("Failed"));
    QTest::newRow("UnitsProcessed's unit position")
        << failed << "UnitProcessData/0/UnitPositionNumber" << QJsonValue(3);
    QTest::newRow("UnitsProcessed's process data")
        << failed << "UnitProcessData/0/UnitProcessData/$type"
        << QJsonValue(QStringLiteral("CFX.Structures.Generic.GenericProcessData, CFX"));
    QTest::newRow("UnitsProcessed's image")
        << failed << "UnitProcessData/0/UnitProcessData/Parameters/0/Value"
        << QJsonValue(QStringLiteral("TovaApp.bin"));
    QTest::newRow("UnitsProcessed's image hash")
        << failed << "UnitProcessData/0/UnitProcessData/Parameters/1/Value"
        << QJsonValue(QStringLiteral("ab12"));
    QTest::newRow("UnitsProcessed's box")
        << failed << "UnitProcessData/0/UnitProcessData/Parameters/4/Name"
        << QJsonValue(QStringLiteral("BoxIdentity"));
    QTest::newRow("UnitsProcessed's fault")
        << failed << "UnitProcessData/0/UnitProcessData/Parameters/5/Value"
        << QJsonValue(QStringLiteral("write-refused"));

    const QJsonObject aborted
        = cfx::work_completed(kTransaction, cfx::WorkResult::Aborted, a_unit());
    QTest::newRow("WorkCompleted's transaction") << aborted << "TransactionID" << QJsonValue(guid);
    QTest::newRow("WorkCompleted's result")
        << aborted << "Result" << QJsonValue(QStringLiteral("Aborted"));

    const QJsonObject refused
        = cfx::units_refused(a_unit(), 1, QStringLiteral("not tested yet at station 4"));
    QTest::newRow("a refusal is a validation made")
        << refused << "Result/Result" << QJsonValue(QStringLiteral("Success"));
    QTest::newRow("a refusal's primary result")
        << refused << "PrimaryResult/Result" << QJsonValue(QStringLiteral("Failed"));
    QTest::newRow("a refusal's unit")
        << refused << "PrimaryResult/UniqueIdentifier" << QJsonValue(QStringLiteral("FT4TOVA1"));
    QTest::newRow("a refusal's code") << refused << "Results/0/FailureCode" << QJsonValue(1);
    QTest::newRow("a refusal's reason")
        << refused << "Results/0/Message"
        << QJsonValue(QStringLiteral("not tested yet at station 4"));
    QTest::newRow("a refusal's position") << refused << "Results/0/PositionNumber" << QJsonValue(3);
    QTest::newRow("a refusal without a reason")
        << cfx::units_refused(a_unit(), 1, QString()) << "Results/0/Message" << QJsonValue();

    const QJsonObject on_shift = cfx::operator_activated(QStringLiteral("李娜"));
    QTest::newRow("an operator by the station's name of them")
        << on_shift << "Operator/OperatorIdentifier" << QJsonValue(QStringLiteral("李娜"));
    QTest::newRow("an operator is a person")
        << on_shift << "Operator/ActorType" << QJsonValue(QStringLiteral("Human"));
    QTest::newRow("an operator's login")
        << cfx::operator_deactivated(QStringLiteral("Ana")) << "Operator/LoginName"
        << QJsonValue(QStringLiteral("Ana"));

    cfx::Fault fault;
    fault.occurrence = kTransaction;
    fault.cause = cfx::FaultCause::ProcessError;
    fault.severity = cfx::FaultSeverity::Warning;
    fault.code = QStringLiteral("slot-failing");
    const QJsonObject occurred = cfx::fault_occurred(fault);
    QTest::newRow("FaultOccurred's cause")
        << occurred << "Fault/Cause" << QJsonValue(QStringLiteral("ProcessError"));
    QTest::newRow("FaultOccurred's severity")
        << occurred << "Fault/Severity" << QJsonValue(QStringLiteral("Warning"));
    QTest::newRow("FaultOccurred's code")
        << occurred << "Fault/FaultCode" << QJsonValue(QStringLiteral("slot-failing"));
    QTest::newRow("FaultOccurred's occurrence")
        << occurred << "Fault/FaultOccurrenceId" << QJsonValue(guid);
    QTest::newRow("FaultCleared's occurrence")
        << cfx::fault_cleared(kTransaction) << "FaultOccurrenceId" << QJsonValue(guid);

    QTest::newRow("a minute's heartbeat") << cfx::heartbeat(QStringLiteral("h"), 60,
        {}) << "HeartbeatFrequency" << QJsonValue(QStringLiteral("00:01:00"));
    QTest::newRow("five minutes' heartbeat") << cfx::heartbeat(QStringLiteral("h"), 300,
        {fault}) << "HeartbeatFrequency" << QJsonValue(QStringLiteral("00:05:00"));
    // no fault said as none, not as unknown; an active one repeated until it is cleared
    QTest::newRow("a heartbeat with no fault") << cfx::heartbeat(QStringLiteral("h"), 60, {})
                                               << "ActiveFaults" << QJsonValue(QJsonArray());
    QTest::newRow("a heartbeat's active fault")
        << cfx::heartbeat(QStringLiteral("h"), 300, {fault}) << "ActiveFaults/0/FaultOccurrenceId"
        << QJsonValue(guid);
    QTest::newRow("EndpointConnected's handle") << cfx::endpoint_connected(QStringLiteral("Tova.A"),
        QString(), QString()) << "CFXHandle" << QJsonValue(QStringLiteral("Tova.A"));
    QTest::newRow("EndpointShuttingDown's handle") << cfx::endpoint_shutting_down(
        QStringLiteral("Tova.A")) << "CFXHandle" << QJsonValue(QStringLiteral("Tova.A"));
}

void TestCfx::bodies_carry_the_sdks_fields()
{
    QFETCH(QJsonObject, body);
    QFETCH(QString, path);
    QFETCH(QJsonValue, expected);
    // as it reaches the receiver: through the envelope's bytes
    cfx::Envelope envelope;
    envelope.message = cfx::Message::WorkStarted;
    envelope.unique_id = QUuid::createUuid();
    envelope.time = QDateTime::currentDateTime();
    envelope.body = body;
    const QJsonObject sent
        = parsed(cfx::envelope_json(envelope)).value(QStringLiteral("MessageBody")).toObject();
    QCOMPARE(at(sent, path), expected);
}

void TestCfx::times_are_local_with_their_offset_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("expected");
    QTest::newRow("UTC") << QByteArray("UTC") << "2027-01-04T08:30:15.250+00:00";
    QTest::newRow("Shanghai") << QByteArray("Asia/Shanghai") << "2027-01-04T16:30:15.250+08:00";
    QTest::newRow("New York") << QByteArray("America/New_York") << "2027-01-04T03:30:15.250-05:00";
    QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << "2027-01-04T14:00:15.250+05:30";
}

void TestCfx::times_are_local_with_their_offset()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, expected);
    const TimeZone here(zone);
    const QDateTime time(QDate(2027, 1, 4), QTime(8, 30, 15, 250), Qt::UTC);
    QCOMPARE(cfx::time_text(time), expected);
    QCOMPARE(QDateTime::fromString(expected, Qt::ISODateWithMs).toMSecsSinceEpoch(),
        time.toMSecsSinceEpoch());
}

void TestCfx::a_broker_url_is_read_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("connection"); // empty: refused
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("problem"); // a word of why it is refused
    QTest::newRow("an exchange") << "amqp://broker.line:5672/cfx"
                                 << "amqp://broker.line:5672"
                                 << ""
                                 << "cfx"
                                 << "";
    QTest::newRow("the default port") << "amqp://broker/cfx"
                                      << "amqp://broker:5672"
                                      << ""
                                      << "cfx"
                                      << "";
    QTest::newRow("TLS's default port") << "amqps://station-7@broker/cfx"
                                        << "amqps://broker:5671"
                                        << "station-7"
                                        << "cfx"
                                        << "";
    QTest::newRow("RabbitMQ's own address") << "amqp://broker//exchange/cfx.line"
                                            << "amqp://broker:5672"
                                            << ""
                                            << "/exchange/cfx.line"
                                            << "";
    QTest::newRow("an IPv6 broker") << "amqp://[::1]:5673/cfx"
                                    << "amqp://[::1]:5673"
                                    << ""
                                    << "cfx"
                                    << "";
    QTest::newRow("a password") << "amqp://station-7:secret@broker/cfx"
                                << ""
                                << ""
                                << ""
                                << "password";
    QTest::newRow("no address") << "amqp://broker"
                                << ""
                                << ""
                                << ""
                                << "address";
    QTest::newRow("no broker") << "amqp:///cfx"
                               << ""
                               << ""
                               << ""
                               << "broker";
    QTest::newRow("not AMQP") << "http://broker/cfx"
                              << ""
                              << ""
                              << ""
                              << "amqp://";
    QTest::newRow("a query") << "amqp://broker/cfx?durable=1"
                             << ""
                             << ""
                             << ""
                             << "address";
}

void TestCfx::a_broker_url_is_read()
{
    QFETCH(QString, url);
    QFETCH(QString, connection);
    QFETCH(QString, user);
    QFETCH(QString, target);
    QFETCH(QString, problem);
    Phrase why;
    const BrokerAddress address = BrokerAddress::parse(url, &why);
    if (connection.isEmpty()) {
        QVERIFY(address.host.isEmpty());
        QVERIFY2(why.english().contains(problem), qPrintable(why.english()));
        // the password is never said back
        QVERIFY2(!why.english().contains(QStringLiteral("secret")), qPrintable(why.english()));
        return;
    }
    QVERIFY2(why.isEmpty(), qPrintable(why.english()));
    QCOMPARE(address.connection_url(), connection);
    QCOMPARE(address.user, user);
    QCOMPARE(address.target, target);
}

void TestCfx::the_outbox_keeps_its_order_across_a_restart()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("day.jsonl.cfx"));
    Phrase problem;
    {
        auto outbox = Outbox::open(folder, {}, &problem);
        QVERIFY2(outbox, qPrintable(problem.english()));
        for (const char *message : {"one", "two", "three"})
            QCOMPARE(outbox->put(message, &problem), Outbox::Put::Written);
        const auto first = outbox->first();
        QVERIFY(first);
        QCOMPARE(first->bytes, QByteArray("one"));
        outbox->remove(first->number);
        QCOMPARE(outbox->depth().messages, 2);
        QCOMPARE(outbox->depth().bytes, 8);
    }
    // the station stopped with two not yet accepted: its next start has them, in order
    auto outbox = Outbox::open(folder, {}, &problem);
    QVERIFY2(outbox, qPrintable(problem.english()));
    QCOMPARE(outbox->depth().messages, 2);
    QCOMPARE(outbox->put("four", &problem), Outbox::Put::Written);
    QList<QByteArray> sent;
    while (const auto next = outbox->first()) {
        sent << next->bytes;
        outbox->remove(next->number);
    }
    QCOMPARE(sent, (QList<QByteArray> {"two", "three", "four"}));
    QCOMPARE(outbox->depth().messages, 0);
    QCOMPARE(outbox->depth().oldest_ms, 0);
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList {QLatin1String(Outbox::kLockName)});
}

void TestCfx::one_station_at_a_time_sends_from_an_outbox()
{
    QTemporaryDir dir;
    Phrase problem;
    const auto first = Outbox::open(dir.path(), {}, &problem);
    QVERIFY2(first, qPrintable(problem.english()));
    QVERIFY(!Outbox::open(dir.path(), {}, &problem));
    QVERIFY2(problem.english().contains(QStringLiteral("another station")),
        qPrintable(problem.english()));
}

void TestCfx::what_a_killed_station_half_wrote_is_not_sent()
{
    QTemporaryDir dir;
    Phrase problem;
    {
        auto outbox = Outbox::open(dir.path(), {}, &problem);
        QCOMPARE(outbox->put("whole", &problem), Outbox::Put::Written);
    }
    // killed between the write and the rename; and a file that is not ours
    QFile torn(dir.filePath(QStringLiteral(".00000000000000000002.json.tmp")));
    QVERIFY(torn.open(QIODevice::WriteOnly));
    torn.write("{\"MessageName\":\"CFX.Produ");
    torn.close();
    QFile other(dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    auto outbox = Outbox::open(dir.path(), {}, &problem);
    QVERIFY2(outbox, qPrintable(problem.english()));
    QCOMPARE(outbox->depth().messages, 1);
    QVERIFY(!torn.exists());
    QVERIFY(other.exists());
    QCOMPARE(outbox->first()->bytes, QByteArray("whole"));
    // the next number follows the last whole one
    QCOMPARE(outbox->put("next", &problem), Outbox::Put::Written);
    QCOMPARE(
        file_bytes(dir.filePath(QStringLiteral("00000000000000000002.json"))), QByteArray("next"));
}

void TestCfx::a_message_that_cannot_be_read_is_set_aside()
{
    QTemporaryDir dir;
    Phrase problem;
    auto outbox = Outbox::open(dir.path(), {}, &problem);
    QCOMPARE(outbox->put("a message cut short by a disk", &problem), Outbox::Put::Written);
    QCOMPARE(outbox->put("the next", &problem), Outbox::Put::Written);
    const QString first = dir.filePath(QStringLiteral("00000000000000000001.json"));
    QVERIFY(::truncate(QFile::encodeName(first).constData(), 5) == 0);

    const auto next = outbox->first();
    QVERIFY(next);
    QCOMPARE(next->bytes, QByteArray("the next"));
    QVERIFY(QFile::exists(first + QLatin1String(Outbox::kUnreadableSuffix)));
    QCOMPARE(outbox->depth().messages, 1);
    QCOMPARE(outbox->depth().bytes, 8);
}

// Each box's worker puts its own WorkStarted: a sender taking messages as
// they come must see every one, in order, however the puts overlap.
void TestCfx::puts_from_many_threads_keep_their_order()
{
    QTemporaryDir dir;
    Phrase problem;
    const auto outbox = Outbox::open(dir.path(), {}, &problem);
    QVERIFY2(outbox, qPrintable(problem.english()));
    constexpr int kThreads = 8;
    constexpr int kEach = 40;
    std::atomic<bool> putting {true};
    std::vector<std::uint64_t> taken;
    std::thread sender([&] {
        std::uint64_t last = 0;
        for (;;) {
            const bool more = putting;
            while (const auto next = outbox->after(last)) {
                taken.push_back(next->number);
                last = next->number;
            }
            if (!more)
                return;
        }
    });
    std::vector<std::thread> workers;
    workers.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&] {
            Phrase why;
            for (int i = 0; i < kEach; ++i)
                outbox->put("a box's message", &why);
        });
    for (std::thread &worker : workers)
        worker.join();
    putting = false;
    sender.join();
    QCOMPARE(int(taken.size()), kThreads * kEach);
    for (int i = 0; i < int(taken.size()); ++i)
        QCOMPARE(taken.at(i), std::uint64_t(i + 1));
}

void TestCfx::the_outbox_refuses_past_its_bound_data()
{
    QTest::addColumn<qint64>("max_bytes");
    QTest::addColumn<qint64>("max_age_ms");
    QTest::addColumn<int>("first_written_s_ago");
    QTest::addColumn<bool>("refused");
    QTest::newRow("room left") << qint64(1000) << qint64(60000) << 0 << false;
    QTest::newRow("its bytes") << qint64(100) << qint64(60000) << 0 << true;
    QTest::newRow("its age") << qint64(1000) << qint64(60000) << 120 << true;
    QTest::newRow("an old one under the age") << qint64(1000) << qint64(600000) << 120 << false;
}

void TestCfx::the_outbox_refuses_past_its_bound()
{
    QFETCH(qint64, max_bytes);
    QFETCH(qint64, max_age_ms);
    QFETCH(int, first_written_s_ago);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    Phrase problem;
    const QByteArray sixty(60, 'x');
    {
        auto outbox = Outbox::open(dir.path(), {}, &problem);
        QCOMPARE(outbox->put(sixty, &problem), Outbox::Put::Written);
    }
    // the first message as old as the row says: written that long ago
    const QByteArray first
        = QFile::encodeName(dir.filePath(QStringLiteral("00000000000000000001.json")));
    const timespec then {std::time(nullptr) - first_written_s_ago, 0};
    const timespec times[2] {then, then};
    QVERIFY(::utimensat(AT_FDCWD, first.constData(), times, 0) == 0);

    auto outbox = Outbox::open(dir.path(), {max_bytes, max_age_ms}, &problem);
    QVERIFY2(outbox, qPrintable(problem.english()));
    QCOMPARE(outbox->put(sixty, &problem) == Outbox::Put::Full, refused);
    QCOMPARE(outbox->refused(), refused ? 1 : 0);
    QCOMPARE(outbox->depth().messages, refused ? 1 : 2);
    if (refused) {
        // once the broker has taken the old one, there is room again
        outbox->remove(outbox->first()->number);
        QCOMPARE(outbox->put(sixty, &problem), Outbox::Put::Written);
    }
}

// Files may grow to no more than limit bytes while it lives, as on a full
// disk: a write past it fails (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        ::getrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = before;
        lowered.rlim_cur = limit;
        set = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool set = false;

private:
    rlimit before {};
};

void TestCfx::a_full_disk_keeps_messages_in_memory_in_order()
{
    QTemporaryDir dir;
    Phrase problem;
    Outbox::Limits limits;
    limits.max_unwritten_bytes = 100;
    auto outbox = Outbox::open(dir.path(), limits, &problem);
    QVERIFY2(outbox, qPrintable(problem.english()));
    QCOMPARE(outbox->put("first", &problem), Outbox::Put::Written);
    const QByteArray second(40, '2');
    const QByteArray third(40, '3');
    {
        const FileSizeLimit full(8);
        QVERIFY(full.set);
        QCOMPARE(outbox->put(second, &problem), Outbox::Put::Unwritten);
        QVERIFY2(problem.english().contains(QLatin1String("00000000000000000002.json")),
            qPrintable(problem.english()));
        QCOMPARE(outbox->put(third, &problem), Outbox::Put::Unwritten);
        // more than may wait in memory: not kept, and counted
        QCOMPARE(outbox->put(QByteArray(40, '4'), &problem), Outbox::Put::Full);
        QCOMPARE(outbox->refused(), 1);
        QVERIFY(!outbox->write_unwritten(&problem));
        QCOMPARE(outbox->depth().messages, 1);
        QCOMPARE(outbox->depth().unwritten, 2);
        // a message small enough to fit still waits behind the earlier ones
        QCOMPARE(outbox->put("5", &problem), Outbox::Put::Unwritten);
    }
    // room again: the next put writes those that waited first
    QCOMPARE(outbox->put("sixth", &problem), Outbox::Put::Written);
    QCOMPARE(outbox->depth().unwritten, 0);
    QList<QByteArray> order;
    for (auto message = outbox->first(); message; message = outbox->after(message->number))
        order << message->bytes;
    QCOMPARE(order, (QList<QByteArray> {"first", second, third, "5", "sixth"}));
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.json")}, QDir::Files).size(), 5);
}

QTEST_GUILESS_MAIN(TestCfx)
#include "tst_cfx.moc"
