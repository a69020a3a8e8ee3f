// tova-report: records read from station logs and the journal, counted
// once each, and printed as text, CSV and a chart.

#include "boxrecord.h"
#include "childprocess.h"
#include "linereport.h"
#include "recordreader.h"
#include "reporttables.h"
#include "toolrun.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {
// Bounds each wait on the child process that journal_on_standard_input starts, in milliseconds, so
// a report that hangs fails the test after a minute instead of stalling the run.
constexpr int kRunMs = 60000;
// A fixed moment in UTC that falls on a whole hour. Records are placed by minutes after it, so
// minutes 0 to 59 share one hour of the report and minute 70 is in the next, whatever the
// machine's time zone.
const qint64 kNoon = QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();

// Gives UTC text with milliseconds and a closing Z. It writes the records' times and also the
// expected times in the record and unit tables, so both sides are compared in the same form.
QString iso(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
}

// A station's log line: minutes after noon, at a host and slot.
QByteArray record(const QString &host, const QString &slot, double minutes, const QString &result,
    const QJsonObject &more = QJsonObject())
{
    // Fractions of a minute are kept down to the millisecond: 1.5 becomes 90000 ms. The USB serial
    // is null unless a test gives one, so by default a box can be known again only by its slot.
    QJsonObject object {{"time", iso(kNoon + qint64(minutes * 60000))},
        {"device", "/dev/tovabox/" + slot}, {"result", result}, {"seconds", 3.2}, {"retries", 0},
        {"image", "/srv/TovaApp-1.7.bin"}, {"image_sha256", QString(64, 'a')},
        {"identity", "KalvoTovaV1.0"}, {"slot", slot}, {"usb_id", "0403:6001"},
        {"usb_serial", QJsonValue::Null}, {"host", host}, {"version", "1.7"}};
    // Only the result "failed" gets a fault by itself; "no box" and "stopped" have none unless the
    // test adds it. This comes before the extra fields so that a test can still replace the fault
    // or set it to null.
    if (result == "failed")
        object.insert("fault", "no_reply");
    // Inserting a key that is already there replaces its value. That is how a test changes a
    // default, such as a null slot or another version, as well as how it adds a field.
    for (auto it = more.begin(); it != more.end(); ++it)
        object.insert(it.key(), it.value());
    // The compact form has no line breaks and no space after a colon. Tests rely on both: a record
    // is one line of a log, and they edit it by replacing exact bytes such as "retries":0.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The same record as `journalctl -o json` gives it.
QByteArray journal_entry(const QByteArray &line)
{
    // The entry is built from the finished line, so a record and its journal copy agree in time,
    // host, slot and result. The tests that expect such a pair to count once depend on it.
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    // The cursor, the journal's own timestamp, the version and the seconds are the same in each
    // entry; the record's time travels in TOVA_TIME. A version given to record() is therefore lost
    // here, and a test that needs another one must edit the entry's bytes. Fields like step,
    // box_identity and slot_label are not carried over.
    QJsonObject entry {{"__CURSOR", "s=1;i=2"}, {"__REALTIME_TIMESTAMP", "1797422400000000"},
        {"_HOSTNAME", object.value("host")}, {"SYSLOG_IDENTIFIER", "tovaflash"},
        {"TOVA_TIME", object.value("time")}, {"TOVA_DEVICE", object.value("device")},
        {"TOVA_RESULT", object.value("result")}, {"TOVA_IMAGE", object.value("image")},
        {"TOVA_IMAGE_SHA256", object.value("image_sha256")}, {"TOVA_VERSION", "1.7"},
        {"TOVA_SECONDS", "3.200"}};
    // A null slot or serial leaves the field out of the entry altogether, where the station's own
    // line holds a null.
    if (object.value("slot").isString())
        entry.insert("TOVA_SLOT", object.value("slot"));
    if (object.value("usb_serial").isString())
        entry.insert("TOVA_USB_SERIAL", object.value("usb_serial"));
    if (object.contains("fault"))
        entry.insert("TOVA_FAULT", object.value("fault"));
    // The flag is a JSON boolean in a station's line but the text "true" in the journal; when it
    // is false or absent no field is written.
    if (object.value("same_box").toBool())
        entry.insert("TOVA_SAME_BOX", "true");
    for (const auto &[key, field] :
        {std::pair {"station", "TOVA_STATION"}, std::pair {"label", "TOVA_LABEL"},
            std::pair {"operator", "TOVA_OPERATOR"}, std::pair {"reason", "TOVA_REASON"}}) {
        if (object.value(QLatin1String(key)).isString())
            entry.insert(QLatin1String(field), object.value(QLatin1String(key)));
    }
    return QJsonDocument(entry).toJson(QJsonDocument::Compact);
}

// The text an SVG file shows, a piece an element; why it could not be read.
QStringList svg_words(const QString &path, QString *error)
{
    // The error text is written only on failure, so the caller passes an empty string and takes it
    // for success if it is still empty afterwards.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QXmlStreamReader svg(&file);
    QStringList words;
    // atEnd() also turns true after a parse error, so malformed XML ends this loop and has to be
    // told from a proper end by hasError() below. White space between elements adds empty strings
    // to the list, which does not disturb callers that look for whole words.
    while (!svg.atEnd())
        if (svg.readNext() == QXmlStreamReader::Characters)
            words << svg.text().toString().trimmed();
    if (svg.hasError())
        *error = svg.errorString();
    return words;
}

// Runs lines through the real reader into a report, without a file or a process. The default
// bounds are the extremes of the type, so they shut out no record. The report is returned by value
// and outlives the reader and buffer used to fill it.
LineReport report_of(
    const QList<QByteArray> &lines, qint64 since = LLONG_MIN, qint64 until = LLONG_MAX)
{
    LineReport report(since, until);
    RecordReader reader(report);
    QByteArray all;
    for (const QByteArray &line : lines)
        all += line + '\n';
    QBuffer buffer(&all);
    buffer.open(QIODevice::ReadOnly);
    reader.read(buffer, QStringLiteral("test"));
    // Called once, after the last line was read and before a caller asks for tallies, boxes or
    // faults.
    report.finish();
    return report;
}

// A host that is not in the list gives a default-built Tally, so a missing station shows up as a
// failed comparison in the calling test.
Tally tally_of(const QList<QPair<QString, Tally>> &list, const QString &host)
{
    for (const auto &[name, tally] : list)
        if (name == host)
            return tally;
    return Tally();
}

QByteArray write_file(const QTemporaryDir &dir, const QString &name, const QList<QByteArray> &lines)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QByteArray();
    for (const QByteArray &line : lines)
        file.write(line + '\n');
    return QFile::encodeName(file.fileName());
}
} // namespace

// Tests the report at two levels: in this process, through read_line and report_of, and from
// outside, by running the built program at TOVA_REPORT_PATH and looking at its status, output and
// messages. QTest runs each slot on its own; where a slot has a twin ending in _data, the twin
// fills a table first and the slot runs once per row. The tests share no state: each builds its
// own lines and, where it needs files, its own temporary folder.
class TestReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines_data();
    void lines();
    void both_readers_agree_data();
    void both_readers_agree();
    void a_line_without_end();
    void a_pipe_is_read_in_pieces();
    void times_of_the_calendar();
    void counts_per_station_slot_and_hour();
    void each_record_once_and_the_period();
    void boxes_seen_more_than_once();
    void boxes_by_their_last_attempt_data();
    void boxes_by_their_last_attempt();
    void faults_and_images();
    void a_station_with_an_image_for_each_model();
    void csv_for_a_spreadsheet();
    void a_journal_file_vouches_for_its_station_data();
    void a_journal_file_vouches_for_its_station();
    void journal_on_standard_input();
    void inputs_of_every_kind_data();
    void inputs_of_every_kind();
    void a_record_s_controls_never_reach_the_terminal();
    void a_units_every_attempt_across_the_line();
    void usage_errors_data();
    void usage_errors();
    void charts_data();
    void charts();
    void a_chart_a_line_lead_reads();
    void an_svg_chart_is_xml_whatever_the_names();
    void faults_of_one_wording_are_told_apart();
    void counts_in_words();
};

void TestReport::lines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("kind");
    // The meaning depends on the kind: for a record it is the expected slot, for an unreadable
    // line the exact reason. For the kind Other the column is not looked at.
    QTest::addColumn<QString>("why_or_slot"); // why, or the record's slot

    // The kind is stored as an int, so the column needs no metatype declared for LineKind; lines()
    // casts the result the same way before comparing.
    const auto kind = [](LineKind k) { return int(k); };
    const QByteArray ok = record("st-a", "1-1.2", 0, "ok");
    QTest::newRow("record") << ok << kind(LineKind::Record) << "1-1.2";
    // With a null slot the device's path takes its place, so boxes on a plain serial port still
    // have a place to be counted under.
    QTest::newRow("no USB slot: the port")
        << record("st-a", "x", 0, "ok", {{"slot", QJsonValue::Null}, {"device", "/dev/ttyUSB3"}})
        << kind(LineKind::Record) << "/dev/ttyUSB3";
    QTest::newRow("journal entry") << journal_entry(ok) << kind(LineKind::Record) << "1-1.2";
    // An entry of another program is not an error. If it were called unreadable, a whole journal
    // piped in would bury the lines that are really damaged.
    QTest::newRow("journal entry of another program")
        << QByteArray(R"({"__CURSOR":"s=1","MESSAGE":"hello","_HOSTNAME":"st-a"})")
        << kind(LineKind::Other) << "";
    QTest::newRow("empty") << QByteArray("  \r") << kind(LineKind::Other) << "";
    // The first half opens an object and never closes it; the second half, in the next row, closes
    // one it never opened. Both must be told apart from text that was never a record, because a
    // torn line points to a cut file.
    QTest::newRow("torn at its end")
        << ok.left(ok.size() / 2) << kind(LineKind::Unreadable) << "torn";
    QTest::newRow("torn at its start")
        << ok.mid(ok.size() / 2) << kind(LineKind::Unreadable) << "torn";
    QTest::newRow("not JSON") << QByteArray("Dec 16 08:00 box ok") << kind(LineKind::Unreadable)
                              << "not JSON";
    // The line has both its braces, so it is not torn, but JSON allows no leading zero in a
    // number. A reader that takes digits loosely would let 01 pass as 1.
    QTest::newRow("a number JSON forbids")
        << QByteArray(ok).replace("\"retries\":0", "\"retries\":01") << kind(LineKind::Unreadable)
        << "not JSON";
    // This is valid JSON, yet it is reported in the same words as plain text, since a record has
    // to be an object.
    QTest::newRow("an array") << QByteArray("[1,2]") << kind(LineKind::Unreadable) << "not JSON";
    QTest::newRow("unknown version") << record("st-a", "1", 0, "ok", {{"version", "2.0"}})
                                     << kind(LineKind::Unreadable) << "unknown version \"2.0\"";
    QTest::newRow("unknown result") << record("st-a", "1", 0, "maybe") << kind(LineKind::Unreadable)
                                    << "unknown result \"maybe\"";
    // A null time counts as no time at all, while a text that names no real moment is quoted back
    // in the rows below.
    QTest::newRow("no time") << record("st-a", "1", 0, "ok", {{"time", QJsonValue::Null}})
                             << kind(LineKind::Unreadable) << "no time";
    // no clock writes a day the calendar has not
    for (const char *time : {"2026-02-31T08:00:00.000Z", "2027-02-29T08:00:00.000Z",
             "2026-04-31T08:00:00.000Z", "2026-12-16T23:59:60.000Z", "0000-01-01T00:00:00.000Z"})
        QTest::addRow("unknown time %s", time)
            << record("st-a", "1", 0, "ok", {{"time", time}}) << kind(LineKind::Unreadable)
            << QStringLiteral("unknown time \"%1\"").arg(QLatin1String(time));
    QTest::newRow("an object that is no record")
        << QByteArray(R"({"a":1})") << kind(LineKind::Unreadable) << "no record: it has no result";
    // values of a type no station writes are never counted as something else
    QTest::newRow("a result in an array")
        << QByteArray(ok).replace("\"result\":\"ok\"", "\"result\":[\"ok\"]")
        << kind(LineKind::Unreadable) << "field \"result\" holds no text a station writes";
    QTest::newRow("a host that is a number")
        << QByteArray(ok).replace("\"host\":\"st-a\"", "\"host\":7") << kind(LineKind::Unreadable)
        << "field \"host\" holds no text a station writes";
    // The JSON escape puts a NUL into the middle of the decoded text. Cutting the name there would
    // count the box under st-a, a station it may not have come from.
    QTest::newRow("a NUL inside the host")
        << QByteArray(ok).replace("\"host\":\"st-a\"", "\"host\":\"st-a\\u0000b\"")
        << kind(LineKind::Unreadable) << "field \"host\" holds no text a station writes";
    // The rows below edit this entry to cover how journalctl writes unusual fields as JSON: a
    // field that occurs more than once becomes an array of its values, and a value that is not
    // plain text becomes an array of byte numbers.
    const QByteArray entry = journal_entry(ok);
    // Two equal values leave no doubt about the result, so the entry is a record. In the next row
    // the values differ, and the line is refused, because taking either one could count a failed
    // box as upgraded.
    QTest::newRow("journal: a field given twice, alike")
        << QByteArray(entry).replace("\"TOVA_RESULT\":\"ok\"", "\"TOVA_RESULT\":[\"ok\",\"ok\"]")
        << kind(LineKind::Record) << "1-1.2";
    QTest::newRow("journal: a field given twice, unlike")
        << QByteArray(entry).replace(
               "\"TOVA_RESULT\":\"ok\"", "\"TOVA_RESULT\":[\"failed\",\"ok\"]")
        << kind(LineKind::Unreadable) << "field \"TOVA_RESULT\" holds no text a station writes";
    QTest::newRow("journal: a host's bytes with a NUL inside")
        << QByteArray(entry).replace("\"_HOSTNAME\":\"st-a\"", "\"_HOSTNAME\":[115,116,0,97]")
        << kind(LineKind::Unreadable) << "field \"_HOSTNAME\" holds no text a station writes";
    // The array of numbers must come out as the text st-a, which lines() checks for each record.
    // The row before has a zero among its bytes and is refused, as the escaped NUL is in a
    // station's own line.
    QTest::newRow("journal: a host's bytes")
        << QByteArray(entry).replace("\"_HOSTNAME\":\"st-a\"", "\"_HOSTNAME\":[115,116,45,97]")
        << kind(LineKind::Record) << "1-1.2";
}

void TestReport::lines()
{
    QFETCH(QByteArray, line);
    QFETCH(int, kind);
    QFETCH(QString, why_or_slot);
    BoxRecord read;
    QString why;
    // The kind is compared first, as it decides which of the other values mean anything.
    QCOMPARE(int(read_line(line, &read, &why)), kind);
    if (kind == int(LineKind::Record)) {
        QCOMPARE(read.slot, why_or_slot);
        // Host and time are fixed here and not in the table, so a new row of kind Record must use
        // station st-a at minute 0.
        QCOMPARE(read.host, QStringLiteral("st-a"));
        QCOMPARE(read.time_ms, kNoon);
    } else if (kind == int(LineKind::Unreadable)) {
        QCOMPARE(why, why_or_slot);
    }
}

// Lines the fast reader takes and lines it leaves to QJsonDocument (with an
// escape, bytes beyond ASCII, a key twice) read the same.
void TestReport::both_readers_agree_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("escaped");
    // The reason both lines must give. It is compared with each of them, so two readers that both
    // lost the reason could not pass by agreeing.
    QTest::addColumn<QString>("reason");
    const QByteArray failed = record("st-a", "1-1.4", 3, "failed", {{"usb_serial", "FT 01"}});
    const QByteArray with_reason = record("st-a", "1-1.4", 3, "failed",
        {{"usb_serial", "FT 01"}, {"reason", "no answer to block 12"}});
    // The escape stands for the letter i in a key that no comparison below looks at. One escape
    // anywhere in the line is enough to change which reader takes it, and the other fields must
    // not suffer from that.
    QTest::newRow("escape elsewhere")
        << failed << QByteArray(failed).replace("\"retries\"", "\"retr\\u0069es\"") << "";
    QTest::newRow("escape in the reason")
        << with_reason << QByteArray(with_reason).replace("block 12", "block\\u002012")
        << "no answer to block 12";
    // The edited line holds both results, and the later "ok" wins, so it is compared with a record
    // that was "ok" from the start. It still has the fault of the failed record, which is not
    // among the fields compared.
    QTest::newRow("a result given twice, the last holds")
        << record("st-a", "1-1.4", 3, "ok", {{"usb_serial", "FT 01"}})
        << QByteArray(failed).replace(
               "\"result\":\"failed\"", "\"result\":\"failed\",\"result\":\"ok\"")
        << "";
    QTest::newRow("journal entry, escaped")
        << journal_entry(failed) << QByteArray(journal_entry(failed)).replace("st-a", "st\\u002da")
        << "";
}

void TestReport::both_readers_agree()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, escaped);
    QFETCH(QString, reason);
    BoxRecord a;
    BoxRecord b;
    QString why;
    // Both lines must be taken as records before their fields are compared; otherwise two records
    // left empty by a failed read would be equal as well.
    QCOMPARE(read_line(plain, &a, &why), LineKind::Record);
    QCOMPARE(read_line(escaped, &b, &why), LineKind::Record);
    QCOMPARE(b.host, a.host);
    QCOMPARE(b.time_ms, a.time_ms);
    QCOMPARE(b.device, a.device);
    QCOMPARE(b.slot, a.slot);
    QCOMPARE(b.usb_serial, a.usb_serial);
    QCOMPARE(int(b.result), int(a.result));
    QCOMPARE(b.image_sha256, a.image_sha256);
    QCOMPARE(a.reason, reason);
    QCOMPARE(b.reason, reason);
}

// Bytes that never end a line (a disk image given by mistake) are passed
// over, never held whole; the records after them are read.
void TestReport::a_line_without_end()
{
    // Three times the limit, so the line is still running on long after it was given up. It must
    // nevertheless count as one unreadable line and not as one for each stretch of that length.
    QByteArray input(3 * RecordReader::kLongestLine, 'x');
    input += '\n' + record("st-a", "1", 1, "ok") + '\n';
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    // This report is never asked for its tallies, only the reader for its counts, so finish() is
    // not called.
    LineReport report;
    RecordReader reader(report);
    reader.read(buffer, QStringLiteral("image.bin"));
    QCOMPARE(reader.unreadable(), 1u);
    QCOMPARE(reader.records(), 1u);
    // The message gives the name passed to read(), the number of the line and the limit in bytes.
    // A change of kLongestLine changes this text too.
    QCOMPARE(reader.named(), QStringList {"image.bin:1: longer than 1048576 bytes"});
}

namespace {
// The read system calls this process has made so far.
qint64 reads_so_far()
{
    // Linux counts the read calls of the whole process, its threads included, in this file. Where
    // it cannot be opened the function returns -1, which the caller treats as a failure and not as
    // zero reads.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        // The line has the form "syscr: 123"; the six characters of its name are dropped and the
        // rest is trimmed to the number.
        if (line.startsWith("syscr:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}
} // namespace

// `journalctl -o json | tova-report`: a pipe is read a piece at a time, as a
// file is, never a system call per byte; the records are the same.
void TestReport::a_pipe_is_read_in_pieces()
{
    QByteArray input;
    // Each record has its own minute, so none is taken for a copy of another although only eight
    // slots are used.
    for (int minute = 0; minute < 2000; ++minute)
        input += record("st-a", QString::number(minute % 8), minute, "ok") + '\n';
    input += record("st-a", "1", 3000, "failed"); // the last line, without its end
    int ends[2] = {-1, -1};
    QVERIFY(::pipe2(ends, O_CLOEXEC) == 0);
    // The input is far larger than a pipe holds, so writing all of it before reading would block
    // for ever; a second thread writes while this one reads. The thread uses the input by
    // reference, which must therefore stay unchanged until the join.
    std::thread writer([&] {
        // A write to a pipe may take only part of the data, so the loop goes on from what was
        // done. After the loop the write end is closed, which is the reader's only sign that the
        // input has ended.
        for (qint64 done = 0; done < input.size();) {
            const ssize_t n
                = ::write(ends[1], input.constData() + done, size_t(input.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::close(ends[1]);
    });
    QFile pipe;
    QVERIFY(pipe.open(ends[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    LineReport report;
    RecordReader reader(report);
    // Taken just before the read, so that the difference covers little else. The writer's calls
    // are writes and do not count, and looking up the number itself adds only a few reads.
    const qint64 before = reads_so_far();
    // The result is kept and checked only after the join. QVERIFY leaves the function when it
    // fails, and destroying a thread that was not joined ends the whole process.
    const bool read = reader.read(pipe, QStringLiteral("(standard input)"));
    // With about 600 KB of input the limit of one read per thousand bytes is some 600 calls,
    // whereas reading byte by byte would need around 600000.
    const qint64 reads = reads_so_far() - before;
    writer.join();
    QVERIFY(read);
    // The 2000 records of the loop and the last one, which has no newline behind it.
    QCOMPARE(reader.records(), 2001u);
    QCOMPARE(reader.unreadable(), 0u);
    // a pipe hands on at most 64 KiB a read: a few hundred reads of 600 KB at most
    QVERIFY2(before >= 0 && reads < input.size() / 1000,
        qPrintable(QStringLiteral("%1 reads for %2 bytes").arg(reads).arg(input.size())));
}

// A leap day and a time before 1970 are times like others: read, and the
// last box shown; a --since the clocks skipped (spring forward) is the
// moment the skip ended.
void TestReport::times_of_the_calendar()
{
    BoxRecord read;
    QString why;
    // 2028 is a leap year, so this day exists; lines_data has the same day of 2027 as an unknown
    // time.
    QCOMPARE(read_line(
                 record("st-a", "1", 0, "ok", {{"time", "2028-02-29T08:00:00.000Z"}}), &read, &why),
        LineKind::Record);
    QCOMPARE(read.time_ms, QDateTime(QDate(2028, 2, 29), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch());

    QTemporaryDir dir;
    QProcessEnvironment berlin = QProcessEnvironment::systemEnvironment();
    // The zone is set for the child process only, so the local times in its output are known while
    // this process keeps its own zone.
    berlin.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
    // 61 minutes before 1970 is -3660000 ms. A report that took a negative time to mean "no box
    // yet" would leave the last column empty here. Berlin is an hour ahead of UTC, so 22:59 is
    // shown as 23:59.
    const QByteArray old = write_file(
        dir, "old.jsonl", {record("st-a", "1", 0, "ok", {{"time", "1969-12-31T22:59:00.000Z"}})});
    ToolRun run = run_tool_in(
        berlin, QStringLiteral(TOVA_REPORT_PATH), {"--csv", "--table", "stations", old});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out.value(1), QStringLiteral("st-a,1,0,0,0,1.0000,1969-12-31 23:59\r"));

    // 2026-03-29 02:00 to 03:00 is no time in Berlin: 01:00Z is when it ended
    const QByteArray spring = write_file(dir, "spring.jsonl",
        {record("st-a", "1", 0, "ok", {{"time", "2026-03-29T00:59:00.000Z"}}),
            record("st-a", "1", 0, "ok", {{"time", "2026-03-29T01:00:00.000Z"}})});
    run = run_tool_in(berlin, QStringLiteral(TOVA_REPORT_PATH),
        {"--csv", "--table", "stations", "--since", "2026-03-29 02:30", spring});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(run.out.value(1), QStringLiteral("st-a,1,0,0,0,1.0000,2026-03-29 03:00\r"));
}

void TestReport::counts_per_station_slot_and_hour()
{
    // The lines are in no order of station or slot, so the order checked below must come from the
    // report itself.
    const LineReport report = report_of({
        record("st-b", "1-1.10", 1, "ok"),
        record("st-a", "1-1.2", 2, "ok"),
        record("st-a", "1-1.10", 3, "failed"),
        record("st-a", "1-1.2", 4, "no box"),
        record("st-a", "1-1.2", 70, "stopped"),
        record("st-a", "1-1.2", 71, "ok"),
    });
    // Of the five lines of st-a two are "ok" and one each is failed, no box and stopped, so its
    // yield is 2 of 3 and not 2 of 5.
    const Tally a = tally_of(report.stations(), "st-a");
    QCOMPARE(a.upgraded, 2u);
    QCOMPARE(a.failed, 1u);
    QCOMPARE(a.no_box, 1u);
    QCOMPARE(a.stopped, 1u);
    QCOMPARE(a.yield(), 2.0 / 3.0); // no box and stopped are not tried boxes
    QCOMPARE(tally_of(report.stations(), "st-b").yield(), 1.0);
    // The total, unlike the yield, takes in the no box and stopped attempts of both stations.
    QCOMPARE(report.line().total(), 6u);

    // slots in a person's order, 2 before 10, station by station
    QStringList order;
    for (const auto &[place, tally] : report.slot_tallies())
        order << place.host + ' ' + place.slot;
    QCOMPARE(order, QStringList({"st-a 1-1.2", "st-a 1-1.10", "st-b 1-1.10"}));

    const auto hours = report.hours();
    QCOMPARE(hours.size(), 2);
    // An hour is held as whole hours since 1970, so multiplying gives its start in milliseconds.
    // Minutes 1 to 4, of both stations, fall in the hour from 12:00, and minutes 70 and 71 in the
    // one from 13:00.
    QCOMPARE(hours.at(0).first * 3600 * 1000, kNoon);
    QCOMPARE(hours.at(0).second.total(), 4u);
    QCOMPARE(hours.at(1).second.total(), 2u);
}

// A record read from its station's file and from the journal, or sent twice
// by the journal's uploader, counts once; --since and --until bound it.
void TestReport::each_record_once_and_the_period()
{
    const QByteArray first = record("st-a", "1", 10, "ok");
    // It shares its station and minute with the first record, and the third shares station and
    // slot with the first. All three must count, so neither the time nor the place alone may be
    // taken for a record's identity.
    const QByteArray second = record("st-a", "2", 10, "failed");
    const QByteArray third = record("st-a", "1", 90, "ok");
    // Five lines with three different records: the two journal copies of the first are counted as
    // read twice and change no tally.
    const LineReport all
        = report_of({first, second, third, journal_entry(first), journal_entry(first)});
    QCOMPARE(all.counted(), 3u);
    QCOMPARE(all.read_twice(), 2u);

    const LineReport part
        = report_of({first, second, third}, kNoon + 10 * 60000LL, kNoon + 90 * 60000LL);
    QCOMPARE(part.counted(), 2u); // from is in, until is out
    QCOMPARE(part.outside_period(), 1u);
    // The last time comes from the records that counted; the one at minute 90, left out by the
    // period, must not move it.
    QCOMPARE(part.last_ms(), kNoon + 10 * 60000LL);
}

void TestReport::boxes_seen_more_than_once()
{
    const QJsonObject box1 {{"usb_serial", "FT01"}};
    // The last pair of records lies one minute more than kSameBoxMs apart. The gap is computed
    // from that constant, so the test stays right when the window is changed.
    const LineReport report = report_of({
        // by USB serial, in another station too, out of order in the input
        record("st-b", "7", 50, "ok", box1),
        record("st-a", "1", 5, "failed", box1),
        record("st-a", "3", 6, "ok", {{"usb_serial", "FT02"}}),
        // without one: failed, plugged in again in the same slot at once
        record("st-a", "2", 10, "failed"),
        record("st-a", "2", 12, "ok"),
        // upgraded, then another box in that slot: not the same box
        record("st-a", "2", 13, "ok"),
        // failed, and the slot's next box long after: not the same box
        record("st-a", "4", 20, "failed"),
        record("st-a", "4", 20 + BoxCount::kSameBoxMs / 60000.0 + 1, "ok"),
    });
    const QList<LineReport::BoxAgain> &again = report.boxes_again();
    // The box with serial FT02 was seen once and is not listed. Nor are the "ok" at minute 13,
    // which follows an upgraded box, and the two records of slot 4.
    QCOMPARE(again.size(), 2);
    const LineReport::BoxAgain &by_serial = again.at(0);
    QCOMPARE(by_serial.usb_serial, QStringLiteral("FT01"));
    // The input gave the "ok" of minute 50 before the failure of minute 5, yet the results stand
    // in order of time, and the last place is the station of the later one.
    QCOMPARE(by_serial.results, QList<Outcome>({Outcome::Failed, Outcome::Upgraded}));
    QCOMPARE(by_serial.last_place.host, QStringLiteral("st-b"));
    const LineReport::BoxAgain &by_slot = again.at(1);
    QVERIFY(by_slot.usb_serial.isEmpty());
    QCOMPARE(by_slot.last_place.slot, QStringLiteral("2"));
    // Only the attempts at minutes 10 and 12; the success at 12 ended that box, so minute 13 began
    // a new one.
    QCOMPARE(by_slot.results.size(), 2);
}

// Each box counted once, by how its last attempt ended; its first attempt
// decides whether it passed first time.
void TestReport::boxes_by_their_last_attempt_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    // boxes, first time, after repair, failed, no answer, attempts
    QTest::addColumn<QList<int>>("figures");
    QTest::addColumn<double>("first_pass");
    const QJsonObject box1 {{"usb_serial", "FT01"}};
    // The mark a station sets when it writes a record for a box that it had already recorded. It
    // joins two attempts that the rules for slots alone would keep apart.
    const QJsonObject again {{"same_box", true}};
    // The serial FT01 joins the attempts in slots 1 and 2 into one box, upgraded after repair. The
    // box in slot 3 passed at once, so two boxes took three attempts and one of the two passed
    // first time: 0.5.
    QTest::newRow("a serial: failed, then upgraded in another slot: one box, after repair")
        << QList<QByteArray> {record("st-a", "1", 1, "failed", box1),
               record("st-a", "2", 3, "ok", box1), record("st-a", "3", 4, "ok")}
        << QList<int> {2, 1, 1, 0, 0, 3} << 0.5;
    QTest::newRow("no serial: failed twice in its slot: one box, failed")
        << QList<QByteArray> {record("st-a", "1", 1, "failed"), record("st-a", "1", 2, "failed")}
        << QList<int> {1, 0, 0, 1, 0, 2} << 0.0;
    // A success closes the box in a slot without a serial, so the next record there is another
    // box, even a minute later.
    QTest::newRow("no serial: upgraded, then the slot's next box: two boxes")
        << QList<QByteArray> {record("st-a", "1", 1, "ok"), record("st-a", "1", 2, "ok")}
        << QList<int> {2, 2, 0, 0, 0, 2} << 1.0;
    // The two marked records add attempts but no boxes. The box that never answered is not part of
    // the yield, which is 1 of 1 and not 1 of 2.
    QTest::newRow("no serial: written again after a restart, marked: one box")
        << QList<QByteArray> {record("st-a", "1", 1, "ok"), record("st-a", "1", 30, "ok", again),
               record("st-a", "2", 2, "no box"), record("st-a", "2", 31, "no box", again)}
        << QList<int> {2, 1, 0, 0, 1, 4} << 1.0;
    // The silent first attempt still counts as the box's first, so the later success is not a
    // first pass and the yield is 0 of 1.
    QTest::newRow("silent, then woken with the storage key: upgraded after repair")
        << QList<QByteArray> {record("st-a", "1", 1, "no box"), record("st-a", "1", 2, "ok")}
        << QList<int> {1, 0, 1, 0, 0, 2} << 0.0;
    const QJsonObject wrong_model {{"fault", "wrong_identity"}, {"box_identity", "OTHER"}};
    // The held box has the same identity as the good box that follows it in its slot, so here the
    // fault alone must keep the two apart, not a difference of model.
    const QJsonObject held {{"fault", "check_in_refused"}, {"box_identity", "KalvoTovaV1.0"}};
    QTest::newRow("set aside, then good boxes in those slots: four boxes")
        << QList<QByteArray> {record("st-a", "1", 1, "failed", wrong_model),
               record("st-a", "2", 1, "failed", held),
               record("st-a", "1", 2, "ok", {{"box_identity", "KalvoTovaV1.0"}}),
               record("st-a", "2", 2, "ok", {{"box_identity", "KalvoTovaV1.0"}})}
        << QList<int> {4, 2, 0, 2, 0, 4} << 0.5;
    // The fault is the ordinary one that record() adds, which by itself would join the two
    // attempts, as in the row where a box failed twice. The two different identities separate
    // them.
    QTest::newRow("failed, then another model in its slot: two boxes")
        << QList<QByteArray> {record("st-a", "1", 1, "failed", {{"box_identity", "OLD"}}),
               record("st-a", "1", 2, "ok", {{"box_identity", "KalvoTovaV1.0"}})}
        << QList<int> {2, 1, 0, 1, 0, 2} << 0.5;
    QTest::newRow("the mark read from the journal too")
        << QList<QByteArray> {record("st-a", "1", 1, "failed"),
               journal_entry(record("st-a", "1", 30, "ok", again))}
        << QList<int> {1, 0, 1, 0, 0, 2} << 0.0;
}

void TestReport::boxes_by_their_last_attempt()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QList<int>, figures);
    QFETCH(double, first_pass);
    const LineReport report = report_of(lines);
    const BoxCount::Figures &boxes = report.line_boxes();
    QCOMPARE(QList<int>({boxes.boxes, boxes.upgraded_first_time, boxes.upgraded_after_repair,
                 boxes.failed, boxes.no_answer, boxes.attempts}),
        figures);
    // The yield is compared as an exact double, so the rows use fractions that a double holds
    // exactly, such as 0.5 and 1.0.
    QCOMPARE(boxes.first_pass_yield(), first_pass);
    // the station's own row says the same
    QCOMPARE(report.station_boxes().size(), 1);
    QCOMPARE(report.station_boxes().first().second.boxes, boxes.boxes);
}

void TestReport::faults_and_images()
{
    const QJsonObject older {{"image", "/srv/TovaApp-1.6.bin"}, {"image_sha256", QString(64, 'b')}};
    // Builds a failure on the older image with the given step. The code is the same for both
    // steps, and the step alone decides under which words the fault is counted.
    const auto closed_in = [&older](const char *step) {
        QJsonObject failed = older;
        failed.insert("fault", "line_closed");
        failed.insert("step", step);
        return failed;
    };
    const LineReport report = report_of({
        record("st-a", "1", 1, "ok", older),
        record(
            "st-a", "1", 2, "failed", {{"fault", "wrong_identity"}, {"reason", "wrong identity"}}),
        record("st-a", "2", 3, "failed"),
        record("st-a", "2", 4, "failed"),
        record("st-b", "1", 5, "ok", older),
        record("st-a", "1", 6, "ok", older), // back to the older image
        // a line closed: two causes, as the tiles say them
        record("st-a", "3", 7, "failed", closed_in("write")),
        record("st-a", "3", 8, "failed", closed_in("boot")),
        record("st-a", "4", 9, "failed", closed_in("write")),
    });
    QList<LineReport::Fault> faults = report.faults();
    // No reply, wrong identity, and the closed line twice over, once for each of its two wordings.
    QCOMPARE(faults.size(), 4);
    QStringList closed;
    for (const LineReport::Fault &fault : faults) {
        if (fault.code == QLatin1String("line_closed"))
            closed << QStringLiteral("%1 %2").arg(fault.words).arg(fault.count);
    }
    QCOMPARE(closed, QStringList({"Unplugged while writing 2", "Connection lost 1"}));
    // The closed lines are taken out of this copy of the list, so that the indexes below do not
    // depend on how faults with equal counts are ranked. What is left is no_reply with 2 and
    // wrong_identity with 1.
    faults.erase(std::remove_if(faults.begin(), faults.end(),
                     [](const LineReport::Fault &fault) { return fault.code == "line_closed"; }),
        faults.end());
    QCOMPARE(faults.at(0).code, QStringLiteral("no_reply"));
    QCOMPARE(faults.at(0).count, 2u);
    QCOMPARE(faults.at(0).most_at.slot, QStringLiteral("2"));
    QCOMPARE(faults.at(1).reason, QStringLiteral("wrong identity"));

    QCOMPARE(report.images().size(), 2);
    QCOMPARE(report.images().at(0).name, QStringLiteral("/srv/TovaApp-1.6.bin"));
    // Minutes 1, 5 and 6 and the three closed lines at 7 to 9. A failed attempt counts for the
    // image it was given as well as a successful one.
    QCOMPARE(report.images().at(0).boxes, 6u); // three of them closed lines
    QStringList changes;
    // Each change is written as host, minute and two positions in images(), where -1 means that
    // the station had no image before: "st-a 2 0>1" is st-a going from the 1.6 to the 1.7 image at
    // minute 2. The changes come in order of time and not station by station.
    for (const LineReport::ImageChange &change : report.image_changes())
        changes << QStringLiteral("%1 %2 %3>%4")
                       .arg(change.host)
                       .arg((change.time_ms - kNoon) / 60000)
                       .arg(change.from)
                       .arg(change.to);
    QCOMPARE(changes, QStringList({"st-a 1 -1>0", "st-a 2 0>1", "st-b 5 -1>0", "st-a 6 1>0"}));
}

// A station whose boxes of two models each get their own image: the images
// name their models, a box of a third model no image was for is in no
// image's count, and a change is one model's new image, not every box that
// alternates between the two.
void TestReport::a_station_with_an_image_for_each_model()
{
    const auto image = [](const char *name, char hash, const char *model) {
        return QJsonObject {
            {"image", name}, {"image_sha256", QString(64, hash)}, {"identity", model}};
    };
    const QJsonObject a = image("/srv/A.bin", 'a', "MODEL-A-00001");
    const QJsonObject b = image("/srv/B.bin", 'b', "MODEL-B-00002");
    const QJsonObject b2 = image("/srv/B-2.bin", 'c', "MODEL-B-00002");
    // A box for which no image fitted: image, hash and model are all empty. It must not add a
    // nameless row to the images or appear as a change between them.
    const QJsonObject none
        = {{"image", ""}, {"image_sha256", ""}, {"identity", ""}, {"fault", "wrong_identity"}};
    QTemporaryDir dir;
    const QByteArray log = write_file(dir, "log.jsonl",
        {record("st", "1", 1, "ok", a), record("st", "2", 2, "ok", b),
            record("st", "1", 3, "ok", a), record("st", "3", 4, "failed", none),
            record("st", "2", 5, "ok", b), record("st", "2", 6, "ok", b2),
            record("st", "1", 7, "ok", a)});
    ToolRun run = run_tool(QStringLiteral(TOVA_REPORT_PATH), {"--csv", "--table", "images", log});
    QCOMPARE(run.status, 0);
    // The header is dropped, and the expression cuts out the two columns before the model, which
    // this test does not compare. Image A was given at minutes 1, 3 and 7, B at 2 and 5, and B-2
    // at 6.
    QCOMPARE(
        run.out.mid(1).replaceInStrings(QRegularExpression(",[^,]*,[^,]*,([^,]*\\r)$"), ",\\1"),
        QStringList({QString("/srv/A.bin,%1,3,MODEL-A-00001\r").arg(QString(64, 'a')),
            QString("/srv/B.bin,%1,2,MODEL-B-00002\r").arg(QString(64, 'b')),
            QString("/srv/B-2.bin,%1,1,MODEL-B-00002\r").arg(QString(64, 'c'))}));
    run = run_tool(QStringLiteral(TOVA_REPORT_PATH), {"--csv", "--table", "changes", log});
    QCOMPARE(run.status, 0);
    // A header and three changes: the first image of each model and the step from B to B-2. The
    // station's turns between A and B at minutes 3, 5 and 7 add none. The images are shown with
    // the first twelve characters of their hash, which tells apart two files of one name.
    QCOMPARE(run.out.size(), 4);
    // no image before: an empty cell, not a placeholder made text
    QVERIFY2(run.out.at(1).endsWith(",st,,/srv/A.bin (aaaaaaaaaaaa)\r"), qPrintable(run.out.at(1)));
    QVERIFY2(run.out.at(2).endsWith(",st,,/srv/B.bin (bbbbbbbbbbbb)\r"), qPrintable(run.out.at(2)));
    QVERIFY2(run.out.at(3).endsWith(",st,/srv/B.bin (bbbbbbbbbbbb),/srv/B-2.bin (cccccccccccc)\r"),
        qPrintable(run.out.at(3)));
    // each record names the image its box got
    run = run_tool(QStringLiteral(TOVA_REPORT_PATH), {"--csv", "--table", "records", log});
    QCOMPARE(run.status, 0);
    // The header and all seven records, including the failed one without an image; its hash and
    // image cells stay empty but keep their columns.
    QCOMPARE(run.out.size(), 8);
    QVERIFY2(run.out.at(0).endsWith(",seconds,image,label,operator\r"), qPrintable(run.out.at(0)));
    QVERIFY2(run.out.at(2).endsWith(",/srv/B.bin,,\r"), qPrintable(run.out.at(2)));
    QVERIFY2(run.out.at(4).contains(",wrong_identity,,3.200,,,\r"), qPrintable(run.out.at(4)));
}

// A row per station and per slot, the host in a column of its own, and the
// records' words never taken for a formula.
void TestReport::csv_for_a_spreadsheet()
{
    QTemporaryDir dir;
    // The first host begins with an equals sign, the slot "1,2" holds the separator itself, and
    // the last entry is cut off in the middle. Only the third record names the slot B2.
    const QByteArray log = write_file(dir, "log.jsonl",
        {record("=cmd|' /C calc'!A0", "1-1.2", 1, "ok"), record("st-b", "1,2", 2, "failed"),
            record("st-b", "1,2", 3, "ok", {{"slot_label", "B2"}}), "{\"time\":"});
    const ToolRun run = run_tool(QStringLiteral(TOVA_REPORT_PATH), {"--csv", log});
    QCOMPARE(run.status, 0);
    // Each station's row is followed by its slots. A cell that a spreadsheet would take for a
    // formula gets an apostrophe in front, and a cell with a comma is quoted. The expected times
    // are built in local time, as the program shows the last box by the clock of the machine it
    // runs on.
    QCOMPARE(run.out,
        QStringList({"row,station,slot,label,upgraded,failed,no box,stopped,yield,last box\r",
            "station,'=cmd|' /C calc'!A0,,,1,0,0,0,1.0000,"
                + QLocale::c().toString(
                    QDateTime::fromMSecsSinceEpoch(kNoon + 60000), "yyyy-MM-dd HH:mm")
                + "\r",
            "slot,'=cmd|' /C calc'!A0,1-1.2,,1,0,0,0,1.0000,"
                + QLocale::c().toString(
                    QDateTime::fromMSecsSinceEpoch(kNoon + 60000), "yyyy-MM-dd HH:mm")
                + "\r",
            "station,st-b,,,1,1,0,0,0.5000,"
                + QLocale::c().toString(
                    QDateTime::fromMSecsSinceEpoch(kNoon + 180000), "yyyy-MM-dd HH:mm")
                + "\r",
            // the bench's name for the slot, from its station's record
            "slot,st-b,\"1,2\",B2,1,1,0,0,0.5000,"
                + QLocale::c().toString(
                    QDateTime::fromMSecsSinceEpoch(kNoon + 180000), "yyyy-MM-dd HH:mm")
                + "\r"}));
    // the torn line, named where the table does not go
    QVERIFY2(run.err.contains(QString::fromUtf8(log) + ":4: torn"), qPrintable(run.err));

    const ToolRun faults
        = run_tool(QStringLiteral(TOVA_REPORT_PATH), {"--csv", "--table", "faults", log});
    QCOMPARE(faults.status, 0);
    // The place with most of these faults carries the label B2, although the failed record had
    // none: a label read from a later record of the slot applies to the whole slot.
    QCOMPARE(faults.out.value(1), QStringLiteral("1,No answer,no_reply,\"st-b 1,2 (B2)\",1,\r"));

    // a row a record, in the order they began, for a traceability system:
    // the file read twice gives each once
    const ToolRun records
        = run_tool(QStringLiteral(TOVA_REPORT_PATH), {"--csv", "--table", "records", log, log});
    QCOMPARE(records.status, 0);
    const QString sha256(64, QLatin1Char('a'));
    const QString image = QStringLiteral("/srv/TovaApp-1.7.bin");
    // Here the times are in UTC with milliseconds, unlike the local minutes in the table of
    // stations. The label column is for the box's own label, so it stays empty even for the record
    // that named its slot B2.
    QCOMPARE(records.out,
        QStringList({"time,station,slot,usb serial,result,fault,image "
                     "sha256,seconds,image,label,operator\r",
            iso(kNoon + 60000) + ",'=cmd|' /C calc'!A0,1-1.2,,ok,," + sha256 + ",3.200," + image
                + ",,\r",
            iso(kNoon + 120000) + ",st-b,\"1,2\",,failed,no_reply," + sha256 + ",3.200," + image
                + ",,\r",
            iso(kNoon + 180000) + ",st-b,\"1,2\",,ok,," + sha256 + ",3.200," + image + ",,\r"}));
}

// journalctl -o json piped in, mixed with other programs' entries; and the
// text for a person, naming what could not be read.
void TestReport::journal_on_standard_input()
{
    QByteArray input;
    input += R"({"__CURSOR":"s=1","MESSAGE":"Started something","_HOSTNAME":"st-a"})"
             "\n";
    input += journal_entry(record("st-a", "1-1.2", 1, "ok")) + '\n';
    input += journal_entry(record("st-a", "1-1.3", 2, "failed")) + '\n';
    // journal_entry writes version 1.7 whatever the record says, so the unknown version is put
    // into the finished entry.
    input += journal_entry(record("st-b", "1-1.2", 3, "ok", {{"version", "9.0"}}))
                 .replace("\"1.7\"", "\"9.0\"")
        + '\n';
    ChildProcess report;
    report.start(QStringLiteral(TOVA_REPORT_PATH), {"-"});
    QVERIFY(report.waitForStarted(kRunMs));
    report.write(input);
    // Ends the program's standard input once what was written has gone out. Without this it would
    // wait for more, and waitForFinished would run into its limit.
    report.closeWriteChannel();
    QVERIFY(report.waitForFinished(kRunMs));
    // A line that cannot be read is reported in the text but does not change the status, unlike an
    // input that is left out as a whole.
    QCOMPARE(report.exitCode(), 0);
    const QString text = QString::fromUtf8(report.readAllStandardOutput());
    QVERIFY2(text.startsWith("2 records from "), qPrintable(text));
    QVERIFY2(text.contains(", yield 50.0 %\n"), qPrintable(text));
    QVERIFY2(
        text.contains("1 line could not be read:\n  (standard input):4: unknown version \"9.0\"\n"),
        qPrintable(text));
    // The spaces between the columns are left open, so the test holds the order of the figures and
    // not the width of the table.
    QVERIFY2(text.contains(QRegularExpression("\n  st-a +1 +1 +0 +0 +50.0 %")), qPrintable(text));
}

void TestReport::inputs_of_every_kind_data()
{
    // $0 the report, $1 and $2 two logs, $3 a free name for a FIFO
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("status");
    // The first three cells of the row: station, upgraded and failed. The first log has one of
    // each and the second one more upgraded, so 1,1 and 2,1 show which inputs were read.
    QTest::addColumn<QString>("st_a"); // its row in --table stations
    QTest::addColumn<QString>("said");
    QTest::newRow("a pipe, as -") << R"(cat "$1" | "$0" --csv --table stations -)" << 0
                                  << "st-a,1,1"
                                  << "";
    QTest::newRow("a pipe, as /dev/stdin")
        << R"(cat "$1" | "$0" --csv --table stations /dev/stdin)" << 0 << "st-a,1,1"
        << "";
    // Process substitution is a feature of bash, which is why the commands run in /bin/bash.
    QTest::newRow("a process substitution beside a file")
        << R"("$0" --csv --table stations <(cat "$1") "$2")" << 0 << "st-a,2,1"
        << "";
    // Opening a FIFO waits until the other end is opened too, so the writer goes to the background
    // before the report starts.
    QTest::newRow("a FIFO")
        << R"(mkfifo "$3" && { cat "$1" > "$3" & "$0" --csv --table stations "$3"; })" << 0
        << "st-a,1,1"
        << "";
    // This device never ends and never gives a newline, so it has to be refused by its kind before
    // it is read. It stands first to show that the log after it is still counted.
    QTest::newRow("a device beside a file: left out, and said")
        << R"("$0" --csv --table stations /dev/zero "$1")" << 1 << "st-a,1,1"
        << "/dev/zero: is a device, not a file or a pipe: left out of the report";
    QTest::newRow("a folder beside a file: left out, and said")
        << R"("$0" --csv --table stations / "$1")" << 1 << "st-a,1,1"
        << "/: is a directory, not a file or a pipe: left out of the report";
}

// Whatever stream it is given by name is read to its end; what cannot be
// read is named, and the status says the report is not whole.
void TestReport::inputs_of_every_kind()
{
    QFETCH(QString, command);
    QFETCH(int, status);
    QFETCH(QString, st_a);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QByteArray one = write_file(
        dir, "one.jsonl", {record("st-a", "1-1.2", 1, "ok"), record("st-a", "1-1.3", 2, "failed")});
    const QByteArray two = write_file(dir, "two.jsonl", {record("st-a", "1-1.2", 9, "ok")});
    // With -c, bash takes the first argument after the command as $0 and the next ones as $1, $2
    // and $3. The FIFO's path is only a free name here; the row that needs it creates it.
    const ToolRun run = run_tool(QStringLiteral("/bin/bash"),
        {"-c", command, TOVA_REPORT_PATH, one, two, dir.filePath("fifo")});
    QCOMPARE(run.status, status);
    QCOMPARE(run.out.filter(QRegularExpression("^st-a,")).value(0).section(',', 0, 2), st_a);
    // Where no message is expected the error output must be empty altogether, so an unforeseen
    // warning fails the row.
    if (said.isEmpty())
        QCOMPARE(run.err, QString());
    else
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
}

// Records come from every station's journal: their texts reach a terminal
// escaped, and a spreadsheet sees no control character and no formula.
void TestReport::a_record_s_controls_never_reach_the_terminal()
{
    QTemporaryDir dir;
    // The host holds sequences that would set a terminal's title and clear its screen, a carriage
    // return that would overwrite the line, and U+009B, which begins a sequence in a single
    // character.
    const QString host = QStringLiteral("st\x1b]0;owned\x07\x1b[2J\r\u009b31m");
    const QByteArray log = write_file(dir, "log.jsonl",
        {record(host, "1-1.2", 1, "failed",
             {{"reason", "no reply\x1b[1A"}, {"fault", QStringLiteral("\x01=1+1")}}),
            record("st-b", " =2+2", 2, "ok")});
    const ToolRun text = run_tool(QStringLiteral(TOVA_REPORT_PATH), {log});
    QCOMPARE(text.status, 0);
    const QString all = text.out.join(' ');
    // This category covers the range from U+0080 to U+009F as well as the ASCII controls, so
    // U+009B is caught too. The lines were joined with spaces, so no newline of the output itself
    // is in the text.
    for (const QChar c : all)
        QVERIFY2(c.category() != QChar::Other_Control, qPrintable(QString::number(c.unicode())));
    QVERIFY2(all.contains(R"(st\x1b]0;owned\x07\x1b[2J\r\x9b31m)"), qPrintable(all));

    const ToolRun csv
        = run_tool(QStringLiteral(TOVA_REPORT_PATH), {"--csv", "--table", "faults", log});
    QCOMPARE(csv.status, 0);
    const QString cells = csv.out.join(' ');
    // The carriage return is allowed because each CSV row ends with one.
    for (const QChar c : cells)
        QVERIFY2(c.category() != QChar::Other_Control || c == '\r',
            qPrintable(QString::number(c.unicode())));
    QVERIFY2(cells.contains(R"(\x01=1+1)"), qPrintable(cells));
    const ToolRun slot_table
        = run_tool(QStringLiteral(TOVA_REPORT_PATH), {"--csv", "--table", "slots", log});
    // The slot begins with a space before the equals sign. It must get the apostrophe all the
    // same, so looking at the first character alone is not enough to find a formula.
    QVERIFY2(slot_table.out.join('\n').contains("slot,st-b,' =2+2,"),
        qPrintable(slot_table.out.join('\n')));
}

// A quality engineer holding a returned box: its every attempt, from two
// stations' logs and a third's journal, oldest first, whoever made it.
void TestReport::a_units_every_attempt_across_the_line()
{
    QTemporaryDir dir;
    // The label is the code on the box, given again at each station, and the reason is set only
    // for a failure. The attempt from st-b is written out below instead, as it needs a USB serial
    // and no reason.
    const auto attempt = [](const QString &host, double minutes, const QString &result,
                             const QString &label, const QString &who) {
        QJsonObject more {{"station", host}, {"label", label}, {"operator", who}};
        if (result == "failed")
            more.insert("reason", "the box sent no reply to the erase command");
        return record(host, "1-1.2", minutes, result, more);
    };
    const QByteArray first = attempt("st-a", 1, "failed", "SN-7", "Ana");
    const QByteArray a
        = write_file(dir, "a.jsonl", {first, attempt("st-a", 2, "ok", "SN-8", "Ana")});
    const QByteArray b = write_file(dir, "b.jsonl",
        {record("st-b", "1-1.3", 5, "failed",
            {{"station", "st-b"}, {"label", "SN-7"}, {"operator", "Ben"},
                {"usb_serial", "FT-77"}})});
    // the third station's journal, and the first's first attempt sent there too
    const QByteArray journal = write_file(dir, "journal.json",
        {journal_entry(attempt("st-c", 9, "ok", "SN-7", "Chen")), journal_entry(first)});

    ToolRun run = run_tool(QStringLiteral(TOVA_REPORT_PATH), {"--unit", "SN-7", a, b, journal});
    QCOMPARE(run.status, 0);
    // A title, a header and three attempts. The box SN-8 is left out, and the first attempt, which
    // is in a log and in the journal, appears once.
    QCOMPARE(run.out.size(), 5);
    QCOMPARE(run.out.at(0), QStringLiteral("Unit SN-7"));
    // Where a record holds a reason, that text is shown. The attempt from st-b below has none, so
    // the words for its fault take the place.
    QVERIFY2(run.out.at(2).contains(QRegularExpression("^  " + iso(kNoon + 60000)
                 + " +st-a +1-1.2 +Ana +/srv/TovaApp-1.7.bin +a{64} "
                   "+failed +the box sent no reply to the erase command$")),
        qPrintable(run.out.at(2)));
    QVERIFY2(run.out.at(3).contains(QRegularExpression(
                 "^  " + iso(kNoon + 300000) + " +st-b +1-1.3 +Ben .* failed +No answer$")),
        qPrintable(run.out.at(3)));
    QVERIFY2(run.out.at(4).contains(
                 QRegularExpression("^  " + iso(kNoon + 540000) + " +st-c +1-1.2 +Chen .* ok *$")),
        qPrintable(run.out.at(4)));

    // by its USB serial, and for a spreadsheet
    run = run_tool(QStringLiteral(TOVA_REPORT_PATH), {"--unit", "FT-77", "--csv", a, b, journal});
    QCOMPARE(run.status, 0);
    // The header and one row. Only the record with that serial is found, not the other attempts
    // that share its label.
    QCOMPARE(run.out.size(), 2);
    QCOMPARE(run.out.at(0),
        QStringLiteral("time,station,slot,operator,image,image sha256,result,fault\r"));
    QVERIFY2(run.out.at(1).startsWith(iso(kNoon + 300000) + ",st-b,1-1.3,Ben,"),
        qPrintable(run.out.at(1)));

    run = run_tool(QStringLiteral(TOVA_REPORT_PATH), {"--unit", "SN-9", a, b, journal});
    // A unit that no record names is no mistake in the command, so the status is 1 and not the 2
    // of a usage error.
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("no record names the unit SN-9"), qPrintable(run.err));

    // each operator's boxes and yield, the attempt read twice counted once
    run = run_tool(QStringLiteral(TOVA_REPORT_PATH), {"--by", "operator", "--csv", a, b, journal});
    QCOMPARE(run.status, 0);
    // The first operator has two boxes, one failed and one upgraded. If the journal's copy of the
    // failure counted again, the yield would be a third and not a half.
    QCOMPARE(run.out.mid(0, 4),
        QStringList({"operator,upgraded,failed,no box,stopped,yield,last box\r",
            "Ana,1,1,0,0,0.5000,"
                + QLocale::c().toString(
                    QDateTime::fromMSecsSinceEpoch(kNoon + 120000), "yyyy-MM-dd HH:mm")
                + "\r",
            "Ben,0,1,0,0,0.0000,"
                + QLocale::c().toString(
                    QDateTime::fromMSecsSinceEpoch(kNoon + 300000), "yyyy-MM-dd HH:mm")
                + "\r",
            "Chen,1,0,0,0,1.0000,"
                + QLocale::c().toString(
                    QDateTime::fromMSecsSinceEpoch(kNoon + 540000), "yyyy-MM-dd HH:mm")
                + "\r"}));
}

void TestReport::usage_errors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    QTest::newRow("since") << QStringList {"--since", "yesterday"}
                           << "--since yesterday: not a date";
    QTest::newRow("table without csv")
        << QStringList {"--table", "faults"} << "--table goes with --csv";
    QTest::newRow("no such table") << QStringList {"--csv", "--table", "yields"} << "no such table";
    QTest::newRow("chart kind") << QStringList {"--chart", "/tmp/x.gif"}
                                << "must end in .png or .svg";
    // The text is checked only up to the colon; the system's own words for the failure follow it.
    // A file that is missing is a usage error with status 2, while a device or a folder is left
    // out of the report with status 1.
    QTest::newRow("missing file") << QStringList {"/nonexistent/records.jsonl"}
                                  << "/nonexistent/records.jsonl: ";
    QTest::newRow("unknown option") << QStringList {"--yield"} << "yield";
    QTest::newRow("by what no record counts")
        << QStringList {"--by", "station"} << "--by station: the records are counted by operator";
    QTest::newRow("two questions at once")
        << QStringList {"--unit", "SN-7", "--by", "operator"} << "give one of them";
    QTest::newRow("a unit of no code") << QStringList {"--unit", ""} << "--unit needs a label";
}

void TestReport::usage_errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    const ToolRun run = run_tool(QStringLiteral(TOVA_REPORT_PATH), arguments);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.startsWith("tova-report: ") && run.err.contains(said), qPrintable(run.err));
    // Nothing may go to standard output, so a script that reads the table never takes part of a
    // report for a whole one.
    QVERIFY(run.out.isEmpty());
}

void TestReport::charts_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << "chart.png";
    // The ending is in capitals to show that the kind of chart is chosen whatever its case.
    QTest::newRow("svg") << "chart.SVG";
}

// Drawn without a display; a chart that cannot be written is said and the
// status is 1.
void TestReport::charts()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QList<QByteArray> lines;
    // 40 records over two stations and eight slots, three minutes apart, so they reach into a
    // second hour. Each fifth one fails, which gives the eight faults that the red bar stands for.
    for (int i = 0; i < 40; ++i)
        lines << record(
            i % 2 ? "st-a" : "st-b", QString::number(i % 8), i * 3, i % 5 ? "ok" : "failed");
    const QByteArray log = write_file(dir, "log.jsonl", lines);
    const QString chart = dir.filePath(name);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The platform and the display are taken from the child's environment, so a setting on the
    // test machine cannot hide that the program needs a screen.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    const ToolRun run
        = run_tool_in(environment, QStringLiteral(TOVA_REPORT_PATH), {"--chart", chart, log});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY(run.out.value(0).startsWith("40 records"));
    if (name.endsWith("png")) {
        const QImage image(chart);
        QCOMPARE(image.size(), QSize(1600, 1000));
        // the fault's bar is drawn in red
        bool red = false;
        // Looking at every second pixel both ways is enough to meet a bar, and the loops stop at
        // the first red one.
        for (int y = 0; y < image.height() && !red; y += 2)
            for (int x = 0; x < image.width() && !red; x += 2)
                red = image.pixelColor(x, y) == QColor(0xc6, 0x28, 0x28);
        QVERIFY(red);
    } else {
        QString error;
        const QStringList words = svg_words(chart, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // contains() compares whole texts, so each of these words must be a text of its own in the
        // chart.
        for (const char *word : {"Yield by hour", "Yield by slot", "No answer", "st-a"})
            QVERIFY2(words.contains(QLatin1String(word)), word);
    }
    // The same chart is asked for in a folder that does not exist, to see the failure of the
    // writing alone.
    const ToolRun nowhere = run_tool_in(
        environment, QStringLiteral(TOVA_REPORT_PATH), {"--chart", "/nonexistent/" + name, log});
    QCOMPARE(nowhere.status, 1);
    QVERIFY2(nowhere.err.contains("the chart was not written"), qPrintable(nowhere.err));
}

// One hour of one station, a slot whose every box failed: its bar is there
// and red, each slot is named, the hour's axis runs from 12:00 to 13:00.
void TestReport::a_chart_a_line_lead_reads()
{
    QTemporaryDir dir;
    QList<QByteArray> lines;
    // Three boxes in each of four slots between 12:00 and 12:44. Slot 3 fails at minutes 8, 24 and
    // 40, so its yield is 0 and a bar drawn to that height alone could not be seen.
    for (int i = 0; i < 12; ++i) {
        const QString slot = QString::number(i % 4 + 1);
        // failed with no fault: the ranking draws no red bar of its own
        lines << record(
            "st-a", slot, i * 4, slot == "3" ? "failed" : "ok", {{"fault", QJsonValue::Null}});
    }
    const QByteArray log = write_file(dir, "log.jsonl", lines);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The axis shows local time, so the zone is fixed for the labels 12:00 and 13:00 expected
    // below.
    environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    for (const QString name : {"chart.png", "chart.svg"}) {
        const ToolRun run = run_tool_in(
            environment, QStringLiteral(TOVA_REPORT_PATH), {"--chart", dir.filePath(name), log});
        QVERIFY2(run.status == 0, qPrintable(run.err));
    }
    const QImage image(dir.filePath("chart.png"));
    int red = 0;
    // Every pixel is looked at here, as the number of red ones matters and not just whether there
    // is one.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += image.pixelColor(x, y) == QColor(0xc6, 0x28, 0x28);
    QVERIFY2(red > 100, qPrintable(QString::number(red))); // a bar, not a stray pixel

    QString error;
    const QStringList words = svg_words(dir.filePath("chart.svg"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // "0 %" is the label of the slot whose boxes all failed.
    for (const char *word : {"1", "2", "3", "4", "0 %", "2026-12-16 12:00", "13:00", "st-a"})
        QVERIFY2(words.contains(QLatin1String(word)), qPrintable(word + words.join('|')));
}

// Names a record may hold that XML may not: control characters and the two
// noncharacters. The chart shows them as text, and xmllint takes the SVG.
void TestReport::an_svg_chart_is_xml_whatever_the_names()
{
    QTemporaryDir dir;
    // XML 1.0 allows neither most control characters nor U+FFFE and U+FFFF, not even as character
    // references, so they can only be shown as written-out text.
    const QString odd_host = QStringLiteral("st\u0001a") + QChar(0xfffe);
    const QString odd_slot = QStringLiteral("1\u001b[2J") + QChar(0xffff);
    const QByteArray log = write_file(dir, "log.jsonl",
        {record(odd_host, odd_slot, 1, "ok"), record(odd_host, odd_slot, 2, "failed")});
    const QString chart = dir.filePath("chart.svg");
    const ToolRun run = run_tool(QStringLiteral(TOVA_REPORT_PATH), {"--chart", chart, log});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // A second parser besides the one in svg_words checks the file; xmllint has to be installed
    // where this test runs.
    const ToolRun lint = run_tool(QStringLiteral("xmllint"), {"--noout", chart});
    QVERIFY2(lint.status == 0, qPrintable(lint.err));
    QString error;
    const QStringList words = svg_words(chart, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(words.contains(QStringLiteral("st\\x01a\\ufffe")), qPrintable(words.join('|')));
    // the slot's name, cut at its left to fit under its bar
    QVERIFY2(words.filter(QRegularExpression(QStringLiteral("J\\\\uffff$"))).size() == 1,
        qPrintable(words.join('|')));
}

// Two faults a tile says in the same words are two bars a reader can tell
// apart: each named by its code too. The table has the code in a column.
void TestReport::faults_of_one_wording_are_told_apart()
{
    QTemporaryDir dir;
    // no_reply and no_probe_answer are both put into words as "No answer"; the wrong model has a
    // wording of its own.
    const QByteArray log = write_file(dir, "log.jsonl",
        {record("st-a", "1", 1, "failed"), record("st-a", "2", 2, "failed"),
            record("st-a", "3", 3, "no box", {{"fault", "no_probe_answer"}}),
            record("st-a", "4", 4, "failed", {{"fault", "wrong_identity"}})});
    const ToolRun table
        = run_tool(QStringLiteral(TOVA_REPORT_PATH), {"--csv", "--table", "faults", log});
    QCOMPARE(table.status, 0);
    QCOMPARE(table.out.value(0), QStringLiteral("attempts,what,fault,most in,there,reason\r"));
    QVERIFY2(
        table.out.value(1).startsWith("2,No answer,no_reply,"), qPrintable(table.out.value(1)));
    // Exactly one row with this code: the two faults must not be merged because their words are
    // the same.
    QVERIFY2(table.out.filter(",No answer,no_probe_answer,").size() == 1,
        qPrintable(table.out.join('|')));
    const QString chart = dir.filePath("chart.svg");
    const ToolRun drawn = run_tool(QStringLiteral(TOVA_REPORT_PATH), {"--chart", chart, log});
    QVERIFY2(drawn.status == 0, qPrintable(drawn.err));
    QString error;
    const QStringList words = svg_words(chart, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The code is added only where two faults would read alike, so "Wrong model" stands without
    // one.
    for (const char *word : {"No answer (no_reply)", "No answer (no_probe_answer)", "Wrong model"})
        QVERIFY2(words.contains(QLatin1String(word)), qPrintable(word + words.join('|')));
}

void TestReport::counts_in_words()
{
    QTemporaryDir dir;
    // One record and one damaged line, so that each of the three counts below is 1 and must be
    // written in the singular.
    const QByteArray one = write_file(dir, "one.jsonl", {record("st-a", "1", 1, "ok"), "{"});
    const ToolRun run = run_tool(QStringLiteral(TOVA_REPORT_PATH), {one});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.value(0).startsWith("1 record from "), qPrintable(run.out.value(0)));
    QVERIFY2(run.out.value(1).startsWith("1 box: 1 upgraded"), qPrintable(run.out.value(1)));
    QVERIFY2(run.out.contains("1 line could not be read:"), qPrintable(run.out.join('\n')));
}

void TestReport::a_journal_file_vouches_for_its_station_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("station"); // empty: none
    QTest::newRow("a station's") << "/var/log/journal/remote/station-3.journal"
                                 << "station-3";
    // The part from the @ on is added when a journal file is rotated, so the station's name ends
    // before it. A file closed unclean also has a tilde behind its ending, as in the next row.
    QTest::newRow("rotated by journal-remote")
        << "remote/station-3@0005f1a2b3c4d5e6-0000000000000001-0005f1a2b3c4d5e6.journal"
        << "station-3";
    QTest::newRow("closed unclean") << "station-3@0005f1a2b3c4d5e6-1.journal~"
                                    << "station-3";
    QTest::newRow("the journal's own") << "/var/log/journal/abc/system.journal"
                                       << "";
    // Taking off what follows the @ leaves "user-1000", which would pass for a plain station name,
    // so names of this form have to be refused expressly.
    QTest::newRow("a user's") << "user-1000@x.journal"
                              << "";
    // The name is built from an address and not from a certificate, so it must not vouch for a
    // station.
    QTest::newRow("journal-remote's own naming, by a host that says who it is")
        << "remote-10.0.0.7.journal"
        << "";
    QTest::newRow("no plain name") << "a b.journal"
                                   << "";
    QTest::newRow("no journal") << "station-3.jsonl"
                                << "";
}

// Only a file the line server's journal-remote wrote for one station's
// certificate vouches for a station; the journal's own files and files of
// other names say nothing of who sent them.
void TestReport::a_journal_file_vouches_for_its_station()
{
    QFETCH(QString, file);
    QFETCH(QString, station);
    // Only the path's text is judged; the test creates none of these files. An empty result means
    // that no station is vouched for.
    QCOMPARE(RecordReader::station_of_journal_file(file), station);
}

// Starts the tests with a core application and no GUI, so they need no display; the charts are
// drawn by the program in its own process. The moc file is included after it because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
