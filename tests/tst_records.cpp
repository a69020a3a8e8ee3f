// The log of records: every record whole or absent, every loss counted, and
// the log's path taken anew for each record.

#include "boxcount.h"
#include "boxrecord.h"
#include "failurestreaks.h"
#include "faulttext.h"
#include "namemap.h"
#include "pathnames.h"
#include "recordlog.h"
#include "specialfile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
// A result with only device, outcome and start set. Tests copy it and change the fields they need,
// so whatever they leave alone reaches the log at its default.
Result upgraded(const QString &device)
{
    Result result;
    result.device = device;
    result.outcome = Outcome::Upgraded;
    result.start = QDateTime::currentDateTimeUtc();
    return result;
}

// Gives an empty array when the file can't be opened, so a missing log fails the later checks on
// its start and its final newline.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates, so the file afterwards holds exactly these bytes. A failed open is silent
// here and shows up only in the caller's check of the contents.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Lowers this process's limit on file sizes for a while, as a full disk.
class FileSizeLimit
{
public:
    // The limit holds for the whole process, so the guard must live only around the one write that
    // is to fail.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, the write
        // returns an error instead, which the log can then report.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit lower = saved;
        // Only the soft limit goes down. The hard limit stays as saved, so an unprivileged process
        // may raise the soft one again in the destructor.
        lower.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved); }

private:
    rlimit saved {};
};
// "failed", "ok", "none", "stopped"
Outcome outcome_named(const QString &word)
{
    // Any other word, a misspelt one included, becomes Failed, so a typing slip in a data row
    // shows up as a wrong count and not as an error here.
    return word == QLatin1String("ok")     ? Outcome::Upgraded
        : word == QLatin1String("none")    ? Outcome::NoBox
        : word == QLatin1String("stopped") ? Outcome::Stopped
                                           : Outcome::Failed;
}
} // namespace

// Qt Test runs each test once for every row of the slot with the same name plus "_data". The class
// has no fields: each test builds its own log, map or counter, so no row depends on the one before
// it.
class TestRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void records_are_whole_or_absent_data();
    void records_are_whole_or_absent();
    void only_a_regular_file_is_a_log_data();
    void only_a_regular_file_is_a_log();
    void a_record_reads_back_as_written_data();
    void a_record_reads_back_as_written();
    void a_name_made_text_comes_back_data();
    void a_name_made_text_comes_back();
    void a_name_map_keeps_every_name_data();
    void a_name_map_keeps_every_name();
    void boxes_in_one_slot_told_apart_data();
    void boxes_in_one_slot_told_apart();
    void a_slots_failures_in_a_row_data();
    void a_slots_failures_in_a_row();
};

void TestRecords::records_are_whole_or_absent_data()
{
    QTest::addColumn<QByteArray>("before"); // what the file held
    QTest::addColumn<QString>("meanwhile"); // what happens between two records
    QTest::addColumn<QByteArray>("kept"); // the start of the file after both
    // Newlines in the file at the log's own path when the test ends; records that moved away with
    // a renamed file are not among them.
    QTest::addColumn<int>("lines");
    // Zero also means that the second append must succeed.
    QTest::addColumn<int>("lost");

    // One line from before and two records make 3.
    QTest::newRow("appended to what is there")
        << QByteArray("{\"earlier\":1}\n") << "" << QByteArray("{\"earlier\":1}\n") << 3 << 0;
    // The text kept has a newline between the torn piece and the next brace. Without it the first
    // new record would run on from the fragment and both would be unreadable. The ended fragment
    // and two records make 3 lines.
    QTest::newRow("a torn last line is ended first")
        << QByteArray("{\"torn\":") << "" << QByteArray("{\"torn\":\n{") << 3 << 0;
    // The first record leaves with the renamed file, so the new file at the old path holds the
    // second record alone: 1 line.
    QTest::newRow("renamed away: created again")
        << QByteArray() << "rename" << QByteArray("{") << 1 << 0;
    // On Unix a file that is still open takes writes after its name is gone. A log that only held
    // on to its descriptor would report success here while the record vanished.
    QTest::newRow("deleted: created again")
        << QByteArray() << "delete" << QByteArray("{") << 1 << 0;
    QTest::newRow("full: the second record is absent, not torn")
        << QByteArray() << "full" << QByteArray("{") << 1 << 1;
}

// Opens the log, appends one record, disturbs the file as the row says and appends another. The
// file is then read back by its path, since that is where the next reader will look.
void TestRecords::records_are_whole_or_absent()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, meanwhile);
    QFETCH(QByteArray, kept);
    QFETCH(int, lines);
    QFETCH(int, lost);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.jsonl"));
    // With no earlier content no file is made at all, so opening the log also has to work where
    // none exists.
    if (!before.isEmpty())
        write(path, before);
    RecordLog log;
    Phrase problem;
    QVERIFY2(log.open(path, &problem), qPrintable(problem.english()));
    QVERIFY2(log.append(upgraded("/dev/a"), &problem), qPrintable(problem.english()));
    bool second = false;
    if (meanwhile == QLatin1String("rename")) {
        QVERIFY(QFile::rename(path, dir.filePath(QStringLiteral("day-1.jsonl"))));
    } else if (meanwhile == QLatin1String("delete")) {
        QVERIFY(QFile::remove(path));
    } else if (meanwhile == QLatin1String("full")) {
        // Room for 10 more bytes, less than a record needs, so part of a record could still reach
        // the file. The final checks demand a trailing newline and one line, so no such piece may
        // stay. The limit ends with this block.
        const FileSizeLimit limit(rlim_t(QFileInfo(path).size() + 10));
        second = log.append(upgraded("/dev/b"), &problem);
        QVERIFY(!problem.isEmpty());
    }
    // The full row has made its second append already, under the limit; another one here would
    // succeed and hide the loss.
    if (meanwhile != QLatin1String("full"))
        second = log.append(upgraded("/dev/b"), &problem);
    // The return value and the counter must tell the same story: a refused record is counted, an
    // accepted one is not.
    QCOMPARE(second, lost == 0);
    QCOMPARE(log.lost(), lost);

    const QByteArray text = contents(path);
    QVERIFY2(text.startsWith(kept), text.constData());
    QVERIFY2(text.endsWith('\n'), text.constData());
    QCOMPARE(text.count('\n'), lines);
}

void TestRecords::only_a_regular_file_is_a_log_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says");
    QTest::newRow("a new file") << "new" << QString();
    // Opening a FIFO for writing normally waits until somebody reads from it, which would hang a
    // station before its first box.
    QTest::newRow("a FIFO, which could block") << "fifo"
                                               << "is a FIFO, not a regular file";
    QTest::newRow("a device") << "device"
                              << "is a device, not a regular file";
    QTest::newRow("a directory") << "directory"
                                 << "is a directory, not a regular file";
    QTest::newRow("a folder that is not there") << "nowhere"
                                                << "No such file or directory";
}

// Puts something of the row's kind at the path and tries to open it as a log. The refusal has to
// name what was found, not merely fail.
void TestRecords::only_a_regular_file_is_a_log()
{
    QFETCH(QString, kind);
    QFETCH(QString, says);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("log.jsonl"));
    if (kind == QLatin1String("fifo"))
        QVERIFY(!(path = special_file(dir, kind)).isEmpty());
    else if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/full");
    else if (kind == QLatin1String("directory"))
        path = dir.path();
    else if (kind == QLatin1String("nowhere"))
        path = dir.filePath(QStringLiteral("nowhere/log.jsonl"));

    RecordLog log;
    Phrase problem;
    // A row without an expected message is one where opening must succeed.
    QCOMPARE(log.open(path, &problem), says.isEmpty());
    QVERIFY2(problem.english().contains(says), qPrintable(problem.english()));
}

// The report reads what the station writes, from the file and from the
// journal: one schema for both ends, field for field.
void TestRecords::a_record_reads_back_as_written_data()
{
    QTest::addColumn<Result>("result");
    QTest::addColumn<QStringList>("keys"); // of the JSON line
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("usb_serial");
    QTest::addColumn<QString>("result_word");
    QTest::addColumn<QString>("fault");

    // These keys stand in every line, whatever the outcome; a field without a value is written as
    // null and not left out. Rows add only the keys that a failure brings.
    const QStringList always {"time", "device", "slot", "usb_id", "usb_serial", "result", "seconds",
        "image", "image_sha256", "identity", "version", "retries", "box_identity", "host",
        "station", "slot_label", "label", "operator"};
    Result on_hub = upgraded(QStringLiteral("/dev/ttyACM0"));
    on_hub.usb.slot = QStringLiteral("1-1.3");
    on_hub.usb.usb_id = QStringLiteral("0483:5740");
    on_hub.usb.usb_serial = QStringLiteral("TV-0042");
    on_hub.usb.has_serial = true;
    on_hub.slot_label = QStringLiteral("A1");
    // a label and a name beyond ASCII, as a scanner and a badge give them
    on_hub.label = QStringLiteral("SN-2027/0042 \"B\"");
    on_hub.operator_name = QStringLiteral("李娜");
    QTest::newRow("upgraded, on a hub") << on_hub << always << "/dev/ttyACM0"
                                        << "1-1.3"
                                        << "TV-0042"
                                        << "ok"
                                        << "";

    // Copied from the upgraded box, so the USB fields and labels must come through unchanged
    // beside the failure's own keys.
    Result failed = on_hub;
    failed.outcome = Outcome::Failed;
    failed.failure = failure_of(Fault::BlockRefused);
    failed.failure.step = Step::Write;
    failed.failure.without_firmware = true;
    QTest::newRow("failed while writing")
        << failed << always + QStringList {"step", "without_firmware", "fault", "reason"}
        << "/dev/ttyACM0"
        << "1-1.3"
        << "TV-0042"
        << "failed"
        << "block_refused";

    // a name with a byte that is not UTF-8 and a backslash of its own
    Result odd = upgraded(QStringLiteral("/tmp/hub/a\\b") + QChar(0xDCFF));
    odd.operator_name = QStringLiteral("Ana");
    odd.outcome = Outcome::NoBox;
    odd.failure = failure_of(Fault::NoProbeAnswer);
    // The name a\b followed by the byte FF reads back as a\\b\xff: its own backslash is doubled,
    // so it can't be mistaken for the start of an escape. No USB slot was given, so the device
    // name is expected as the slot too.
    QTest::newRow("no box, an odd name, no USB")
        << odd << always + QStringList {"fault", "reason"} << "/tmp/hub/a\\\\b\\xff"
        << "/tmp/hub/a\\\\b\\xff"
        << ""
        << "no box"
        << "no_probe_answer";

    // A step is set here, so the step and without_firmware keys are expected, the second even
    // though this row never sets it. The row for no box sets no step and expects neither.
    Result stopped = upgraded(QStringLiteral("/dev/ttyUSB1"));
    stopped.outcome = Outcome::Stopped;
    stopped.failure = failure_of(Fault::Stopped);
    stopped.failure.step = Step::Info;
    QTest::newRow("stopped") << stopped
                             << always + QStringList {"step", "without_firmware", "fault", "reason"}
                             << "/dev/ttyUSB1"
                             << "/dev/ttyUSB1"
                             << ""
                             << "stopped"
                             << "stopped";
}

// Makes one record, writes it as a JSON line and as a journal entry, checks that the two agree
// field by field, then reads both back and expects the same values from each.
void TestRecords::a_record_reads_back_as_written()
{
    QFETCH(Result, result);
    QFETCH(QStringList, keys);
    QFETCH(QString, device);
    QFETCH(QString, slot);
    QFETCH(QString, usb_serial);
    QFETCH(QString, result_word);
    QFETCH(QString, fault);
    ImageFacts image;
    image.name = QStringLiteral("/srv/TovaApp-1.7.bin");
    image.sha256 = QString(64, QLatin1Char('a'));
    image.identity = QStringLiteral("KalvoTovaV1.7");
    const Record made = record_of(result, image, QStringLiteral("line-a-1"));

    const QByteArray line = schema::json_line(made);
    // A line that is not valid JSON gives an empty object here, and the comparison of keys below
    // then fails.
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    QStringList written = object.keys();
    written.sort();
    // Both lists are sorted, so the test fixes which keys are written but not their order.
    keys.sort();
    QCOMPARE(written, keys);

    // the journal entry carries every field the line has, each with its value
    QHash<QString, QString> sent;
    for (const QByteArray &field : schema::journal_entry(made, QStringLiteral("tovaflash"))) {
        // Splits at the first equals sign only, so a value that contains one itself stays whole.
        const int equals = field.indexOf('=');
        sent.insert(
            QString::fromUtf8(field.left(equals)), QString::fromUtf8(field.mid(equals + 1)));
    }
    for (const schema::FieldName &name : schema::kFields) {
        const QJsonValue value = object.value(QLatin1String(name.key));
        const QString journal = QLatin1String(name.journal);
        // The journal has no null: a field that is null or absent in the line must not be sent at
        // all.
        if (value.isUndefined() || value.isNull()) {
            QVERIFY2(!sent.contains(journal), name.journal);
            continue;
        }
        QVERIFY2(sent.contains(journal), name.journal);
        // Compared as numbers, because the same duration may be written with different digits in
        // the two forms.
        if (name.field == schema::Field::Seconds)
            QCOMPARE(sent.value(journal).toDouble(), value.toDouble());
        else
            QCOMPARE(sent.value(journal), schema::journal_text(value));
    }

    // a journal entry as journalctl -o json shows it, the journal's own fields added
    QJsonObject entry {{"__CURSOR", "s=1"}, {"__REALTIME_TIMESTAMP", "1765872000000000"},
        {"_HOSTNAME", QSysInfo::machineHostName()}};
    // Every value goes in as a string, numbers too, so the reader has to turn text back into
    // numbers for this form.
    for (const QByteArray &field : schema::journal_entry(made, QStringLiteral("tovaflash"))) {
        const int equals = field.indexOf('=');
        entry.insert(
            QString::fromUtf8(field.left(equals)), QString::fromUtf8(field.mid(equals + 1)));
    }
    const QByteArray from_journal = QJsonDocument(entry).toJson(QJsonDocument::Compact);

    // One set of expectations for both forms: a reader that understood only one of them would fail
    // in the second round.
    for (const QByteArray &raw : {line, from_journal}) {
        BoxRecord read;
        QString why;
        QCOMPARE(read_line(raw, &read, &why), LineKind::Record);
        QCOMPARE(read.device, device);
        QCOMPARE(read.slot, slot);
        QCOMPARE(read.slot_label, result.slot_label); // empty: written null
        QCOMPARE(read.label, result.label);
        QCOMPARE(read.operator_name, result.operator_name);
        QCOMPARE(read.usb_serial, usb_serial);
        QCOMPARE(outcome_word(read.result), result_word);
        QCOMPARE(read.fault, fault);
        QCOMPARE(read.image, QStringLiteral("/srv/TovaApp-1.7.bin"));
        QCOMPARE(read.image_sha256, QString(64, QLatin1Char('a')));
        QCOMPARE(read.host, QStringLiteral("line-a-1")); // the station's name, not its host's
        // Equal to the millisecond, so the written time has to keep fractions of a second and its
        // zone.
        QCOMPARE(read.time_ms, result.start.toMSecsSinceEpoch());
    }
}

// Needs only the class declaration above, so test bodies may follow it. The guiless form makes a
// QCoreApplication, and the tests run without a display.
QTEST_GUILESS_MAIN(TestRecords)
// A station reads its shift back from the log's text: each name, however
// odd its bytes, as it was when the record was made.
void TestRecords::a_name_made_text_comes_back_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("plain") << QByteArray("/dev/ttyACM0");
    // The name holds the characters \x41 literally. If its backslashes were not escaped, it would
    // come back with an A in their place; the backslash at the end must not be taken for half an
    // escape either.
    QTest::newRow("a backslash of its own") << QByteArray("BOX\\x41\\");
    QTest::newRow("bytes that are not UTF-8") << QByteArray("SN\xff\x80-1");
    // C3 opens a two-byte UTF-8 sequence. Inside the ä it is followed by its second byte, at the
    // end by nothing, so the same byte must be kept once as part of a letter and once as a raw
    // byte.
    QTest::newRow("UTF-8 and a byte at the end") << QByteArray("Käfer\xc3");
}

void TestRecords::a_name_made_text_comes_back()
{
    QFETCH(QByteArray, name);
    const QString original = pathnames::from_bytes(name);
    // From bytes to a string, to printable text, and back the same way. The comparison is on
    // bytes, where a replacement character put in for a bad byte would show.
    QCOMPARE(pathnames::to_bytes(pathnames::from_text(pathnames::as_text(original))), name);
}

#include "tst_records.moc"

// The flat map a line's million boxes are counted in, against QHash: names
// that share their low bits probe past each other, and every value survives
// the table's growth and a later replacement.
void TestRecords::a_name_map_keeps_every_name_data()
{
    // Name number i is i times this, modulo 2^64.
    QTest::addColumn<quint64>("step"); // between one name and the next
    QTest::addColumn<bool>("reserved");
    QTest::newRow("names spread over the table") << quint64(1) << false;
    // The lowest 24 bits of every name are zero, so a table that chose cells by the low bits alone
    // would put all of them in one place.
    QTest::newRow("names that share their low bits") << (quint64(1) << 24) << false;
    // times 2^64/φ, these make 1, 2, 3…: every name's first cell is the same
    QTest::newRow("names that all start at one cell") << quint64(0xf1de83e19937733dULL) << false;
    // The other rows start without room and make the table grow while it fills; this one asks for
    // all of it beforehand.
    QTest::newRow("room made first") << quint64(1) << true;
}

// Fills the map and a QHash with the same pairs, replaces some values in both, and takes the QHash
// as the truth.
void TestRecords::a_name_map_keeps_every_name()
{
    QFETCH(quint64, step);
    QFETCH(bool, reserved);
    constexpr int kNames = 5000;
    NameMap<int> map;
    if (reserved)
        map.reserve(kNames);
    QHash<quint64, int> expected;
    for (int i = 1; i <= kNames; ++i) {
        // The product may wrap, which is well defined for unsigned numbers. The names stay
        // distinct in every row, and none of them is 0.
        const quint64 name = quint64(i) * step;
        map.insert(name, i);
        expected.insert(name, i);
    }
    // Every third name gets a second value, its number negated: 4 becomes -4, while 5 stays 5. A
    // map that stored the name again in another cell could still find the old value.
    for (int i = 1; i <= kNames; i += 3) {
        const quint64 name = quint64(i) * step;
        map.insert(name, -i);
        expected.insert(name, -i);
    }
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        const int *found = map.find(it.key());
        QVERIFY2(found, qPrintable(QString::number(it.key())));
        QCOMPARE(*found, it.value());
    }
    // A name that was never inserted. In the row where all names start at one cell, the search has
    // to pass the whole run of them and still come to an end.
    QVERIFY(!map.find(quint64(kNames + 1) * step));
    // A map that never held anything must answer too, before it has any cells to search.
    QVERIFY(!NameMap<int>().find(1));
}

// Boxes without a USB serial, one after another in one slot, 20 s apart:
// "RESULT[:FAULT][:MODEL][:same]". A box tried again after a failure is the
// same box; one whose tile said to set it aside is gone, and one that says
// it is another model is another box.
void TestRecords::boxes_in_one_slot_told_apart_data()
{
    // In every row the boxes are the sum of the three figures after them, because each box is
    // counted once, by how it ended.
    QTest::addColumn<QStringList>("attempts");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("first_time");
    QTest::addColumn<int>("after_repair");
    QTest::addColumn<int>("failed");
    QTest::newRow("failed, then upgraded: repaired")
        << QStringList {"failed:no_reply", "ok"} << 1 << 0 << 1 << 0;
    QTest::newRow("a wrong model set aside, then a good box")
        << QStringList {"failed:wrong_identity:OTHER", "ok::MODEL"} << 2 << 1 << 0 << 1;
    // Both attempts name the same model, yet they are two boxes: the fault alone says that the
    // first was taken away.
    QTest::newRow("held by the line, then a good box")
        << QStringList {"failed:check_in_refused:MODEL", "ok::MODEL"} << 2 << 1 << 0 << 1;
    QTest::newRow("another model after a failure")
        << QStringList {"failed:no_reply:OLD", "ok::MODEL"} << 2 << 1 << 0 << 1;
    QTest::newRow("the same model after a failure")
        << QStringList {"failed:block_refused:MODEL", "ok::MODEL"} << 1 << 0 << 1 << 0;
    // The mark "same" outweighs the set-aside fault: one box that failed twice counts as one
    // failed box.
    QTest::newRow("set aside, yet found there at the station's start")
        << QStringList {"failed:wrong_identity:OTHER", "failed:wrong_identity:OTHER:same"} << 1 << 0
        << 0 << 1;
    // The last two attempts are alike, upgraded and of one model, and still count as two: after an
    // upgrade the next attempt is a new box.
    QTest::newRow("the shift's four: two set aside, two good") << QStringList {
        "failed:wrong_identity:OTHER", "failed:check_in_refused:MODEL", "ok::MODEL",
        "ok::MODEL"} << 4 << 2 << 0 << 2;
}

void TestRecords::boxes_in_one_slot_told_apart()
{
    QFETCH(QStringList, attempts);
    QFETCH(int, boxes);
    QFETCH(int, first_time);
    QFETCH(int, after_repair);
    QFETCH(int, failed);
    BoxCount count;
    qint64 time_ms = 1'800'000'000'000;
    for (const QString &attempt : attempts) {
        // "ok::MODEL" gives three parts with the middle one empty. Parts missing at the end read
        // as empty through value(), so short attempts need no padding.
        const QStringList parts = attempt.split(QLatin1Char(':'));
        BoxCount::Attempt made;
        // The same place for every attempt, so only outcome, fault, model and the mark can tell
        // the boxes apart.
        made.place = BoxCount::name_of({u"station-1", u"1-1.4"});
        // The clock moves on before it is used, so the attempts arrive in order of time, the first
        // one 20 s after the base.
        made.time_ms = time_ms += 20'000;
        made.outcome = outcome_named(parts.value(0));
        const std::optional<Fault> fault = fault_text::fault_of_code(parts.value(1));
        made.set_aside = fault && fault_text::set_aside(*fault);
        // 0 means that the box did not say its model, which is different from naming another one.
        made.model = parts.value(2).isEmpty() ? 0 : BoxCount::name_of({parts.value(2)});
        made.same_box = parts.value(3) == QLatin1String("same");
        count.add(made);
    }
    const BoxCount::Figures &figures = count.figures();
    QCOMPARE(figures.boxes, boxes);
    QCOMPARE(figures.upgraded_first_time, first_time);
    QCOMPARE(figures.upgraded_after_repair, after_repair);
    QCOMPARE(figures.failed, failed);
    // Attempts are counted whether or not they belong to a box already seen.
    QCOMPARE(figures.attempts, attempts.size());
}

// A slot's streak: "RESULT[:FAULT]" in turn. Only the box's own failures
// count; a silent port, a box of another model or one the line holds, a
// stop, and an earlier station's box say nothing of the slot.
void TestRecords::a_slots_failures_in_a_row_data()
{
    QTest::addColumn<QStringList>("ends");
    QTest::addColumn<int>("streak");
    QTest::newRow("three failures")
        << QStringList {"failed:no_reply", "failed:block_refused", "failed:line_closed"} << 3;
    // The upgrade sets the streak back to zero and the failure after it starts a new one, so 1 and
    // not 2.
    QTest::newRow("an upgrade ends it")
        << QStringList {"failed:no_reply", "ok", "failed:no_reply"} << 1;
    QTest::newRow("silent ports") << QStringList {"none:no_probe_answer", "none:no_probe_answer",
        "none:no_probe_answer"} << 0;
    QTest::newRow("held by the line") << QStringList {"failed:check_in_refused",
        "failed:check_in_refused", "failed:check_in_refused"}
                                      << 0;
    QTest::newRow("other models") << QStringList {"failed:wrong_identity", "failed:wrong_identity",
        "failed:wrong_identity"} << 0;
    // The silent port and the stop add nothing, but they don't end the streak either: the failures
    // on both sides of them still make 3.
    QTest::newRow("a silent port and a stop between failures") << QStringList {"failed:no_reply",
        "none:no_probe_answer", "failed:no_reply", "stopped:stopped", "failed:no_reply"}
                                                               << 3;
}

void TestRecords::a_slots_failures_in_a_row()
{
    QFETCH(QStringList, ends);
    QFETCH(int, streak);
    FailureStreaks streaks;
    for (const QString &end : ends) {
        const QStringList parts = end.split(QLatin1Char(':'));
        // An end without a known fault code, such as a plain "ok", is passed on as Fault::None.
        streaks.add(QStringLiteral("1-1.4"), outcome_named(parts.value(0)),
            fault_text::fault_of_code(parts.value(1)).value_or(Fault::None));
    }
    QCOMPARE(streaks.of(QStringLiteral("1-1.4")), streak);
}
