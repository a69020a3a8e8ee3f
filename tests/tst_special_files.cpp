// Files the programs are given that are not what they should be: an output
// that is a device, a FIFO, a socket or a folder is refused and left as it
// was; an input of that kind is refused before any window or port; counts
// on a full disk keep their last whole file.

#include "childprocess.h"
#include "hub.h"
#include "platform.h"
#include "specialfile.h"
#include "testimage.h"
#include "toolrun.h"
#include "virtualbox.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {
// Upper limit in milliseconds for a single wait. The full-disk test waits twice with it. The
// script's own sleeps fit in: up to 400 x 0.05 = 20 s before it reports a full disk, then at most
// 800 x 0.05 + 1.5 + 2 = 43.5 s.
constexpr int kRunMs = 60000;

// Gives only the type bits of the file, or 0 if it cannot be examined. lstat does not follow
// links, so a link that was replaced by a regular file shows up as a change even when its target
// is untouched.
mode_t kind_of(const QString &path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}
} // namespace

class TestSpecialFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void outputs_that_are_no_regular_file_data();
    void outputs_that_are_no_regular_file();
    void slots_that_are_no_regular_file_data();
    void slots_that_are_no_regular_file();
    void catalogues_and_keys_that_are_no_regular_file_data();
    void catalogues_and_keys_that_are_no_regular_file();
    void counts_on_a_full_disk();
    void a_short_write_undoes_only_its_own_bytes();

private:
    // Shared by all tests as a valid input image, so that a refusal comes from the special file
    // and not from the image.
    SmallImageFile small;
};

void TestSpecialFiles::initTestCase()
{
    // A failure in initTestCase keeps the other tests from running, so they can rely on the
    // image's folder.
    QVERIFY(small.dir.isValid());
}

void TestSpecialFiles::outputs_that_are_no_regular_file_data()
{
    // The column names must match the QFETCH calls of the test. "says" is a fragment looked for in
    // the error output, not the whole message.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says");
    const QString tovaflash = QStringLiteral(TOVAFLASH_PATH);
    const QString station = QStringLiteral(TOVA_STATION_PATH);
    const QString report = QStringLiteral(TOVA_REPORT_PATH);
    QTest::newRow("tovaflash --metrics, a device") << tovaflash << "--metrics"
                                                   << "device"
                                                   << "is a device, not a regular file";
    // Same words as for the device itself: the message has to describe what the link leads to.
    QTest::newRow("tovaflash --metrics, a link to a device") << tovaflash << "--metrics"
                                                             << "link to a device"
                                                             << "is a device, not a regular file";
    QTest::newRow("tovaflash --metrics, a FIFO") << tovaflash << "--metrics"
                                                 << "fifo"
                                                 << "is a FIFO, not a regular file";
    QTest::newRow("tovaflash --metrics, a socket") << tovaflash << "--metrics"
                                                   << "socket"
                                                   << "is a socket, not a regular file";
    QTest::newRow("tovaflash --metrics, a folder") << tovaflash << "--metrics"
                                                   << "folder"
                                                   << "is a directory, not a regular file";
    QTest::newRow("tovaflash --log, a FIFO") << tovaflash << "--log"
                                             << "fifo"
                                             << "is a FIFO, not a regular file";
    // This option takes a folder, hence a different message from the rows that name an output
    // file.
    QTest::newRow("tovaflash --notes, a device") << tovaflash << "--notes"
                                                 << "device"
                                                 << "cannot open the folder of erase notes";
    QTest::newRow("tova-station --metrics, a device") << station << "--metrics"
                                                      << "device"
                                                      << "is a device, not a regular file";
    QTest::newRow("tova-report --chart, a device") << report << "--chart"
                                                   << "device"
                                                   << "is a device, not a regular file";
}

// Refused at once with status 2, before any port is touched, and left as it was.
void TestSpecialFiles::outputs_that_are_no_regular_file()
{
    QFETCH(QString, program);
    QFETCH(QString, option);
    QFETCH(QString, kind);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QString path = special_file(dir, kind);
    // An empty path means the file could not be created, for example for lack of rights; the row
    // is then skipped instead of failing.
    if (path.isEmpty())
        QSKIP("this kind of file cannot be made here");
    // Taken before the run, to be compared with the kind found afterwards.
    const mode_t before = kind_of(path);
    // The port works and has a box behind it, so an empty list of frames at the end shows that the
    // program sent nothing, not that nobody was listening.
    VirtualBox box(small.bytes);
    QVERIFY(box.start());
    QStringList arguments {option, option == "--chart" ? path + ".png" : path};
    if (option == "--chart") {
        // the chart's name must end in .png: a link of that name to the file
        QVERIFY(QFile::link(path, path + ".png"));
        arguments << small.path;
    } else {
        arguments << "--port" << box.device_path() << "--image" << small.path;
    }
    const ToolRun run = run_tool_in(offscreen_environment(), program, arguments, kRunMs);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(says), qPrintable(run.err));
    QVERIFY(box.frames().empty());
    // With --chart this looks at the file behind the .png link, not at the link.
    QCOMPARE(kind_of(path), before);
}

void TestSpecialFiles::slots_that_are_no_regular_file_data()
{
    QTest::addColumn<QString>("slots_file");
    QTest::addColumn<QString>("says");
    // Reading this device never reaches an end, and opening a FIFO for reading normally blocks
    // until a writer comes. Both have to be recognised by kind before their content is read.
    QTest::newRow("the zero device") << "/dev/zero"
                                     << "is a device, not a regular file";
    QTest::newRow("a FIFO without a writer") << "fifo"
                                             << "is a FIFO, not a regular file";
    QTest::newRow("a folder") << "folder"
                              << "is a directory, not a regular file";
    QTest::newRow("a 2 MiB file") << "large"
                                  << "too large for a list of slots";
}

// tova-station refuses them before any window, at once.
void TestSpecialFiles::slots_that_are_no_regular_file()
{
    QFETCH(QString, slots_file);
    QFETCH(QString, says);
    QTemporaryDir dir;
    // Three sorts of row: an absolute path is used as it stands, "large" is built here, and
    // another name is a kind handed to special_file.
    QString path = slots_file;
    if (slots_file == QLatin1String("large")) {
        path = dir.filePath("large");
        QFile file(path);
        // 2 << 20 is 2097152 bytes. resize sets the length without any data being written; the
        // content reads as zeros.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(2 << 20));
    } else if (!slots_file.startsWith('/')) {
        path = special_file(dir, slots_file);
    }
    // The port does not exist, so no real device can be touched.
    const ToolRun run = run_tool_in(offscreen_environment(), QStringLiteral(TOVA_STATION_PATH),
        {"--slots", path, "--port", "/nonexistent/tty"}, 10000);
    QCOMPARE(run.status, 2);
    // The message must name the option and the path before the reason, so the user can tell which
    // argument is wrong.
    QVERIFY2(run.err.contains("--slots " + path + ": " + says), qPrintable(run.err));
}

void TestSpecialFiles::catalogues_and_keys_that_are_no_regular_file_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says");
    for (const char *option : {"--catalogue", "--trust"}) {
        QTest::addRow("%s, a FIFO", option) << option << "fifo"
                                            << "is a FIFO, not a regular file";
        QTest::addRow("%s, a folder", option) << option << "folder"
                                              << "is a directory, not a regular file";
        QTest::addRow("%s, missing", option) << option << "missing"
                                             << "no such file";
    }
}

// tovaflash names the file and the option it was given with, and what the
// file is, before any port.
void TestSpecialFiles::catalogues_and_keys_that_are_no_regular_file()
{
    QFETCH(QString, option);
    QFETCH(QString, kind);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QString path
        = kind == QLatin1String("missing") ? dir.filePath("missing") : special_file(dir, kind);
    QStringList arguments {"--port", "/nonexistent/tty"};
    if (option == QLatin1String("--trust")) {
        QFile list(dir.filePath("catalogue"));
        QVERIFY(list.open(QIODevice::WriteOnly) && list.write("# a list of images\n") > 0);
        arguments << "--catalogue" << list.fileName() << "--trust" << path;
    } else {
        arguments << "--catalogue" << path;
    }
    const ToolRun run = run_tool(QStringLiteral(TOVAFLASH_PATH), arguments, 10000);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(option + ' ' + path + ": " + says), qPrintable(run.err));
}

// A station whose counts' folder fills up: the last whole file stays, the
// trouble is said once, and once there is room the counts come back.
void TestSpecialFiles::counts_on_a_full_disk()
{
    if (::geteuid() != 0 || QStandardPaths::findExecutable("unshare").isEmpty())
        QSKIP("needs root, to mount a small file system of its own");
    Hub hub(small.bytes);
    // The mount is visible only inside the script's namespace: from here "disk" stays an empty
    // folder. Everything the test inspects is therefore copied to "seen", which also lies outside
    // the full file system.
    const QString disk = hub.dir.filePath("disk");
    const QString seen = hub.dir.filePath("seen");
    QVERIFY(QDir().mkpath(disk) && QDir().mkpath(seen));
    // in a mount namespace of its own: a 16 KiB file system, the station on
    // it, filled up once its first counts are written; the test plugs a box
    // then, and the script frees the room once the trouble has been said
    const QString script = QStringLiteral(R"(
        set -u
        disk=$1 seen=$2 tovaflash=$3 glob=$4 image=$5
        mount -t tmpfs -o size=16k tmpfs "$disk" || exit 77
        "$tovaflash" --watch --fast --ports-glob "$glob" --image "$image" \
            --metrics "$disk/station.prom" >"$seen/out" 2>"$seen/err" &
        station=$!
        for i in $(seq 400); do [ -s "$disk/station.prom" ] && break; sleep 0.05; done
        cp "$disk/station.prom" "$seen/first.prom"
        head -c 1000000 /dev/zero >"$disk/filler" 2>/dev/null
        touch "$seen/full"
        for i in $(seq 800); do grep -q "counts were not written" "$seen/err" && break; sleep 0.05; done
        sleep 1.5
        cp "$disk/station.prom" "$seen/while_full.prom"
        rm "$disk/filler"
        sleep 2
        cp "$disk/station.prom" "$seen/after.prom"
        kill -INT $station
        wait $station
    )");
    ChildProcess shell;
    // The second "bash" becomes $0; the arguments after it are $1 to $5, in the order the script
    // reads them.
    shell.start(QStringLiteral("unshare"),
        {"--mount", "bash", "-c", script, "bash", disk, seen, TOVAFLASH_PATH, hub.glob(),
            small.path});
    // Also ends when the shell does, since a failed mount exits without ever creating "full".
    QVERIFY(QTest::qWaitFor(
        [&] { return QFile::exists(seen + "/full") || shell.state() == QProcess::NotRunning; },
        kRunMs));
    if (shell.state() == QProcess::NotRunning && shell.exitCode() == 77)
        QSKIP("no small file system can be mounted here");
    // Plugged only once the disk is full, so this box's result cannot be in first.prom and has to
    // be kept until there is room.
    VirtualBox *box = hub.plug("a");
    QVERIFY(box);
    QVERIFY(shell.waitForFinished(kRunMs));
    QCOMPARE(shell.exitCode(), 0); // the station's own status
    // An unreadable file gives an empty text. The check of first.prom runs before the comparison
    // with while_full.prom, so two missing files cannot pass as equal.
    const auto text = [&](const QString &name) {
        QFile file(seen + '/' + name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QCOMPARE(box->restarts(), 1);
    // The final newline shows the file was not cut short; the newline before the name makes it
    // match only at the start of a line.
    QVERIFY2(text("first.prom").endsWith('\n')
            && text("first.prom").contains("\ntova_start_time_seconds "),
        qPrintable(text("first.prom")));
    QCOMPARE(text("while_full.prom"), text("first.prom"));
    QCOMPARE(text("err").count("counts were not written"), 1);
    QVERIFY2(text("err").contains("No space left on device"), qPrintable(text("err")));
    // The box was plugged while nothing could be written, so a count of 1 here shows that its
    // result was kept and written later.
    QVERIFY2(
        text("after.prom")
            .contains(
                QStringLiteral("tova_boxes_total{slot=\"%1\",result=\"ok\"} 1").arg(hub.link("a"))),
        qPrintable(text("after.prom")));
}

// Two stations share a log on a disk that is full for the one: its short
// write is undone back to where the log ended once it had the log's lock,
// never over a record the other wrote meanwhile. The other holds the lock
// while it writes; this one's write waits, and touches nothing until then.
void TestSpecialFiles::a_short_write_undoes_only_its_own_bytes()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("shared.jsonl"));
    const QByteArray before("{\"box\":\"earlier\"}\n");
    const QByteArray theirs("{\"box\":\"the other station's\"}\n");
    const QByteArray ours = "{\"box\":\"" + QByteArray(2000, 'x') + "\"}\n";
    QFile file(log);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    file.close();

    const QByteArray name = QFile::encodeName(log);
    const int other = ::open(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    QVERIFY(other >= 0 && ::flock(other, LOCK_EX) == 0);
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0 && ::inotify_add_watch(watch, name.constData(), IN_MODIFY) >= 0);
    // room for their record and a few bytes of ours: ours is cut short
    rlimit was {};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &was) == 0);
    rlimit small_disk = was;
    small_disk.rlim_cur = rlim_t(before.size()) + rlim_t(theirs.size()) + 10;
    const auto was_signal = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small_disk) == 0);

    std::atomic<bool> written {true};
    Phrase problem;
    std::thread station([&] { written = platform::append_line(log, ours, &problem); });
    QTest::qWait(300);
    char event[4096];
    const ssize_t touched = ::read(watch, event, sizeof event);
    QVERIFY(::write(other, theirs.constData(), size_t(theirs.size())) == theirs.size());
    QVERIFY(::fsync(other) == 0);
    ::flock(other, LOCK_UN);
    station.join();
    ::setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, was_signal);
    ::close(other);
    ::close(watch);

    QCOMPARE(touched, ssize_t(-1)); // nothing written while the other held the log
    QVERIFY(!written);
    QVERIFY2(problem.english().contains(QStringLiteral("too large"))
            || problem.english().contains("No space"),
        qPrintable(problem.english()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before + theirs);
}

// Runs without a GUI application, so the test itself needs no display; the programs it starts get
// the offscreen environment where they need one.
QTEST_GUILESS_MAIN(TestSpecialFiles)
#include "tst_special_files.moc"
