// A station's CFX messages reach a real broker (RabbitMQ, AMQP 1.0) in the
// order they were made, each once accepted and then gone from the outbox;
// a broker away, or one that refuses the station, loses none of them.

#include "broker.h"
#include "cfxmessages.h"
#include "cfxreceiver.h"
#include "cfxsender.h"
#include "outbox.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int kBrokerMs = 60000; // a loaded PC may take long to route
const char *const kAddress = "/queue/cfx-line";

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

QString read_password(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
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

private:
    BrokerSettings settings_for(const QString &address) const;

    QTemporaryDir dir;
    std::unique_ptr<Broker> broker;
};

void TestCfxSender::initTestCase()
{
    QVERIFY(dir.isValid());
    broker = std::make_unique<Broker>(dir.filePath(QStringLiteral("broker")));
    QString problem;
    QVERIFY2(broker->start(&problem), qPrintable(problem));
}

void TestCfxSender::cleanupTestCase()
{
    broker.reset();
}

BrokerSettings TestCfxSender::settings_for(const QString &address) const
{
    BrokerSettings settings;
    QString problem;
    settings.address = BrokerAddress::parse(broker->url(address), &problem);
    settings.password = read_password(broker->password_file());
    return settings;
}

void TestCfxSender::every_message_reaches_the_line_in_order()
{
    QString problem;
    auto outbox = Outbox::open(dir.filePath(QStringLiteral("in-order")), {}, &problem);
    QVERIFY2(outbox, qPrintable(problem));
    QStringList made;
    for (int n = 1; n <= 5; ++n) {
        const QByteArray json = envelope(n);
        made << unique_id(json);
        QCOMPARE(outbox->put(json, &problem), Outbox::Put::Written);
    }
    const QString address = QStringLiteral("/queue/in-order");
    CfxSender sender(*outbox, settings_for(address), {});
    sender.start();
    QVERIFY2(sender.finish(kBrokerMs), qPrintable(sender.status().problem));
    QCOMPARE(outbox->depth().messages, 0);
    QCOMPARE(sender.status().accepted, 5);

    CfxReceiver line(broker->url(address), read_password(broker->password_file()));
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
    QString problem;
    auto outbox = Outbox::open(dir.filePath(QStringLiteral("away")), {}, &problem);
    QVERIFY2(outbox, qPrintable(problem));
    QVERIFY2(broker->declare_queue(QStringLiteral("away"), &problem), qPrintable(problem));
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
    QVERIFY2(sender.finish(kBrokerMs), qPrintable(sender.status().problem));

    QVERIFY2(broker->stop_app(&problem), qPrintable(problem));
    QTRY_VERIFY_WITH_TIMEOUT(!sender.status().connected, kBrokerMs);
    for (int n = 2; n <= 4; ++n)
        QVERIFY(put(n));
    // the messages wait, in the outbox, and say why
    QVERIFY(!sender.finish(1500));
    QCOMPARE(outbox->depth().messages, 3);
    QVERIFY(!sender.status().problem.isEmpty());

    QVERIFY2(broker->start_app(&problem), qPrintable(problem));
    QVERIFY2(sender.finish(kBrokerMs), qPrintable(sender.status().problem));
    QVERIFY(sender.status().connected);
    CfxReceiver line(broker->url(address), read_password(broker->password_file()));
    QVERIFY2(line.wait_for(4, kBrokerMs),
        qPrintable(QStringLiteral("%1 of 4 arrived").arg(line.messages().size())));
    QCOMPARE(first_arrivals(line.messages()), made);
}

void TestCfxSender::a_refused_login_is_said_and_waited_out()
{
    QString problem;
    auto outbox = Outbox::open(dir.filePath(QStringLiteral("refused")), {}, &problem);
    QVERIFY2(outbox, qPrintable(problem));
    QVERIFY(outbox->put(envelope(1), &problem) == Outbox::Put::Written);
    BrokerSettings wrong = settings_for(QStringLiteral("/queue/refused"));
    wrong.password = QStringLiteral("not the password");
    CfxSender sender(*outbox, wrong, {});
    sender.start();
    QTRY_VERIFY_WITH_TIMEOUT(
        sender.status().problem != QStringLiteral("not yet connected"), kBrokerMs);
    QVERIFY(!sender.status().connected);
    QVERIFY2(sender.status().problem.contains(QStringLiteral("auth"), Qt::CaseInsensitive),
        qPrintable(sender.status().problem));
    QCOMPARE(outbox->depth().messages, 1);
}

QTEST_GUILESS_MAIN(TestCfxSender)
#include "tst_cfxsender.moc"
