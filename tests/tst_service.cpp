// A station PC as a service: the physical slot of each box from sysfs, the
// ports a station takes by USB id or serial number, records in the systemd
// journal, and an image pinned by its SHA-256. Virtual boxes behind links,
// and a fake sysfs tree that gives some of them a USB device.

#include "fakesysfs.h"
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

ToolRun run_with(
    const QProcessEnvironment &environment, const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForFinished(kRunMs) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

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
    void slots_in_records_and_listings();
    void device_strings_are_shown_escaped();
    void ports_taken_by_usb_data();
    void ports_taken_by_usb();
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

// Three boxes: one in slot 1-1.3 with a serial number, one in 1-1.4
// without, and one with no USB device at all (nulls).
void TestService::slots_in_records_and_listings()
{
    Hub hub(small.bytes);
    VirtualBox *a = hub.plug("a");
    VirtualBox *b = hub.plug("b");
    VirtualBox *c = hub.plug("c");
    QVERIFY(a && b && c);
    FakeSysfs sysfs;
    QVERIFY(sysfs.add(a->device_path(), "1-1.3", "1A86", "55D4", "BOX0042"));
    QVERIFY(sysfs.add(b->device_path(), "1-1.4", "1a86", "55d4"));
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    const ToolRun run = run_with(sysfs.environment(), QStringLiteral(TOVAFLASH_PATH),
        {"--all", "--fast", "--ports-glob", hub.glob(), "--image", small.path, "--log", log});
    QCOMPARE(run.status, 0);

    const QHash<QString, QJsonObject> records = records_by_device(log);
    QCOMPARE(records.size(), 3);
    const QJsonObject first = records.value(hub.link("a"));
    QCOMPARE(first.value("slot").toString(), QStringLiteral("1-1.3"));
    QCOMPARE(first.value("usb_id").toString(), QStringLiteral("1a86:55d4"));
    QCOMPARE(first.value("usb_serial").toString(), QStringLiteral("BOX0042"));
    QCOMPARE(first.value("box_identity").toString(), first.value("identity").toString());
    QCOMPARE(first.value("host").toString(), QSysInfo::machineHostName());
    QCOMPARE(first.value("version").toString(), QStringLiteral(TOVA_VERSION));
    const QJsonObject second = records.value(hub.link("b"));
    QCOMPARE(second.value("slot").toString(), QStringLiteral("1-1.4"));
    QVERIFY(second.value("usb_serial").isNull());
    const QJsonObject third = records.value(hub.link("c"));
    for (const char *field : {"slot", "usb_id", "usb_serial"})
        QVERIFY2(third.value(field).isNull(), field);

    const ToolRun listed = run_with(sysfs.environment(), QStringLiteral(TOVAFLASH_PATH),
        {"--list-ports", "--ports-glob", hub.glob()});
    QCOMPARE(listed.out.size(), 3);
    QVERIFY2(listed.out[0].endsWith("  slot 1-1.3  usb 1a86:55d4  serial BOX0042"),
        qPrintable(listed.out[0]));
    QVERIFY2(listed.out[1].endsWith("  slot 1-1.4  usb 1a86:55d4"), qPrintable(listed.out[1]));
    QVERIFY(!listed.out[2].contains("slot"));
}

// A USB device's own strings may hold anything: listed escaped, never
// clearing the screen or forging a line; an id that is not 4 + 4 hex digits
// reaches no record.
void TestService::device_strings_are_shown_escaped()
{
    Hub hub(small.bytes);
    VirtualBox *box = hub.plug("a");
    QVERIFY(box);
    FakeSysfs sysfs;
    QVERIFY(sysfs.add(box->device_path(), "1-1.3", "1a86\x1b[2J", "55d4", "\x1b[2J\nFORGED"));
    const ToolRun listed = run_with(sysfs.environment(), QStringLiteral(TOVAFLASH_PATH),
        {"--list-ports", "--ports-glob", hub.glob()});
    QCOMPARE(listed.status, 0);
    QCOMPARE(listed.out.size(), 1);
    QVERIFY2(listed.out[0].endsWith("  slot 1-1.3  serial \\x1b[2J\\nFORGED"),
        qPrintable(listed.out[0]));

    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    const ToolRun run = run_with(sysfs.environment(), QStringLiteral(TOVAFLASH_PATH),
        {"--all", "--fast", "--ports-glob", hub.glob(), "--image", small.path, "--log", log});
    QCOMPARE(run.status, 0);
    const QJsonObject record = records_by_device(log).value(hub.link("a"));
    QCOMPARE(record.value("slot").toString(), QStringLiteral("1-1.3"));
    QVERIFY(record.value("usb_id").isNull());
    QCOMPARE(record.value("usb_serial").toString(), QStringLiteral("\x1b[2J\nFORGED"));
}

void TestService::ports_taken_by_usb_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("taken"); // the boxes touched, by name
    QTest::addColumn<int>("status");
    QTest::newRow("--usb-id, in any case") << QStringList {"--usb-id", "1A86:55D4"} << "ab" << 0;
    QTest::newRow("two ids") << QStringList {"--usb-id", "1a86:55d4", "--usb-id", "0403:6001"}
                             << "abc" << 0;
    QTest::newRow("--usb-serial picks one box")
        << QStringList {"--usb-serial", "BOX0042"} << "a" << 0;
    QTest::newRow("an id no port has: none, 1") << QStringList {"--usb-id", "0000:0000"} << "" << 1;
    QTest::newRow("a malformed id: usage, 2") << QStringList {"--usb-id", "1a86"} << "" << 2;
}

// Ports whose USB device is not the box's are never opened.
void TestService::ports_taken_by_usb()
{
    QFETCH(QStringList, options);
    QFETCH(QString, taken);
    QFETCH(int, status);
    Hub hub(small.bytes);
    VirtualBox *boxes[] = {hub.plug("a"), hub.plug("b"), hub.plug("c"), hub.plug("d")};
    for (VirtualBox *box : boxes)
        QVERIFY(box);
    FakeSysfs sysfs;
    QVERIFY(sysfs.add(boxes[0]->device_path(), "1-1.1", "1a86", "55d4", "BOX0042"));
    QVERIFY(sysfs.add(boxes[1]->device_path(), "1-1.2", "1a86", "55d4", "BOX0043"));
    QVERIFY(sysfs.add(boxes[2]->device_path(), "1-1.3", "0403", "6001"));
    // d: a pseudo-terminal with no USB device
    const ToolRun run = run_with(sysfs.environment(), QStringLiteral(TOVAFLASH_PATH),
        QStringList {"--all", "--fast", "--ports-glob", hub.glob(), "--image", small.path}
            + options);
    QCOMPARE(run.status, status);
    for (int i = 0; i < 4; ++i) {
        const bool wanted = taken.contains(QLatin1Char('a' + i));
        QCOMPARE(boxes[i]->restarts(), wanted ? 1 : 0);
        if (!wanted)
            QVERIFY(boxes[i]->frames().empty());
    }
}

// One entry for each port, with the record's facts as fields.
void TestService::records_in_the_journal()
{
    OwnJournal journal;
    QString why;
    if (!journal.start(&why))
        QSKIP(qPrintable(why));
    Hub hub(small.bytes);
    BoxFaults other;
    other.identity = QByteArrayLiteral("SOMEONE-ELSE!");
    VirtualBox *good = hub.plug("good");
    QVERIFY(good && hub.plug("wrong", other));
    FakeSysfs sysfs;
    QVERIFY(sysfs.add(good->device_path(), "1-1.7", "1a86", "55d4", "BOX0007"));
    const ToolRun run = run_with(sysfs.environment(), journal.inside(),
        journal.inside(QStringLiteral(TOVAFLASH_PATH),
            {"--all", "--fast", "--journal", "--ports-glob", hub.glob(), "--image", small.path}));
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
            return entries.size() == 2;
        },
        kRunMs));
    const QJsonObject ok = entries.value(hub.link("good"));
    QCOMPARE(ok.value("MESSAGE").toString(), run.out.filter(hub.link("good")).value(0));
    QCOMPARE(ok.value("PRIORITY").toString(), QStringLiteral("6"));
    QCOMPARE(ok.value("MESSAGE_ID").toString(), journal::message_id(Outcome::Upgraded));
    QCOMPARE(ok.value("TOVA_RESULT").toString(), QStringLiteral("ok"));
    QCOMPARE(ok.value("TOVA_SLOT").toString(), QStringLiteral("1-1.7"));
    QCOMPARE(ok.value("TOVA_USB_ID").toString(), QStringLiteral("1a86:55d4"));
    QCOMPARE(ok.value("TOVA_USB_SERIAL").toString(), QStringLiteral("BOX0007"));
    QCOMPARE(ok.value("TOVA_IMAGE").toString(), small.path);
    QVERIFY(!ok.contains("TOVA_STEP") && !ok.contains("TOVA_REASON"));
    const QJsonObject failed = entries.value(hub.link("wrong"));
    QCOMPARE(failed.value("PRIORITY").toString(), QStringLiteral("3"));
    QCOMPARE(failed.value("MESSAGE_ID").toString(), journal::message_id(Outcome::Failed));
    QCOMPARE(failed.value("TOVA_STEP").toString(), QStringLiteral("info"));
    QVERIFY(failed.value("TOVA_REASON").toString().startsWith("wrong identity"));
    QVERIFY(!failed.contains("TOVA_SLOT") && !failed.contains("TOVA_USB_ID"));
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
    const ToolRun run = run_with(QProcessEnvironment::systemEnvironment(), journal.inside(),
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
    const ToolRun run = run_with(offscreen_environment(), program, arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(box->restarts(), right ? 1 : 0);
    if (!right) {
        QVERIFY(box->frames().empty());
        QVERIFY2(run.err.contains(actual) && run.err.contains(expected), qPrintable(run.err));
    }
}

QTEST_GUILESS_MAIN(TestService)
#include "tst_service.moc"
