// A station killed while it writes boxes forgets none of them: each box
// whose erase had begun is recorded at the next start, once, as left
// without working firmware, whether it is still plugged in or not.

#include "erasenotes.h"
#include "faulttext.h"
#include "hub.h"
#include "recordlog.h"
#include "testimage.h"
#include "toolrun.h"
#include "virtualbox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
// what a person is told, in English
QStringList english(const QList<Phrase> &lines)
{
    QStringList words;
    for (const Phrase &line : lines)
        words << line.english();
    return words;
}

constexpr quint8 kErase = 0xF1;
constexpr quint8 kWrite = 0xF2;

QStringList files_in(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// Each record of the log by result and fault, "device result fault", sorted.
QStringList records_of(const QString &log, int *not_json)
{
    QStringList all;
    for (const QJsonObject &record : records_in(log, not_json))
        all << QStringLiteral("%1 %2 %3 %4")
                   .arg(record.value("device").toString(), record.value("result").toString(),
                       record.value("fault").toString(),
                       record.value("without_firmware").toBool() ? "without" : "-");
    all.sort();
    return all;
}

// A box whose erase began, noted by a station that then ended with its
// record unwritten: its note is left, its lock gone. Returns the note's name.
QString note_left_by_a_station(const QString &folder, const QString &device)
{
    Phrase problem;
    const auto station = EraseNotes::open(folder, &problem);
    if (!station)
        return QString();
    Result box;
    box.device = device;
    box.start = QDateTime::currentDateTimeUtc();
    return QFileInfo(station->note(box, ImageFacts(), &problem)).fileName();
}

bool copy_folder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QString &name : files_in(from)) {
        if (!QFile::copy(from + '/' + name, to + '/' + name))
            return false;
    }
    return true;
}
} // namespace

class TestKilled : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killed_while_writing_data();
    void killed_while_writing();
    void a_running_station_s_notes_are_left_alone();
    void no_erase_without_its_note();
    void a_note_is_written_only_when_it_can_be_read_data();
    void a_note_is_written_only_when_it_can_be_read();
    void only_a_stations_own_files_are_touched();
    void a_dead_stations_notes_are_taken_once_data();
    void a_dead_stations_notes_are_taken_once();
    void what_is_no_note_is_set_aside_once_data();
    void what_is_no_note_is_set_aside_once();
    void a_known_result_left_unwritten_is_written_as_it_was();
    void what_a_note_knows_of_the_erase_data();
    void what_a_note_knows_of_the_erase();

private:
    WritingImageFile image;
};

void TestKilled::killed_while_writing_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("signal_number");
    QTest::addColumn<bool>("torn");
    QTest::newRow("station, SIGKILL") << "--watch" << SIGKILL << false;
    QTest::newRow("station, SIGUSR1, the log's last line torn") << "--watch" << SIGUSR1 << true;
    QTest::newRow("every port at once, SIGALRM") << "--all" << SIGALRM << false;
}

// Four boxes are written; the station dies; two boxes are pulled. The next
// start names all four once, in the log, the metrics and on standard error,
// and upgrades the two still there.
void TestKilled::killed_while_writing()
{
    QFETCH(QString, mode);
    QFETCH(int, signal_number);
    QFETCH(bool, torn);
    Hub hub(image.bytes);
    const QStringList names {"a", "b", "c", "d"};
    std::vector<VirtualBox *> boxes;
    for (const QString &name : names) {
        boxes.push_back(hub.plug(name));
        QVERIFY(boxes.back());
    }
    const QString log = hub.dir.filePath("day.jsonl");
    const QString notes = log + ".notes";
    Watched first;
    first.process.start(TOVAFLASH_PATH,
        {mode, "--ports-glob", hub.glob(), "--image", image.path, "--log", log, "--operator",
            "Ana"});
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (VirtualBox *box : boxes) {
                if (box->frames_with_command(kWrite) < 2)
                    return false;
            }
            return true;
        },
        Watched::kRunMs));
    first.signal(signal_number);
    QVERIFY(first.process.waitForFinished(Watched::kRunMs));
    QCOMPARE(first.process.exitStatus(), QProcess::CrashExit);
    QVERIFY(!QFile::exists(log) || QFile(log).size() == 0);
    const QStringList left = files_in(notes).filter(".note");
    QCOMPARE(left.size(), 4);
    // and a note it had begun, never renamed into place
    QFile half(QDir(notes).filePath(left.first().section('.', 0, 0) + ".9.tmp"));
    QVERIFY(half.open(QIODevice::WriteOnly));
    half.write(R"({"time":)");
    half.close();
    if (torn) {
        QFile file(log);
        QVERIFY(file.open(QIODevice::Append));
        file.write(R"({"time":"2026-12-16T08:00:00.000Z","device":)");
    }
    hub.unplug("a");
    hub.unplug("b");

    // a station again, whose counts hold the boxes the first one left
    const QString metrics = hub.dir.filePath("station.prom");
    Watched second;
    second.process.start(TOVAFLASH_PATH,
        {"--watch", "--ports-glob", hub.glob(), "--image", image.path, "--log", log, "--metrics",
            metrics, "--operator", "Ben"});
    QVERIFY(second.wait_for(" ok ", false, 2)); // the boxes of this run were upgraded
    const QByteArray died_counted = "tova_faults_total{fault=\"station_died\"} 4";
    const auto died_count = [&] {
        QFile file(metrics);
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : file.readAll().split('\n')) {
                if (line.startsWith("tova_faults_total{fault=\"station_died\"}"))
                    return line;
            }
        }
        return QByteArray("none");
    };
    const bool counted
        = QTest::qWaitFor([&] { return died_count() == died_counted; }, Watched::kRunMs);
    const QByteArray died_line = died_count(); // the stopped station's file counts nothing
    second.signal(SIGTERM);
    QCOMPARE(second.finish(), 0);
    if (!counted)
        second.show_output("second station");
    const QStringList out = QString::fromUtf8(second.out).split('\n');
    const QString err = QString::fromUtf8(second.err);
    for (const QString &name : names) {
        const QString died = hub.link(name) + " failed erase: the station ended before it recorded";
        QCOMPARE(out.filter(died).size(), 1);
        QCOMPARE(err.count(hub.link(name) + ": erase failed: the station ended"), 1);
    }
    QCOMPARE(out.filter(hub.link("c") + " ok ").size(), 1);
    QCOMPARE(out.filter(hub.link("d") + " ok ").size(), 1);
    int not_json = 0;
    const QStringList expected {
        hub.link("a") + " failed station_died without",
        hub.link("b") + " failed station_died without",
        hub.link("c") + " failed station_died without",
        hub.link("c") + " ok  -",
        hub.link("d") + " failed station_died without",
        hub.link("d") + " ok  -",
    };
    QCOMPARE(records_of(log, &not_json), expected);
    QCOMPARE(not_json, torn ? 1 : 0);
    // each box by who was at the station as it began: a box left, by the first station's
    for (const QJsonObject &record : records_in(log, &not_json))
        QCOMPARE(record.value("operator").toString(),
            QLatin1String(record.value("fault").toString() == "station_died" ? "Ana" : "Ben"));
    QCOMPARE(files_in(notes), QStringList());
    QCOMPARE(died_line, died_counted);

    // a third start has nothing more to say of them
    const ToolRun third = run_tool(
        TOVAFLASH_PATH, {"--all", "--ports-glob", hub.glob(), "--image", image.path, "--log", log});
    QCOMPARE(third.status, 0);
    QCOMPARE(third.out.filter("station ended").size(), 0);
    QCOMPARE(records_of(log, &not_json).filter("station_died").size(), 4);
}

// Two stations share a folder of notes: the one that starts later takes up
// none of the boxes the other is writing, and the other records its own.
void TestKilled::a_running_station_s_notes_are_left_alone()
{
    Hub writing(image.bytes);
    VirtualBox *box = writing.plug("w");
    QVERIFY(box);
    Hub idle(image.bytes);
    const QString notes = writing.dir.filePath("notes");
    const QString log = writing.dir.filePath("one.jsonl");
    Watched first;
    first.process.start(TOVAFLASH_PATH,
        {"--all", "--ports-glob", writing.glob(), "--image", image.path, "--log", log, "--notes",
            notes});
    QVERIFY(
        QTest::qWaitFor([&] { return box->frames_with_command(kWrite) >= 2; }, Watched::kRunMs));
    const QString other_log = idle.dir.filePath("two.jsonl");
    idle.plug("i");
    const ToolRun second = run_tool(TOVAFLASH_PATH,
        {"--all", "--ports-glob", idle.glob(), "--image", image.path, "--log", other_log, "--notes",
            notes});
    QCOMPARE(second.status, 0);
    QCOMPARE(second.out.filter("station ended").size(), 0);
    QCOMPARE(first.finish(), 0);
    int not_json = 0;
    QCOMPARE(records_of(log, &not_json), QStringList {writing.link("w") + " ok  -"});
    QCOMPARE(records_of(other_log, &not_json), QStringList {idle.link("i") + " ok  -"});
    QCOMPARE(files_in(notes), QStringList());
}

// A station that cannot note an erase does not begin it; and a note whose
// box the log already holds (the station died between the record and the
// note's removal) is closed without a second record.
void TestKilled::no_erase_without_its_note()
{
    Hub hub(image.bytes);
    const QString notes = hub.dir.filePath("notes");
    const QString log = hub.dir.filePath("day.jsonl");
    Watched station;
    station.process.start(TOVAFLASH_PATH,
        {"--watch", "--ports-glob", hub.glob(), "--image", image.path, "--log", log, "--notes",
            notes});
    QVERIFY(QTest::qWaitFor([&] { return files_in(notes).size() == 1; }, Watched::kRunMs));
    // a folder gone from under the station takes no note
    QVERIFY(QDir(notes).removeRecursively());
    VirtualBox *box = hub.plug("x");
    QVERIFY(box);
    QVERIFY(station.wait_for(" failed "));
    station.signal(SIGTERM);
    QCOMPARE(station.finish(), 0);
    QVERIFY2(station.out.startsWith(hub.link("x").toUtf8()
                 + " failed erase: the erase could not be noted before it began"),
        station.out.constData());
    QCOMPARE(box->frames_with_command(kErase), 0);
    const VirtualBox untouched(image.bytes);
    QCOMPARE(box->flash(VirtualBox::kFlashBase, VirtualBox::kFlashSize),
        untouched.flash(VirtualBox::kFlashBase, VirtualBox::kFlashSize));

    // killed while writing; the notes kept aside, recorded, and put back as
    // if the station had died before it removed them
    Watched killed;
    killed.process.start(TOVAFLASH_PATH,
        {"--all", "--ports-glob", hub.glob(), "--image", image.path, "--log", log, "--notes",
            notes});
    QVERIFY(
        QTest::qWaitFor([&] { return box->frames_with_command(kWrite) >= 2; }, Watched::kRunMs));
    killed.signal(SIGKILL);
    QVERIFY(killed.process.waitForFinished(Watched::kRunMs));
    const QString kept = hub.dir.filePath("kept");
    QVERIFY(copy_folder(notes, kept));
    hub.unplug("x");
    QCOMPARE(run_tool(TOVAFLASH_PATH,
                 {"--all", "--ports-glob", hub.glob(), "--image", image.path, "--log", log,
                     "--notes", notes})
                 .status,
        1); // no port to upgrade
    QVERIFY(copy_folder(kept, notes));
    const ToolRun again = run_tool(TOVAFLASH_PATH,
        {"--all", "--ports-glob", hub.glob(), "--image", image.path, "--log", log, "--notes",
            notes});
    QCOMPARE(again.out.filter("station ended").size(), 0);
    int not_json = 0;
    QCOMPARE(records_of(log, &not_json).filter("station_died").size(), 1);
    QCOMPARE(files_in(notes), QStringList());
}

// A note the next start could not read would forget its box: such a note
// is refused, and the box's erase with it.
void TestKilled::a_note_is_written_only_when_it_can_be_read_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<bool>("written");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QTest::newRow("a port and its start") << "/dev/ttyUSB7" << now << true;
    QTest::newRow("no start") << "/dev/ttyUSB7" << QDateTime() << false;
    QTest::newRow("no port") << QString() << now << false;
}

void TestKilled::a_note_is_written_only_when_it_can_be_read()
{
    QFETCH(QString, device);
    QFETCH(QDateTime, start);
    QFETCH(bool, written);
    QTemporaryDir dir;
    Phrase problem;
    const auto notes = EraseNotes::open(dir.path(), &problem);
    QVERIFY2(notes, qPrintable(problem.english()));
    Result box;
    box.device = device;
    box.start = start;
    const QString note = notes->note(box, ImageFacts(), &problem);
    QCOMPARE(!note.isEmpty(), written);
    QCOMPARE(files_in(dir.path()).filter(".note").size(), written ? 1 : 0);
    QCOMPARE(files_in(dir.path()).filter(".tmp").size(), 0);
    QCOMPARE(problem.isEmpty(), written);
}

// A notes folder shared with other programs' files: a start over it, its
// takeover of a dead station and its end leave every file that is not a
// station's as it was, whatever its name ends with.
void TestKilled::only_a_stations_own_files_are_touched()
{
    QTemporaryDir dir;
    const QStringList theirs {"thesis.tmp", "build.2026-12-18.tmp", "daemon.lock", "7.note",
        "12-34.tmp.bak", "tova-1-2.lock~"};
    for (const QString &name : theirs) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a station's\n") > 0);
    }
    // a dead station's own half-written note: never whole, so it goes
    QFile half(dir.filePath("tova-99-1000.0.tmp"));
    QVERIFY(half.open(QIODevice::WriteOnly) && half.write("{\"time\":") > 0);
    half.close();
    {
        Phrase problem;
        const auto station = EraseNotes::open(dir.path(), &problem);
        QVERIFY2(station, qPrintable(problem.english()));
        QVERIFY(station->left_open().empty());
        QVERIFY(station->take_unreadable().isEmpty());
        station->forget_dead_stations();
    }
    QStringList expected = theirs;
    expected.sort();
    QCOMPARE(files_in(dir.path()), expected);
    for (const QString &name : theirs) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("not a station's\n"));
    }
}

// Two stations start over a dead station's notes: one records each box,
// the other finds it taken, however their looks interleave; the lock of
// the dead station is gone (it ended normally, its records unwritten) or
// kept, and its notes named as 1.8 names them or as stations before it did.
void TestKilled::a_dead_stations_notes_are_taken_once_data()
{
    QTest::addColumn<bool>("lock_kept");
    QTest::addColumn<bool>("old_names");
    QTest::newRow("its lock gone") << false << false;
    QTest::newRow("its lock kept") << true << false;
    QTest::newRow("its lock gone, named before 1.8") << false << true;
}

void TestKilled::a_dead_stations_notes_are_taken_once()
{
    QFETCH(bool, lock_kept);
    QFETCH(bool, old_names);
    QTemporaryDir dir;
    QString note = note_left_by_a_station(dir.path(), QStringLiteral("/dev/ttyACM4"));
    QVERIFY(note.startsWith("tova-"));
    if (old_names) {
        const QString old = note.mid(int(qstrlen("tova-")));
        QVERIFY(QDir(dir.path()).rename(note, old));
        note = old;
    }
    if (lock_kept) {
        QFile lock(dir.filePath(note.left(note.indexOf('.')) + EraseNotes::kLockSuffix));
        QVERIFY(lock.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::exists(dir.filePath(note)));
    Phrase problem;
    const auto first = EraseNotes::open(dir.path(), &problem);
    const auto second = EraseNotes::open(dir.path(), &problem);
    QVERIFY2(first && second, qPrintable(problem.english()));
    const std::vector<Result> taken = first->left_open();
    QCOMPARE(int(taken.size()), 1);
    QCOMPARE(taken.front().device, QStringLiteral("/dev/ttyACM4"));
    QVERIFY(second->left_open().empty()); // taken by the first, not recorded again
    first->close(taken.front().erase_note);
    first->forget_dead_stations();
    second->forget_dead_stations();
    const auto third = EraseNotes::open(dir.path(), &problem);
    QVERIFY(third && third->left_open().empty());
    third->forget_dead_stations();
    // nothing of the dead station is left: its notes recorded, its lock gone
    const QString dead = note.left(note.indexOf('.') + 1);
    for (const QString &file : files_in(dir.path()))
        QVERIFY2(!file.startsWith(dead), qPrintable(file));
}

// What is in a note's place but is no note a station wrote: said once, set
// aside under another name, never followed through a link, never recorded.
void TestKilled::what_is_no_note_is_set_aside_once_data()
{
    QTest::addColumn<QByteArray>("kind");
    for (const char *kind : {"garbage", "empty", "an array", "no time", "too large", "a FIFO",
             "a folder", "a link to a note elsewhere", "a link to a secret"})
        QTest::newRow(kind) << QByteArray(kind);
}

void TestKilled::what_is_no_note_is_set_aside_once()
{
    QFETCH(QByteArray, kind);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString notes = dir.filePath("notes");
    QVERIFY(QDir().mkpath(notes));
    const QString name = QStringLiteral("tova-77-1000.0.note");
    const QString path = notes + '/' + name;
    const auto write = [](const QString &file, const QByteArray &bytes) {
        QFile out(file);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    };
    const QString secret = elsewhere.filePath("shadow");
    QVERIFY(write(secret, "root:$6$secret:19000:0:99999:7:::\n"));
    if (kind == "garbage")
        QVERIFY(write(path, "\x01\x02 not json"));
    else if (kind == "empty")
        QVERIFY(write(path, ""));
    else if (kind == "an array")
        QVERIFY(write(path, "[1,2,3]\n"));
    else if (kind == "no time")
        QVERIFY(write(path, "{\"device\":\"2f6465762f747479\"}\n"));
    else if (kind == "too large")
        QVERIFY(write(path, "{\"time\":\"" + QByteArray(100000, '1') + "\"}\n"));
    else if (kind == "a FIFO")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "a folder")
        QVERIFY(QDir().mkpath(path));
    else if (kind == "a link to a note elsewhere") {
        const QString real = note_left_by_a_station(elsewhere.path(), "/dev/ttyACM9");
        QVERIFY(QFile::link(elsewhere.filePath(real), path));
    } else if (kind == "a link to a secret") {
        QVERIFY(QFile::link(secret, path));
    }
    Phrase problem;
    for (int start = 1; start <= 2; ++start) {
        const auto station = EraseNotes::open(notes, &problem);
        QVERIFY2(station, qPrintable(problem.english()));
        QVERIFY(station->left_open().empty());
        const QStringList said = english(station->take_unreadable());
        station->forget_dead_stations();
        if (start == 2) {
            QCOMPARE(said, QStringList()); // said once
            break;
        }
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().startsWith(path + ": no erase note a station can read: "),
            qPrintable(said.first()));
        QVERIFY2(!said.first().contains("secret"), qPrintable(said.first()));
        QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
        QVERIFY(QFileInfo(path + EraseNotes::kUnreadableSuffix).exists()
            || QFileInfo(path + EraseNotes::kUnreadableSuffix).isSymLink());
    }
    QFile kept(secret);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("root:$6$secret:19000:0:99999:7:::\n"));
}

// The log's disk is full as a box ends upgraded: its station says so and
// ends, and its note keeps the record. The next start writes that record
// as it was, not a box without firmware its station left.
void TestKilled::a_known_result_left_unwritten_is_written_as_it_was()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("log.jsonl");
    const QByteArray earlier = "{\"earlier\":\"" + QByteArray(100000, 'x') + "\"}\n";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    file.close();
    Result box;
    box.device = QStringLiteral("/dev/ttyACM3");
    box.start = QDateTime::currentDateTimeUtc();
    box.outcome = Outcome::Upgraded;
    box.seconds = 27.5;
    Phrase problem;
    {
        RecordLog log;
        QVERIFY2(log.open(path, &problem) && log.keep_notes(dir.filePath("notes"), &problem),
            qPrintable(problem.english()));
        box.erase_note = log.notes()->note(box, ImageFacts(), &problem);
        QVERIFY2(!box.erase_note.isEmpty(), qPrintable(problem.english()));
        // a log larger than a file may grow: its record is refused, the note is not
        rlimit was {};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &was) == 0);
        rlimit full = was;
        full.rlim_cur = 50000;
        const auto was_signal = std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &full) == 0);
        const QList<Phrase> said = log.record(box);
        ::setrlimit(RLIMIT_FSIZE, &was);
        std::signal(SIGXFSZ, was_signal);
        QCOMPARE(said.size(), 1);
        QCOMPARE(log.lost(), 1);
    }
    RecordLog next;
    QVERIFY2(next.open(path, &problem) && next.keep_notes(dir.filePath("notes"), &problem),
        qPrintable(problem.english()));
    QList<Phrase> said;
    QVERIFY(next.left_open(&said).empty()); // no box without firmware
    QVERIFY(said.isEmpty());
    next.forget_dead_stations();
    int not_json = 0;
    const QList<QJsonObject> records = records_in(path, &not_json);
    QCOMPARE(records.size(), 2); // the earlier line, and the box's record
    QCOMPARE(records.last().value("device").toString(), box.device);
    QCOMPARE(records.last().value("result").toString(), QStringLiteral("ok"));
    QCOMPARE(records.last().value("seconds").toDouble(), 27.5);
    QCOMPARE(files_in(dir.filePath("notes")).filter(".note"), QStringList());
}

void TestKilled::what_a_note_knows_of_the_erase_data()
{
    QTest::addColumn<QString>("note"); // marked: its erase went out; unmarked; before 1.8
    QTest::addColumn<bool>("without_firmware");
    QTest::addColumn<QString>("said");
    QTest::newRow("its erase sent")
        << "marked" << true
        << "the station ended before it recorded how this box's upgrade ended; its erase had "
           "begun";
    QTest::newRow("killed between its note and its erase")
        << "unmarked" << false
        << "the station ended before it recorded how this box's upgrade ended, as it was about "
           "to erase it; whether the erase began is not known";
    QTest::newRow("a note of before 1.8, never marked")
        << "before 1.8" << true
        << "the station ended before it recorded how this box's upgrade ended; its erase had "
           "begun";
}

// A station dies with a box's note open: the next start records the box as
// its note knows it. The mark after the note says the erase went out; a note
// without it says no more than that the erase was about to begin.
void TestKilled::what_a_note_knows_of_the_erase()
{
    QFETCH(QString, note);
    QFETCH(bool, without_firmware);
    QFETCH(QString, said);
    QTemporaryDir folder;
    Phrase problem;
    {
        const std::shared_ptr<EraseNotes> dying = EraseNotes::open(folder.path(), &problem);
        QVERIFY2(dying, qPrintable(problem.english()));
        Result box;
        box.device = QStringLiteral("/dev/ttyACM7");
        box.start = QDateTime::currentDateTimeUtc();
        ImageFacts image;
        image.name = QStringLiteral("tova.bin");
        const QString path = dying->note(box, image, &problem);
        QVERIFY2(!path.isEmpty(), qPrintable(problem.english()));
        if (note == "marked")
            dying->mark_erase_sent(path);
        if (note == "before 1.8") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QByteArray text = file.readAll();
            file.close();
            QVERIFY(text.contains(",\"marks_erase\":true"));
            text.replace(",\"marks_erase\":true", "");
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text);
        }
    } // the station is gone, its note left
    const std::shared_ptr<EraseNotes> next = EraseNotes::open(folder.path(), &problem);
    QVERIFY2(next, qPrintable(problem.english()));
    const std::vector<Result> left = next->left_open();
    QCOMPARE(left.size(), size_t(1));
    QCOMPARE(left.front().failure.fault, Fault::StationDied);
    QCOMPARE(left.front().failure.without_firmware, without_firmware);
    QCOMPARE(fault_text::reason(left.front().failure, Language::english()), said);
    QVERIFY(!fault_text::reason(left.front().failure, *Language::of_code(QStringLiteral("zh")))
                 .isEmpty());
    next->forget_dead_stations();
}

QTEST_GUILESS_MAIN(TestKilled)
#include "tst_killed.moc"
