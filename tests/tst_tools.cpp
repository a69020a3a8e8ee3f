// tovaflash and tova-boxsim as programs, against virtual boxes.

#include "childprocess.h"
#include "specialfile.h"
#include "stagelog.h"
#include "testimage.h"
#include "toolrun.h"
#include "version.h"
#include "virtualbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Sixty seconds is the limit for a whole tool run and for the waits that span an upgrade; waits
// for a device line or for an orderly end use 10000 ms instead.
constexpr int kRunMs = 60000;

using Run = ToolRun;

// Blocks until tovaflash has ended, so a test has its box started and its image written before it
// calls this. Where a test must act during the run, it uses a ChildProcess instead.
Run run_tovaflash(const QStringList &arguments)
{
    return run_tool(QStringLiteral(TOVAFLASH_PATH), arguments, kRunMs);
}

// Skipping empty parts drops the piece after the final newline: "found 2\nboot 4\n" gives two
// entries, not three. Blank lines in between are lost as well.
QStringList lines_of(const QByteArray &text)
{
    return QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);
}

// The bad image files, made on demand in dir; empty when the row cannot be
// played here.
QString bad_image(const QTemporaryDir &dir, const QString &kind)
{
    QString path = dir.filePath(kind);
    // The fifo, the directory and the device are no regular files, so they return before the open
    // below, which would only create a plain file named after the kind.
    if (kind == QLatin1String("fifo"))
        return special_file(dir, kind);
    if (kind == QLatin1String("directory"))
        return dir.path();
    // Reads from this device never reach an end, so a program that read until end of file would
    // hang here and run out of memory.
    if (kind == QLatin1String("device"))
        return QStringLiteral("/dev/zero");
    // The kind "empty" matches none of the branches below: opening for writing creates the file
    // and it stays at zero bytes.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // 1024 * 1024 + 1 is 1048577, the number the row expects in the message. The 3 GB case casts
    // to qint64 before shifting, because 3 << 30 is 3221225472 and does not fit an int. Resizing
    // writes no data, so the large file takes next to no disk space where sparse files are
    // supported.
    if (kind == QLatin1String("one byte over"))
        file.resize(1024 * 1024 + 1);
    else if (kind == QLatin1String("3 GB sparse"))
        file.resize(qint64(3) << 30);
    else if (kind == QLatin1String("unreadable")) {
        // One byte of content, so that the file cannot be refused for being empty in place of
        // being unreadable.
        file.write("x");
        file.close();
        if (::geteuid() == 0)
            return QString(); // root reads it all the same
        // An empty set of permissions is mode 000: the owner too gets "Permission denied" on
        // opening the file, while the path can still be looked up.
        file.setPermissions(QFileDevice::Permissions());
    }
    return path;
}
} // namespace

// Runs the built programs as child processes and judges them by exit status, output and what the
// box received. Qt Test calls the slots in the order declared and repeats a test for each row its
// _data function adds. A test starts a box or simulator of its own, so rows share no box state,
// only the image file in small. Statuses follow one pattern: 0 for done, 1 for an upgrade that
// failed, 2 for a request refused beforehand, 130 for a run stopped by signals.
class TestTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tovaflash_against_a_box_data();
    void tovaflash_against_a_box();
    void tovaflash_refuses_before_opening_any_port_data();
    void tovaflash_refuses_before_opening_any_port();
    void boxsim_serves_tovaflash_data();
    void boxsim_serves_tovaflash();
    void broken_output_never_disturbs_the_upgrade_data();
    void broken_output_never_disturbs_the_upgrade();
    void stop_signals_data();
    void stop_signals();
    void bad_image_files_are_refused_data();
    void bad_image_files_are_refused();
    void boxsim_refuses_bad_options_data();
    void boxsim_refuses_bad_options();
    void boxsim_ends_on_a_signal_during_start_up();
    void boxsim_comes_back_after_its_restart();
    void boxsim_takes_its_link_when_it_hangs_up();
    void help_and_version_only_print_data();
    void help_and_version_only_print();

private:
    // One image for the whole class. Tests read its path and bytes, and two of them also write a
    // shortened file into its folder, with the same content on each row.
    SmallImageFile small;
};

// Qt Test runs this once before the other tests and skips them if it fails, so they need not check
// the folder again.
void TestTools::initTestCase()
{
    QVERIFY(small.dir.isValid());
}

void TestTools::tovaflash_against_a_box_data()
{
    // QFETCH finds columns by these names and types, so a column renamed here has to be renamed in
    // the test as well.
    QTest::addColumn<BoxFaults>("faults");
    QTest::addColumn<int>("status");
    // The last stage lines expected on standard output. A row may give just the end of the run,
    // since as many lines are compared as it lists.
    QTest::addColumn<QStringList>("tail");
    QTest::addColumn<QString>("says");

    QTest::newRow("good upgrade") << BoxFaults() << 0 << clean_stages(SmallImageFile::kBlocks)
                                  << QString();
    const BoxFaults other = BoxFaults::wrong_model();
    // The box answers, but not as the expected model: the run gets as far as the info step, ends
    // with "ans 0" and exits with 1.
    QTest::newRow("other identity")
        << other << 1 << QStringList {"info 6", "ans 0"} << "info failed";
    const BoxFaults silent = BoxFaults::silent_box();
    QTest::newRow("no box answers")
        << silent << 1 << QStringList {"found 2", "ans 0"} << "did not answer the probe";
}

// The first port given does not exist, so the rows also need tovaflash to go past it and reach the
// box on the second.
void TestTools::tovaflash_against_a_box()
{
    QFETCH(BoxFaults, faults);
    QFETCH(int, status);
    QFETCH(QStringList, tail);
    QFETCH(QString, says);

    VirtualBox box(small.bytes, faults);
    QVERIFY(box.start());
    const Run run = run_tovaflash(
        {"--port", "/nonexistent/ttyTOVA", "--port", box.device_path(), "--image", small.path});
    QCOMPARE(run.status, status);
    // Takes as many lines from the end as the row lists: of five lines with a tail of two, mid(3)
    // leaves the last two. Output shorter than the tail cannot equal it and fails.
    QCOMPARE(run.out.mid(run.out.size() - tail.size()), tail);
    if (status == 0) {
        // The tail comparison alone would let surplus lines at the start go by, so a good run is
        // compared whole.
        QCOMPARE(run.out, clean_stages(SmallImageFile::kBlocks));
        // The expected bytes come from the test's own preparation of the image, not from
        // tovaflash, so an error in how the tool prepares an image cannot hide on both sides.
        QCOMPARE(box.flash(VirtualBox::kFlashBase, 1024),
            prepared_by_hand(small.bytes, SmallImageFile::kInfo));
        QVERIFY(run.err.isEmpty()); // no bar when standard error is no terminal
    } else {
        const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
        // Two ports were given, but a failure is told in a single line, so the missing first port
        // must not add a line of its own.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(says), qPrintable(run.err));
    }
}

void TestTools::tovaflash_refuses_before_opening_any_port_data()
{
    QTest::addColumn<QStringList>("arguments"); // the box's device is added to them
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");
    QTest::newRow("image too short") << QStringList {"--image", "short.bin"} << 2 << "short.bin";
    // No test creates this file; the loop in the test only turns the name into a path inside the
    // temporary folder.
    QTest::newRow("image missing") << QStringList {"--image", "missing.bin"} << 2 << "cannot read";
    QTest::newRow("unknown option") << QStringList {"--baud", "9600"} << 2 << "baud";
    QTest::newRow("log that cannot be opened")
        << QStringList {"--log", "/nonexistent/upgrades.jsonl"} << 2 << "cannot open the log";
    QTest::newRow("--all with --watch") << QStringList {"--all", "--watch"} << 2 << "exclude";
    QTest::newRow("metrics that cannot be written") << QStringList {
        "--metrics", "/nonexistent/tova.prom"} << 2 << "--metrics /nonexistent/tova.prom";
    QTest::newRow("stray argument") << QStringList {"now"} << 2 << "now";
    // a wildcard before the last part would match nothing and say nothing
    QTest::newRow("wildcard outside the last part") << QStringList {"--all", "--ports-glob",
        "/dev/*/usb-*"} << 2 << "wildcards may stand in the last part of the path only";
    // an unset variable in a script must not widen the search to every port
    QTest::newRow("empty --ports-glob")
        << QStringList {"--all", "--ports-glob", ""} << 2 << "--ports-glob needs a pattern";
    QTest::newRow("empty --port") << QStringList {"--port", ""} << 2 << "--port needs a device";
    // This path can be opened for writing, so the refusal has to come from looking at the kind of
    // file, not from a failed open.
    QTest::newRow("a log that is a device")
        << QStringList {"--log", "/dev/null"} << 2 << "is a device, not a regular file";
    // The values lie around the limits in different ways. nan is neither below 0.1 nor above 600,
    // so two plain comparisons would let it through; 0.0004 s is 0.4 ms, which becomes zero when
    // cut to whole milliseconds; 601 is just over the top.
    for (const char *timeout : {"nan", "inf", "0.0004", "0", "-1", "601"})
        QTest::newRow(qPrintable(QStringLiteral("--check-in-timeout %1").arg(timeout)))
            << QStringList {"--check-in", "true", "--check-in-timeout", timeout} << 2
            << "--check-in-timeout takes 0.1 to 600 seconds";
    // The one row that succeeds: its empty text is not used, because the test checks the help's
    // content in a branch of its own.
    QTest::newRow("help") << QStringList {"--help"} << 0 << QString();
}

// A box that would answer waits on the port, so an empty list of frames shows that the arguments
// were settled before anything was sent.
void TestTools::tovaflash_refuses_before_opening_any_port()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, says);

    // The first 60 bytes of the image make a file that can be read but is too short to be an
    // image.
    write_file(small.dir, QStringLiteral("short.bin"), small.bytes.left(60));
    // Rows name their files bare; whatever ends in .bin becomes a path in the temporary folder.
    // Paths such as /nonexistent/upgrades.jsonl have another ending and stay as they are.
    for (QString &argument : arguments)
        if (argument.endsWith(QLatin1String(".bin")))
            argument = small.dir.filePath(argument);
    VirtualBox box(small.bytes);
    QVERIFY(box.start());
    // The usable port comes first and the row's arguments after it, so in the "empty --port" row
    // the empty value is a second port beside a good one.
    const Run run = run_tovaflash(QStringList {"--port", box.device_path()} + arguments);
    QCOMPARE(run.status, status);
    QVERIFY(box.frames().empty());
    if (status == 0) {
        QVERIFY(run.out.join('\n').contains(QLatin1String("--port <DEVICE>")));
        QVERIFY(run.out.join('\n').contains(QLatin1String("--image <FILE>")));
        for (const char *mode : {"tovaflash --port", "tovaflash --all", "tovaflash --watch"})
            QVERIFY2(run.out.join('\n').contains(QLatin1String(mode)), mode); // an example each
    } else {
        // Standard output carries the stage lines that scripts read, so a refusal leaves it empty
        // and speaks on standard error.
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
    }
}

void TestTools::boxsim_serves_tovaflash_data()
{
    QTest::addColumn<QStringList>("line"); // tova-boxsim's options for the line
    QTest::addColumn<QStringList>("reads"); // tovaflash's for its reads
    QTest::newRow("instant line") << QStringList() << QStringList();
    // A line slowed to a given baud rate, paired with tovaflash's --fast reads; the stage lines
    // expected are the same as on the instant line.
    QTest::newRow("38400 baud, fast reads")
        << QStringList {"--baud", "38400", "--busy-ms", "3"} << QStringList {"--fast"};
}

// Joins the two programs as a user would: the simulator's first output line is the device path,
// which is handed to tovaflash as its port.
void TestTools::boxsim_serves_tovaflash()
{
    QFETCH(QStringList, line);
    QFETCH(QStringList, reads);
    ChildProcess boxsim;
    boxsim.start(QStringLiteral(BOXSIM_PATH), QStringList {"--image", small.path} + line);
    QVERIFY(boxsim.waitForStarted());
    // qWaitFor keeps the event loop running, which QProcess needs to take in output. Waiting for a
    // full line avoids reading half a path.
    QVERIFY(QTest::qWaitFor([&] { return boxsim.canReadLine(); }, 10000));
    const QString device = QString::fromUtf8(boxsim.readLine()).trimmed();
    // Stops here if the line is anything but a device path, rather than letting tovaflash fail on
    // it with a misleading message.
    QVERIFY2(device.startsWith(QLatin1String("/dev/")), qPrintable(device));

    const Run run = run_tovaflash(QStringList {"--port", device, "--image", small.path} + reads);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, clean_stages(SmallImageFile::kBlocks));

    ::kill(pid_t(boxsim.processId()), SIGTERM);
    QVERIFY(boxsim.waitForFinished(10000));
    // QProcess reports a process killed by a signal as CrashExit, so NormalExit shows that the
    // simulator caught SIGTERM and ended by itself.
    QCOMPARE(boxsim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(boxsim.exitCode(), 0);
}

void TestTools::broken_output_never_disturbs_the_upgrade_data()
{
    // Either a word the test turns into a shell construction, "pipe" or "closed", or a path that
    // the shell redirects standard output to.
    QTest::addColumn<QString>("output");
    QTest::newRow("pipe closed after four lines, as by head -4") << "pipe";
    // Opening this device works, but each write to it fails with "no space left on device".
    QTest::newRow("full disk") << "/dev/full";
    QTest::newRow("closed") << "closed";
}

void TestTools::broken_output_never_disturbs_the_upgrade()
{
    QFETCH(QString, output);
    VirtualBox box(small.bytes);
    QVERIFY(box.start());
    const QStringList arguments {"--port", box.device_path(), "--image", small.path};
    // the shell closes standard output, or hands it to head
    const QString command = output == QLatin1String("closed")
        ? QStringLiteral("exec \"$0\" \"$@\" >&-")
        : output == QLatin1String("pipe")
        ? QStringLiteral("\"$0\" \"$@\" | head -4; exit ${PIPESTATUS[0]}")
        : QStringLiteral("exec \"$0\" \"$@\" >%1").arg(output);
    ChildProcess process;
    // With bash -c, the first argument after the command becomes $0, here tovaflash's path, and
    // the rest become "$@", so no path needs quoting into the command. PIPESTATUS is why this is
    // bash and not sh: a pipeline's own status would be that of head, while PIPESTATUS[0] is that
    // of tovaflash.
    process.start(QStringLiteral("/bin/bash"),
        QStringList {"-c", command, QStringLiteral(TOVAFLASH_PATH)} + arguments);
    QVERIFY(process.waitForFinished(kRunMs));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // A process ended by SIGPIPE would show up through the shell as 128 + 13 = 141, so 0 means
    // that the run outlived its reader.
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(box.flash(VirtualBox::kFlashBase, 1024),
        prepared_by_hand(small.bytes, SmallImageFile::kInfo));
    // One restart shows that the upgrade ran to its end and was not started over when the output
    // failed.
    QCOMPARE(box.restarts(), 1);
    if (output == QLatin1String("pipe"))
        QCOMPARE(lines_of(process.readAllStandardOutput()),
            (QStringList {"found 2", "boot 4", "info 6", "erase 8"}));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // Several stage lines are lost in a run, but the complaint about it must come once, not once
    // per line.
    QCOMPARE(err.count(QLatin1String("standard output cannot be written")), 1);
}

void TestTools::stop_signals_data()
{
    QTest::addColumn<int>("signal_number");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("in_write"); // else during the info pause, before the erase
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");
    // The rows fix the rule that a first signal during writing is only noted and a second one
    // abandons the run, while before the erase a single signal is enough. The status is 130
    // whichever signal came, also for SIGHUP and SIGTERM.
    QTest::newRow("one SIGINT while writing: it goes on")
        << int(SIGINT) << 1 << true << 0 << "a second signal abandons it";
    QTest::newRow("two SIGINTs while writing: abandoned")
        << int(SIGINT) << 2 << true << 130 << "abandoned in the write step (block ";
    QTest::newRow("two SIGHUPs while writing: abandoned")
        << int(SIGHUP) << 2 << true << 130 << "left without working firmware";
    QTest::newRow("SIGTERM before the erase: stopped at once")
        << int(SIGTERM) << 1 << false << 130 << "the box is unchanged";
}

void TestTools::stop_signals()
{
    QFETCH(int, signal_number);
    QFETCH(int, count);
    QFETCH(bool, in_write);
    QFETCH(int, status);
    QFETCH(QString, says);

    // Has its own image in place of the shared one, so the comparison at the end must use this
    // image's bytes and its kInfo.
    const WritingImageFile image;
    const QString &path = image.path;
    VirtualBox box(image.bytes);
    QVERIFY(box.start());
    ChildProcess process;
    process.start(QStringLiteral(TOVAFLASH_PATH), {"--port", box.device_path(), "--image", path});
    // processId() is 0 until the process runs, and kill(0, ...) would send the signal to the
    // test's own process group. The wait that follows then picks the moment: the first 0xF2 frame
    // for the writing rows, the second 0x01 frame for the other.
    QVERIFY(process.waitForStarted());
    // the probe and the boot test have come: the info pause runs
    QVERIFY(QTest::qWaitFor(
        [&] { return box.frames_with_command(in_write ? 0xF2 : 0x01) >= (in_write ? 1 : 2); },
        kRunMs));

    // Reading standard error empties QProcess's buffer, so what is read while waiting is collected
    // here and the later checks see the whole text.
    QByteArray err;
    ::kill(pid_t(process.processId()), signal_number);
    if (count == 2) {
        // a second signal sent before the first was taken would merge with it
        QVERIFY(QTest::qWaitFor(
            [&] {
                // qWaitFor calls this repeatedly, and the awaited words may arrive in pieces;
                // searching the collected text finds them all the same.
                err += process.readAllStandardError();
                return err.contains("second signal");
            },
            kRunMs));
        ::kill(pid_t(process.processId()), signal_number);
    }
    QVERIFY(process.waitForFinished(kRunMs));
    err += process.readAllStandardError();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // The exit code is compared only after NormalExit is known, because it has no meaning for a
    // process that a signal killed.
    QCOMPARE(process.exitCode(), status);
    QVERIFY2(err.contains(says.toUtf8()), err.constData());
    if (status == 0) {
        const QByteArray prepared = prepared_by_hand(image.bytes, WritingImageFile::kInfo);
        QCOMPARE(box.flash(VirtualBox::kFlashBase, prepared.size()), prepared);
    } else {
        QCOMPARE(box.frames_with_command(0xF3), 0); // no check, no restart
        QCOMPARE(box.restarts(), 0);
        // Only the row stopped before the erase demands that no 0xF1 frame was sent; in the
        // writing rows the erase has already happened.
        QVERIFY2(in_write || box.frames_with_command(0xF1) == 0, "erased after all");
        // A box left half written has to be named by its port, so that the person knows which one
        // to upgrade again.
        if (in_write)
            QVERIFY2(err.contains(box.device_path().toUtf8()), err.constData());
    }
}

void TestTools::bad_image_files_are_refused_data()
{
    // These words are the ones bad_image() compares with, apart from "empty", which it handles by
    // matching nothing.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says");
    QTest::newRow("FIFO without a writer") << "fifo"
                                           << "FIFO";
    QTest::newRow("directory") << "directory"
                               << "directory";
    QTest::newRow("device") << "device"
                            << "device";
    QTest::newRow("empty file") << "empty"
                                << "empty";
    QTest::newRow("one byte over 1 MiB") << "one byte over"
                                         << "1048577 bytes";
    QTest::newRow("3 GB sparse file") << "3 GB sparse"
                                      << "3221225472 bytes";
    QTest::newRow("unreadable") << "unreadable"
                                << "Permission denied";
}

// Refused by tovaflash and tova-boxsim alike, at once, with a true reason.
void TestTools::bad_image_files_are_refused()
{
    QFETCH(QString, kind);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QString path = bad_image(dir, kind);
    // Skips this row alone, for example "unreadable" when the tests run as root.
    if (path.isEmpty())
        QSKIP("this kind of file cannot be made here");

    VirtualBox box(small.bytes);
    QVERIFY(box.start());
    const Run flash = run_tovaflash({"--port", box.device_path(), "--image", path});
    QCOMPARE(flash.status, 2);
    // The message must give both the reason and the path, so that a person with several images
    // knows which one is meant.
    QVERIFY2(flash.err.contains(says) && flash.err.contains(path), qPrintable(flash.err));
    QVERIFY(box.frames().empty());

    ChildProcess boxsim;
    boxsim.start(QStringLiteral(BOXSIM_PATH), {"--image", path});
    // Opening a FIFO for reading normally blocks until a writer comes, so ending within the limit
    // is itself part of what the fifo row checks.
    QVERIFY(boxsim.waitForFinished(kRunMs));
    QCOMPARE(boxsim.exitCode(), 2);
    QVERIFY(boxsim.readAllStandardOutput().isEmpty());
    QVERIFY(QString::fromUtf8(boxsim.readAllStandardError()).contains(says));
}

void TestTools::boxsim_refuses_bad_options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");
    QTest::newRow("erase delay nan") << QStringList {"--erase-delay", "nan"} << "erase-delay";
    QTest::newRow("erase delay inf") << QStringList {"--erase-delay", "inf"} << "erase-delay";
    QTest::newRow("negative erase delay") << QStringList {"--erase-delay", "-1"} << "erase-delay";
    // 13 bytes need 26 hex digits; 25 make twelve bytes and a half.
    QTest::newRow("identity of 25 digits")
        << QStringList {"--identity", "0102030405060708090a0b0c0"} << "13 bytes";
    // The length is right at 26 characters, but the last two are no hex digits. Qt's fromHex()
    // skips such characters without an error, so the digits have to be checked apart from the
    // length.
    QTest::newRow("identity not hex")
        << QStringList {"--identity", "0102030405060708090a0b0cxx"} << "13 bytes";
    QTest::newRow("unusable image") << QStringList {"--image", "short"} << "cannot be used";
}

void TestTools::boxsim_refuses_bad_options()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    write_file(small.dir, QStringLiteral("short"), small.bytes.left(60));
    // Only an argument that is exactly "short" becomes a path; option names and the other values
    // pass through unchanged.
    for (QString &argument : arguments)
        if (argument == QLatin1String("short"))
            argument = small.dir.filePath(argument);
    ChildProcess boxsim;
    boxsim.start(QStringLiteral(BOXSIM_PATH), arguments);
    QVERIFY(boxsim.waitForFinished(kRunMs));
    QCOMPARE(boxsim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(boxsim.exitCode(), 2);
    QVERIFY(boxsim.readAllStandardOutput().isEmpty()); // no device offered
    const QString err = QString::fromUtf8(boxsim.readAllStandardError());
    QVERIFY2(err.contains(says), qPrintable(err));
}

void TestTools::boxsim_ends_on_a_signal_during_start_up()
{
    // The moment the signal lands is left open on purpose: before the handlers are set it kills
    // the process, afterwards the program ends itself. Exit status and code would differ between
    // the two, so only the end itself is demanded.
    for (int signal_number : {SIGINT, SIGTERM}) {
        ChildProcess boxsim;
        boxsim.start(QStringLiteral(BOXSIM_PATH), QStringList());
        QVERIFY(boxsim.waitForStarted());
        ::kill(pid_t(boxsim.processId()), signal_number); // before or after it offers its device
        QVERIFY(boxsim.waitForFinished(kRunMs));
    }
}

// tova-boxsim --reenumerate: the box leaves at its restart and comes back as a
// new device under its link; a station upgrades it once.
void TestTools::boxsim_comes_back_after_its_restart()
{
    QTemporaryDir hub;
    const QString link = hub.filePath(QStringLiteral("box"));
    ChildProcess boxsim;
    boxsim.start(QStringLiteral(BOXSIM_PATH),
        {"--image", small.path, "--reenumerate", "300", "--link", link});
    QVERIFY(QTest::qWaitFor([&] { return boxsim.canReadLine(); }, 10000));
    const QString first = QString::fromUtf8(boxsim.readLine()).trimmed();
    // By the time the device is printed, the link must already point at it, since whoever reads
    // the line may use the link at once.
    QCOMPARE(QFile::symLinkTarget(link), first);

    const QString log = hub.filePath(QStringLiteral("log.jsonl"));
    ChildProcess station;
    // The pattern b* matches the link "box" but not log.jsonl, which lies in the same folder and
    // would otherwise be taken for a port.
    station.start(QStringLiteral(TOVAFLASH_PATH),
        {"--watch", "--fast", "--ports-glob", hub.filePath(QStringLiteral("b*")), "--image",
            small.path, "--log", log});
    // The simulator prints its second line only after the upgrade has made the box restart, so
    // this wait gets the long limit.
    QVERIFY(QTest::qWaitFor([&] { return boxsim.canReadLine(); }, kRunMs));
    const QString second = QString::fromUtf8(boxsim.readLine()).trimmed();
    QVERIFY(second.startsWith(QLatin1String("/dev/pts/")));
    // The link must have moved to the new device. The two device names are not compared with each
    // other, because the system may hand out a freed pseudo-terminal number again.
    QCOMPARE(QFile::symLinkTarget(link), second);
    QTest::qWait(2000); // the station looks at it again, and leaves it
    ::kill(pid_t(station.processId()), SIGTERM);
    QVERIFY(station.waitForFinished(kRunMs));
    QCOMPARE(station.exitCode(), 0);
    QFile records(log);
    QVERIFY(records.open(QIODevice::ReadOnly));
    // The returned box looks like a new one to a station that goes by device alone; a second
    // upgrade of it would leave a second "ok" record here.
    QCOMPARE(records.readAll().count("\"result\":\"ok\""), 1);

    ::kill(pid_t(boxsim.processId()), SIGTERM);
    QVERIFY(boxsim.waitForFinished(10000));
    QCOMPARE(boxsim.exitCode(), 0);
    // Both questions are needed: exists() follows the link and is false for one whose target is
    // gone, while isSymLink() still sees such a dangling link.
    QVERIFY(!QFileInfo::exists(link) && !QFileInfo(link).isSymLink());
}

// tova-boxsim --hangup-at: the box is gone, and so is its link, before the
// number of its pseudo-terminal can go to another box; the station that
// wrote it names the closed line.
void TestTools::boxsim_takes_its_link_when_it_hangs_up()
{
    QTemporaryDir hub;
    const QString link = hub.filePath(QStringLiteral("box"));
    ChildProcess boxsim;
    boxsim.start(
        QStringLiteral(BOXSIM_PATH), {"--image", small.path, "--hangup-at", "2", "--link", link});
    QVERIFY(QTest::qWaitFor([&] { return boxsim.canReadLine(); }, 10000));
    // Makes sure that the link was there to begin with; without this, its absence after the run
    // would prove nothing.
    QVERIFY(QFileInfo(link).isSymLink());
    const ToolRun run = run_tool(
        QStringLiteral(TOVAFLASH_PATH), {"--port", link, "--image", small.path, "--fast"});
    // Status 1 is a failure during the upgrade; 2 would mean that the run was refused before it
    // began.
    QCOMPARE(run.status, 1);
    QVERIFY(!QFileInfo(link).isSymLink());
    ::kill(pid_t(boxsim.processId()), SIGTERM);
    QVERIFY(boxsim.waitForFinished(10000));
    // The simulator stays alive after the hang-up and still ends in good order when told to.
    QCOMPARE(boxsim.exitCode(), 0);
}

// Every program's --help and --version print and end it: without a display,
// and without writing a file where it runs.
void TestTools::help_and_version_only_print_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("option");
    // Ten programs with two options each make twenty rows, so one program's failure does not hide
    // another's.
    for (const char *program :
        {"tovaflash", "tova-station", "tova-boxsim", "tova-demo", "make_standin_image",
            "imagecheck", "draw_icon", "draw_pictures", "screenshots", "station_screenshots"}) {
        for (const char *option : {"--help", "--version"})
            QTest::addRow("%s %s", program, option) << program << option;
    }
}

void TestTools::help_and_version_only_print()
{
    QFETCH(QString, program);
    QFETCH(QString, option);
    QTemporaryDir here;
    QVERIFY(here.isValid());
    ChildProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these a Qt program that connects to a display aborts at start, so the options have
    // to be answered before that. QT_QPA_PLATFORM goes too, because a value such as "offscreen"
    // would let the program start anyway and hide the difference.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(here.path());
    process.start(QDir(QStringLiteral(PROGRAMS_DIR)).filePath(program), {option});
    QVERIFY(process.waitForFinished(kRunMs));
    const QByteArray out = process.readAllStandardOutput();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    QVERIFY(!out.trimmed().isEmpty());
    if (option == QLatin1String("--version"))
        QVERIFY2(out.contains(TOVA_VERSION), out.constData());
    // Comparing the list of names, not just its size, makes a failure show which file was left
    // behind.
    QCOMPARE(QDir(here.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// Creates a QCoreApplication, which gives QProcess and qWaitFor their event loop and lets the
// tests themselves run without a display.
QTEST_GUILESS_MAIN(TestTools)
#include "tst_tools.moc"
