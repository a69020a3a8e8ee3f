// A station PC as a service: records in the systemd journal (a journald of
// the test's own), what systemd hears from the service, and an image pinned
// by its SHA-256. Virtual boxes behind links.

#include "hub.h"
#include "journal.h"
#include "ownjournal.h"
#include "testimage.h"
#include "toolrun.h"
#include "version.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <QTest>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr int kRunMs = 60000;

QHash<QString, QJsonObject> records_by_device(const QString &log)
{
    int not_json = 0;
    QHash<QString, QJsonObject> records;
    for (const QJsonObject &record : records_in(log, &not_json))
        records.insert(record.value("device").toString(), record);
    return records;
}

} // namespace

class TestService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void records_in_the_journal();
    void a_journal_that_is_gone_is_said_once();
    void a_stalled_journal_holds_nothing_up_data();
    void a_stalled_journal_holds_nothing_up();
    void a_service_systemd_can_watch();
    void a_pinned_image_data();
    void a_pinned_image();

private:
    SmallImageFile small;
};

void TestService::initTestCase()
{
    QVERIFY(small.dir.isValid());
}

// One entry for each port, with the record's facts as fields, and its
// fault under the same code as in the record.
void TestService::records_in_the_journal()
{
    OwnJournal journal;
    QString why;
    if (!journal.start(&why))
        QSKIP(qPrintable(why));
    Hub hub(small.bytes);
    BoxFaults other;
    other.identity = QByteArrayLiteral("SOMEONE-ELSE!");
    BoxFaults hangup;
    hangup.hangup_block = 2;
    BoxFaults silent;
    silent.silent = true;
    VirtualBox *good = hub.plug("good");
    QVERIFY(good && hub.plug("wrong", other) && hub.plug("hangup", hangup)
        && hub.plug("silent", silent));
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    const ToolRun run = run_tool_in(QProcessEnvironment::systemEnvironment(), journal.inside(),
        journal.inside(QStringLiteral(TOVAFLASH_PATH),
            {"--all", "--fast", "--journal", "--ports-glob", hub.glob(), "--image", small.path,
                "--log", log}));
    QCOMPARE(run.status, 1);
    QVERIFY2(!run.err.contains("journal"), qPrintable(run.err));

    const QString sha256 = QString::fromLatin1(
        QCryptographicHash::hash(small.bytes, QCryptographicHash::Sha256).toHex());
    QHash<QString, QJsonObject> entries;
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (const QJsonObject &entry :
                journal.entries({"TOVA_IMAGE_SHA256=" + sha256, "SYSLOG_IDENTIFIER=tovaflash"}))
                entries.insert(entry.value("TOVA_DEVICE").toString(), entry);
            return entries.size() == 4;
        },
        kRunMs));
    const QJsonObject ok = entries.value(hub.link("good"));
    QCOMPARE(ok.value("MESSAGE").toString(), run.out.filter(hub.link("good")).value(0));
    QCOMPARE(ok.value("PRIORITY").toString(), QStringLiteral("6"));
    QCOMPARE(ok.value("MESSAGE_ID").toString(), journal::message_id(Outcome::Upgraded));
    QCOMPARE(ok.value("TOVA_RESULT").toString(), QStringLiteral("ok"));
    QCOMPARE(ok.value("TOVA_IMAGE").toString(), small.path);
    QVERIFY(!ok.contains("TOVA_STEP") && !ok.contains("TOVA_REASON"));
    const QJsonObject failed = entries.value(hub.link("wrong"));
    QCOMPARE(failed.value("PRIORITY").toString(), QStringLiteral("3"));
    QCOMPARE(failed.value("MESSAGE_ID").toString(), journal::message_id(Outcome::Failed));
    QCOMPARE(failed.value("TOVA_STEP").toString(), QStringLiteral("info"));
    QVERIFY(failed.value("TOVA_REASON").toString().startsWith("wrong identity"));
    QVERIFY(!failed.contains("TOVA_SLOT") && !failed.contains("TOVA_USB_ID"));

    int not_json = 0;
    const QList<QJsonObject> records = records_in(log, &not_json);
    QCOMPARE(records.size(), 4);
    QSet<QString> faults;
    for (const QJsonObject &record : records) {
        const QJsonObject entry = entries.value(record.value("device").toString());
        QCOMPARE(entry.value("TOVA_FAULT").toString(), record.value("fault").toString());
        faults << record.value("fault").toString();
    }
    QCOMPARE(
        faults, QSet<QString>({QString(), "wrong_identity", "line_closed", "no_probe_answer"}));
}

// With no journal to take them, the records go on to the log and the
// trouble is said once.
void TestService::a_journal_that_is_gone_is_said_once()
{
    OwnJournal journal;
    QString why;
    if (!journal.start(&why))
        QSKIP(qPrintable(why));
    journal.leave_dead_socket();
    QVERIFY(!journal.takes_entries());
    Hub hub(small.bytes);
    QVERIFY(hub.plug("a") && hub.plug("b"));
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    const ToolRun run = run_tool_in(QProcessEnvironment::systemEnvironment(), journal.inside(),
        journal.inside(QStringLiteral(TOVAFLASH_PATH),
            {"--all", "--fast", "--journal", "--ports-glob", hub.glob(), "--image", small.path,
                "--log", log}));
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err.count("the systemd journal took no record"), 1);
    QCOMPARE(records_by_device(log).size(), 2);
}

void TestService::a_stalled_journal_holds_nothing_up_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("tovaflash --watch") << TOVAFLASH_PATH;
    QTest::newRow("tova-station") << TOVA_STATION_PATH;
}

// A journal that has stopped reading, its socket's queue full: each record
// is in the file all the same, a stop signal ends the station at once, and
// the trouble is said once.
void TestService::a_stalled_journal_holds_nothing_up()
{
    QFETCH(QString, program);
    OwnJournal journal;
    QString why;
    if (!journal.start(&why))
        QSKIP(qPrintable(why));
    Hub hub(small.bytes);
    for (int i = 0; i < 8; ++i)
        QVERIFY(hub.plug(QString::number(i)));
    QVERIFY(journal.stall_and_fill() > 0);
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    QStringList arguments {
        "--fast", "--journal", "--ports-glob", hub.glob(), "--image", small.path, "--log", log};
    if (program == QLatin1String(TOVAFLASH_PATH))
        arguments.prepend(QStringLiteral("--watch"));
    Watched run;
    run.process.setProcessEnvironment(offscreen_environment());
    run.process.start(journal.inside(), journal.inside(program, arguments));
    QVERIFY(QTest::qWaitFor([&] { return records_by_device(log).size() == 8; }, kRunMs));
    run.signal(SIGTERM);
    QCOMPARE(run.finish(10000), 0);
    QCOMPARE(run.err.count("the systemd journal took no record"), 1);
    QCOMPARE(records_by_device(log).size(), 8);
    journal.resume();
}

// Type=notify: ready once it watches, its counts as status, a watchdog
// ping from the event loop and a word when it stops, through the socket
// systemd would hold.
void TestService::a_service_systemd_can_watch()
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("notify")));
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
    QStringList said;
    const auto hear = [&] {
        char datagram[4096];
        ssize_t size = 0;
        while ((size = ::recv(fd, datagram, sizeof datagram, 0)) > 0)
            said += QString::fromUtf8(datagram, int(size)).split('\n');
    };

    Hub hub(small.bytes);
    QVERIFY(hub.plug("a"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NOTIFY_SOCKET"), QFile::decodeName(path));
    environment.insert(QStringLiteral("WATCHDOG_USEC"), QStringLiteral("200000"));
    Watched run;
    run.process.setProcessEnvironment(environment);
    run.process.start(QStringLiteral(TOVAFLASH_PATH),
        {"--watch", "--fast", "--ports-glob", hub.glob(), "--image", small.path});
    QVERIFY(QTest::qWaitFor(
        [&] {
            hear();
            return said.contains("STATUS=upgraded 1, failed 0, no box 0, stopped 0; running 0, "
                                 "waiting 0");
        },
        kRunMs));
    QCOMPARE(said.count("READY=1"), 1);
    QVERIFY(said.indexOf("READY=1") < said.indexOf(QRegularExpression("STATUS=upgraded 1.*")));
    const int pings = said.count("WATCHDOG=1");
    QVERIFY(QTest::qWaitFor(
        [&] {
            hear();
            return said.count("WATCHDOG=1") >= pings + 3;
        },
        kRunMs));
    run.signal(SIGTERM);
    QCOMPARE(run.finish(), 0);
    hear();
    QVERIFY(said.contains("STOPPING=1"));
    ::close(fd);
}

void TestService::a_pinned_image_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("status");
    QTest::newRow("tovaflash, the right hash: upgraded") << TOVAFLASH_PATH << true << 0;
    QTest::newRow("tovaflash, another hash: refused, 2") << TOVAFLASH_PATH << false << 2;
    QTest::newRow("tova-station, another hash: refused, 2") << TOVA_STATION_PATH << false << 2;
}

void TestService::a_pinned_image()
{
    QFETCH(QString, program);
    QFETCH(bool, right);
    QFETCH(int, status);
    Hub hub(small.bytes);
    VirtualBox *box = hub.plug("a");
    QVERIFY(box);
    const QString actual = QString::fromLatin1(
        QCryptographicHash::hash(small.bytes, QCryptographicHash::Sha256).toHex());
    const QString expected = right ? actual.toUpper() : QString(64, QLatin1Char('0'));
    QStringList arguments {
        "--ports-glob", hub.glob(), "--image", small.path, "--fast", "--expect-sha256", expected};
    if (program == QLatin1String(TOVAFLASH_PATH))
        arguments.prepend(QStringLiteral("--all"));
    const ToolRun run = run_tool_in(offscreen_environment(), program, arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(box->restarts(), right ? 1 : 0);
    if (!right) {
        QVERIFY(box->frames().empty());
        QVERIFY2(run.err.contains(actual) && run.err.contains(expected), qPrintable(run.err));
    }
}

QTEST_GUILESS_MAIN(TestService)
#include "tst_service.moc"
