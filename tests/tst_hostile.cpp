// The station under hostile conditions: a low limit on open files, a port
// another program holds, a box that answers late or stalls, a reader that
// stops reading, names that are not UTF-8. Whatever happens, each box is
// upgraded or named with its reason, and every record is whole.

#include "childprocess.h"
#include "deviceholders.h"
#include "hub.h"
#include "portlist.h"
#include "testimage.h"
#include "toolrun.h"
#include "virtualbox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr int kRunMs = 60000;

bool ended(Watched &run)
{
    // the test's own event loop runs meanwhile: a port held by it may be let go
    return QTest::qWaitFor([&] { return run.process.state() == QProcess::NotRunning; }, kRunMs);
}

// the records of DEVICE that say RESULT
int records_of(const QString &log, const QString &device, const QString &result)
{
    int not_json = 0;
    int found = 0;
    for (const QJsonObject &record : records_in(log, &not_json))
        found += record.value("device").toString() == device
            && record.value("result").toString() == result;
    return not_json == 0 ? found : -1;
}

// A process in a devpts instance of its own (as in a container) holding the
// pseudo-terminal numbered as ours. Its pid, or 0 when this machine lets no
// test make one (not root, no mount namespaces).
pid_t hold_namesake_elsewhere(int pty_index, const QString &mount_point)
{
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
        return 0;
    const QByteArray folder = QFile::encodeName(mount_point);
    const pid_t child = ::fork();
    if (child == 0) {
        // only system calls from here: the test's other threads are gone
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // the box's own ends, inherited, would make it the box's side
        if (::close_range(3, unsigned(ready[1]) - 1, 0) != 0
            || ::close_range(unsigned(ready[1]) + 1, ~0U, 0) != 0)
            ::_exit(1);
        if (::unshare(CLONE_NEWNS) != 0
            || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("devpts", folder.constData(), "devpts", 0, "newinstance,ptmxmode=0666") != 0)
            ::_exit(1);
        char path[4096];
        ::snprintf(path, sizeof path, "%s/ptmx", folder.constData());
        int master = -1;
        for (unsigned number = 0; int(number) < pty_index || master < 0;) {
            master = ::open(path, O_RDWR | O_NOCTTY);
            int unlock = 0;
            if (master < 0 || ::ioctl(master, TIOCGPTN, &number) != 0
                || ::ioctl(master, TIOCSPTLCK, &unlock) != 0 || int(number) > pty_index)
                ::_exit(1);
        }
        ::snprintf(path, sizeof path, "%s/%d", folder.constData(), pty_index);
        // the slave alone, as a program at the line's end holds it
        if (::open(path, O_RDWR | O_NOCTTY) < 0 || ::close(master) != 0)
            ::_exit(1);
        if (::write(ready[1], "r", 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char said = 0;
    const bool holds = child > 0 && ::read(ready[0], &said, 1) == 1;
    ::close(ready[0]);
    if (child > 0 && !holds)
        ::waitpid(child, nullptr, 0);
    return holds ? child : 0;
}
} // namespace

class TestHostile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void waves_under_a_low_file_limit_data();
    void waves_under_a_low_file_limit();
    void a_box_that_answers_the_probe_late_data();
    void a_box_that_answers_the_probe_late();
    void a_busy_port_is_tried_again_data();
    void a_busy_port_is_tried_again();
    void a_stalled_box_replaced_under_its_name();
    void a_reader_that_stops_reading();
    void a_name_that_is_not_utf8();
    void a_name_too_long_for_a_lock_file();
    void a_thread_that_cannot_be_started();
    void a_relative_port_is_the_path_given_data();
    void a_relative_port_is_the_path_given();
    void two_stations_over_other_names_of_the_same_boxes();
    void a_box_off_the_bus_keeps_its_number();
    void a_path_that_leads_to_a_new_node_between_two_looks();
    void a_program_that_holds_the_port_without_a_lock_data();
    void a_program_that_holds_the_port_without_a_lock();
    void a_line_closed_names_a_program_that_opened_it_meanwhile();
    void a_holder_that_let_go_is_not_named_from_an_older_look();
    void a_namesake_in_another_devpts_holds_nothing();
    void the_doctor_beside_a_running_station();

private:
    SmallImageFile small;
};

void TestHostile::initTestCase()
{
    QVERIFY(small.dir.isValid());
}

void TestHostile::waves_under_a_low_file_limit_data()
{
    QTest::addColumn<bool>("watching");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("boxes_plugged");
    QTest::newRow("every port at once, 40 files") << false << 40 << 12;
    QTest::newRow("a station, 40 files") << true << 40 << 12;
    QTest::newRow("every port at once, 20 files: one or two at a time") << false << 20 << 6;
    QTest::newRow("a station, 20 files") << true << 20 << 6;
}

// Boxes, descriptors for a few workers at a time, or for one: they go in
// waves, and nothing fails for want of a descriptor.
void TestHostile::waves_under_a_low_file_limit()
{
    QFETCH(bool, watching);
    QFETCH(int, limit);
    QFETCH(int, boxes_plugged);
    Hub hub(small.bytes);
    std::vector<VirtualBox *> boxes;
    for (int i = 0; i < boxes_plugged; ++i) {
        boxes.push_back(hub.plug(QString::number(10 + i)));
        QVERIFY(boxes.back());
    }
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    Watched run;
    // the hard limit too, so that the program cannot raise it
    run.process.start(QStringLiteral("prlimit"),
        {QStringLiteral("--nofile=%1:%1").arg(limit), "--", TOVAFLASH_PATH,
            watching ? "--watch" : "--all", "--fast", "--ports-glob", hub.glob(), "--image",
            small.path, "--log", log});
    if (watching) {
        QVERIFY2(run.wait_for(" ok ", false, boxes_plugged), run.out.constData());
        run.signal(SIGINT);
    }
    QCOMPARE(run.finish(), 0);
    QCOMPARE(run.out.count(" ok "), boxes_plugged);
    QVERIFY2(!run.err.contains("open files"), run.err.constData());
    for (int i = 0; i < boxes_plugged; ++i) {
        QCOMPARE(boxes[size_t(i)]->restarts(), 1);
        QCOMPARE(records_of(log, hub.link(QString::number(10 + i)), "ok"), 1);
    }
    QCOMPARE(hub.lock_files_left(), QStringList());
}

void TestHostile::a_box_that_answers_the_probe_late_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("restarts");
    QTest::newRow("a station probes again: upgraded") << "--all" << 0 << 1;
    QTest::newRow("the one-box search probes once, as the window does") << "--port" << 1 << 0;
}

void TestHostile::a_box_that_answers_the_probe_late()
{
    QFETCH(QString, mode);
    QFETCH(int, status);
    QFETCH(int, restarts);
    Hub hub(small.bytes);
    BoxFaults late;
    late.stall_command = 0x01; // the first probe's reply leaves 150 ms late, past the window
    late.stall_ms = 150;
    VirtualBox *box = hub.plug("a", late);
    QVERIFY(box);
    const QStringList ports = mode == QLatin1String("--all")
        ? QStringList {"--all", "--ports-glob", hub.glob()}
        : QStringList {"--port", hub.link("a")};
    const ToolRun run = run_tool(
        QStringLiteral(TOVAFLASH_PATH), ports + QStringList {"--image", small.path, "--fast"});
    QCOMPARE(run.status, status);
    QCOMPARE(box->restarts(), restarts);
    if (restarts == 1)
        QCOMPARE(box->flash(VirtualBox::kFlashBase, 256),
            prepared_by_hand(small.bytes, SmallImageFile::kInfo).left(256));
    else
        QCOMPARE(box->frames_with_command(0x01), 1);
}

void TestHostile::a_busy_port_is_tried_again_data()
{
    QTest::addColumn<bool>("watching");
    QTest::addColumn<int>("hold_ms"); // -1: until the end
    QTest::newRow("every port at once, held 2 s: upgraded") << false << 2000;
    QTest::newRow("a station, held 2 s: upgraded") << true << 2000;
    QTest::newRow("every port at once, held throughout: busy after three more tries")
        << false << -1;
}

void TestHostile::a_busy_port_is_tried_again()
{
    QFETCH(bool, watching);
    QFETCH(int, hold_ms);
    Hub hub(small.bytes);
    VirtualBox *box = hub.plug("a");
    QVERIFY(box);
    // by the name tovaflash uses, so that the lock file is the same
    QSerialPort holder;
    holder.setPortName(hub.link("a"));
    QVERIFY(holder.open(QIODevice::ReadWrite));
    if (hold_ms > 0)
        QTimer::singleShot(hold_ms, &holder, [&] { holder.close(); });
    Watched run;
    QElapsedTimer clock;
    clock.start();
    run.process.start(QStringLiteral(TOVAFLASH_PATH),
        {watching ? "--watch" : "--all", "--fast", "--ports-glob", hub.glob(), "--image",
            small.path});
    if (watching) {
        QVERIFY(run.wait_for(" ok "));
        run.signal(SIGINT);
    }
    QVERIFY(ended(run));
    const int status = run.finish();
    if (hold_ms > 0) {
        QCOMPARE(status, 0);
        QVERIFY2(run.out == hub.link("a").toUtf8() + " ok " + run.out.split(' ').last(),
            run.out.constData());
        QCOMPARE(box->restarts(), 1);
        return;
    }
    QCOMPARE(status, 1);
    QVERIFY2(run.out.startsWith(
                 hub.link("a").toUtf8() + " failed search: in use by another program (busy)"),
        run.out.constData());
    QVERIFY(box->frames().empty());
    // tried again 2, 4 and 6 s after the first try
    QVERIFY2(clock.elapsed() >= 6000, qPrintable(QString::number(clock.elapsed())));
}

// A box that stalls is unplugged while its upgrade runs, and a new box takes
// its place under the same name: the new one is tried once the old one
// lets go of the name, and both end with a record.
void TestHostile::a_stalled_box_replaced_under_its_name()
{
    Hub hub(small.bytes);
    BoxFaults stalling;
    stalling.erase_delay_ms = 3000;
    VirtualBox *first = hub.plug("a", stalling);
    QVERIFY(first);
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    Watched run;
    run.process.start(QStringLiteral(TOVAFLASH_PATH),
        {"--watch", "--fast", "--ports-glob", hub.glob(), "--image", small.path, "--log", log});
    QVERIFY(QTest::qWaitFor([&] { return first->frames_with_command(0xF1) > 0; }, kRunMs));
    hub.unplug("a");
    QTest::qWait(1500);
    VirtualBox *second = hub.plug("a");
    QVERIFY(second);
    QVERIFY2(run.wait_for(hub.link("a").toUtf8() + " ok ", false, 2), run.out.constData());
    run.signal(SIGINT);
    QCOMPARE(run.finish(), 0);
    QCOMPARE(first->restarts(), 1);
    QCOMPARE(second->restarts(), 1);
    QCOMPARE(records_of(log, hub.link("a"), "ok"), 2);
}

// Standard output is a pipe whose reader has stopped: the upgrades, the
// records and the stop signal go on all the same, and the lost lines are said.
void TestHostile::a_reader_that_stops_reading()
{
    Hub hub(small.bytes);
    std::vector<VirtualBox *> boxes;
    for (const char *name : {"a", "b", "c"}) {
        boxes.push_back(hub.plug(name));
        QVERIFY(boxes.back());
    }
    const QByteArray fifo = QFile::encodeName(hub.dir.filePath(QStringLiteral("out")));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    // the test holds the reading end and never reads; the pipe is full already
    const int reader = ::open(fifo.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(reader >= 0);
    const QByteArray filler(4096, 'x');
    while (::write(reader, filler.constData(), size_t(filler.size())) > 0) { }
    QCOMPARE(errno, EAGAIN);

    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    Watched run;
    run.process.setStandardOutputFile(QFile::decodeName(fifo));
    run.process.start(QStringLiteral(TOVAFLASH_PATH),
        {"--watch", "--fast", "--ports-glob", hub.glob(), "--image", small.path, "--log", log});
    QVERIFY(QTest::qWaitFor(
        [&] {
            int not_json = 0;
            return records_in(log, &not_json).size() == 3;
        },
        kRunMs));
    run.signal(SIGINT);
    const int status = run.finish();
    ::close(reader);
    QCOMPARE(status, 0);
    QVERIFY2(run.err.contains("3 lines of output lost"), run.err.constData());
    for (VirtualBox *box : boxes)
        QCOMPARE(box->restarts(), 1);
    for (const char *name : {"a", "b", "c"})
        QCOMPARE(records_of(log, hub.link(name), "ok"), 1);
}

// A name that is not UTF-8 is a port like any other: upgraded, shown with
// \xNN for each such byte, and recorded so. A name that holds a backslash
// of its own beside it is another port, and never reads the same.
void TestHostile::a_name_that_is_not_utf8()
{
    Hub hub(small.bytes);
    VirtualBox box(small.bytes);
    QVERIFY(box.start());
    const QByteArray raw = QFile::encodeName(hub.link(QString())) + "\xff\xfe-box";
    QCOMPARE(::symlink(QFile::encodeName(box.device_path()).constData(), raw.constData()), 0);
    const QString shown = hub.link(QStringLiteral("\\xff\\xfe-box"));
    VirtualBox *lookalike = hub.plug(QStringLiteral("\\xff\\xfe-box"));
    QVERIFY(lookalike);
    const QString lookalike_shown = hub.link(QStringLiteral("\\\\xff\\\\xfe-box"));
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    const ToolRun run = run_tool(QStringLiteral(TOVAFLASH_PATH),
        {"--all", "--ports-glob", hub.glob(), "--image", small.path, "--fast", "--log", log});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out.size(), 2);
    QCOMPARE(
        run.out.filter(QRegularExpression("^" + QRegularExpression::escape(shown) + " ok ")).size(),
        1);
    QCOMPARE(
        run.out
            .filter(QRegularExpression("^" + QRegularExpression::escape(lookalike_shown) + " ok "))
            .size(),
        1);
    QCOMPARE(box.restarts(), 1);
    QCOMPARE(lookalike->restarts(), 1);
    QCOMPARE(records_of(log, shown, "ok"), 1);
    QCOMPARE(records_of(log, lookalike_shown, "ok"), 1);
    // the counts of a station that runs: a series of its own for each
    const QString metrics = hub.dir.filePath(QStringLiteral("counts.prom"));
    ChildProcess watching;
    watching.start(QStringLiteral(TOVAFLASH_PATH),
        {"--watch", "--ports-glob", hub.glob(), "--image", small.path, "--fast", "--metrics",
            metrics});
    QStringList series;
    QVERIFY(QTest::qWaitFor(
        [&] {
            QFile counts(metrics);
            series.clear();
            if (counts.open(QIODevice::ReadOnly))
                for (const QByteArray &line : counts.readAll().split('\n'))
                    if (line.startsWith("tova_boxes_total{") && line.endsWith("result=\"ok\"} 1"))
                        series << QString::fromUtf8(line);
            return series.size() == 2;
        },
        kRunMs));
    ::kill(pid_t(watching.processId()), SIGTERM);
    QVERIFY(watching.waitForFinished(kRunMs));
    QVERIFY(series.first() != series.last());

    const ToolRun listed
        = run_tool(QStringLiteral(TOVAFLASH_PATH), {"--list-ports", "--ports-glob", hub.glob()});
    QVERIFY2(
        listed.out.contains(shown + " -> " + box.device_path()), qPrintable(listed.out.join('\n')));
    ::unlink(raw.constData()); // a name Qt cannot remove
}

// A lock file that cannot be made is that port's own fault, not "busy",
// and not tried again.
void TestHostile::a_name_too_long_for_a_lock_file()
{
    Hub hub(small.bytes);
    const QString name(240, QLatin1Char('n'));
    VirtualBox *box = hub.plug(name);
    QVERIFY(box);
    const ToolRun run = run_tool(QStringLiteral(TOVAFLASH_PATH),
        {"--all", "--ports-glob", hub.glob(), "--image", small.path, "--fast"});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out,
        QStringList {hub.link(name) + " failed search: its name is too long for a lock file"});
    const ToolRun one = run_tool(
        QStringLiteral(TOVAFLASH_PATH), {"--port", hub.link(name), "--image", small.path});
    QCOMPARE(one.status, 1);
    QVERIFY2(one.err.contains("open the port by a shorter name", Qt::CaseInsensitive),
        qPrintable(one.err));
    QVERIFY(box->frames().empty());
}

// Run by a user who may start only a few threads: the ports whose worker
// could not start fail with that reason, the others are upgraded.
void TestHostile::a_thread_that_cannot_be_started()
{
    const QString runuser = QStringLiteral("/usr/sbin/runuser");
    if (::geteuid() != 0 || !QFile::exists(runuser))
        QSKIP("needs root, to run tovaflash as a user with a limit on threads");
    if (run_tool(runuser, {"-u", "nobody", "--", "test", "-x", TOVAFLASH_PATH}).status != 0)
        QSKIP("the build lies where another user may not run it");
    Hub hub(small.bytes);
    // the user may read the image and the links
    const QFile::Permissions open_folder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(hub.dir.path(), open_folder));
    QVERIFY(QFile::setPermissions(small.dir.path(), open_folder));
    QVERIFY(
        QFile::setPermissions(small.path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    std::vector<VirtualBox *> boxes;
    for (const char *name : {"a", "b", "c", "d"}) {
        boxes.push_back(hub.plug(name));
        QVERIFY(boxes.back());
        QCOMPARE(::chmod(QFile::encodeName(boxes.back()->device_path()).constData(), 0666), 0);
    }
    Watched run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    run.process.setProcessEnvironment(environment);
    // the user's processes and threads together: the program, its output and a worker or two
    run.process.start(runuser,
        {"-u", "nobody", "--", "prlimit", "--nproc=3", "--", TOVAFLASH_PATH, "--all", "--fast",
            "--ports-glob", hub.glob(), "--image", small.path});
    QCOMPARE(run.finish(), 1);
    const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    int without_thread = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const QString link = hub.link(QString(QLatin1Char('a' + int(i))));
        if (lines.contains(link + " failed search: no thread could be started for it")) {
            ++without_thread;
            QVERIFY(boxes[i]->frames().empty());
        } else {
            QVERIFY2(!lines.filter(link + " ok ").isEmpty(), run.out.constData());
            QCOMPARE(boxes[i]->restarts(), 1);
        }
    }
    QVERIFY2(without_thread > 0, run.out.constData());
}

void TestHostile::a_relative_port_is_the_path_given_data()
{
    QTest::addColumn<QStringList>("options"); // NAME: the relative name
    QTest::newRow("one box") << QStringList {"--port", "NAME"};
    QTest::newRow("every port at once") << QStringList {"--all", "--port", "NAME"};
    QTest::newRow("a glob") << QStringList {"--all", "--ports-glob", "pts/*"};
    QTest::newRow("a station") << QStringList {"--watch", "--port", "NAME"};
}

// In a folder where pts/N leads to box A, "--port pts/N" is box A, never
// /dev/pts/N, which is box B here.
void TestHostile::a_relative_port_is_the_path_given()
{
    QFETCH(QStringList, options);
    VirtualBox a(small.bytes);
    VirtualBox b(small.bytes);
    QVERIFY(a.start() && b.start());
    QVERIFY(b.device_path().startsWith("/dev/pts/"));
    QTemporaryDir here;
    const QString name = b.device_path().mid(5); // pts/N
    QVERIFY(QDir(here.path()).mkdir(QStringLiteral("pts")));
    QVERIFY(QFile::link(a.device_path(), here.filePath(name)));
    options.replaceInStrings(QStringLiteral("NAME"), name);
    const QString log = here.filePath(QStringLiteral("log.jsonl"));

    Watched run;
    run.process.setWorkingDirectory(here.path());
    run.process.start(QStringLiteral(TOVAFLASH_PATH),
        options + QStringList {"--fast", "--image", small.path, "--log", log});
    if (options.contains(QStringLiteral("--watch"))) {
        QVERIFY(QTest::qWaitFor([&] { return a.restarts() == 1; }, kRunMs));
        QVERIFY(QTest::qWaitFor(
            [&] { return records_of(log, here.filePath(name), "ok") == 1; }, kRunMs));
        run.signal(SIGTERM);
    }
    QCOMPARE(run.finish(), 0);
    QCOMPARE(a.restarts(), 1);
    QVERIFY(b.frames().empty());
    QCOMPARE(records_of(log, here.filePath(name), "ok"), 1);
}

// Two stations whose folders hold other names of the same boxes, started
// together: each box is written by one of them, once, and the other finds
// it busy as long as it is plugged in.
void TestHostile::two_stations_over_other_names_of_the_same_boxes()
{
    Hub hub(small.bytes);
    QTemporaryDir other;
    std::vector<VirtualBox *> boxes;
    for (const char *name : {"a", "b", "c", "d"}) {
        boxes.push_back(hub.plug(name));
        QVERIFY(boxes.back());
        QVERIFY(QFile::link(boxes.back()->device_path(), other.filePath(name)));
    }
    const QString logs[] = {
        hub.dir.filePath(QStringLiteral("one.jsonl")), other.filePath(QStringLiteral("two.jsonl"))};
    const QString globs[] = {hub.glob(), other.filePath(QStringLiteral("?"))};
    Watched runs[2];
    for (int i = 0; i < 2; ++i)
        runs[i].process.start(QStringLiteral(TOVAFLASH_PATH),
            {"--watch", "--fast", "--ports-glob", globs[i], "--image", small.path, "--log",
                logs[i]});
    const auto all_records = [&] {
        QList<QJsonObject> all;
        for (const QString &log : logs) {
            int not_json = 0;
            all += records_in(log, &not_json);
        }
        return all;
    };
    QVERIFY(QTest::qWaitFor([&] { return all_records().size() >= 4; }, kRunMs));
    // past a busy port's retry: the held boxes stay untouched
    QTest::qWait(2 * 2000 + 500);
    for (Watched &run : runs)
        run.signal(SIGTERM);
    for (Watched &run : runs)
        QCOMPARE(run.finish(), 0);

    const QList<QJsonObject> records = all_records();
    QCOMPARE(records.size(), 4);
    for (const QJsonObject &record : records)
        QCOMPARE(record.value("result").toString(), QStringLiteral("ok"));
    for (VirtualBox *box : boxes) {
        QCOMPARE(box->frames_with_command(0xF1), 1); // erased once
        QCOMPARE(box->restarts(), 1);
    }
}

// A virtual box that leaves the bus after its restart keeps its old
// pseudo-terminal's number until its link leads to its new one: no other
// program's pseudo-terminal is ever at the end of that link.
void TestHostile::a_box_off_the_bus_keeps_its_number()
{
    BoxFaults restarts;
    restarts.reenumerate_ms = 1500;
    Hub hub(small.bytes);
    VirtualBox *box = hub.plug("r", restarts);
    QVERIFY(box);
    // the link moves a while after the new device is made: the count must
    // wait for it
    box->on_back = [move_link = box->on_back](const QString &device) {
        QThread::msleep(300);
        move_link(device);
    };
    const QString old_device = box->device_path();
    const ToolRun run = run_tool(
        QStringLiteral(TOVAFLASH_PATH), {"--port", hub.link("r"), "--image", small.path, "--fast"});
    QCOMPARE(run.status, 0);
    QVERIFY(QTest::qWaitFor([&] { return box->left_bus() == 1; }, kRunMs));
    QVERIFY(box->came_back() == 0);
    // gone from the bus: its node is gone, and others get other numbers
    QVERIFY(!QFileInfo::exists(old_device));
    std::vector<int> others;
    for (int i = 0; i < 8; ++i) {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        QVERIFY(master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0);
        others.push_back(master);
        QVERIFY2(QString::fromLatin1(::ptsname(master)) != old_device, ::ptsname(master));
    }
    QVERIFY(QTest::qWaitFor([&] { return box->came_back() == 1; }, kRunMs));
    QCOMPARE(QFileInfo(hub.link("r")).symLinkTarget(), box->device_path());
    for (const int master : others)
        ::close(master);
}

// A box gone and back between two looks under the same path and the same
// device number (ttyACM0 again) has a new node: the station, which looks
// at what each path leads to, knows it for another device. Two links to one
// node are one device.
void TestHostile::a_path_that_leads_to_a_new_node_between_two_looks()
{
    QTemporaryDir dir;
    const dev_t null_device = makedev(1, 3);
    const QString first = dir.filePath("node-1");
    const QString second = dir.filePath("node-2");
    if (::mknod(QFile::encodeName(first).constData(), S_IFCHR | 0600, null_device) != 0
        || ::mknod(QFile::encodeName(second).constData(), S_IFCHR | 0600, null_device) != 0)
        QSKIP("needs the right to make device nodes");
    const QString link = dir.filePath("tty-a");
    const QString other_link = dir.filePath("tty-b");
    QVERIFY(QFile::link(first, link) && QFile::link(first, other_link));
    const QString before = portlist::device_identity(link);
    QCOMPARE(portlist::device_identity(other_link), before);
    // the link leads to the new node in one step, as udev would leave it
    const QString fresh = dir.filePath(".fresh");
    QVERIFY(QFile::link(second, fresh));
    QCOMPARE(
        ::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(link).constData()), 0);
    QVERIFY(portlist::device_identity(link) != before);
    QVERIFY(portlist::device_identity(link).startsWith("device 1:3 "));
}

void TestHostile::a_program_that_holds_the_port_without_a_lock_data()
{
    QTest::addColumn<bool>("watching");
    QTest::newRow("every port at once: busy, the holder named") << false;
    QTest::newRow("a station: tried again, upgraded once it lets go") << true;
}

// A program that holds the port open and takes no lock (a terminal left
// open, ModemManager's probe) is seen before the port is opened: the box is
// never written under it.
void TestHostile::a_program_that_holds_the_port_without_a_lock()
{
    QFETCH(bool, watching);
    Hub hub(small.bytes);
    VirtualBox *box = hub.plug("a");
    QVERIFY(box);
    ChildProcess holder;
    holder.setStandardInputFile(box->device_path());
    holder.start(QStringLiteral("sleep"), {"1000"});
    QVERIFY(holder.waitForStarted());
    const QString named = QStringLiteral("held by sleep, pid %1").arg(holder.processId());
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    Watched run;
    run.process.start(QStringLiteral(TOVAFLASH_PATH),
        {watching ? "--watch" : "--all", "--fast", "--ports-glob", hub.glob(), "--image",
            small.path, "--log", log});
    if (!watching) {
        QCOMPARE(run.finish(), 1);
        QCOMPARE(run.out,
            hub.link("a").toUtf8()
                + " failed search: in use by another program (busy): " + named.toUtf8() + "\n");
        QVERIFY(box->frames().empty());
        int not_json = 0;
        const QList<QJsonObject> records = records_in(log, &not_json);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().value("fault").toString(), QStringLiteral("busy"));
        QVERIFY(records.first().value("reason").toString().endsWith(named));
    } else {
        QTest::qWait(2500); // tried, and tried again
        QVERIFY(box->frames().empty());
        holder.kill();
        QVERIFY(holder.waitForFinished());
        QVERIFY(run.wait_for(" ok "));
        run.signal(SIGINT);
        QCOMPARE(run.finish(), 0);
        QCOMPARE(box->restarts(), 1);
    }
    holder.kill();
    holder.waitForFinished();
}

// A program that opens the port while the box is written, and a line that
// then closes: the failure names that program.
void TestHostile::a_line_closed_names_a_program_that_opened_it_meanwhile()
{
    Hub hub(small.bytes);
    BoxFaults faults;
    faults.erase_delay_ms = 1000;
    faults.hangup_block = 5;
    VirtualBox *box = hub.plug("a", faults);
    QVERIFY(box);
    Watched run;
    run.process.start(QStringLiteral(TOVAFLASH_PATH),
        {"--all", "--ports-glob", hub.glob(), "--image", small.path});
    QVERIFY(QTest::qWaitFor([&] { return box->frames_with_command(0xF1) >= 1; }, kRunMs));
    ChildProcess holder;
    holder.setStandardInputFile(box->device_path());
    holder.start(QStringLiteral("sleep"), {"1000"});
    QVERIFY(holder.waitForStarted());
    QCOMPARE(run.finish(), 1);
    QVERIFY2(run.out.contains(
                 QStringLiteral("; another program had opened the port meanwhile: sleep, pid %1")
                     .arg(holder.processId())
                     .toUtf8()),
        run.out.constData());
    holder.kill();
    holder.waitForFinished();
}

// A station keeps one look at /proc for the many ports it opens at once; a
// program that has let go since that look is not named as holding the port.
void TestHostile::a_holder_that_let_go_is_not_named_from_an_older_look()
{
    Hub hub(small.bytes);
    VirtualBox *box = hub.plug("a");
    QVERIFY(box);
    const platform::DeviceNode device = platform::device_node(box->device_path());
    QVERIFY(device.exists());
    ChildProcess holder;
    holder.setStandardInputFile(box->device_path());
    holder.start(QStringLiteral("sleep"), {"1000"});
    QVERIFY(holder.waitForStarted());
    const QStringList named {QStringLiteral("sleep, pid %1").arg(holder.processId())};
    // a fresh look, which the next question may take again
    QCOMPARE(platform::programs_holding_device(device), named);
    QCOMPARE(platform::programs_holding_device(device, 60000), named);
    holder.kill();
    QVERIFY(holder.waitForFinished());
    QCOMPARE(platform::programs_holding_device(device, 60000), QStringList());
}

// Another devpts instance numbers its pseudo-terminals as ours: a program
// there that holds the namesake of a box's port holds nothing of ours, and
// the station upgrades the box.
void TestHostile::a_namesake_in_another_devpts_holds_nothing()
{
    Hub hub(small.bytes);
    VirtualBox *box = hub.plug("a");
    QVERIFY(box);
    const platform::DeviceNode node = platform::device_node(box->device_path());
    QVERIFY(node.exists());
    QTemporaryDir mount_point;
    QVERIFY(mount_point.isValid());
    const int index = int((major(node.device) - 136) * 256 + minor(node.device));
    const pid_t namesake = hold_namesake_elsewhere(index, mount_point.path());
    if (namesake == 0)
        QSKIP("this machine lets the test make no devpts instance of its own");
    // the namesake does hold a device of that very number
    const QString held_by_it = QStringLiteral("/proc/%1/fd").arg(namesake);
    bool same_number = false;
    for (const QFileInfo &fd :
        QDir(held_by_it).entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        struct stat info
        {
        };
        same_number |= ::stat(QFile::encodeName(fd.absoluteFilePath()).constData(), &info) == 0
            && S_ISCHR(info.st_mode) && info.st_rdev == node.device
            && info.st_dev != node.file_system;
    }
    QVERIFY2(same_number, "the namesake holds no pseudo-terminal of the box's number");
    QCOMPARE(platform::programs_holding_device(node), QStringList());
    QCOMPARE(platform::programs_holding_device(node, 60000), QStringList());
    const ToolRun run = run_tool(QStringLiteral(TOVAFLASH_PATH),
        {"--all", "--ports-glob", hub.glob(), "--image", small.path, "--fast"});
    ::kill(namesake, SIGKILL);
    ::waitpid(namesake, nullptr, 0);
    QVERIFY2(run.status == 0, qPrintable(run.out.join('\n')));
    QCOMPARE(box->restarts(), 1);
}

// The doctor is run beside the running station: the ports the station
// holds are said to be held by it, as they should be; a port another
// program holds is a problem, with that program named.
void TestHostile::the_doctor_beside_a_running_station()
{
    Hub hub(small.bytes);
    VirtualBox *box = hub.plug("a");
    QVERIFY(box && hub.plug("b", BoxFaults::silent_box()));
    Watched station;
    station.process.start(QStringLiteral(TOVAFLASH_PATH),
        {"--watch", "--fast", "--ports-glob", hub.glob(), "--image", small.path});
    QVERIFY(QTest::qWaitFor([&] { return box->restarts() == 1; }, kRunMs));
    ChildProcess holder;
    holder.setStandardInputFile(hub.link("b"));
    holder.start(QStringLiteral("sleep"), {"1000"});
    QVERIFY(holder.waitForStarted());
    // the station keeps an upgraded box's port locked until it goes
    QStringList out;
    const QString held_by_station
        = QStringLiteral("fine: %1 is held by the station (tovaflash, pid %2), as it should be")
              .arg(hub.link("a"))
              .arg(station.process.processId());
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     out = run_tool(
                         QStringLiteral(TOVAFLASH_PATH), {"--doctor", "--ports-glob", hub.glob()})
                               .out;
                     return out.contains(held_by_station);
                 },
                 kRunMs),
        qPrintable(out.join('\n')));
    QVERIFY2(!out.join('\n').contains(QStringLiteral("problem: %1 is held").arg(hub.link("a"))),
        qPrintable(out.join('\n')));
    QVERIFY2(out.contains(QStringLiteral("problem: %1 is held by sleep, pid %2")
                              .arg(hub.link("b"))
                              .arg(holder.processId())),
        qPrintable(out.join('\n')));
    holder.kill();
    holder.waitForFinished();
    station.signal(SIGTERM);
    QCOMPARE(station.finish(), 0);
}

QTEST_GUILESS_MAIN(TestHostile)
#include "tst_hostile.moc"
