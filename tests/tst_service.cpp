// A station PC as a service: records in the systemd journal (a journald of
// the test's own), what systemd hears from the service, and an image pinned
// by its SHA-256. Virtual boxes behind links.

#include "childprocess.h"
#include "hub.h"
#include "journal.h"
#include "loopback.h"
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
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Upper limit in milliseconds for the waits and tool runs below. QTest::qWaitFor returns as soon
// as its condition holds, so a long limit costs time only when a test is about to fail.
constexpr int kRunMs = 60000;

// insert() replaces an earlier record under the same key, so size() counts devices and not
// records: two records of one port give 1. Callers that need the number of records use
// records_in() itself.
QHash<QString, QJsonObject> records_by_device(const QString &log)
{
    int not_json = 0;
    QHash<QString, QJsonObject> records;
    for (const QJsonObject &record : records_in(log, &not_json))
        records.insert(record.value("device").toString(), record);
    return records;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, initTestCase() first, and
// feeds a slot from the one with the same name and _data. The tests share only the image in small,
// which they read and do not change; hubs, journals and processes are local to each test, so one
// can be run alone.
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
    void counts_for_prometheus();
    void a_killed_station_is_said_stopped();
    void a_line_of_stations_in_one_journal();
    void a_pinned_image_data();
    void a_pinned_image();

private:
    // The hubs get its bytes and the programs get its path, and the tests hash the bytes to know
    // what the program must say of the file. Both must hold the same content.
    SmallImageFile small;
};

void TestService::initTestCase()
{
    // When this check fails Qt Test runs none of the test functions, so they can rely on
    // small.path without checking it again.
    QVERIFY(small.dir.isValid());
}

// One entry for each port, with the record's facts as fields, and its
// fault under the same code as in the record.
void TestService::records_in_the_journal()
{
    OwnJournal journal;
    QString why;
    // A machine that cannot run a journal of the test's own skips the test instead of failing it,
    // with the reason from start() in the output. The other journal tests do the same.
    if (!journal.start(&why))
        QSKIP(qPrintable(why));
    Hub hub(small.bytes);
    // Of the four ports one is healthy and three each fail in their own way, so that the entries
    // differ in their fault: a wrong model, a line that hangs up at block 2, and a box that never
    // answers.
    const BoxFaults other = BoxFaults::wrong_model();
    BoxFaults hangup;
    hangup.hangup_block = 2;
    const BoxFaults silent = BoxFaults::silent_box();
    VirtualBox *good = hub.plug("good");
    QVERIFY(good && hub.plug("wrong", other) && hub.plug("hangup", hangup)
        && hub.plug("silent", silent));
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    // journal.inside() is the program to start and journal.inside(program, arguments) its
    // arguments, which carry the real command. The two go together; starting the tool directly
    // would leave the test's own journal out of it.
    const ToolRun run = run_tool_in(QProcessEnvironment::systemEnvironment(), journal.inside(),
        journal.inside(QStringLiteral(TOVAFLASH_PATH),
            {"--all", "--fast", "--journal", "--ports-glob", hub.glob(), "--image", small.path,
                "--log", log}));
    // Three of the four ports fail, hence 1 and not 0. Standard error must still be free of any
    // word on the journal, since the journal took the records.
    QCOMPARE(run.status, 1);
    QVERIFY2(!run.err.contains("journal"), qPrintable(run.err));

    // toHex() gives lower-case digits, and the journal matches a field's value exactly, so the
    // query below also pins the case in which the program writes the hash.
    const QString sha256 = QString::fromLatin1(
        QCryptographicHash::hash(small.bytes, QCryptographicHash::Sha256).toHex());
    QHash<QString, QJsonObject> entries;
    // An entry may become readable only after the program has ended, so the query is repeated.
    // Keyed by device, an entry found twice replaces itself, and the size can reach 4 only with
    // four different ports.
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (const QJsonObject &entry :
                journal.entries({"TOVA_IMAGE_SHA256=" + sha256, "SYSLOG_IDENTIFIER=tovaflash"}))
                entries.insert(entry.value("TOVA_DEVICE").toString(), entry);
            return entries.size() == 4;
        },
        kRunMs));
    const QJsonObject ok = entries.value(hub.link("good"));
    // The message is the same text as the first line of standard output that names this port. With
    // no such line value(0) is an empty string, and the comparison fails without reading past the
    // list.
    QCOMPARE(ok.value("MESSAGE").toString(), run.out.filter(hub.link("good")).value(0));
    // Syslog levels: 6 is informational for an upgraded box, 3 below is an error for a failed one.
    // The message IDs differ too, in the last digit, so a reader can select successes or failures
    // by ID alone.
    QCOMPARE(ok.value("PRIORITY").toString(), QStringLiteral("6"));
    QCOMPARE(ok.value("MESSAGE_ID").toString(), QStringLiteral("5c0e9a4a1f3b4d6e8a27c1d09b3f6e01"));
    QCOMPARE(ok.value("TOVA_RESULT").toString(), QStringLiteral("ok"));
    QCOMPARE(ok.value("TOVA_IMAGE").toString(), small.path);
    QVERIFY(!ok.contains("TOVA_STEP") && !ok.contains("TOVA_REASON"));
    // no path of the machine that built it
    QVERIFY2(!ok.value("CODE_FILE").toString().startsWith('/'),
        qPrintable(ok.value("CODE_FILE").toString()));
    const QJsonObject failed = entries.value(hub.link("wrong"));
    QCOMPARE(failed.value("PRIORITY").toString(), QStringLiteral("3"));
    QCOMPARE(
        failed.value("MESSAGE_ID").toString(), QStringLiteral("5c0e9a4a1f3b4d6e8a27c1d09b3f6e02"));
    QCOMPARE(failed.value("TOVA_STEP").toString(), QStringLiteral("info"));
    QVERIFY(failed.value("TOVA_REASON").toString().startsWith("wrong identity"));
    QVERIFY(!failed.contains("TOVA_SLOT") && !failed.contains("TOVA_USB_ID"));

    int not_json = 0;
    const QList<QJsonObject> records = records_in(log, &not_json);
    QCOMPARE(records.size(), 4);
    QSet<QString> faults;
    // Log and journal are matched by device and must name the same fault. A missing field reads as
    // an empty string, so for the healthy port both sides are empty, and that is the QString() in
    // the set below.
    for (const QJsonObject &record : records) {
        const QJsonObject entry = entries.value(record.value("device").toString());
        QCOMPARE(entry.value("TOVA_FAULT").toString(), record.value("fault").toString());
        faults << record.value("fault").toString();
    }
    // Four records with four different values, the empty one included, so no fault stands in for
    // another.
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
    // Checked before the run, so that the test cannot pass with a journal that still takes
    // records.
    QVERIFY(!journal.takes_entries());
    Hub hub(small.bytes);
    QVERIFY(hub.plug("a") && hub.plug("b"));
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    const ToolRun run = run_tool_in(QProcessEnvironment::systemEnvironment(), journal.inside(),
        journal.inside(QStringLiteral(TOVAFLASH_PATH),
            {"--all", "--fast", "--journal", "--ports-glob", hub.glob(), "--image", small.path,
                "--log", log}));
    // A lost journal does not make the run fail. Two boxes give two records that the journal
    // cannot take, yet the message must be counted once, not twice.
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
    // The queue has to be full before the station starts, so that its very first record already
    // finds no room. A result of 0 would mean nothing was queued and the test would prove nothing.
    QVERIFY(journal.stall_and_fill() > 0);
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    QStringList arguments {
        "--fast", "--journal", "--ports-glob", hub.glob(), "--image", small.path, "--log", log};
    // Only tovaflash is told to watch by an option; the other program gets the same arguments
    // without it.
    if (program == QLatin1String(TOVAFLASH_PATH))
        arguments.prepend(QStringLiteral("--watch"));
    Watched run;
    run.process.setProcessEnvironment(offscreen_environment());
    run.process.start(journal.inside(), journal.inside(program, arguments));
    // Waits on the log file, since the stalled journal cannot show what has arrived. The outcome
    // is kept and not checked at once, so that the station is stopped and its output shown before
    // a failure leaves the function.
    const bool all_ended
        = QTest::qWaitFor([&] { return records_by_device(log).size() == 8; }, kRunMs);
    run.signal(SIGTERM);
    // The limit is 10000 and not kRunMs: a station that hung on the full socket while stopping
    // would run past it.
    const int status = run.finish(10000);
    // Gathered only for the failure message: which link leads to which terminal, next to the ports
    // that did give a record.
    QString links;
    for (int i = 0; i < 8; ++i) {
        const QString link = hub.link(QString::number(i));
        links += link + " -> " + QFile::symLinkTarget(link) + '\n';
    }
    if (!all_ended)
        run.show_output("station");
    QVERIFY2(all_ended,
        qPrintable(QStringLiteral("records of %1\n%2")
                       .arg(QStringList(records_by_device(log).keys()).join(' '), links)));
    QCOMPARE(status, 0);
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
    // The test plays systemd's side of the notify protocol with a datagram socket. It is
    // non-blocking so that hear() can empty the queue and come back when nothing waits, and
    // close-on-exec so that the started program does not inherit it.
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than sun_path holds, and the address is zeroed, so the name
    // always ends in a zero byte. The path must fit, because the program is given the full path in
    // NOTIFY_SOCKET and both have to name the same socket.
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
    QStringList said;
    // One datagram may carry several assignments, one a line, so each is split and added to said.
    // The list keeps the order of arrival over all calls, which the comparison of positions below
    // relies on. recv() returns -1 on an empty queue, and that ends the loop.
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
    // In microseconds, so 0.2 s: short enough for several pings to come well within the waits
    // below.
    environment.insert(QStringLiteral("WATCHDOG_USEC"), QStringLiteral("200000"));
    Watched run;
    run.process.setProcessEnvironment(environment);
    run.process.start(QStringLiteral(TOVAFLASH_PATH),
        {"--watch", "--fast", "--ports-glob", hub.glob(), "--image", small.path});
    // Waits for the status after the one box has been upgraded and nothing is left running or
    // waiting. hear() is called in the condition, since nothing else reads the socket.
    QVERIFY(QTest::qWaitFor(
        [&] {
            hear();
            return said.contains("STATUS=upgraded 1, failed 0, no box 0, stopped 0; running 0, "
                                 "waiting 0");
        },
        kRunMs));
    QCOMPARE(said.count("READY=1"), 1);
    // Readiness must come before the first status that counts an upgraded box. READY=1 is known to
    // be in the list from the line above, so indexOf() cannot be -1 here.
    QVERIFY(said.indexOf("READY=1") < said.indexOf(QRegularExpression("STATUS=upgraded 1.*")));
    // The pings so far are the baseline, taken when the box is done. Three more must follow while
    // the station is idle, so the pings do not depend on an upgrade being under way.
    const int pings = said.count("WATCHDOG=1");
    QVERIFY(QTest::qWaitFor(
        [&] {
            hear();
            return said.count("WATCHDOG=1") >= pings + 3;
        },
        kRunMs));
    run.signal(SIGTERM);
    QCOMPARE(run.finish(), 0);
    // Datagrams stay queued in the test's socket after their sender has gone, so one last read
    // after the exit finds the word said on stopping.
    hear();
    QVERIFY(said.contains("STOPPING=1"));
    ::close(fd);
}

// --metrics: the counts as node_exporter's textfile collector reads them,
// checked by promtool and served by a real node_exporter on 127.0.0.1; and
// once the station has stopped, a file that counts nothing.
void TestService::counts_for_prometheus()
{
    Hub hub(small.bytes);
    QVERIFY(hub.plug_mixed({"a", "b"}, "c", "d"));
    const QString folder = hub.dir.filePath(QStringLiteral("textfile"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/tova.prom");
    // as under the service, whose umask keeps its logs from others
    const mode_t umask_before = ::umask(027);
    ChildProcess watching;
    watching.start(QStringLiteral(TOVAFLASH_PATH),
        {"--watch", "--fast", "--ports-glob", hub.glob(), "--image", small.path, "--metrics", file,
            "--station", "line-b-2"});
    ::umask(umask_before);
    const QStringList lines {
        QStringLiteral("tova_slot_attempts_total{slot=\"%1\",result=\"ok\"} 1").arg(hub.link("a")),
        QStringLiteral("tova_slot_attempts_total{slot=\"%1\",result=\"ok\"} 1").arg(hub.link("b")),
        QStringLiteral("tova_slot_attempts_total{slot=\"%1\",result=\"failed\"} 1")
            .arg(hub.link("c")),
        QStringLiteral("tova_slot_attempts_total{slot=\"%1\",result=\"no box\"} 1")
            .arg(hub.link("d")),
        // the name before 1.8, with the same figures, for one release
        QStringLiteral("tova_boxes_total{slot=\"%1\",result=\"failed\"} 1").arg(hub.link("c")),
        QStringLiteral("tova_results_total{result=\"ok\"} 2"),
        QStringLiteral("tova_results_total{result=\"stopped\"} 0"),
        QStringLiteral("tova_faults_total{fault=\"wrong_identity\"} 1"),
        QStringLiteral("tova_faults_total{fault=\"no_reply\"} 0"),
        // a wrong model and a silent port say nothing of their slots
        QStringLiteral("tova_slot_failures_in_a_row{slot=\"%1\"} 0").arg(hub.link("c")),
        QStringLiteral("tova_slot_failures_in_a_row{slot=\"%1\"} 0").arg(hub.link("d")),
        QStringLiteral("tova_slot_last_result{slot=\"%1\",result=\"failed\"} 1").arg(hub.link("c")),
        QStringLiteral("tova_slot_last_result{slot=\"%1\",result=\"ok\"} 0").arg(hub.link("c")),
        QStringLiteral("tova_upgrades_running 0"), QStringLiteral("tova_up 1")};
    QByteArray text;
    const bool counted = QTest::qWaitFor(
        [&] {
            QFile now(file);
            text = now.open(QIODevice::ReadOnly) ? now.readAll() : QByteArray();
            return std::all_of(lines.begin(), lines.end(),
                [&](const QString &line) { return text.contains('\n' + line.toUtf8() + '\n'); });
        },
        kRunMs);
    QVERIFY2(counted, text.constData());
    struct stat facts
    {
    };
    QVERIFY(::stat(QFile::encodeName(file).constData(), &facts) == 0);
    QCOMPARE(facts.st_mode & 0777, mode_t(0644)); // the exporter runs as another user
    const QString sha256 = QString::fromLatin1(
        QCryptographicHash::hash(small.bytes, QCryptographicHash::Sha256).toHex());
    QVERIFY(text.contains("tova_info{station=\"line-b-2\",program=\"tovaflash\""));
    QVERIFY(text.contains("image_sha256=\"" + sha256.toUtf8() + "\""));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList {"tova.prom"}); // nothing left over

    ChildProcess promtool;
    promtool.start(QStringLiteral("promtool"), {"check", "metrics"});
    QVERIFY2(promtool.waitForStarted(kRunMs), "promtool (scripts/deps.sh installs it)");
    promtool.write(text);
    promtool.closeWriteChannel();
    QVERIFY(promtool.waitForFinished(kRunMs));
    QVERIFY2(promtool.exitCode() == 0, promtool.readAllStandardError().constData());

    // served by node_exporter, on a port of the loopback that is free now,
    // through a link in its folder as the service makes one
    const QString exporter_folder = hub.dir.filePath(QStringLiteral("node-exporter"));
    QVERIFY(QDir().mkpath(exporter_folder));
    const QString in_exporter = exporter_folder + QStringLiteral("/tovaflash-station.prom");
    QVERIFY(QFile::link(file, in_exporter));
    const int port = free_loopback_port();
    QVERIFY(port > 0);
    const QString address = QStringLiteral("127.0.0.1:%1").arg(port);
    ChildProcess exporter;
    exporter.start(QStringLiteral("prometheus-node-exporter"),
        {"--web.listen-address=" + address, "--collector.disable-defaults", "--collector.textfile",
            "--collector.textfile.directory=" + exporter_folder});
    QVERIFY2(exporter.waitForStarted(kRunMs), "prometheus-node-exporter (scripts/deps.sh)");
    QString scraped;
    const auto scrape_until = [&](const QString &wanted) {
        return QTest::qWaitFor(
            [&] {
                ChildProcess curl;
                curl.start(QStringLiteral("curl"), {"-sf", "http://" + address + "/metrics"});
                curl.waitForFinished(kRunMs);
                scraped = QString::fromUtf8(curl.readAllStandardOutput());
                return scraped.contains(wanted);
            },
            kRunMs);
    };
    const bool served = scrape_until(QStringLiteral("\ntova_up 1\n"));
    QVERIFY2(served, qPrintable(scraped));
    QVERIFY2(
        scraped.contains(QStringLiteral("tova_slot_attempts_total{result=\"failed\",slot=\"%1\"} 1")
                             .arg(hub.link("c"))),
        qPrintable(scraped));
    QVERIFY2(scraped.contains("\nnode_textfile_scrape_error 0\n"),
        qPrintable(scraped.split('\n').filter("textfile").join('\n')));

    // stopped: the exporter serves a station that says so, and no count
    ::kill(pid_t(watching.processId()), SIGTERM);
    QVERIFY(watching.waitForFinished(kRunMs));
    QFile stopped(file);
    QVERIFY(stopped.open(QIODevice::ReadOnly));
    QCOMPARE(stopped.readAll(),
        QByteArray("# HELP tova_up 1 while the station runs; 0 once it has ended: a stopped "
                   "station's file counts nothing, a finished run of every port or of one box "
                   "keeps its final counts.\n"
                   "# TYPE tova_up gauge\ntova_up 0\n"));
    const bool said_stopped = scrape_until(QStringLiteral("\ntova_up 0\n"));
    exporter.terminate();
    exporter.waitForFinished(kRunMs);
    QVERIFY2(said_stopped, qPrintable(scraped));
    QVERIFY(!scraped.contains("tova_boxes_total") && !scraped.contains("tova_info"));
    QVERIFY(scraped.contains("\nnode_textfile_scrape_error 0\n"));
}

// A station killed where it stood cannot say it stopped: the service's
// stop says it for it, replacing what looks live.
void TestService::a_killed_station_is_said_stopped()
{
    Hub hub(small.bytes);
    const QString file = hub.dir.filePath(QStringLiteral("tova.prom"));
    ChildProcess watching;
    watching.start(QStringLiteral(TOVAFLASH_PATH),
        {"--watch", "--ports-glob", hub.glob(), "--image", small.path, "--metrics", file});
    // False when the file cannot be read. The line must follow a line break, so it is never
    // matched as the first line of the file; the file opens with comment lines, so the metrics
    // come later.
    const auto file_says = [&file](const QByteArray &line) {
        QFile now(file);
        return now.open(QIODevice::ReadOnly) && now.readAll().contains('\n' + line + '\n');
    };
    // The station must have written its file before it is killed, else there would be nothing
    // stale to replace. No box is plugged in, so its counts are still 0.
    QVERIFY(QTest::qWaitFor([&] { return file_says("tova_up 1"); }, kRunMs));
    ::kill(pid_t(watching.processId()), SIGKILL);
    QVERIFY(watching.waitForFinished(kRunMs));
    QVERIFY(file_says("tova_up 1"));

    // Run after the kill as a separate, short process that rewrites the file and exits. The count
    // of 0 that a live station would show must be gone as well, not only the 1 of tova_up.
    ToolRun run = run_tool(QStringLiteral(TOVAFLASH_PATH), {"--stopped", "--metrics", file});
    QCOMPARE(run.status, 0);
    QVERIFY(file_says("tova_up 0") && !file_says("tova_results_total{result=\"ok\"} 0"));
    // Without a file to write the option has no meaning, and the program ends with its status for
    // wrong usage, 2.
    run = run_tool(QStringLiteral(TOVAFLASH_PATH), {"--stopped"});
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains("--stopped needs --metrics FILE"), qPrintable(run.err));
}

namespace {
// One station of a line: a host of its own with its own journal, watching
// its own hub, its records shipped by systemd-journal-upload.
struct LineStation
{
    // log and upload_state are paths in the hub's folder. Members are initialised in the order of
    // their declaration, so hub has to stay declared before both.
    explicit LineStation(const QByteArray &image)
        : hub(image)
        , log(hub.dir.filePath(QStringLiteral("records.jsonl")))
        , upload_state(hub.dir.filePath(QStringLiteral("upload-state")))
    {
    }

    bool start(const QString &host, const QString &image_path, QString *why)
    {
        // The journal comes first because the station is started through it. Its host name is what
        // later tells the stations apart, in the records' host and in the entries' _HOSTNAME.
        // False leaves the reason in why, and the caller skips the test.
        if (!journal.start(why, host))
            return false;
        watching.start(journal.inside(),
            journal.inside(QStringLiteral(TOVAFLASH_PATH),
                {"--watch", "--fast", "--journal", "--ports-glob", hub.glob(), "--image",
                    image_path, "--log", log}));
        return true;
    }
    // until its log and its journal both hold count records
    bool has_ended(int count) const
    {
        // count is the total since the start and not the number of new records: the first station
        // is asked for 3 and later for 5. It is compared for equality, so one record too many also
        // ends in false. The journal is checked too, since the upload reads from there and not
        // from the log.
        return QTest::qWaitFor(
            [&] {
                int not_json = 0;
                return records_in(log, &not_json).size() == count
                    && journal.entries({"SYSLOG_IDENTIFIER=tovaflash"}).size() == count;
            },
            kRunMs);
    }
    // what is new in its journal since the last upload, sent to url
    ToolRun upload(const QString &url, const QStringList &credentials) const
    {
        // The state file keeps the place reached in the journal, and each call of one station uses
        // the same file, so a later upload goes on from there. With --follow=no the uploader ends
        // when it has sent what there is, and its exit status can be checked.
        return run_tool_in(QProcessEnvironment::systemEnvironment(), journal.inside(),
            journal.inside(QStringLiteral("/lib/systemd/systemd-journal-upload"),
                QStringList {"--url=" + url, "--save-state=" + upload_state, "--follow=no"}
                    + credentials),
            kRunMs);
    }
    bool stop()
    {
        ::kill(pid_t(watching.processId()), SIGTERM);
        // exitCode() means something only once the process has ended, hence the order. A station
        // that has to be killed or ends with another status counts as a failure.
        return watching.waitForFinished(kRunMs) && watching.exitCode() == 0;
    }

    OwnJournal journal;
    Hub hub;
    const QString log;
    const QString upload_state;
    // Declared last and so destroyed first: QProcess kills a station still running while its hub
    // and journal are there.
    ChildProcess watching;
};

// The fields of an entry that the station wrote: the record and its words.
QJsonObject written_fields(const QJsonObject &entry)
{
    // Leaves out what the journal adds itself, such as cursors, which may differ between the
    // sender's copy and the receiver's. What remains can be compared with ==. _HOSTNAME is kept
    // despite its underscore, to show that the host arrives unchanged.
    QJsonObject fields;
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (it.key().startsWith(QLatin1String("TOVA_"))
            || QStringList {"MESSAGE", "MESSAGE_ID", "PRIORITY", "SYSLOG_IDENTIFIER", "_HOSTNAME"}
                   .contains(it.key()))
            fields.insert(it.key(), it.value());
    return fields;
}
} // namespace

namespace {
ToolRun openssl(const QStringList &arguments)
{
    return run_tool(QStringLiteral("openssl"), arguments, kRunMs);
}

// The line's authority and another one, and keys with certificates that
// each signs, made with openssl as a site makes them.
struct Certificates
{
    // Holds the keys, requests and certificates, and removes them when the object goes. It has to
    // outlive nginx and the uploads, which read the files by path.
    QTemporaryDir dir;

    QString key(const QString &name) const { return dir.filePath(name + ".key"); }
    QString cert(const QString &name) const { return dir.filePath(name + ".pem"); }

    bool authority(const QString &name, QString *why)
    {
        // -x509 makes a self-signed certificate in one step, and -nodes leaves the key without a
        // passphrase, which no one is there to type.
        const ToolRun made = openssl(
            {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                "-keyout", key(name), "-out", cert(name), "-days", "2", "-subj", "/CN=" + name});
        *why = made.err;
        return made.status == 0;
    }
    // signed by the authority given, for the common name given
    bool signed_by(
        const QString &authority, const QString &name, const QString &common_name, QString *why)
    {
        // Done in two steps: a key with a request for the common name, then a certificate that the
        // authority signs from it. The second runs only if the first worked, so why holds the
        // errors of the step that failed.
        const QString request = dir.filePath(name + ".csr");
        const QString extensions = dir.filePath(name + ".ext");
        QFile ext(extensions);
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        ext.write("subjectAltName=IP:127.0.0.1\n");
        ext.close();
        ToolRun made = openssl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
            "-nodes", "-keyout", key(name), "-out", request, "-subj", "/CN=" + common_name});
        if (made.status == 0)
            made = openssl(
                {"x509", "-req", "-in", request, "-CA", cert(authority), "-CAkey", key(authority),
                    "-CAcreateserial", "-out", cert(name), "-days", "2", "-extfile", extensions});
        *why = made.err;
        return made.status == 0;
    }
};

// An example file of the package, its paths moved into the test's folders.
QString example(const QString &name, const QList<QPair<QString, QString>> &moved)
{
    // The pairs are applied in the order of the list, each to the whole text, so a later pair also
    // sees what an earlier one put in. A file that cannot be opened gives an empty text, in which
    // unit_value() then finds nothing.
    QFile file(QStringLiteral(SERVICE_EXAMPLES_DIR) + '/' + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll());
    for (const auto &[from, to] : moved)
        text.replace(from, to);
    return text;
}

// The value of KEY= in a unit's text.
QString unit_value(const QString &unit, const QString &key)
{
    for (const QString &line : unit.split('\n'))
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1);
    return QString();
}

// A POST of one entry, as a stranger would send it; curl's HTTP status,
// or 0 when no answer came.
int stranger_posts(const QString &url, const QStringList &credentials, const QString &entry_file)
{
    // The body is thrown away and -w prints only the status, so the first line of output is the
    // number. Without an answer curl prints 000, which toInt() turns into 0, as it does an empty
    // output.
    const ToolRun posted = run_tool(QStringLiteral("curl"),
        QStringList {"-s", "-o", "/dev/null", "-w", "%{http_code}", "-H",
            "Content-Type: application/vnd.fdo.journal", "--data-binary", "@" + entry_file,
            url + "/upload"}
            + credentials,
        kRunMs);
    return posted.out.value(0).toInt();
}
} // namespace

// Two stations' records shipped as the line's guide sets it up: each
// station's systemd-journal-upload over HTTPS, with a certificate of the
// line's authority, to nginx, which hands each station's entries to a
// systemd-journal-remote of that station's own. Every record of both
// arrives, its fields as they left, each station in its own file, the
// second upload taking up where the first ended; an upload without a
// certificate, or with one of another authority, is refused, and nothing
// it says reaches the report.
void TestService::a_line_of_stations_in_one_journal()
{
    Certificates certificates;
    QString why;
    QVERIFY(certificates.dir.isValid());
    QVERIFY2(certificates.authority("line-ca", &why), qPrintable(why));
    QVERIFY2(certificates.authority("other-ca", &why), qPrintable(why));
    QVERIFY2(certificates.signed_by("line-ca", "server", "127.0.0.1", &why), qPrintable(why));
    for (const char *station : {"station-a", "station-b"})
        QVERIFY2(certificates.signed_by("line-ca", station, station, &why), qPrintable(why));
    // a stranger who calls itself station-a
    QVERIFY2(certificates.signed_by("other-ca", "stranger", "station-a", &why), qPrintable(why));
    // a station of the line that has no journal of its own on the server yet
    QVERIFY2(certificates.signed_by("line-ca", "station-c", "station-c", &why), qPrintable(why));

    QTemporaryDir server_dir;
    QVERIFY(server_dir.isValid());
    const QString sockets = server_dir.filePath(QStringLiteral("run"));
    const QString received = server_dir.filePath(QStringLiteral("remote"));
    QVERIFY(QDir().mkpath(sockets) && QDir().mkpath(received));
    const int port = free_loopback_port();
    QVERIFY(port > 0);
    const QList<QPair<QString, QString>> moved {
        {"/run/tova-journal-remote", sockets},
        {"/var/log/journal/remote", received},
        {"/etc/ssl/certs/journal-remote.pem", certificates.cert("server")},
        {"/etc/ssl/private/journal-remote.pem", certificates.key("server")},
        {"/etc/ssl/ca/trusted.pem", certificates.cert("line-ca")},
        {"listen 19532", QStringLiteral("listen 127.0.0.1:%1").arg(port)},
    };

    // a systemd-journal-remote for each station, on its socket, as the
    // example units start it
    std::vector<std::unique_ptr<QProcess>> remotes;
    for (const QString station : {"station-a", "station-b"}) {
        QList<QPair<QString, QString>> instance = moved;
        instance.append({"%i", station});
        const QString socket
            = unit_value(example("tova-journal-remote@.socket", instance), "ListenStream");
        const QStringList command
            = unit_value(example("tova-journal-remote@.service", instance), "ExecStart").split(' ');
        QVERIFY2(!socket.isEmpty() && command.size() > 1, "the example units");
        // the socket's folders, as systemd makes them
        QVERIFY(QDir().mkpath(QFileInfo(socket).path()));
        remotes.push_back(std::make_unique<ChildProcess>());
        remotes.back()->setProcessChannelMode(QProcess::ForwardedChannels);
        remotes.back()->start(
            QStringLiteral("systemd-socket-activate"), QStringList {"-l", socket} + command);
        QVERIFY2(remotes.back()->waitForStarted(kRunMs), "systemd-socket-activate");
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(socket); }, kRunMs));
    }
    // nginx with the example's server, in a folder of the test's own
    const QString site = server_dir.filePath(QStringLiteral("tova-journal.conf"));
    QFile site_file(site);
    QVERIFY(site_file.open(QIODevice::WriteOnly));
    site_file.write(example("nginx-tova-journal.conf", moved).toUtf8());
    site_file.close();
    const QString nginx_conf = server_dir.filePath(QStringLiteral("nginx.conf"));
    QFile main_conf(nginx_conf);
    QVERIFY(main_conf.open(QIODevice::WriteOnly));
    main_conf.write(
        QStringLiteral("user root;\ndaemon off;\nmaster_process off;\npid %1/nginx.pid;\n"
                       "error_log %1/nginx-error.log;\nevents {}\nhttp {\n"
                       "access_log off;\nclient_body_temp_path %1/body;\n"
                       "proxy_temp_path %1/proxy;\ninclude %2;\n}\n")
            .arg(server_dir.path(), site)
            .toUtf8());
    main_conf.close();
    ChildProcess nginx;
    nginx.setProcessChannelMode(QProcess::ForwardedChannels);
    nginx.start(QStringLiteral("nginx"),
        {"-c", nginx_conf, "-p", server_dir.path() + '/', "-e",
            server_dir.filePath(QStringLiteral("nginx-error.log"))});
    QVERIFY2(nginx.waitForStarted(kRunMs), "nginx (scripts/deps.sh installs it)");
    QVERIFY(QTest::qWaitFor([&] { return loopback_port_listens(port); }, kRunMs));
    const QString url = QStringLiteral("https://127.0.0.1:%1").arg(port);

    LineStation first(small.bytes);
    LineStation second(small.bytes);
    if (!first.start(QStringLiteral("station-a"), small.path, &why)
        || !second.start(QStringLiteral("station-b"), small.path, &why))
        QSKIP(qPrintable(why));
    const auto upload = [&](const LineStation &station, const QString &name) {
        // the station's drop-in, as the uploader reads it
        const QString drop_in = example("journal-upload-tovaupdate.conf",
            {{"https://line-server.example:19532", url},
                {"/etc/ssl/private/journal-upload.pem", certificates.key(name)},
                {"/etc/ssl/certs/journal-upload.pem", certificates.cert(name)},
                {"/etc/ssl/ca/trusted.pem", certificates.cert("line-ca")}});
        return station.upload(unit_value(drop_in, "URL"),
            {"--key=" + unit_value(drop_in, "ServerKeyFile"),
                "--cert=" + unit_value(drop_in, "ServerCertificateFile"),
                "--trust=" + unit_value(drop_in, "TrustedCertificateFile")});
    };
    QVERIFY(first.hub.plug_mixed({"1", "2"}, "3", QString()));
    QVERIFY(second.hub.plug("1") && second.hub.plug("2"));
    QVERIFY(first.has_ended(3) && second.has_ended(2));

    ToolRun sent = upload(first, "station-a");
    QVERIFY2(sent.status == 0, qPrintable(sent.err));
    // more boxes after the first upload: the next one sends only those
    QVERIFY(first.hub.plug("4") && first.hub.plug("5"));
    QVERIFY(first.has_ended(5));
    QVERIFY(first.stop() && second.stop());
    sent = upload(first, "station-a");
    QVERIFY2(sent.status == 0, qPrintable(sent.err));
    sent = upload(second, "station-b");
    QVERIFY2(sent.status == 0, qPrintable(sent.err));

    // one entry in the journal's export format, from a host that names a station
    const auto entry_file = [&](const QString &name, int cursor, const QByteArray &host,
                                const QByteArray &station) {
        QString path = server_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write("__CURSOR=s=" + QByteArray::number(cursor)
            + "\n__REALTIME_TIMESTAMP=1797422400000000\n_HOSTNAME=" + host
            + "\nSYSLOG_IDENTIFIER=tovaflash\nMESSAGE=" + name.toUtf8()
            + "\nTOVA_TIME=2026-12-16T12:00:00.000Z\nTOVA_DEVICE=/dev/ttyACM0\nTOVA_RESULT=ok\n"
              "TOVA_STATION="
            + station + "\n\n");
        return path;
    };
    // strangers: a record of a station that does not exist, sent without a
    // certificate and with one of another authority
    const QString forged = entry_file(QStringLiteral("forged.entry"), 1, "station-9", "station-9");
    QVERIFY(!forged.isEmpty());
    const QStringList trusting {"--cacert", certificates.cert("line-ca")};
    QCOMPARE(stranger_posts(url, trusting, forged), 400);
    const auto as_one = [&](const QString &name) {
        return trusting
            + QStringList {"--cert", certificates.cert(name), "--key", certificates.key(name)};
    };
    const int other_authority = stranger_posts(url, as_one("stranger"), forged);
    QVERIFY2(other_authority == 400 || other_authority == 0,
        qPrintable(QString::number(other_authority)));
    // a station of the line's authority without a socket: refused, and no
    // gateway error in nginx's log
    QCOMPARE(stranger_posts(url, as_one("station-c"), forged), 403);
    // station-a's certificate, with a record that says it is station-b's
    const QString misnamed
        = entry_file(QStringLiteral("misnamed.entry"), 2, "station-a", "station-b");
    QVERIFY(!misnamed.isEmpty());
    const int misnamed_status = stranger_posts(url, as_one("station-a"), misnamed);
    QVERIFY2(misnamed_status / 100 == 2, qPrintable(QString::number(misnamed_status)));

    nginx.terminate();
    QVERIFY(nginx.waitForFinished(kRunMs));
    for (const auto &remote : remotes) {
        remote->terminate(); // its file closed and whole
        QVERIFY(remote->waitForFinished(kRunMs));
    }
    // a file a station
    QStringList files = QDir(received).entryList({"*.journal"}, QDir::Files);
    files.sort();
    QCOMPARE(files, QStringList({"station-a.journal", "station-b.journal"}));
    QFile nginx_log(server_dir.filePath(QStringLiteral("nginx-error.log")));
    QVERIFY(nginx_log.open(QIODevice::ReadOnly));
    const QByteArray nginx_said = nginx_log.readAll();
    QVERIFY2(!nginx_said.contains("[crit]"), nginx_said.constData());

    ChildProcess journalctl;
    journalctl.start(QStringLiteral("journalctl"),
        {"--no-pager", "-o", "json", "--all", "--directory=" + received,
            "SYSLOG_IDENTIFIER=tovaflash"});
    QVERIFY(journalctl.waitForFinished(kRunMs));
    const QByteArray received_json = journalctl.readAllStandardOutput();
    QHash<QString, QList<QJsonObject>> arrived; // by host
    for (const QByteArray &line : received_json.split('\n'))
        if (!line.isEmpty()) {
            const QJsonObject entry = QJsonDocument::fromJson(line).object();
            arrived[entry.value("_HOSTNAME").toString()] << entry;
        }
    QCOMPARE(arrived.keys().size(), 2);

    const QList<QPair<QString, const LineStation *>> stations {
        {"station-a", &first}, {"station-b", &second}};
    for (const auto &[host, station] : stations) {
        int not_json = 0;
        const QList<QJsonObject> records = records_in(station->log, &not_json);
        QHash<QString, QJsonObject> sent_entries; // by the record's time and port
        for (const QJsonObject &entry : station->journal.entries({"SYSLOG_IDENTIFIER=tovaflash"}))
            sent_entries.insert(
                entry.value("TOVA_TIME").toString() + entry.value("TOVA_DEVICE").toString(),
                written_fields(entry));
        QCOMPARE(sent_entries.size(), records.size());
        // systemd-journal-upload, started again, sends once more the entry
        // its saved cursor names: a copy, whole, that a reader counts once
        QHash<QString, QJsonObject> got;
        for (const QJsonObject &entry : arrived.value(host)) {
            if (entry.value("TOVA_STATION").toString() != host)
                continue; // the one station-a sent as station-b's

            const QString key
                = entry.value("TOVA_TIME").toString() + entry.value("TOVA_DEVICE").toString();
            QVERIFY2(!got.contains(key) || got.value(key) == written_fields(entry),
                qPrintable("two different entries for " + key));
            got.insert(key, written_fields(entry));
        }
        QCOMPARE(got.size(), records.size());
        for (const QJsonObject &record : records) {
            QCOMPARE(record.value("host").toString(), host);
            const QString key = record.value("time").toString() + record.value("device").toString();
            QVERIFY2(got.contains(key), qPrintable("lost: " + key));
            QCOMPARE(got.value(key), sent_entries.value(key));
            QCOMPARE(
                got.value(key).value("TOVA_RESULT").toString(), record.value("result").toString());
            QCOMPARE(
                got.value(key).value("TOVA_FAULT").toString(), record.value("fault").toString());
        }
    }

    // the line's report from the server's files counts each record once,
    // knows no station-9, and counts each file's records as its station's
    const ToolRun report = run_tool(QStringLiteral(TOVA_REPORT_PATH),
        {"--csv", "--table", "stations", QDir(received).filePath("station-a.journal"),
            QDir(received).filePath("station-b.journal")},
        kRunMs);
    QCOMPARE(report.status, 1);
    QCOMPARE(report.out.value(1).section(',', 0, 3), QStringLiteral("station-a,5,1,0"));
    QCOMPARE(report.out.value(2).section(',', 0, 3), QStringLiteral("station-b,2,0,0"));
    QCOMPARE(report.out.value(3), QString());
    QVERIFY2(report.err.contains("station-a.journal: 1 record says it is station-b's: counted as "
                                 "station-a's, whose certificate sent them"),
        qPrintable(report.err));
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
    // The right hash is given in capitals although the program writes it in lower case, so the
    // comparison must ignore case. The other one also has 64 hexadecimal digits and is refused for
    // its value, not its form.
    const QString expected = right ? actual.toUpper() : QString(64, QLatin1Char('0'));
    QStringList arguments {
        "--ports-glob", hub.glob(), "--image", small.path, "--fast", "--expect-sha256", expected};
    if (program == QLatin1String(TOVAFLASH_PATH))
        arguments.prepend(QStringLiteral("--all"));
    const ToolRun run = run_tool_in(offscreen_environment(), program, arguments);
    QCOMPARE(run.status, status);
    // An upgraded box restarts once; a refused image must not restart it at all.
    QCOMPARE(box->restarts(), right ? 1 : 0);
    if (!right) {
        // Not one frame reached the box, so the hash is checked before the program says anything
        // to a port. The message must name both hashes, for the operator to compare.
        QVERIFY(box->frames().empty());
        QVERIFY2(run.err.contains(actual) && run.err.contains(expected), qPrintable(run.err));
    }
}

// The test itself needs no display, so it runs with a QCoreApplication. The moc file is included
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestService)
#include "tst_service.moc"
