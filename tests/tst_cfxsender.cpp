// A station's CFX messages reach a real broker (RabbitMQ, AMQP 1.0) in the
// order they were made, each once accepted and then gone from the outbox;
// a broker away, or one that refuses the station, loses none of them.

#include "broker.h"
#include "cfxmessages.h"
#include "cfxreceiver.h"
#include "cfxsender.h"
#include "hub.h"
#include "outbox.h"
#include "testimage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace {
constexpr int kBrokerMs = 60000; // a loaded PC may take long to route

QByteArray envelope(int n)
{
    cfx::Envelope made;
    made.message = cfx::Message::WorkStarted;
    made.unique_id = QUuid::createUuid();
    made.time = QDateTime::currentDateTime();
    made.source = QStringLiteral("TovaUpdate.station.test");
    made.body = cfx::work_started(
        QUuid::createUuid(), {QStringLiteral("BOX%1").arg(n), n, QStringLiteral("A%1").arg(n)});
    return cfx::envelope_json(made);
}

QString unique_id(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object().value(QStringLiteral("UniqueID")).toString();
}

QJsonObject object_of(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

QString name_of(const CfxReceiver::Received &message)
{
    return object_of(message.body).value(QStringLiteral("MessageName")).toString();
}

QJsonObject body_of(const CfxReceiver::Received &message)
{
    return object_of(message.body).value(QStringLiteral("MessageBody")).toObject();
}

QString transaction_of(const CfxReceiver::Received &message)
{
    const QJsonObject body = body_of(message);
    return body.contains(QStringLiteral("TransactionId"))
        ? body.value(QStringLiteral("TransactionId")).toString()
        : body.value(QStringLiteral("TransactionID")).toString();
}

// The process data's parameters of a UnitsProcessed body's first unit
QJsonArray parameters_of(const QJsonObject &processed)
{
    return processed.value(QStringLiteral("UnitProcessData"))
        .toArray()
        .at(0)
        .toObject()
        .value(QStringLiteral("UnitProcessData"))
        .toObject()
        .value(QStringLiteral("Parameters"))
        .toArray();
}

// the messages' names, once each, in the order they first came
QStringList names_of(const QList<CfxReceiver::Received> &received)
{
    QStringList ids;
    QStringList names;
    for (const CfxReceiver::Received &each : received) {
        if (ids.contains(each.id))
            continue;
        ids << each.id;
        names << name_of(each);
    }
    return names;
}

QStringList station_arguments(const Broker &broker, const QString &address)
{
    return {"--cfx", broker.url(address), "--cfx-password-file", broker.password_file(),
        "--cfx-handle", "Kalvo.TovaStation.test"};
}

// openssl, with its arguments, in folder; false when it failed
bool openssl(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    const bool done = process.waitForFinished(30000) && process.exitCode() == 0;
    if (!done)
        qWarning("openssl %s: %s", qPrintable(arguments.join(' ')), process.readAll().constData());
    return done;
}

// An authority, and a certificate it signs for name: NAME.pem and NAME.key
bool make_authority(const QString &folder, const QString &name)
{
    return openssl(folder,
        {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
            "-keyout", name + ".key", "-out", name + ".pem", "-days", "2", "-subj", "/CN=" + name});
}

bool make_certificate(const QString &folder, const QString &authority, const QString &name)
{
    QFile extensions(folder + QStringLiteral("/%1.ext").arg(name));
    if (!extensions.open(QIODevice::WriteOnly))
        return false;
    extensions.write("subjectAltName=DNS:" + name.toUtf8() + "\n");
    extensions.close();
    return openssl(folder,
               {"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                   "-keyout", name + ".key", "-out", name + ".csr", "-subj", "/CN=" + name})
        && openssl(folder,
            {"x509", "-req", "-in", name + ".csr", "-CA", authority + ".pem", "-CAkey",
                authority + ".key", "-CAcreateserial", "-out", name + ".pem", "-days", "2",
                "-extfile", name + ".ext"});
}

// each message's first arrival, in the order they arrived: a message sent
// again after a broker came back may arrive twice, with its UniqueID
QStringList first_arrivals(const QList<CfxReceiver::Received> &received)
{
    QStringList ids;
    for (const CfxReceiver::Received &each : received) {
        if (!ids.contains(each.id))
            ids << each.id;
    }
    return ids;
}

// A transaction as the line was told it, each message counted at its
// first arrival: a message sent again arrives again, with its UniqueID.
struct Told
{
    QStringList steps; // "WorkStarted", "UnitsProcessed", "WorkCompleted"
    QString unit; // the box, by the last part of its port's link
    QString result; // WorkCompleted's
};

QHash<QString, Told> transactions_told(const QList<CfxReceiver::Received> &received)
{
    QHash<QString, Told> told;
    QStringList seen;
    for (const CfxReceiver::Received &each : received) {
        if (seen.contains(each.id))
            continue;
        seen << each.id;
        const QString transaction = transaction_of(each);
        if (transaction.isEmpty())
            continue;
        Told &one = told[transaction];
        one.steps << name_of(each).section(QLatin1Char('.'), -1);
        const QJsonObject body = body_of(each);
        if (body.contains(QStringLiteral("PrimaryIdentifier")))
            one.unit = body.value(QStringLiteral("PrimaryIdentifier"))
                           .toString()
                           .section(QLatin1Char('-'), -1);
        if (name_of(each) == QLatin1String("CFX.Production.WorkCompleted"))
            one.result = body.value(QStringLiteral("Result")).toString();
    }
    return told;
}

const QStringList kWholeTransaction {"WorkStarted", "UnitsProcessed", "WorkCompleted"};
} // namespace

class TestCfxSender : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void every_message_reaches_the_line_in_order();
    void a_broker_away_loses_nothing();
    void a_refused_login_is_said_and_waited_out();
    void a_station_tells_the_line_each_box();
    void a_killed_stations_box_ends_its_transaction();
    void a_failing_slot_is_a_fault_until_it_upgrades();
    void a_wave_with_the_broker_away_loses_nothing();
    void a_station_killed_mid_wave_loses_nothing();
    void a_full_outbox_holds_up_no_box_and_loses_nothing();
    void amqps_checks_both_sides_data();
    void amqps_checks_both_sides();
    void a_refusing_broker_holds_up_no_box_data();
    void a_refusing_broker_holds_up_no_box();
    void the_station_window_tells_the_line_each_box();
    void hostile_options_are_usage_errors_data();
    void hostile_options_are_usage_errors();
    void the_doctor_asks_the_broker_data();
    void the_doctor_asks_the_broker();

private:
    BrokerSettings settings_for(const QString &address) const;
    // The broker that speaks only amqps, with the line's authority; started once.
    bool start_tls_broker(QString *problem);

    QTemporaryDir dir;
    std::unique_ptr<Broker> broker;
    QTemporaryDir pki; // the line's authority, another, the broker's and a station's certificates
    std::unique_ptr<Broker> tls;
    SmallImageFile small;
};

void TestCfxSender::initTestCase()
{
    QVERIFY(dir.isValid());
    broker = std::make_unique<Broker>(dir.filePath(QStringLiteral("broker")));
    QString said_by_broker; // the test broker's own words
    QVERIFY2(broker->start(&said_by_broker), qPrintable(said_by_broker));
}

void TestCfxSender::cleanupTestCase()
{
    tls.reset();
    broker.reset();
}

BrokerSettings TestCfxSender::settings_for(const QString &address) const
{
    BrokerSettings settings;
    Phrase problem;
    settings.address = BrokerAddress::parse(broker->url(address), &problem);
    settings.password = broker->password();
    return settings;
}

void TestCfxSender::every_message_reaches_the_line_in_order()
{
    Phrase problem;
    auto outbox = Outbox::open(dir.filePath(QStringLiteral("in-order")), {}, &problem);
    QVERIFY2(outbox, qPrintable(problem.english()));
    QStringList made;
    for (int n = 1; n <= 5; ++n) {
        const QByteArray json = envelope(n);
        made << unique_id(json);
        QCOMPARE(outbox->put(json, &problem), Outbox::Put::Written);
    }
    const QString address = QStringLiteral("/queue/in-order");
    CfxSender sender(*outbox, settings_for(address), {});
    sender.start();
    QVERIFY2(sender.finish(kBrokerMs), qPrintable(sender.status().problem.english()));
    QCOMPARE(outbox->depth().messages, 0);
    QCOMPARE(sender.status().accepted, 5);

    CfxReceiver line(broker->url(address), broker->password());
    QVERIFY(line.wait_for(5, kBrokerMs));
    const QList<CfxReceiver::Received> received = line.messages();
    QCOMPARE(first_arrivals(received), made);
    // the properties a CFX receiver routes and reads by
    const CfxReceiver::Received &first = received.first();
    QCOMPARE(unique_id(first.body), made.first());
    QCOMPARE(first.content_type, QStringLiteral("application/json; charset=\"utf-8\""));
    QCOMPARE(first.subject, QStringLiteral("TovaUpdate.station.test.CFX.Production.WorkStarted"));
    QCOMPARE(first.reply_to, QStringLiteral("TovaUpdate.station.test"));
    QVERIFY(first.durable);
    QCOMPARE(first.properties.value(QStringLiteral("cfx-topic")), QStringLiteral("CFX.Production"));
    QCOMPARE(first.properties.value(QStringLiteral("cfx-message")),
        QStringLiteral("CFX.Production.WorkStarted"));
    QCOMPARE(first.properties.value(QStringLiteral("cfx-handle")),
        QStringLiteral("TovaUpdate.station.test"));
}

void TestCfxSender::a_broker_away_loses_nothing()
{
    Phrase problem;
    QString said_by_broker; // the test broker's own words
    auto outbox = Outbox::open(dir.filePath(QStringLiteral("away")), {}, &problem);
    QVERIFY2(outbox, qPrintable(problem.english()));
    QVERIFY2(
        broker->declare_queue(QStringLiteral("away"), &said_by_broker), qPrintable(said_by_broker));
    // a queue the line made: the address names it, and declares nothing
    const QString address = QStringLiteral("/amq/queue/away");
    CfxSender sender(*outbox, settings_for(address), {});
    sender.start();
    QStringList made;
    const auto put = [&](int n) {
        const QByteArray json = envelope(n);
        made << unique_id(json);
        return outbox->put(json, &problem) == Outbox::Put::Written;
    };
    QVERIFY(put(1));
    QVERIFY2(sender.finish(kBrokerMs), qPrintable(sender.status().problem.english()));

    QVERIFY2(broker->stop_app(&said_by_broker), qPrintable(said_by_broker));
    QTRY_VERIFY_WITH_TIMEOUT(!sender.status().connected, kBrokerMs);
    for (int n = 2; n <= 4; ++n)
        QVERIFY(put(n));
    // the messages wait, in the outbox, and say why
    QVERIFY(!sender.finish(1500));
    QCOMPARE(outbox->depth().messages, 3);
    QVERIFY(!sender.status().problem.isEmpty());

    QVERIFY2(broker->start_app(&said_by_broker), qPrintable(said_by_broker));
    QVERIFY2(sender.finish(kBrokerMs), qPrintable(sender.status().problem.english()));
    QVERIFY(sender.status().connected);
    CfxReceiver line(broker->url(address), broker->password());
    QVERIFY2(line.wait_for(4, kBrokerMs),
        qPrintable(QStringLiteral("%1 of 4 arrived").arg(line.messages().size())));
    QCOMPARE(first_arrivals(line.messages()), made);
}

void TestCfxSender::a_refused_login_is_said_and_waited_out()
{
    Phrase problem;
    auto outbox = Outbox::open(dir.filePath(QStringLiteral("refused")), {}, &problem);
    QVERIFY2(outbox, qPrintable(problem.english()));
    QVERIFY(outbox->put(envelope(1), &problem) == Outbox::Put::Written);
    BrokerSettings wrong = settings_for(QStringLiteral("/queue/refused"));
    wrong.password = QStringLiteral("not the password");
    CfxSender sender(*outbox, wrong, {});
    sender.start();
    QTRY_VERIFY_WITH_TIMEOUT(sender.status().problem != CfxSender::not_yet_connected(), kBrokerMs);
    QVERIFY(!sender.status().connected);
    QVERIFY2(
        sender.status().problem.english().contains(QStringLiteral("auth"), Qt::CaseInsensitive),
        qPrintable(sender.status().problem.english()));
    QCOMPARE(outbox->depth().messages, 1);
}

void TestCfxSender::a_station_tells_the_line_each_box()
{
    Hub hub(small.bytes);
    QVERIFY(hub.plug_mixed({QStringLiteral("a")}, QStringLiteral("b"), QStringLiteral("c")));
    // the line's queue, there before the station and after it
    QString said_by_broker; // the test broker's own words
    QVERIFY2(broker->declare_queue(QStringLiteral("station"), &said_by_broker),
        qPrintable(said_by_broker));
    const QString address = QStringLiteral("/amq/queue/station");
    QTemporaryDir logs;
    const QString log = logs.filePath(QStringLiteral("day.jsonl"));
    Watched station;
    station.process.start(QStringLiteral(TOVAFLASH_PATH),
        QStringList {
            "--all", "--fast", "--ports-glob", hub.glob(), "--image", small.path, "--log", log}
            + station_arguments(*broker, address));
    const int status = station.finish();
    station.show_output("tovaflash");
    QCOMPARE(status, 1); // the box of another model failed

    CfxReceiver line(broker->url(address), broker->password());
    QVERIFY2(line.wait_for(5, kBrokerMs), qPrintable(names_of(line.messages()).join(' ')));
    QTest::qWait(500); // nothing more comes
    const QList<CfxReceiver::Received> received = line.messages();
    // the box of another model and the silent port never began an erase: no work of the line's
    QCOMPARE(names_of(received),
        (QStringList {"CFX.EndpointConnected", "CFX.Production.WorkStarted",
            "CFX.Production.Processing.UnitsProcessed", "CFX.Production.WorkCompleted",
            "CFX.EndpointShuttingDown"}));
    const QString transaction = transaction_of(received.at(1));
    QVERIFY(!QUuid::fromString(transaction).isNull());
    QCOMPARE(transaction_of(received.at(2)), transaction);
    QCOMPARE(transaction_of(received.at(3)), transaction);
    QCOMPARE(body_of(received.at(3)).value(QStringLiteral("Result")).toString(),
        QStringLiteral("Completed"));
    const QJsonObject processed = body_of(received.at(2));
    QCOMPARE(
        processed.value(QStringLiteral("OverallResult")).toString(), QStringLiteral("Succeeded"));
    const QJsonArray parameters = parameters_of(processed);
    QCOMPARE(parameters.at(1).toObject().value(QStringLiteral("Value")).toString(),
        QString::fromLatin1(
            QCryptographicHash::hash(small.bytes, QCryptographicHash::Sha256).toHex()));
    // the unit by where it was plugged in: these boxes have no USB serial
    QCOMPARE(body_of(received.at(1))
                 .value(QStringLiteral("Units"))
                 .toArray()
                 .at(0)
                 .toObject()
                 .value(QStringLiteral("UnitIdentifier"))
                 .toString(),
        hub.link(QStringLiteral("a")));
    for (const CfxReceiver::Received &each : received)
        QCOMPARE(object_of(each.body).value(QStringLiteral("Source")).toString(),
            QStringLiteral("Kalvo.TovaStation.test"));
    // every message taken: the outbox holds its lock alone
    QCOMPARE(QDir(log + QStringLiteral(".cfx")).entryList(QDir::Files),
        QStringList {QLatin1String(Outbox::kLockName)});
}

void TestCfxSender::a_killed_stations_box_ends_its_transaction()
{
    Hub hub(small.bytes);
    BoxFaults slow;
    slow.erase_delay_ms = 20000; // killed while it erases
    VirtualBox *box = hub.plug(QStringLiteral("a"), slow);
    QVERIFY(box);
    QTemporaryDir logs;
    const QString log = logs.filePath(QStringLiteral("day.jsonl"));
    const QString address = QStringLiteral("/queue/killed");
    CfxReceiver line(broker->url(address), broker->password());
    {
        Watched station;
        station.process.start(QStringLiteral(TOVAFLASH_PATH),
            QStringList {"--watch", "--fast", "--ports-glob", hub.glob(), "--image", small.path,
                "--log", log}
                + station_arguments(*broker, address));
        QVERIFY(QTest::qWaitFor([&] { return box->frames_with_command(0xF1) > 0; }, kBrokerMs));
        QVERIFY(line.wait_for(2, kBrokerMs));
        station.signal(SIGKILL);
        station.finish();
    }
    QCOMPARE(names_of(line.messages()),
        (QStringList {"CFX.EndpointConnected", "CFX.Production.WorkStarted"}));
    const QString started = transaction_of(line.messages().at(1));

    // the next start: the box its note names ends the transaction it began
    hub.unplug(QStringLiteral("a"));
    Watched again;
    again.process.start(QStringLiteral(TOVAFLASH_PATH),
        QStringList {
            "--watch", "--fast", "--ports-glob", hub.glob(), "--image", small.path, "--log", log}
            + station_arguments(*broker, address));
    QVERIFY(line.wait_for(5, kBrokerMs));
    again.signal(SIGTERM);
    QCOMPARE(again.finish(), 0);
    QVERIFY2(line.wait_for(6, kBrokerMs), qPrintable(names_of(line.messages()).join(' ')));
    again.show_output("tovaflash, again");
    const QList<CfxReceiver::Received> received = line.messages();
    QCOMPARE(names_of(received),
        (QStringList {"CFX.EndpointConnected", "CFX.Production.WorkStarted",
            "CFX.EndpointConnected", "CFX.Production.Processing.UnitsProcessed",
            "CFX.Production.WorkCompleted", "CFX.EndpointShuttingDown"}));
    QCOMPARE(transaction_of(received.at(3)), started);
    QCOMPARE(transaction_of(received.at(4)), started);
    QCOMPARE(body_of(received.at(3)).value(QStringLiteral("OverallResult")).toString(),
        QStringLiteral("Error"));
    QCOMPARE(body_of(received.at(4)).value(QStringLiteral("Result")).toString(),
        QStringLiteral("Failed"));
}

void TestCfxSender::a_failing_slot_is_a_fault_until_it_upgrades()
{
    Hub hub(small.bytes);
    QString said_by_broker; // the test broker's own words
    QVERIFY2(
        broker->declare_queue(QStringLiteral("slot"), &said_by_broker), qPrintable(said_by_broker));
    const QString address = QStringLiteral("/amq/queue/slot");
    CfxReceiver line(broker->url(address), broker->password());
    QTemporaryDir logs;
    Watched station;
    station.process.start(QStringLiteral(TOVAFLASH_PATH),
        QStringList {"--watch", "--fast", "--restart-settle", "0", "--ports-glob", hub.glob(),
            "--image", small.path, "--log", logs.filePath(QStringLiteral("day.jsonl")),
            "--cfx-heartbeat", "1"}
            + station_arguments(*broker, address));
    const auto count = [&line](const QString &name) {
        return int(std::count_if(line.messages().cbegin(), line.messages().cend(),
            [&name](const CfxReceiver::Received &each) { return name_of(each) == name; }));
    };
    BoxFaults refused;
    refused.write_status_block = 2;
    for (int box = 1; box <= 4; ++box) {
        QVERIFY(hub.plug(QStringLiteral("a"), box < 4 ? refused : BoxFaults()));
        QVERIFY(QTest::qWaitFor(
            [&] { return count(QStringLiteral("CFX.Production.WorkCompleted")) == box; },
            kBrokerMs));
        if (box == 2) // two in a row are no fault yet
            QCOMPARE(count(QStringLiteral("CFX.ResourcePerformance.FaultOccurred")), 0);
        if (box == 3) {
            QVERIFY(QTest::qWaitFor(
                [&] { return count(QStringLiteral("CFX.ResourcePerformance.FaultOccurred")) == 1; },
                kBrokerMs));
            // the next heartbeat repeats it
            const int beats = count(QStringLiteral("CFX.Heartbeat"));
            QVERIFY(QTest::qWaitFor(
                [&] { return count(QStringLiteral("CFX.Heartbeat")) > beats; }, kBrokerMs));
        }
        hub.unplug(QStringLiteral("a"));
    }
    QVERIFY(QTest::qWaitFor(
        [&] { return count(QStringLiteral("CFX.ResourcePerformance.FaultCleared")) == 1; },
        kBrokerMs));
    station.signal(SIGTERM);
    QCOMPARE(station.finish(), 0);

    QString occurrence;
    QJsonArray repeated;
    QString cleared;
    for (const CfxReceiver::Received &each : line.messages()) {
        const QJsonObject body = body_of(each);
        if (name_of(each) == QLatin1String("CFX.ResourcePerformance.FaultOccurred")) {
            const QJsonObject fault = body.value(QStringLiteral("Fault")).toObject();
            QCOMPARE(fault.value(QStringLiteral("FaultCode")).toString(),
                QStringLiteral("slot-failing"));
            occurrence = fault.value(QStringLiteral("FaultOccurrenceId")).toString();
        } else if (name_of(each) == QLatin1String("CFX.Heartbeat") && !occurrence.isEmpty()
            && cleared.isEmpty() && repeated.isEmpty()) {
            repeated = body.value(QStringLiteral("ActiveFaults")).toArray();
        } else if (name_of(each) == QLatin1String("CFX.ResourcePerformance.FaultCleared")) {
            cleared = body.value(QStringLiteral("FaultOccurrenceId")).toString();
        }
    }
    QVERIFY(!occurrence.isEmpty());
    QCOMPARE(repeated.size(), 1);
    QCOMPARE(repeated.at(0).toObject().value(QStringLiteral("FaultOccurrenceId")).toString(),
        occurrence);
    QCOMPARE(cleared, occurrence);
}

// Sixteen boxes of every kind, the broker stopped mid-wave for 20 s.
void TestCfxSender::a_wave_with_the_broker_away_loses_nothing()
{
    Hub hub(small.bytes);
    QString said_by_broker; // the test broker's own words
    QVERIFY2(
        broker->declare_queue(QStringLiteral("wave"), &said_by_broker), qPrintable(said_by_broker));
    const QString address = QStringLiteral("/amq/queue/wave");
    QTemporaryDir logs;
    // the line holds the box in slot r
    const QString check_in = write_script(logs, QStringLiteral("check-in"),
        "facts=$(cat)\ncase \"$facts\" in *tty-r*) echo 'held by the MES'; exit 1;; esac\nexit "
        "0\n");
    QVERIFY(!check_in.isEmpty());
    BoxFaults slow;
    slow.erase_delay_ms = 1500;
    BoxFaults mid_write = slow;
    mid_write.write_status_block = 3;
    QStringList upgraded;
    QStringList failed;
    for (int n = 0; n < 10; ++n) {
        upgraded << QStringLiteral("ok%1").arg(n);
        QVERIFY(hub.plug(upgraded.last(), slow));
    }
    for (const QString &name : {QStringLiteral("w0"), QStringLiteral("w1")}) {
        failed << name;
        QVERIFY(hub.plug(name, mid_write));
    }
    QVERIFY(hub.plug(QStringLiteral("m0"), BoxFaults::wrong_model()));
    QVERIFY(hub.plug(QStringLiteral("m1"), BoxFaults::wrong_model()));
    QVERIFY(hub.plug(QStringLiteral("r"), slow));
    QVERIFY(hub.plug(QStringLiteral("s"), BoxFaults::silent_box()));

    CfxReceiver line(broker->url(address), broker->password());
    Watched station;
    station.process.start(QStringLiteral(TOVAFLASH_PATH),
        QStringList {"--watch", "--fast", "--ports-glob", hub.glob(), "--image", small.path,
            "--log", logs.filePath(QStringLiteral("day.jsonl")), "--check-in", check_in}
            + station_arguments(*broker, address));
    // the broker goes while the boxes erase
    QVERIFY(line.wait_for(2, kBrokerMs));
    QVERIFY2(broker->stop_app(&said_by_broker), qPrintable(said_by_broker));
    // every box ends meanwhile: the station never waits for the broker
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     station.out += station.process.readAllStandardOutput();
                     return station.out.count(" ok ") == 10 && station.out.count(" failed ") == 5;
                 },
                 kBrokerMs),
        station.out.constData());
    QTest::qWait(20000);
    QVERIFY2(broker->start_app(&said_by_broker), qPrintable(said_by_broker));
    QVERIFY2(
        QTest::qWaitFor(
            [&] { return names_of(line.messages()).count("CFX.Production.WorkCompleted") == 12; },
            kBrokerMs),
        qPrintable(names_of(line.messages()).join(' ') + '\n' + QString::fromUtf8(station.err)));
    // a watching station stopped while idle ends with 0, failures or not
    station.signal(SIGTERM);
    QCOMPARE(station.finish(), 0);
    // connected, three for each box that began, the held box's refusal, shutting down
    QVERIFY2(line.wait_for(1 + 12 * 3 + 1 + 1, kBrokerMs),
        qPrintable(names_of(line.messages()).join(' ') + '\n' + QString::fromUtf8(station.err)));

    // each box's transaction, once each after repeats are dropped, in order
    QList<QJsonObject> refusals;
    QStringList seen;
    for (const CfxReceiver::Received &each : line.messages()) {
        if (!seen.contains(each.id)
            && name_of(each)
                == QLatin1String("CFX.InformationSystem.UnitValidation.ValidateUnitsResponse"))
            refusals << body_of(each);
        seen << each.id;
    }
    const QHash<QString, Told> told = transactions_told(line.messages());
    QCOMPARE(told.size(), 12);
    QStringList completed;
    QStringList failed_units;
    for (const Told &each : told) {
        QCOMPARE(each.steps, kWholeTransaction);
        (each.result == QLatin1String("Completed") ? completed : failed_units) << each.unit;
    }
    completed.sort();
    failed_units.sort();
    QCOMPARE(completed, upgraded);
    // the other model, the box the line holds and the silent port never began an erase
    QCOMPARE(failed_units, failed);
    // the box the line held: told once, with the line's own words, as a refused unit
    QCOMPARE(refusals.size(), 1);
    const QJsonObject refused
        = refusals.at(0).value(QStringLiteral("Results")).toArray().at(0).toObject();
    QCOMPARE(refused.value(QStringLiteral("Result")).toString(), QStringLiteral("Failed"));
    QCOMPARE(
        refused.value(QStringLiteral("Message")).toString(), QStringLiteral("held by the MES"));
    QVERIFY2(
        refused.value(QStringLiteral("UniqueIdentifier")).toString().endsWith(QLatin1String("-r")),
        qPrintable(refused.value(QStringLiteral("UniqueIdentifier")).toString()));
    QCOMPARE(QDir(logs.filePath(QStringLiteral("day.jsonl.cfx"))).entryList(QDir::Files),
        QStringList {QLatin1String(Outbox::kLockName)});
}

// Eight boxes, the station SIGKILLed while four of them erase, then started
// again: every transaction that began is told whole, each message once.
void TestCfxSender::a_station_killed_mid_wave_loses_nothing()
{
    Hub hub(small.bytes);
    QString said_by_broker; // the test broker's own words
    QVERIFY2(broker->declare_queue(QStringLiteral("killed-wave"), &said_by_broker),
        qPrintable(said_by_broker));
    const QString address = QStringLiteral("/amq/queue/killed-wave");
    BoxFaults slow;
    slow.erase_delay_ms = 20000; // still erasing when the station is killed
    QStringList quick;
    QStringList erasing;
    QList<VirtualBox *> erasing_boxes;
    for (int n = 0; n < 4; ++n) {
        quick << QStringLiteral("q%1").arg(n);
        QVERIFY(hub.plug(quick.last()));
        erasing << QStringLiteral("e%1").arg(n);
        erasing_boxes << hub.plug(erasing.last(), slow);
        QVERIFY(erasing_boxes.last());
    }
    QTemporaryDir logs;
    const QString log = logs.filePath(QStringLiteral("day.jsonl"));
    const QStringList arguments = QStringList {"--watch", "--fast", "--ports-glob", hub.glob(),
                                      "--image", small.path, "--log", log}
        + station_arguments(*broker, address);
    CfxReceiver line(broker->url(address), broker->password());
    {
        Watched station;
        station.process.start(QStringLiteral(TOVAFLASH_PATH), arguments);
        QVERIFY2(station.wait_for(" ok ", false, 4), station.out.constData());
        QVERIFY(QTest::qWaitFor(
            [&] {
                return std::all_of(erasing_boxes.cbegin(), erasing_boxes.cend(),
                    [](const VirtualBox *box) { return box->frames_with_command(0xF1) > 0; });
            },
            kBrokerMs));
        station.signal(SIGKILL);
        station.finish();
    }
    // every box is taken off the bench; those it left are put back after the start
    for (const QString &name : quick + erasing)
        hub.unplug(name);
    Watched again;
    again.process.start(QStringLiteral(TOVAFLASH_PATH), arguments);
    QVERIFY2(
        QTest::qWaitFor(
            [&] { return names_of(line.messages()).count("CFX.Production.WorkCompleted") == 8; },
            kBrokerMs),
        qPrintable(names_of(line.messages()).join(' ')));
    for (const QString &name : erasing)
        QVERIFY(hub.plug(name));
    QVERIFY2(again.wait_for(" ok ", false, 4), again.out.constData());
    QVERIFY2(
        QTest::qWaitFor(
            [&] { return names_of(line.messages()).count("CFX.Production.WorkCompleted") == 12; },
            kBrokerMs),
        qPrintable(names_of(line.messages()).join(' ')));
    again.signal(SIGTERM);
    QCOMPARE(again.finish(), 0);

    QHash<QString, QStringList> results_by_unit;
    for (const Told &each : transactions_told(line.messages())) {
        QCOMPARE(each.steps, kWholeTransaction);
        results_by_unit[each.unit] << each.result;
    }
    QCOMPARE(results_by_unit.size(), 8);
    for (const QString &name : quick)
        QCOMPARE(results_by_unit.value(name), QStringList {"Completed"});
    // the transaction the killed station began ends as it began, failed; the box's next is whole
    for (const QString &name : erasing) {
        QStringList results = results_by_unit.value(name);
        results.sort();
        QCOMPARE(results, (QStringList {"Completed", "Failed"}));
    }
}

// The outbox on a disk of its own that the messages fill while the broker is
// away: the boxes go on, and every message reaches the line once it is back.
void TestCfxSender::a_full_outbox_holds_up_no_box_and_loses_nothing()
{
    if (::geteuid() != 0)
        QSKIP("mounting the outbox's own small disk needs root");
    Hub hub(small.bytes);
    QString said_by_broker; // the test broker's own words
    QVERIFY2(
        broker->declare_queue(QStringLiteral("full"), &said_by_broker), qPrintable(said_by_broker));
    const QString address = QStringLiteral("/amq/queue/full");
    QStringList boxes;
    for (int n = 0; n < 8; ++n) {
        boxes << QStringLiteral("f%1").arg(n);
        QVERIFY(hub.plug(boxes.last()));
    }
    QTemporaryDir logs;
    const QString outbox = logs.filePath(QStringLiteral("outbox"));
    QVERIFY(QDir().mkpath(outbox));
    CfxReceiver line(broker->url(address), broker->password());
    QVERIFY2(broker->stop_app(&said_by_broker), qPrintable(said_by_broker));
    // a disk of ten pages, in the station's own mount namespace: gone with it
    Watched station;
    station.process.start(QStringLiteral("unshare"),
        QStringList {"--mount", "--propagation", "private", "sh", "-c",
            "mount -t tmpfs -o size=40k tova-outbox \"$0\" && exec \"$@\"", outbox,
            QStringLiteral(TOVAFLASH_PATH), "--watch", "--fast", "--ports-glob", hub.glob(),
            "--image", small.path, "--log", logs.filePath(QStringLiteral("day.jsonl")),
            "--cfx-outbox", outbox}
            + station_arguments(*broker, address));
    // every box upgraded though the outbox takes nothing more
    QVERIFY2(station.wait_for(" ok ", false, 8), station.out.constData());
    QVERIFY2(station.wait_for("the outbox takes no message", true), station.err.constData());
    QVERIFY2(broker->start_app(&said_by_broker), qPrintable(said_by_broker));
    QVERIFY2(
        QTest::qWaitFor(
            [&] { return names_of(line.messages()).count("CFX.Production.WorkCompleted") == 8; },
            kBrokerMs),
        qPrintable(names_of(line.messages()).join(' ')));
    QVERIFY2(station.wait_for("takes messages again", true), station.err.constData());
    station.signal(SIGTERM);
    QCOMPARE(station.finish(), 0);
    QVERIFY2(
        line.wait_for(1 + 8 * 3 + 1, kBrokerMs), qPrintable(names_of(line.messages()).join(' ')));
    // said once each way, not once a message
    QCOMPARE(station.err.count("the outbox takes no message"), 1);
    QVERIFY2(!station.err.contains("lost"), station.err.constData());

    QStringList told_units;
    for (const Told &each : transactions_told(line.messages())) {
        QCOMPARE(each.steps, kWholeTransaction);
        QCOMPARE(each.result, QStringLiteral("Completed"));
        told_units << each.unit;
    }
    told_units.sort();
    QCOMPARE(told_units, boxes);
    const QStringList names = names_of(line.messages());
    QCOMPARE(names.first(), QStringLiteral("CFX.EndpointConnected"));
    QCOMPARE(names.last(), QStringLiteral("CFX.EndpointShuttingDown"));
}

void TestCfxSender::amqps_checks_both_sides_data()
{
    QTest::addColumn<QString>("authority"); // the one the station trusts
    QTest::addColumn<bool>("own_certificate");
    QTest::addColumn<bool>("taken");
    QTest::newRow("the line's authority, the station's certificate") << "line-ca" << true << true;
    QTest::newRow("no certificate of the station's") << "line-ca" << false << false;
    QTest::newRow("an authority that did not sign the broker") << "other-ca" << true << false;
}

void TestCfxSender::amqps_checks_both_sides()
{
    QFETCH(QString, authority);
    QFETCH(bool, own_certificate);
    QFETCH(bool, taken);
    Phrase problem;
    QString said_by_broker; // the test broker's own words
    QVERIFY2(start_tls_broker(&said_by_broker), qPrintable(said_by_broker));
    BrokerSettings settings;
    settings.address = BrokerAddress::parse(tls->tls_url(QStringLiteral("/queue/tls")), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem.english()));
    settings.password = tls->password();
    settings.ca_file = pki.filePath(authority + QStringLiteral(".pem"));
    if (own_certificate) {
        settings.certificate_file = pki.filePath(QStringLiteral("station-7.pem"));
        settings.key_file = pki.filePath(QStringLiteral("station-7.key"));
    }
    const QString why = broker_problem(settings, kBrokerMs).english();
    QVERIFY2(why.isEmpty() == taken, qPrintable(why));
}

bool TestCfxSender::start_tls_broker(QString *problem)
{
    if (tls)
        return true;
    const QString at = pki.path();
    if (!make_authority(at, QStringLiteral("line-ca"))
        || !make_authority(at, QStringLiteral("other-ca"))
        || !make_certificate(at, QStringLiteral("line-ca"), QStringLiteral("localhost"))
        || !make_certificate(at, QStringLiteral("line-ca"), QStringLiteral("station-7"))) {
        *problem = QStringLiteral("the test's certificates could not be made");
        return false;
    }
    tls = std::make_unique<Broker>(dir.filePath(QStringLiteral("tls-broker")));
    tls->take_tls(pki.filePath(QStringLiteral("line-ca.pem")),
        pki.filePath(QStringLiteral("localhost.pem")),
        pki.filePath(QStringLiteral("localhost.key")));
    if (tls->start(problem))
        return true;
    tls.reset();
    return false;
}

void TestCfxSender::a_refusing_broker_holds_up_no_box_data()
{
    QTest::addColumn<bool>("over_tls");
    QTest::addColumn<QString>("cause"); // as the station says it
    QTest::newRow("a refused login") << false << "auth";
    QTest::newRow("a certificate the station does not trust") << true << "certificate";
}

// The boxes are upgraded, the broker and its cause said, and every message kept.
void TestCfxSender::a_refusing_broker_holds_up_no_box()
{
    QFETCH(bool, over_tls);
    QFETCH(QString, cause);
    QString said_by_broker; // the test broker's own words
    Hub hub(small.bytes);
    QVERIFY(hub.plug(QStringLiteral("a")));
    QVERIFY(hub.plug(QStringLiteral("b")));
    QTemporaryDir logs;
    const QString log = logs.filePath(QStringLiteral("day.jsonl"));
    QStringList cfx;
    if (over_tls) {
        QVERIFY2(start_tls_broker(&said_by_broker), qPrintable(said_by_broker));
        cfx = QStringList {"--cfx", tls->tls_url(QStringLiteral("/queue/refusing")),
            "--cfx-password-file", tls->password_file(), "--cfx-ca",
            pki.filePath(QStringLiteral("other-ca.pem")), "--cfx-cert",
            pki.filePath(QStringLiteral("station-7.pem")), "--cfx-key",
            pki.filePath(QStringLiteral("station-7.key"))};
    } else {
        const QString wrong = logs.filePath(QStringLiteral("wrong-password"));
        QFile file(wrong);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not the password\n");
        file.close();
        cfx = QStringList {
            "--cfx", broker->url(QStringLiteral("/queue/refusing")), "--cfx-password-file", wrong};
    }
    Watched station;
    station.process.start(QStringLiteral(TOVAFLASH_PATH),
        QStringList {
            "--all", "--fast", "--ports-glob", hub.glob(), "--image", small.path, "--log", log}
            + cfx);
    QCOMPARE(station.finish(), 0);
    QCOMPARE(station.out.count(" ok "), 2);
    const QString said = QString::fromUtf8(station.err);
    const QString address = over_tls ? tls->tls_url(QString()) : broker->url(QString());
    const QString host_port = address.section(QLatin1Char('@'), 1).section(QLatin1Char('/'), 0, 0);
    QVERIFY2(
        said.contains(host_port) && said.contains(cause, Qt::CaseInsensitive), qPrintable(said));
    // connected, three for each box, shutting down: all kept for the next start
    QCOMPARE(QDir(log + QStringLiteral(".cfx"))
                 .entryList({QStringLiteral("*.json")}, QDir::Files)
                 .size(),
        1 + 2 * 3 + 1);
}

// tova-station, as the operator runs it: the same transaction as tovaflash's,
// and who was at the station.
void TestCfxSender::the_station_window_tells_the_line_each_box()
{
    Hub hub(small.bytes);
    QVERIFY(hub.plug(QStringLiteral("a")));
    QTemporaryDir logs;
    const QString log = logs.filePath(QStringLiteral("day.jsonl"));
    QString said_by_broker; // the test broker's own words
    QVERIFY2(broker->declare_queue(QStringLiteral("window"), &said_by_broker),
        qPrintable(said_by_broker));
    const QString address = QStringLiteral("/amq/queue/window");
    CfxReceiver line(broker->url(address), broker->password());
    Watched station;
    station.process.setProcessEnvironment(offscreen_environment());
    station.process.start(QStringLiteral(TOVA_STATION_PATH),
        QStringList {"--ports-glob", hub.glob(), "--image", small.path, "--fast", "--log", log,
            "--operator", "Li Na"}
            + station_arguments(*broker, address));
    QVERIFY2(QTest::qWaitFor(
                 [&] { return names_of(line.messages()).contains("CFX.Production.WorkCompleted"); },
                 kBrokerMs),
        qPrintable(names_of(line.messages()).join(' ')));
    station.signal(SIGTERM);
    QCOMPARE(station.finish(), 0);
    QVERIFY2(line.wait_for(7, kBrokerMs), qPrintable(names_of(line.messages()).join(' ')));
    // the operator at the station from its start to its stop
    QCOMPARE(names_of(line.messages()),
        (QStringList {"CFX.EndpointConnected", "CFX.Production.OperatorActivated",
            "CFX.Production.WorkStarted", "CFX.Production.Processing.UnitsProcessed",
            "CFX.Production.WorkCompleted", "CFX.Production.OperatorDeactivated",
            "CFX.EndpointShuttingDown"}));
    const QJsonObject person
        = body_of(line.messages().at(1)).value(QStringLiteral("Operator")).toObject();
    QCOMPARE(
        person.value(QStringLiteral("OperatorIdentifier")).toString(), QStringLiteral("Li Na"));
    QCOMPARE(person.value(QStringLiteral("ActorType")).toString(), QStringLiteral("Human"));
    const QJsonArray parameters = parameters_of(body_of(line.messages().at(3)));
    QCOMPARE(parameters.last().toObject().value(QStringLiteral("Name")).toString(),
        QStringLiteral("Operator"));
    QCOMPARE(parameters.last().toObject().value(QStringLiteral("Value")).toString(),
        QStringLiteral("Li Na"));
    const QHash<QString, Told> told = transactions_told(line.messages());
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.cbegin()->result, QStringLiteral("Completed"));
    QCOMPARE(told.cbegin()->unit, QStringLiteral("a"));
}

void TestCfxSender::hostile_options_are_usage_errors_data()
{
    QTest::addColumn<QStringList>("options");
    const QString long_name(10240, QLatin1Char('a'));
    QTest::newRow("a space in the broker") << QStringList {"--cfx", "amqp://bro ker/cfx"};
    QTest::newRow("a control character in the address")
        << QStringList {"--cfx", QStringLiteral("amqp://broker/cf\x01x")};
    QTest::newRow("a line end in the broker")
        << QStringList {"--cfx", QStringLiteral("amqp://bro\nker/cfx")};
    QTest::newRow("a 10 KB broker") << QStringList {"--cfx", "amqp://" + long_name + "/cfx"};
    QTest::newRow("a password in the URL") << QStringList {"--cfx", "amqp://u:secret@broker/cfx"};
    QTest::newRow("no address") << QStringList {"--cfx", "amqp://broker"};
    QTest::newRow("a space in the handle")
        << QStringList {"--cfx", "amqp://broker/cfx", "--cfx-handle", "line 3"};
    QTest::newRow("a control character in the handle")
        << QStringList {"--cfx", "amqp://broker/cfx", "--cfx-handle", QStringLiteral("a\x1b[2Jb")};
    QTest::newRow("a 10 KB handle")
        << QStringList {"--cfx", "amqp://broker/cfx", "--cfx-handle", long_name};
    QTest::newRow("a heartbeat of 0")
        << QStringList {"--cfx", "amqp://broker/cfx", "--cfx-heartbeat", "0"};
    QTest::newRow("a certificate without TLS")
        << QStringList {"--cfx", "amqp://broker/cfx", "--cfx-cert", "c.pem", "--cfx-key", "k.pem"};
    QTest::newRow("CFX for one box") << QStringList {"--cfx", "amqp://broker/cfx", "--no-all"};
}

void TestCfxSender::hostile_options_are_usage_errors()
{
    QFETCH(QStringList, options);
    QStringList arguments {"--all", "--ports-glob", "/nonexistent/tty-*", "--image", small.path};
    if (options.removeAll(QStringLiteral("--no-all")) > 0)
        arguments.removeAll(QStringLiteral("--all"));
    Watched run;
    run.process.start(QStringLiteral(TOVAFLASH_PATH), arguments + options);
    QCOMPARE(run.finish(), 2);
    // one line that says why, and never the password back
    QVERIFY2(run.err.startsWith("tovaflash: "), run.err.left(300).constData());
    QVERIFY2(!run.err.contains("secret"), run.err.constData());
    QVERIFY2(run.err.size() < 1000, run.err.left(300).constData());
    for (const char c : run.err)
        QVERIFY2(c == '\n' || uchar(c) >= 0x20, run.err.toHex().constData());
}

void TestCfxSender::the_doctor_asks_the_broker_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("no_broker");
    QTest::addColumn<QString>("said");
    QTest::newRow("taken") << "" << false
                           << "fine: the CFX broker %1 takes the station's messages, as "
                              "Kalvo.TovaStation.test";
    QTest::newRow("a wrong password") << "not it" << false
                                      << "problem: the CFX broker %1 does not take the station: "
                                         "Authentication failed";
    QTest::newRow("no broker there") << "" << true
                                     << "problem: the CFX broker %1 does not take the station: "
                                        "Connection refused";
}

void TestCfxSender::the_doctor_asks_the_broker()
{
    QFETCH(QString, password);
    QFETCH(bool, no_broker);
    QFETCH(QString, said);
    Hub hub(small.bytes);
    QVERIFY(hub.plug(QStringLiteral("a")));
    QTemporaryDir files;
    QStringList arguments = station_arguments(*broker, QStringLiteral("/queue/doctor"));
    if (!password.isEmpty()) {
        const QString wrong = files.filePath(QStringLiteral("password"));
        QFile file(wrong);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(password.toUtf8());
        file.close();
        arguments[3] = wrong;
    }
    // a port nobody listens on
    if (no_broker)
        arguments[1].replace(QStringLiteral(":%1/").arg(broker->port()), QStringLiteral(":1/"));
    Phrase problem;
    const QString shown = BrokerAddress::parse(arguments[1], &problem).shown();
    Watched doctor;
    doctor.process.start(QStringLiteral(TOVAFLASH_PATH),
        QStringList {"--doctor", "--ports-glob", hub.glob(), "--cfx-outbox",
            files.filePath(QStringLiteral("outbox"))}
            + arguments);
    doctor.finish();
    QVERIFY2(doctor.out.contains(said.arg(shown).toUtf8()), doctor.out.constData());
    // the doctor sends nothing, and opens no outbox of a station's
    QVERIFY(!QFileInfo::exists(files.filePath(QStringLiteral("outbox"))));
}

QTEST_GUILESS_MAIN(TestCfxSender)
#include "tst_cfxsender.moc"
