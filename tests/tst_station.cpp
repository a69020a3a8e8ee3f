// tovaflash for production: many boxes at once (--all), a station that
// takes boxes as they are plugged in (--watch), records (--log), the true
// reason for each failure, and the status line on a terminal. The boxes are
// virtual, behind symbolic links in a folder of the test's own.

#include "checkin.h"
#include "childprocess.h"
#include "firmwareimage.h"
#include "hub.h"
#include "testimage.h"
#include "toolrun.h"
#include "virtualbox.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSerialPort>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr int kRunMs = 60000;

// A terminal for a program under test: it writes to path(), the test reads.
class Terminal
{
public:
    Terminal()
    {
        // raw at once, before the program opens the other side
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios tio {};
        if (master < 0 || ::tcgetattr(master, &tio) != 0)
            return;
        ::cfmakeraw(&tio);
        if (::tcsetattr(master, TCSANOW, &tio) != 0 || ::grantpt(master) != 0
            || ::unlockpt(master) != 0)
            return;
        ::fcntl(master, F_SETFL, O_NONBLOCK);
        name = QString::fromLocal8Bit(::ptsname(master));
    }
    ~Terminal()
    {
        if (master >= 0)
            ::close(master);
    }

    QString path() const { return name; }
    void set_columns(int columns)
    {
        winsize size {};
        size.ws_row = 24;
        size.ws_col = quint16(columns);
        ::ioctl(master, TIOCSWINSZ, &size);
    }
    // everything written to it so far
    QByteArray shown()
    {
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(master, buffer, sizeof buffer)) > 0)
            text.append(buffer, int(n));
        return text;
    }

private:
    int master = -1;
    QString name;
    QByteArray text;
};

ToolRun tovaflash(const QStringList &arguments)
{
    return run_tool(QStringLiteral(TOVAFLASH_PATH), arguments, kRunMs);
}
} // namespace

class TestStation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void all_ports_data();
    void all_ports();
    void watch_takes_boxes_as_they_come();
    void watch_stops_on_signals_data();
    void watch_stops_on_signals();
    void all_ports_stop_on_signals_data();
    void all_ports_stop_on_signals();
    void reasons_data();
    void reasons();
    void odd_names_and_two_links_to_one_box();
    void identify_shows_odd_names_escaped();
    void metrics_labels_join_the_records();
    void a_finished_run_keeps_its_counts();
    void a_lost_record_is_said_and_fails_the_run();
    void permission_denied_names_the_group();
    void status_line_on_a_terminal();
    void live_status_of_a_station_on_a_terminal();
    void list_ports_of_a_glob();
    void the_doctor_names_who_holds_a_port();
    void identify_sends_nothing_that_changes_a_box();
    void the_lines_check_in_before_the_erase_data();
    void the_lines_check_in_before_the_erase();
    void a_line_that_does_not_answer_holds_no_box_data();
    void a_line_that_does_not_answer_holds_no_box();
    void a_box_waiting_for_the_line_is_stopped_or_pulled_untouched_data();
    void a_box_waiting_for_the_line_is_stopped_or_pulled_untouched();
    void a_check_in_holds_up_no_other_box();
    void a_check_in_is_bounded_and_ended_whole_data();
    void a_check_in_is_bounded_and_ended_whole();
    void the_example_check_in_asks_an_mes_over_http();
    void each_box_gets_the_image_for_its_model_data();
    void each_box_gets_the_image_for_its_model();
    void a_signed_catalogue_is_never_rolled_back();

private:
    SmallImageFile small;
    QByteArray prepared;
};

void TestStation::initTestCase()
{
    QVERIFY(small.dir.isValid());
    prepared = prepared_by_hand(small.bytes, SmallImageFile::kInfo);
}

void TestStation::all_ports_data()
{
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<int>("status");
    QTest::newRow("two good boxes, a silent one and a dead link")
        << QStringList {"good", "good", "silent"} << 0;
    QTest::newRow("and a dead link: a port that cannot be opened fails")
        << QStringList {"good", "silent", "missing"} << 1;
    QTest::newRow("and a box of another identity")
        << QStringList {"good", "silent", "identity", "missing", "good"} << 1;
    QTest::newRow("no box answers") << QStringList {"silent", "missing"} << 1;
}

void TestStation::all_ports()
{
    QFETCH(QStringList, kinds);
    QFETCH(int, status);

    Hub hub(small.bytes);
    QMap<QString, VirtualBox *> boxes; // by link
    QMap<QString, QString> kind_of;
    for (int i = 0; i < kinds.size(); ++i) {
        const QString name = QStringLiteral("%1-%2").arg(i).arg(kinds[i]);
        BoxFaults faults;
        faults.silent = kinds[i] == QLatin1String("silent");
        if (kinds[i] == QLatin1String("identity"))
            faults.identity = QByteArray(BoxFaults::kOtherModel);
        VirtualBox *box = hub.plug(name, faults, kinds[i] == QLatin1String("missing"));
        QVERIFY(box || kinds[i] == QLatin1String("missing"));
        boxes.insert(hub.link(name), box);
        kind_of.insert(hub.link(name), kinds[i]);
    }
    // records are appended: what the file held stays
    const QString log = write_file(hub.dir, QStringLiteral("log.jsonl"), "{\"earlier\":1}\n");

    const ToolRun run = tovaflash(
        {"--all", "--ports-glob", hub.glob(), "--log", log, "--image", small.path, "--fast"});
    QCOMPARE(run.status, status);
    QCOMPARE(run.out.size(), kinds.size());

    int not_json = 0;
    const QList<QJsonObject> records = records_in(log, &not_json);
    QCOMPARE(not_json, 0);
    QCOMPARE(records.size(), kinds.size() + 1);
    QCOMPARE(records.first().value("earlier").toInt(), 1);
    const QString sha256 = QString::fromLatin1(
        QCryptographicHash::hash(small.bytes, QCryptographicHash::Sha256).toHex());

    for (auto it = kind_of.cbegin(); it != kind_of.cend(); ++it) {
        const QString &link = it.key();
        const QString &kind = it.value();
        const QString expected = kind == QLatin1String("good") ? link + " ok "
            : kind == QLatin1String("identity") ? link + " failed info: wrong identity"
            : kind == QLatin1String("missing")  ? link + " failed search: no such device"
                                                : link + " no box";
        const QStringList lines = run.out.filter(link + ' ');
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(expected), qPrintable(lines.first()));

        QJsonObject record;
        for (const QJsonObject &candidate : records)
            if (candidate.value("device").toString() == link)
                record = candidate;
        QVERIFY2(!record.isEmpty(), qPrintable(link));
        const QString result = kind == QLatin1String("good") ? "ok"
            : kind == QLatin1String("silent")                ? "no box"
                                                             : "failed";
        QCOMPARE(record.value("result").toString(), result);
        QVERIFY(
            QDateTime::fromString(record.value("time").toString(), Qt::ISODateWithMs).isValid());
        QVERIFY(record.value("time").toString().endsWith('Z'));
        QVERIFY(record.value("seconds").isDouble());
        QCOMPARE(record.value("image").toString(), small.path);
        QCOMPARE(record.value("image_sha256").toString(), sha256);
        QCOMPARE(record.value("identity").toString(), QStringLiteral("IDENT-0123456"));
        QCOMPARE(record.contains("step"), result == QLatin1String("failed"));
        // the info request is made three times before a wrong identity counts
        QCOMPARE(record.value("retries").toInt(-1), kind == QLatin1String("identity") ? 2 : 0);
        QCOMPARE(record.contains("reason"), result != QLatin1String("ok"));
        if (kind == QLatin1String("identity")) {
            QCOMPARE(record.value("step").toString(), QStringLiteral("info"));
            QVERIFY(record.value("reason").toString().contains("'SOMEONE-ELSE!'"));
            QCOMPARE(boxes[link]->frames_with_command(0xF1), 0); // never erased
        }
        if (kind == QLatin1String("missing"))
            QCOMPARE(record.value("reason").toString(), QStringLiteral("no such device"));
        if (kind == QLatin1String("silent"))
            QCOMPARE(record.value("reason").toString(), QStringLiteral("did not answer the probe"));
        if (kind == QLatin1String("good")) {
            QCOMPARE(boxes[link]->flash(VirtualBox::kFlashBase, prepared.size()), prepared);
            QCOMPARE(boxes[link]->restarts(), 1);
        }
    }
}

void TestStation::watch_takes_boxes_as_they_come()
{
    Hub hub(small.bytes);
    BoxFaults slow;
    slow.erase_delay_ms = 2500; // still running when the next box comes
    VirtualBox *first = hub.plug("a", slow);
    QVERIFY(first);
    const BoxFaults silent = BoxFaults::silent_box();
    VirtualBox *not_a_box = hub.plug("c", silent);
    QVERIFY(not_a_box);
    Watched station;
    // a box swapped in 1.2 s is another box only with a settle time shorter
    // than that: these boxes have no USB serial number to tell them apart
    station.process.start(QStringLiteral(TOVAFLASH_PATH),
        {"--watch", "--fast", "--ports-glob", hub.glob(), "--image", small.path, "--restart-settle",
            "0.5"});

    // a box plugged in while the first one runs is upgraded at once
    QVERIFY(QTest::qWaitFor([&] { return first->frames_with_command(0xF1) > 0; }, kRunMs));
    VirtualBox *second = hub.plug("b");
    QVERIFY(second);
    QVERIFY(station.wait_for(hub.link("b").toUtf8() + " ok "));
    QVERIFY2(!station.out.contains(hub.link("a").toUtf8()), station.out.constData());
    QVERIFY(station.wait_for(hub.link("a").toUtf8() + " ok "));

    // boxes left on the hub are not touched again
    QTest::qWait(1500);
    QCOMPARE(first->restarts(), 1);
    QCOMPARE(second->restarts(), 1);
    QCOMPARE(second->frames_with_command(0x01), 2); // one probe, one boot test
    // a silent port is probed three times, as a box may answer late, then left alone
    QCOMPARE(not_a_box->frames_with_command(0x01), 3);
    QVERIFY(station.out.contains(hub.link("c").toUtf8() + " no box\n"));
    QCOMPARE(station.out.count('\n'), 3);

    // unplugged, and a fresh box on the same link: upgraded
    hub.unplug("a");
    QTest::qWait(1200);
    VirtualBox *third = hub.plug("a");
    QVERIFY(third);
    QVERIFY(station.wait_for(hub.link("a").toUtf8() + " ok ", false, 2));
    QCOMPARE(third->restarts(), 1);
    QCOMPARE(first->restarts(), 1);
    QCOMPARE(station.out.count('\n'), 4);

    // idle: a signal ends it at once, with 0
    station.signal(SIGINT);
    QCOMPARE(station.finish(), 0);
    QCOMPARE(third->flash(VirtualBox::kFlashBase, prepared.size()), prepared);
}

void TestStation::watch_stops_on_signals_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("status");
    QTest::newRow("one signal: waits for the upgrade") << 1 << 0;
    QTest::newRow("two signals: abandons it") << 2 << 130;
}

void TestStation::watch_stops_on_signals()
{
    QFETCH(int, count);
    QFETCH(int, status);
    Hub hub(small.bytes);
    BoxFaults slow;
    slow.erase_delay_ms = 1500;
    VirtualBox *box = hub.plug("a", slow);
    QVERIFY(box);
    Watched station;
    station.process.start(QStringLiteral(TOVAFLASH_PATH),
        {"--watch", "--ports-glob", hub.glob(), "--image", small.path});
    QVERIFY(QTest::qWaitFor([&] { return box->frames_with_command(0xF1) > 0; }, kRunMs));

    station.signal(SIGINT);
    QVERIFY(station.wait_for("waiting for 1 upgrade", true));
    if (count == 2)
        station.signal(SIGTERM);
    QCOMPARE(station.finish(), status);
    if (count == 1) {
        QCOMPARE(box->restarts(), 1);
        QVERIFY(station.out.startsWith(hub.link("a").toUtf8() + " ok "));
    } else {
        QCOMPARE(box->restarts(), 0);
        QVERIFY2(
            station.err.contains(hub.link("a").toUtf8() + ": abandoned"), station.err.constData());
        QVERIFY(station.err.contains("without working firmware"));
    }
}

void TestStation::all_ports_stop_on_signals_data()
{
    QTest::addColumn<bool>("in_write"); // else during the info pause
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");
    QTest::newRow("one signal before the erase: stopped, boxes unchanged")
        << false << 1 << 130 << "SIGINT: stopping before any erase";
    QTest::newRow("one signal while writing: they go on")
        << true << 1 << 0 << "waiting for 2 upgrades to finish";
    QTest::newRow("two signals while writing: abandoned")
        << true << 2 << 130 << "abandoned; the box is left without working firmware";
}

void TestStation::all_ports_stop_on_signals()
{
    QFETCH(bool, in_write);
    QFETCH(int, count);
    QFETCH(int, status);
    QFETCH(QString, says);

    const WritingImageFile image;
    const QString &path = image.path;
    Hub hub(image.bytes);
    VirtualBox *a = hub.plug("a");
    VirtualBox *b = hub.plug("b");
    QVERIFY(a && b);
    Watched run;
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    run.process.start(QStringLiteral(TOVAFLASH_PATH),
        {"--all", "--ports-glob", hub.glob(), "--image", path, "--log", log});
    QVERIFY(QTest::qWaitFor(
        [&] {
            const quint8 command = in_write ? 0xF2 : 0x01;
            const int least = in_write ? 1 : 2; // the probe and the boot test: the info pause
            return a->frames_with_command(command) >= least
                && b->frames_with_command(command) >= least;
        },
        kRunMs));
    run.signal(SIGINT);
    if (count == 2) {
        QVERIFY(run.wait_for("second signal abandons them", true));
        run.signal(SIGINT);
    }
    QCOMPARE(run.finish(), status);
    QVERIFY2(run.err.contains(says.toUtf8()), run.err.constData());
    for (VirtualBox *box : {a, b}) {
        QCOMPARE(box->restarts(), status == 0 ? 1 : 0);
        if (!in_write)
            QCOMPARE(box->frames_with_command(0xF1), 0);
    }
    if (count == 2) {
        QVERIFY(run.err.contains(hub.link("a").toUtf8() + ": abandoned"));
        QVERIFY(run.err.contains(hub.link("b").toUtf8() + ": abandoned"));
    }
    // a stop is no failure: the records say stopped, and where
    int not_json = 0;
    const QList<QJsonObject> records = records_in(log, &not_json);
    QCOMPARE(not_json, 0);
    QCOMPARE(records.size(), 2);
    for (const QJsonObject &record : records) {
        QCOMPARE(record.value("result").toString(), QString(status == 0 ? "ok" : "stopped"));
        if (status != 0) {
            QCOMPARE(record.value("step").toString(), QString(in_write ? "write" : "info"));
            QCOMPARE(record.value("without_firmware").toBool(), in_write);
        }
    }
}

void TestStation::reasons_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<BoxFaults>("faults");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("without_firmware");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("fault");

    QTest::newRow("no such device") << "missing" << BoxFaults() << "search"
                                    << "no such device"
                                    << "failed" << false << "Is the box still connected?"
                                    << "no_such_device";
    QTest::newRow("held by another program") << "held" << BoxFaults() << "search"
                                             << "busy"
                                             << "failed" << false << "fuser -v "
                                             << "busy";
    const BoxFaults silent = BoxFaults::silent_box();
    QTest::newRow("silent box") << "" << silent << "search"
                                << "did not answer the probe"
                                << "no box" << false << "storage key is held?"
                                << "no_probe_answer";
    const BoxFaults other = BoxFaults::wrong_model();
    QTest::newRow("wrong identity")
        << "" << other << "info"
        << "the box reports 'SOMEONE-ELSE!' (53 4f 4d 45 4f 4e 45 2d 45 4c 53 45 21), the image "
           "is for 'IDENT-0123456' (49 44"
        << "failed" << false << "right image for this box?"
        << "wrong_identity";
    BoxFaults late;
    late.late_command = 0xE0;
    late.late_ms = 3000;
    QTest::newRow("no reply to the info request")
        << "" << late << "info"
        << "no reply to the info request in three attempts"
        << "failed" << false << "Reconnect the box with its storage key held"
        << "no_reply";
    BoxFaults stray;
    stray.stray_command = 0xE0;
    stray.stray_bytes = QByteArrayLiteral("\x01\x02");
    QTest::newRow("a reply unlike the protocol")
        << "" << stray << "info"
        << "no valid reply to the info request in three attempts; the last was 01 02 a5 21 "
        << "failed" << false << "Reconnect the box with its storage key held"
        << "bad_reply";
    BoxFaults erase_refused;
    erase_refused.erase_status = 0x07;
    QTest::newRow("refused erase") << "" << erase_refused << "erase"
                                   << "the box refused the erase with status 0x07"
                                   << "failed" << true << "to repair it"
                                   << "erase_refused";
    BoxFaults hangup;
    hangup.hangup_block = 3;
    QTest::newRow("hang-up while writing") << "" << hangup << "write"
                                           << "the line closed (hang-up) at block 3 of 8"
                                           << "failed" << true << "Check the cable and the hub"
                                           << "line_closed";
    const BoxFaults refused = BoxFaults::refusing_block(2);
    QTest::newRow("refused block") << "" << refused << "write"
                                   << "refused block 2 of 8 (address 0x08004100) with status 0x02"
                                   << "failed" << true << "with the right image to repair it"
                                   << "block_refused";
    BoxFaults lost;
    lost.no_reply_block = 5;
    lost.no_reply_attempts = 1000;
    QTest::newRow("checksum mismatch")
        << "" << lost << "check"
        << "checksum mismatch: the box's sum over the written image differs from the image's (1 "
           "of 8 blocks got no valid reply while writing)"
        << "failed" << true << "to repair it"
        << "checksum_mismatch";
    BoxFaults no_restart;
    no_restart.no_restart_reply = true;
    QTest::newRow("no restart reply: the image was checked")
        << "" << no_restart << "restart"
        << "no reply to the restart command"
        << "failed" << false << "reconnect the box to start the new firmware"
        << "no_restart_reply";
}

// One box, one cause: the failure line names the device, the step, the true
// reason, what became of the box and a hint that fits; the record says the same.
void TestStation::reasons()
{
    QFETCH(QString, cause);
    QFETCH(BoxFaults, faults);
    QFETCH(QString, step);
    QFETCH(QString, says);
    QFETCH(QString, result);
    QFETCH(bool, without_firmware);
    QFETCH(QString, hint);
    QFETCH(QString, fault);

    Hub hub(small.bytes);
    hub.plug("a", faults, cause == QLatin1String("missing"));
    QSerialPort holder;
    if (cause == QLatin1String("held")) {
        // by the name tovaflash uses, so that Qt's lock file is the same
        holder.setPortName(hub.link("a"));
        QVERIFY(holder.open(QIODevice::ReadWrite));
    }
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    const ToolRun run
        = tovaflash({"--port", hub.link("a"), "--image", small.path, "--log", log, "--fast"});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith("tovaflash: " + hub.link("a") + ": " + step + " failed: "),
        qPrintable(run.err));
    QVERIFY2(run.err.contains(says), qPrintable(run.err));
    QVERIFY2(run.err.contains(hint), qPrintable(run.err));
    QCOMPARE(run.err.contains("left without working firmware"), without_firmware);

    int not_json = 0;
    const QList<QJsonObject> records = records_in(log, &not_json);
    QCOMPARE(not_json, 0);
    QCOMPARE(records.size(), 1);
    const QJsonObject &record = records.first();
    QCOMPARE(record.value("device").toString(), hub.link("a"));
    QVERIFY2(record.value("reason").toString().contains(says),
        qPrintable(record.value("reason").toString()));
    QCOMPARE(record.value("result").toString(), result);
    QCOMPARE(record.value("step").toString(), result == "failed" ? step : QString());
    QCOMPARE(record.value("without_firmware").toBool(), without_firmware);
    QCOMPARE(record.value("fault").toString(), fault);

    // --identify reads a port that ended in its search as the station
    // recorded it: the same result, step and fault, by the same keys
    if (step != QLatin1String("search"))
        return;
    const ToolRun identify = tovaflash({"--identify", "--json", "--fast", "--port", hub.link("a")});
    QCOMPARE(identify.status, 1);
    QCOMPARE(identify.out.size(), 1);
    const QJsonObject said = QJsonDocument::fromJson(identify.out.first().toUtf8()).object();
    for (const char *field : {"device", "result", "step", "fault"})
        QCOMPARE(said.value(field).toString(), record.value(field).toString());
}

// Names that could split a line or steer a terminal reach the output
// escaped and the records as they are; two links to one box are one port.
void TestStation::odd_names_and_two_links_to_one_box()
{
    Hub hub(small.bytes);
    const QString newline = QStringLiteral("a-new\nline");
    const QString escape = QStringLiteral("b-esc\x1b[31m");
    QVERIFY(hub.plug(newline) && hub.plug(escape));
    VirtualBox *shared = hub.plug("c-first");
    QVERIFY(shared);
    QVERIFY(QFile::link(shared->device_path(), hub.link("d-second")));
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    const ToolRun run = tovaflash(
        {"--all", "--ports-glob", hub.glob(), "--image", small.path, "--fast", "--log", log});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out.size(), 3); // no name split a line, and the shared box has one
    const QString all = run.out.join('\n') + run.err;
    QVERIFY2(!all.contains(QChar(0x1b)), qPrintable(all));
    QVERIFY2(!run.out.filter(hub.link("a-new\\nline") + " ok ").isEmpty(), qPrintable(all));
    QVERIFY2(!run.out.filter("b-esc\\x1b[31m ok ").isEmpty(), qPrintable(all));
    QVERIFY2(!run.out.filter(hub.link("c-first") + " ok ").isEmpty(), qPrintable(all));
    QVERIFY2(run.out.filter("d-second").isEmpty(), qPrintable(all));
    QCOMPARE(shared->restarts(), 1);

    int not_json = 0;
    QStringList devices;
    for (const QJsonObject &record : records_in(log, &not_json))
        devices << record.value("device").toString();
    QCOMPARE(not_json, 0);
    devices.sort();
    QCOMPARE(devices, QStringList({hub.link(newline), hub.link(escape), hub.link("c-first")}));
}

// --identify's lines show a name as every result line does: a title, a
// clear-screen and a line end in a port's name are shown, never done.
void TestStation::identify_shows_odd_names_escaped()
{
    Hub hub(small.bytes);
    const QString odd = QStringLiteral("a\x1b]0;owned\x07\x1b[2J\nb-fake ok");
    QVERIFY(hub.plug(odd));
    const ToolRun run = tovaflash({"--identify", "--ports-glob", hub.glob()});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out.size(), 1);
    QVERIFY2(!run.out.first().contains(QChar(0x1b)) && !run.out.first().contains(QChar(0x07)),
        qPrintable(run.out.first()));
    QVERIFY2(
        run.out.first().startsWith(
            hub.link(QStringLiteral("a\\x1b]0;owned\\x07\\x1b[2J\\nb-fake ok")) + " identity "),
        qPrintable(run.out.first()));
}

namespace {
// The labels of a series in a metrics file, each value as a scraper reads it
// back from the text format.
QMap<QString, QString> labels_of(const QByteArray &metrics, const QByteArray &series)
{
    QMap<QString, QString> labels;
    for (const QByteArray &line : metrics.split('\n')) {
        if (!line.startsWith(series + '{'))
            continue;
        const QString text = QString::fromUtf8(line.mid(series.size() + 1));
        QString name;
        QString value;
        bool in_value = false;
        for (int i = 0; i < text.size() && text.at(i) != QLatin1Char('}'); ++i) {
            const QChar c = text.at(i);
            if (!in_value && c == QLatin1Char('=')) {
                in_value = true;
                ++i; // the opening quote
            } else if (!in_value && c != QLatin1Char(',')) {
                name += c;
            } else if (in_value && c == QLatin1Char('\\')) {
                const QChar next = text.at(++i);
                value += next == QLatin1Char('n') ? QChar('\n') : next;
            } else if (in_value && c == QLatin1Char('"')) {
                labels.insert(name, value);
                name.clear();
                value.clear();
                in_value = false;
            } else if (in_value) {
                value += c;
            }
        }
        break;
    }
    return labels;
}
} // namespace

// A station and an image whose names hold a backslash and a quote: the
// metrics' labels, read back, are the records' words, so that the two join.
void TestStation::metrics_labels_join_the_records()
{
    Hub hub(small.bytes);
    QVERIFY(hub.plug("a"));
    const QString image = hub.dir.filePath(QStringLiteral("line\\3 image.bin"));
    QVERIFY(QFile::copy(small.path, image));
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    const QString metrics = hub.dir.filePath(QStringLiteral("station.prom"));
    ChildProcess station;
    station.start(QStringLiteral(TOVAFLASH_PATH),
        {"--watch", "--ports-glob", hub.glob(), "--image", image, "--fast", "--log", log,
            "--station", "line\\3 \"east\"", "--metrics", metrics});
    int not_json = 0;
    QVERIFY(QTest::qWaitFor([&] { return records_in(log, &not_json).size() == 1; }, kRunMs));
    QByteArray text;
    QVERIFY(QTest::qWaitFor(
        [&] {
            QFile file(metrics);
            text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            return text.contains("result=\"ok\"} 1\n");
        },
        kRunMs));
    station.terminate();
    QVERIFY(station.waitForFinished(kRunMs));
    const QJsonObject record = records_in(log, &not_json).first();
    const QMap<QString, QString> info = labels_of(text, "tova_info");
    QCOMPARE(info.value("station"), record.value("station").toString());
    QCOMPARE(info.value("station"), QStringLiteral("line\\3 \"east\""));
    QCOMPARE(info.value("image"), record.value("image").toString());
    QCOMPARE(info.value("identity"), record.value("identity").toString());
    QCOMPARE(labels_of(text, "tova_slot_attempts_total").value("slot"),
        record.value("device").toString()); // no USB path: the port
}

// A run through every port is a batch job: its file keeps the final counts,
// says tova_up 0 and when it ended, where a stopped station says nothing.
void TestStation::a_finished_run_keeps_its_counts()
{
    Hub hub(small.bytes);
    QVERIFY(hub.plug("a") && hub.plug("b"));
    const QString metrics = hub.dir.filePath(QStringLiteral("run.prom"));
    const qint64 started = QDateTime::currentSecsSinceEpoch();
    const ToolRun run = tovaflash({"--all", "--ports-glob", hub.glob(), "--image", small.path,
        "--fast", "--metrics", metrics});
    QCOMPARE(run.status, 0);
    QFile file(metrics);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    for (const char *line :
        {"\ntova_up 0\n", "\ntova_results_total{result=\"ok\"} 2\n", "\ntova_upgrades_running 0\n"})
        QVERIFY2(text.contains(line), text.constData());
    const QRegularExpressionMatch ended
        = QRegularExpression(QStringLiteral("\ntova_end_time_seconds (\\d+)\n"))
              .match(QString::fromUtf8(text));
    QVERIFY2(ended.hasMatch(), text.constData());
    QVERIFY(ended.captured(1).toLongLong() >= started);
    QVERIFY(ended.captured(1).toLongLong() <= QDateTime::currentSecsSinceEpoch());
}

// A record that cannot be written is named, and the run is no success: the
// records are a station's proof. The box itself is upgraded all the same.
void TestStation::a_lost_record_is_said_and_fails_the_run()
{
    Hub hub(small.bytes);
    VirtualBox *box = hub.plug("a");
    QVERIFY(box);
    // larger than the port's lock file and the box's erase note, which the
    // limit must let through
    const QByteArray earlier = "{\"earlier\":\"" + QByteArray(700, 'x') + "\"}\n";
    const QString log = write_file(hub.dir, QStringLiteral("log.jsonl"), earlier);
    // the log may not grow: as a full disk
    const ToolRun run = run_tool(QStringLiteral("prlimit"),
        {QStringLiteral("--fsize=%1").arg(earlier.size()), "--", TOVAFLASH_PATH, "--all",
            "--ports-glob", hub.glob(), "--image", small.path, "--fast", "--log", log},
        kRunMs);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(log + ": the record of " + hub.link("a") + " (ok) was not written"),
        qPrintable(run.err));
    QVERIFY2(run.err.contains("1 record was not written"), qPrintable(run.err));
    QCOMPARE(run.out, QStringList {run.out.value(0)});
    QVERIFY(run.out.value(0).startsWith(hub.link("a") + " ok "));
    QCOMPARE(box->restarts(), 1);
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
}

// Run as a user who may not open the port, tovaflash says so and names the
// group that may.
void TestStation::permission_denied_names_the_group()
{
    if (::geteuid() != 0 || !QFile::exists(QStringLiteral("/usr/sbin/runuser")))
        QSKIP("needs root, to run tovaflash as another user");
    const QString runuser = QStringLiteral("/usr/sbin/runuser");
    if (run_tool(runuser, {"-u", "nobody", "--", "test", "-x", TOVAFLASH_PATH}).status != 0)
        QSKIP("the build lies where another user may not run it");
    Hub hub(small.bytes);
    VirtualBox *box = hub.plug("a");
    QVERIFY(box);
    // By a link of this test's own: a port's lock file is named after the
    // path opened, and another test's process may still hold the lock of a
    // pseudo-terminal number that is free again. The folder may be entered;
    // the pseudo-terminal belongs to its owner alone, as a serial port to dialout.
    QVERIFY(QFile::setPermissions(
        hub.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther));
    const ToolRun run = run_tool(runuser,
        {"-u", "nobody", "--", QStringLiteral(TOVAFLASH_PATH), "--port", hub.link("a")}, kRunMs);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("permission denied (is the user in the dialout group?)"),
        qPrintable(run.err));
    QVERIFY(box->frames().empty());
}

// A person at a terminal sees one status line and then one result line,
// not the stage lines that scripts read.
void TestStation::status_line_on_a_terminal()
{
    Terminal terminal;
    QVERIFY(!terminal.path().isEmpty());
    Hub hub(small.bytes);
    QVERIFY(hub.plug("a"));
    ChildProcess process;
    process.setStandardOutputFile(terminal.path());
    process.start(QStringLiteral(TOVAFLASH_PATH), {"--port", hub.link("a"), "--image", small.path});
    QVERIFY(QTest::qWaitFor(
        [&] {
            return process.state() == QProcess::NotRunning
                && terminal.shown().contains("upgraded in");
        },
        kRunMs));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray shown = terminal.shown();
    QVERIFY2(shown.contains(hub.link("a").toUtf8() + "  write"), shown.constData());
    QVERIFY(shown.contains("\r"));
    QVERIFY(!shown.contains("write 13\n") && !shown.contains("ans 100"));
    QVERIFY(shown.trimmed().endsWith("s"));
}

// A station on a terminal shows its running upgrades and counts on standard
// error, while standard output gets the result lines alone.
// The live status of a station: a row per upgrade and the counts, each
// within the terminal's width even for a long device name; the totals at
// the end.
void TestStation::live_status_of_a_station_on_a_terminal()
{
    constexpr int kColumns = 60;
    Terminal terminal;
    QVERIFY(!terminal.path().isEmpty());
    terminal.set_columns(kColumns);
    Hub hub(small.bytes);
    BoxFaults slow;
    slow.erase_delay_ms = 1500;
    const QString name = QStringLiteral("usb-Kalvo_Tova_Box_0123456789ABCDEF0123-if00-port0");
    QVERIFY(hub.plug(name, slow));
    Watched station;
    station.process.setStandardErrorFile(terminal.path());
    station.process.start(QStringLiteral(TOVAFLASH_PATH),
        {"--watch", "--ports-glob", hub.glob(), "--image", small.path});
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QByteArray shown = terminal.shown();
            // the name cut from the left: its end stays, which tells boxes apart
            return shown.contains("...") && shown.contains(name.right(10).toUtf8())
                && !shown.contains(hub.link(name).toUtf8()) && shown.contains("erase")
                && shown.contains("running 1, waiting 0, upgraded 0, failed 0, no box 0");
        },
        kRunMs));
    QVERIFY(station.wait_for(hub.link(name).toUtf8() + " ok "));
    QVERIFY(QTest::qWaitFor(
        [&] {
            return terminal.shown().contains(
                "running 0, waiting 0, upgraded 1, failed 0, no box 0");
        },
        kRunMs));
    station.signal(SIGTERM);
    QCOMPARE(station.finish(), 0);
    QCOMPARE(QString::fromUtf8(station.out).split('\n', Qt::SkipEmptyParts).size(), 1);
    QVERIFY(QTest::qWaitFor(
        [&] { return terminal.shown().contains("upgraded 1, failed 0, no box 0, stopped 0"); },
        kRunMs));

    // no row wraps: each fits with a column to spare
    static const QRegularExpression escape(QStringLiteral("\x1b\\[[0-9;]*[A-Za-z]"));
    for (QString row : QString::fromUtf8(terminal.shown()).split('\n')) {
        row.remove(escape);
        QVERIFY2(row.size() < kColumns, qPrintable(row));
    }
}

void TestStation::list_ports_of_a_glob()
{
    Hub hub(small.bytes);
    VirtualBox *box = hub.plug("a");
    QVERIFY(box);
    const ToolRun run = tovaflash({"--list-ports", "--ports-glob", hub.glob()});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringList {hub.link("a") + " -> " + box->device_path()});
    QCOMPARE(box->frames().size(), size_t(0)); // listed, not opened

    hub.unplug("a");
    const ToolRun none = tovaflash({"--list-ports", "--ports-glob", hub.glob()});
    QCOMPARE(none.status, 1);
    QVERIFY(none.out.isEmpty());
    QVERIFY2(none.err.contains("no path matches " + hub.glob()), qPrintable(none.err));
}

// --doctor names the program that holds a port, and opens none itself. A
// pseudo-terminal is a port for a station run by hand, and none the
// service's sandbox lets it open: said so.
void TestStation::the_doctor_names_who_holds_a_port()
{
    Hub hub(small.bytes);
    VirtualBox *box = hub.plug("a");
    QVERIFY(box);
    // a port the station may open, as the udev rule leaves a box's
    QVERIFY(::chmod(QFile::encodeName(box->device_path()).constData(), 0666) == 0);
    // a PC where udev and systemd run, whatever this one is
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.filePath("run/systemd/system")));
    QFile control(root.filePath("run/udev/control"));
    QVERIFY(QDir().mkpath(root.filePath("run/udev")) && control.open(QIODevice::WriteOnly));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TOVA_DOCTOR_ROOT", root.path());
    const QStringList arguments {"--doctor", "--port", hub.link("a")};
    ToolRun run = run_tool_in(environment, QStringLiteral(TOVAFLASH_PATH), arguments, kRunMs);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out.size(), 2);
    QVERIFY2(run.out.value(0).startsWith(
                 QStringLiteral("problem: the service tovaflash-station could not open %1: ")
                     .arg(hub.link("a"))),
        qPrintable(run.out.join('\n')));
    QVERIFY2(
        run.out.value(0).endsWith("and this is a pseudo-terminal"), qPrintable(run.out.value(0)));
    ChildProcess terminal; // a program with the port open
    terminal.setStandardInputFile(box->device_path());
    terminal.start(QStringLiteral("sleep"), {"60"});
    QVERIFY(terminal.waitForStarted());
    const qint64 pid = terminal.processId();
    run = run_tool_in(environment, QStringLiteral(TOVAFLASH_PATH), arguments, kRunMs);
    terminal.kill();
    terminal.waitForFinished();
    QCOMPARE(run.status, 1);
    const int held = run.out.indexOf(
        QStringLiteral("problem: %1 is held by sleep, pid %2").arg(hub.link("a")).arg(pid));
    QVERIFY2(held >= 0, qPrintable(run.out.join('\n')));
    QVERIFY(run.out.value(held + 1).startsWith("  fix: end that program"));
    QCOMPARE(box->frames().size(), size_t(0));
}

void TestStation::identify_sends_nothing_that_changes_a_box()
{
    QTemporaryDir folder;
    const QByteArray a = small_image(1000, 600, "MODEL-A-00001");
    const QString a_file = write_file(folder, QStringLiteral("a.bin"), a);
    const QString b_file
        = write_file(folder, QStringLiteral("b.bin"), small_image(1300, 600, "MODEL-B-00002"));
    Hub hub(a);
    const QMap<QString, QByteArray> reported {
        {"a", "MODEL-A-00001"}, {"b", "MODEL-B-00002"}, {"c", "MODEL-C-00003"}};
    QMap<QString, VirtualBox *> boxes;
    for (auto it = reported.cbegin(); it != reported.cend(); ++it) {
        BoxFaults faults;
        faults.identity = it.value();
        boxes.insert(it.key(), hub.plug(it.key(), faults));
        QVERIFY(boxes.value(it.key()));
    }
    BoxFaults silent;
    silent.silent = true;
    QVERIFY(hub.plug("silent", silent));

    const ToolRun run = tovaflash({"--identify", "--all", "--json", "--fast", "--ports-glob",
        hub.glob(), "--image", a_file, "--image", b_file});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out.size(), 4);
    for (const QString &line : run.out) {
        const QJsonObject port = QJsonDocument::fromJson(line.toUtf8()).object();
        const QString device = port.value("device").toString();
        if (device == hub.link("silent")) {
            QCOMPARE(port.value("result").toString(), QStringLiteral("no box"));
            continue;
        }
        QString name;
        for (const QString &each : reported.keys())
            if (hub.link(each) == device)
                name = each;
        QVERIFY2(!name.isEmpty(), qPrintable(line));
        QCOMPARE(port.value("result").toString(), QStringLiteral("identified"));
        QCOMPARE(port.value("box_identity").toString(), QLatin1String(reported.value(name)));
        const QJsonValue image = port.value("image");
        QCOMPARE(image.toString(), name == "a" ? a_file : name == "b" ? b_file : QString());
        QCOMPARE(image.isNull(), name == "c");
    }
    // the search's probe and its word to stay, the boot test, the info request
    for (VirtualBox *box : boxes) {
        QSet<int> sent;
        for (const ReceivedFrame &frame : box->frames())
            sent << frame.command();
        QCOMPARE(sent, QSet<int>({0x01, 0xB0, 0xE0}));
    }

    // one box: the first that answers, as a line of text; the built-in
    // image is not for it, the one given is
    ToolRun one = tovaflash({"--identify", "--fast", "--port", hub.link("b")});
    QCOMPARE(one.status, 0);
    QCOMPARE(one.out, QStringList {hub.link("b") + " identity MODEL-B-00002 image none"});
    one = tovaflash({"--identify", "--fast", "--port", hub.link("b"), "--image", b_file});
    QCOMPARE(one.status, 0);
    QCOMPARE(one.out, QStringList {hub.link("b") + " identity MODEL-B-00002 image " + b_file});
}

void TestStation::the_lines_check_in_before_the_erase_data()
{
    QTest::addColumn<QByteArray>("script"); // the MES client; empty: no such program
    QTest::addColumn<QString>("refusal"); // empty: the box is upgraded
    QTest::newRow("go") << QByteArray("exit 0") << "";
    QTest::newRow("held, with the line's reason")
        << QByteArray("echo 'unit on hold: NCR-1187'; echo more; exit 1")
        << "unit on hold: NCR-1187";
    QTest::newRow("held, without a word") << QByteArray("exit 1") << "held it (status 1)";
}

// A check-in that could not be made holds no box: the box waits in its
// slot, untouched and asked about again, and goes on as soon as the line
// answers. Each way the line can fail to answer, the first two times.
void TestStation::a_line_that_does_not_answer_holds_no_box_data()
{
    QTest::addColumn<QByteArray>("silence"); // what the client does while the line is down
    QTest::addColumn<QString>("said"); // what the station says of it
    QTest::newRow("the client could not ask")
        << QByteArray("echo 'mes.line3 unreachable'; exit 75")
        << "the check-in could not reach the line: mes.line3 unreachable";
    QTest::newRow("the client's own failure")
        << QByteArray("exit 3") << "the check-in failed with status 3";
    QTest::newRow("no answer in time") << QByteArray("exec sleep 30") << "no answer within 1 s";
    QTest::newRow("crashing") << QByteArray("kill -SEGV $$") << "the check-in crashed";
}

void TestStation::a_line_that_does_not_answer_holds_no_box()
{
    QFETCH(QByteArray, silence);
    QFETCH(QString, said);
    Hub hub(small.bytes);
    VirtualBox *box = hub.plug("a");
    QVERIFY(box);
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    const QByteArray asked = hub.dir.filePath(QStringLiteral("asked")).toUtf8();
    // the line is down for the first two questions
    const QString client = write_script(hub.dir, QStringLiteral("mes-client"),
        "cat > /dev/null\necho . >> '" + asked + "'\n[ \"$(wc -l < '" + asked
            + "')\" -gt 2 ] && exit 0\n" + silence + "\n");
    QVERIFY(!client.isEmpty());
    const ToolRun run = tovaflash({"--all", "--fast", "--ports-glob", hub.glob(), "--image",
        small.path, "--log", log, "--check-in", client, "--check-in-timeout", "1"});
    QVERIFY2(run.status == 0, qPrintable(run.out.join('\n') + run.err));
    int not_json = 0;
    const QList<QJsonObject> records = records_in(log, &not_json);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().value("result").toString(), QStringLiteral("ok"));
    QCOMPARE(box->restarts(), 1);
    QCOMPARE(box->frames_with_command(0xF1), 1); // erased once, after the line answered
    QFile file(QString::fromUtf8(asked));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count('\n'), 3);
    // standard error says the box waits, and why, once, and that the line came back
    QCOMPARE(run.err.count(QStringLiteral("the line does not answer")), 1);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    QVERIFY2(run.err.contains(hub.link("a") + QStringLiteral(": the line answers again")),
        qPrintable(run.err));
}

// A box that waits for a silent line is stopped at once by the first stop,
// and goes when its box leaves: untouched either way, and never held.
void TestStation::a_box_waiting_for_the_line_is_stopped_or_pulled_untouched_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("pulled"); // else stopped
    QTest::newRow("every port at once, stopped") << "--all" << false;
    QTest::newRow("a station, stopped") << "--watch" << false;
    QTest::newRow("a station, the box pulled") << "--watch" << true;
}

void TestStation::a_box_waiting_for_the_line_is_stopped_or_pulled_untouched()
{
    QFETCH(QString, mode);
    QFETCH(bool, pulled);
    Hub hub(small.bytes);
    VirtualBox *box = hub.plug("a");
    QVERIFY(box);
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    const QString client
        = write_script(hub.dir, QStringLiteral("mes-client"), "echo 'the MES is down'\nexit 75\n");
    QVERIFY(!client.isEmpty());
    Watched run;
    run.process.start(QStringLiteral(TOVAFLASH_PATH),
        {mode, "--fast", "--ports-glob", hub.glob(), "--image", small.path, "--log", log,
            "--check-in", client, "--check-in-timeout", "600"});
    QVERIFY(run.wait_for("the line does not answer", true));
    QElapsedTimer clock;
    clock.start();
    if (pulled) {
        // as a USB box leaves: its port goes, and its line hangs up
        hub.unplug("a");
        box->stop();
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo(log).size() > 0; }, kRunMs));
        run.signal(SIGINT);
    } else {
        run.signal(SIGINT);
        // the words say the truth: nothing was erased
        QVERIFY2(run.wait_for("SIGINT: stopping before any erase; the boxes are unchanged.", true),
            run.err.constData());
    }
    const int status = run.finish();
    if (!pulled) // the first stop, at once: nothing was erased
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    // a stop is a stop; a box that left meanwhile is no one's stop
    QCOMPARE(status, pulled ? 0 : 130);
    int not_json = 0;
    const QList<QJsonObject> records = records_in(log, &not_json);
    QCOMPARE(records.size(), 1);
    const QJsonObject &record = records.first();
    QCOMPARE(record.value("result").toString(), QStringLiteral("stopped"));
    QCOMPARE(record.value("fault").toString(),
        pulled ? QStringLiteral("check_in_unanswered") : QStringLiteral("stopped"));
    QVERIFY(!record.value("without_firmware").toBool());
    QCOMPARE(box->frames_with_command(0xF1), 0);
}

void TestStation::the_lines_check_in_before_the_erase()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, refusal);
    QTemporaryDir folder;
    // what the line's MES client was told, kept for the test
    const QString told = folder.filePath(QStringLiteral("told.json"));
    const QString client = folder.filePath(QStringLiteral("mes-client"));
    if (!script.isNull())
        QVERIFY(write_script(folder, QStringLiteral("mes-client"),
                    "cat > '" + told.toUtf8() + "'\n" + script + "\n")
            == client);
    Hub hub(small.bytes);
    VirtualBox *box = hub.plug("a");
    QVERIFY(box);
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    QStringList arguments {"--all", "--fast", "--ports-glob", hub.glob(), "--image", small.path,
        "--log", log, "--station", "bench-7", "--check-in", client, "--operator", "Li Na"};
    // a short bound only where it is the point: a loaded machine starts a script slowly
    if (refusal.contains(QLatin1String("no answer")))
        arguments << "--check-in-timeout"
                  << "1";
    const ToolRun run = tovaflash(arguments);
    int not_json = 0;
    const QList<QJsonObject> records = records_in(log, &not_json);
    QCOMPARE(records.size(), 1);
    const QJsonObject &record = records.first();
    if (refusal.isEmpty()) {
        QCOMPARE(run.status, 0);
        QCOMPARE(record.value("result").toString(), QStringLiteral("ok"));
        QFile file(told);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject facts = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(facts.value("station").toString(), QStringLiteral("bench-7"));
        QCOMPARE(facts.value("port").toString(), hub.link("a"));
        QCOMPARE(facts.value("box_identity").toString(), QStringLiteral("IDENT-0123456"));
        QCOMPARE(facts.value("image").toString(), small.path);
        QCOMPARE(facts.value("image_sha256").toString(), record.value("image_sha256").toString());
        QVERIFY(facts.contains("slot") && facts.contains("usb_serial"));
        // the MES knows who put the box on the bench; no label was scanned
        QCOMPARE(facts.value("operator").toString(), QStringLiteral("Li Na"));
        QVERIFY(facts.contains("label") && facts.value("label").isNull());
        QCOMPARE(record.value("operator").toString(), QStringLiteral("Li Na"));
        return;
    }
    QCOMPARE(run.status, 1);
    QCOMPARE(record.value("result").toString(), QStringLiteral("failed"));
    QCOMPARE(record.value("fault").toString(), QStringLiteral("check_in_refused"));
    QVERIFY2(!run.err.contains(QStringLiteral("does not answer")), qPrintable(run.err));
    QVERIFY2(record.value("reason").toString().contains(refusal),
        qPrintable(record.value("reason").toString()));
    QVERIFY(!record.value("without_firmware").toBool());
    // asked after the box said what it is, and its flash never touched
    QCOMPARE(box->frames_with_command(0xE0), 1);
    QCOMPARE(box->frames_with_command(0xF1), 0);
}

// The line takes its time over one box: the other is upgraded meanwhile.
// Each answer waits for the other box: the quick one for the slow one's
// question, the slow one for the quick one's record. A station that asked
// one box at a time would wait for ever, and refuse both.
void TestStation::a_check_in_holds_up_no_other_box()
{
    Hub hub(small.bytes);
    QVERIFY(hub.plug("slow") && hub.plug("quick"));
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    const QByteArray asked = hub.dir.filePath(QStringLiteral("slow-asked")).toUtf8();
    const QString client = write_file(hub.dir, QStringLiteral("mes-client"),
        "#!/bin/sh\n"
        "facts=$(cat)\n"
        "case \"$facts\" in\n"
        "  *tty-quick*) wait_for=\"test -e '"
            + asked
            + "'\" ;;\n"
              "  *) touch '"
            + asked + "'; wait_for=\"grep -q tty-quick '" + log.toUtf8()
            + "'\" ;;\n"
              "esac\n"
              "for i in $(seq 300); do\n"
              "  eval \"$wait_for\" 2>/dev/null && exit 0\n"
              "  sleep 0.1\n"
              "done\n"
              "echo 'the other box never came'; exit 1\n");
    QVERIFY(QFile::setPermissions(client, QFile::ReadOwner | QFile::ExeOwner));
    const ToolRun run = tovaflash({"--all", "--fast", "--ports-glob", hub.glob(), "--image",
        small.path, "--log", log, "--check-in", client, "--check-in-timeout", "60"});
    QVERIFY2(run.status == 0, qPrintable(run.out.join('\n') + run.err));
    int not_json = 0;
    const QList<QJsonObject> records = records_in(log, &not_json);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).value("device").toString(), hub.link("quick"));
    for (const QJsonObject &record : records)
        QCOMPARE(record.value("result").toString(), QStringLiteral("ok"));
}

// The example MES client, as the docs give it, between a station and an MES
// that answers over HTTP: the box's facts posted as tovaflash gives them,
// the token from its file, a box on hold refused with the MES's words.
void TestStation::the_example_check_in_asks_an_mes_over_http()
{
    QTemporaryDir folder;
    const QString posted = folder.filePath(QStringLiteral("posted"));
    // an MES: 200 for any box but one on hold, 401 without the token
    const QByteArray mes
        = "import http.server, sys\n"
          "class MES(http.server.BaseHTTPRequestHandler):\n"
          "    def do_POST(self):\n"
          "        body = self.rfile.read(int(self.headers['Content-Length']))\n"
          "        open(sys.argv[1], 'ab').write(body + b'\\n')\n"
          "        if self.headers.get('Authorization') != 'Bearer s3cret':\n"
          "            self.send_response(401); self.end_headers()\n"
          "        elif b'tty-held' in body:\n"
          "            self.send_response(409); self.end_headers()\n"
          "            self.wfile.write(b'unit on hold: NCR-1187\\r\\nsince 06:00\\n')\n"
          "        else:\n"
          "            self.send_response(200); self.end_headers()\n"
          "    def log_message(self, *args): pass\n"
          "server = http.server.HTTPServer(('127.0.0.1', 0), MES)\n"
          "print(server.server_address[1], flush=True)\n"
          "server.serve_forever()\n";
    ChildProcess server;
    server.start(QStringLiteral("python3"), {"-c", QString::fromUtf8(mes), posted});
    QVERIFY2(server.waitForReadyRead(kRunMs), qPrintable(server.errorString()));
    const QString port = QString::fromLatin1(server.readLine().trimmed());
    const QString token
        = write_file(folder, QStringLiteral("token"), "Authorization: Bearer s3cret\n");

    Hub hub(small.bytes);
    VirtualBox *held = hub.plug("held");
    QVERIFY(held && hub.plug("free"));
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MES_URL", QStringLiteral("http://127.0.0.1:%1/check-in").arg(port));
    environment.insert("MES_TOKEN_FILE", token);
    const ToolRun run = run_tool_in(environment, QStringLiteral(TOVAFLASH_PATH),
        {"--all", "--fast", "--ports-glob", hub.glob(), "--image", small.path, "--log", log,
            "--check-in", QStringLiteral(MES_CHECK_IN_PATH), "--station", "bench-7"},
        kRunMs);
    server.kill();
    server.waitForFinished();
    QCOMPARE(run.status, 1);
    int not_json = 0;
    const QList<QJsonObject> records = records_in(log, &not_json);
    QCOMPARE(records.size(), 2);
    for (const QJsonObject &record : records) {
        if (record.value("device").toString() == hub.link("free")) {
            QCOMPARE(record.value("result").toString(), QStringLiteral("ok"));
            continue;
        }
        QCOMPARE(record.value("fault").toString(), QStringLiteral("check_in_refused"));
        // the answer's first line, as the MES wrote it
        QVERIFY2(record.value("reason").toString().contains("(unit on hold: NCR-1187)"),
            qPrintable(record.value("reason").toString()));
    }
    QCOMPARE(held->frames_with_command(0xF1), 0);
    // an MES it cannot reach holds nothing: the station is told to ask again
    environment.insert("MES_URL", QStringLiteral("http://127.0.0.1:9/check-in"));
    ChildProcess unreached;
    unreached.setProcessEnvironment(environment);
    unreached.start(QStringLiteral(MES_CHECK_IN_PATH), QStringList());
    unreached.write("{}\n");
    unreached.closeWriteChannel();
    QVERIFY(unreached.waitForFinished(kRunMs));
    QCOMPARE(unreached.exitCode(), 75);
    const QByteArray said = unreached.readAllStandardOutput();
    QVERIFY2(said.startsWith("the MES was not reached"), said.constData());
    // what the MES was sent: the facts as the station gave them
    QFile file(posted);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QByteArray> bodies = file.readAll().split('\n');
    bodies.removeAll(QByteArray());
    QCOMPARE(bodies.size(), 2);
    for (const QByteArray &body : bodies) {
        const QJsonObject facts = QJsonDocument::fromJson(body).object();
        QCOMPARE(facts.value("station").toString(), QStringLiteral("bench-7"));
        QCOMPARE(facts.value("box_identity").toString(), QStringLiteral("IDENT-0123456"));
    }
}

// A station keeps the time of the newest catalogue each key signed that it
// used: one signed earlier and put back in place is refused before any port
// is opened, unless --allow-older says it is meant. The catalogue names its
// image by bytes that are not UTF-8, and finds it.
void TestStation::a_signed_catalogue_is_never_rolled_back()
{
    QTemporaryDir folder;
    QTemporaryDir state;
    Hub hub(small.bytes);
    VirtualBox *box = hub.plug("a", BoxFaults::silent_box());
    QVERIFY(box);
    const QByteArray name = QByteArrayLiteral("tova-\xff\xfe.bin");
    const QByteArray path = QFile::encodeName(folder.path()) + '/' + name;
    // QTemporaryDir removes only what a QString can name
    const auto remove_image = qScopeGuard([&path] { ::unlink(path.constData()); });
    {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        QVERIFY(::write(fd, small.bytes.constData(), size_t(small.bytes.size()))
            == ssize_t(small.bytes.size()));
        ::close(fd);
    }
    const QString catalogue = write_file(folder, QStringLiteral("catalogue"),
        QCryptographicHash::hash(small.bytes, QCryptographicHash::Sha256).toHex() + "  " + name
            + '\n');
    const QString key = folder.filePath(QStringLiteral("release.pub"));
    const auto minisign = [&](const QStringList &arguments) {
        const ToolRun run = run_tool(QStringLiteral("minisign"), arguments);
        return run.status == 0 ? QString() : run.err;
    };
    QString problem = minisign({"-G", "-W", "-p", key, "-s", key + ".key"});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("STATE_DIRECTORY");
    environment.insert("XDG_STATE_HOME", state.path());
    // signed at that time, as minisign's own trusted comment says it
    const auto start_signed_at = [&](qint64 seconds, const QStringList &more) {
        const QString signed_problem = minisign({"-S", "-s", key + ".key", "-m", catalogue, "-t",
            QStringLiteral("timestamp:%1\tfile:catalogue\thashed").arg(seconds)});
        if (!signed_problem.isEmpty())
            return ToolRun {-2, {}, signed_problem};
        return run_tool_in(environment, QStringLiteral(TOVAFLASH_PATH),
            QStringList {
                "--all", "--ports-glob", hub.glob(), "--catalogue", catalogue, "--trust", key}
                + more,
            kRunMs);
    };
    // a box that answers nothing: a station that starts probes it, and fails
    ToolRun run = start_signed_at(1797422400, {});
    QVERIFY2(run.status == 1, qPrintable(run.err));
    const size_t probed = box->frames().size();
    QVERIFY(probed > 0);
    run = start_signed_at(1797422400 - 86400, {});
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains("signed 2026-12-15T12:00:00Z, before the catalogue this station "
                              "last used (signed 2026-12-16T12:00:00Z by the same key)"),
        qPrintable(run.err));
    QCOMPARE(box->frames().size(), probed); // no port opened
    run = start_signed_at(1797422400 - 86400, {"--allow-older"});
    QVERIFY2(run.status == 1, qPrintable(run.err));
    // taking an older one on purpose keeps the newest: still refused without
    run = start_signed_at(1797422400 - 3600, {});
    QCOMPARE(run.status, 2);
    run = start_signed_at(1797422400 + 60, {});
    QVERIFY2(run.status == 1, qPrintable(run.err));
    run = start_signed_at(1797422400, {});
    QCOMPARE(run.status, 2);
}

void TestStation::each_box_gets_the_image_for_its_model_data()
{
    QTest::addColumn<QString>("given"); // how the images are given
    QTest::addColumn<QString>("refusal"); // empty: the station starts
    QTest::newRow("--image for each") << "images"
                                      << "";
    QTest::newRow("--catalogue") << "catalogue"
                                 << "";
    QTest::newRow("--catalogue, an image changed since")
        << "changed image"
        << "MODEL-B-00002.bin: the image's SHA-256 is";
    // the list's hash is the first word on the file, before what it holds
    QTest::newRow("--catalogue, an image replaced by a file that is none")
        << "replaced image"
        << "MODEL-B-00002.bin: the image's SHA-256 is";
    QTest::newRow("signed") << "signed"
                            << "";
    QTest::newRow("signed the legacy way, the list itself") << "signed, legacy"
                                                            << "";
    QTest::newRow("signed, its trusted comment changed")
        << "signed, changed comment"
        << "the signature's trusted comment was changed";
    QTest::newRow("signed, the list changed since") << "signed, changed list"
                                                    << "the signature does not match";
    QTest::newRow("signed by another key") << "signed, other key"
                                           << "signed with the key";
    QTest::newRow("no signature") << "signed, no signature"
                                  << "catalogue.minisig: no such file";
}

void TestStation::each_box_gets_the_image_for_its_model()
{
    QFETCH(QString, given);
    QFETCH(QString, refusal);
    QTemporaryDir folder;
    // three models, each image of its own size: a box given another's image
    // would erase and be written another length
    QStringList files;
    QMap<QByteArray, QByteArray> image_of; // by identity
    for (const char *identity : {"MODEL-A-00001", "MODEL-B-00002", "MODEL-C-00003"}) {
        const QByteArray image = small_image(1000 + 300 * files.size(), 600, identity);
        image_of.insert(identity, image);
        files << write_file(folder, QStringLiteral("%1.bin").arg(QLatin1String(identity)), image);
    }
    Hub hub(image_of.first());
    const QMap<QString, QByteArray> reported {{"a", "MODEL-A-00001"}, {"b", "MODEL-B-00002"},
        {"c", "MODEL-C-00003"}, {"d", "MODEL-D-00004"}};
    QMap<QString, VirtualBox *> boxes;
    for (auto it = reported.cbegin(); it != reported.cend(); ++it) {
        BoxFaults faults;
        faults.identity = it.value();
        boxes.insert(it.key(), hub.plug(it.key(), faults));
        QVERIFY(boxes.value(it.key()));
    }
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    QStringList arguments {"--all", "--ports-glob", hub.glob(), "--log", log, "--fast"};
    if (given == QLatin1String("images")) {
        for (const QString &file : files)
            arguments << "--image" << file;
    } else {
        // as sha256sum writes it, the paths from the list's own folder
        QByteArray list = "# three models\n";
        for (const QByteArray &identity : image_of.keys())
            list += QCryptographicHash::hash(image_of.value(identity), QCryptographicHash::Sha256)
                        .toHex()
                + "  " + identity + ".bin\n";
        const QString catalogue = write_file(folder, QStringLiteral("catalogue"), list);
        arguments << "--catalogue" << catalogue;
        if (given.startsWith(QLatin1String("signed"))) {
            // the release team's key and minisign, as Debian packages it
            const auto minisign = [&](const QStringList &arguments) {
                const ToolRun run = run_tool(QStringLiteral("minisign"), arguments);
                return run.status == 0 ? QString() : run.err;
            };
            const QString trusted = folder.filePath(QStringLiteral("release.pub"));
            const QString other = folder.filePath(QStringLiteral("other.pub"));
            for (const QString &key : {trusted, other}) {
                const QString problem = minisign({"-G", "-W", "-p", key, "-s", key + ".key"});
                QVERIFY2(problem.isEmpty(), qPrintable(problem));
            }
            const QString signer = given.endsWith(QLatin1String("other key")) ? other : trusted;
            QStringList sign {"-S", "-s", signer + ".key", "-m", catalogue};
            if (given.endsWith(QLatin1String("legacy")))
                sign << "-l";
            const QString problem = minisign(sign);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            if (given.endsWith(QLatin1String("changed comment"))) {
                QFile signature(catalogue + ".minisig");
                QVERIFY(signature.open(QIODevice::ReadOnly));
                const QByteArray text = signature.readAll().replace("file:catalogue", "file:other");
                signature.close();
                write_file(folder, QStringLiteral("catalogue.minisig"), text);
            }
            if (given.endsWith(QLatin1String("changed list")))
                write_file(folder, QStringLiteral("catalogue"), list + "# one line more\n");
            if (given.endsWith(QLatin1String("no signature")))
                QVERIFY(QFile::remove(catalogue + ".minisig"));
            arguments << "--trust" << trusted;
        }
    }
    if (given == QLatin1String("changed image")) {
        QByteArray changed = image_of.value("MODEL-B-00002");
        changed[100] = char(changed[100] ^ 1);
        write_file(folder, QStringLiteral("MODEL-B-00002.bin"), changed);
    }
    if (given == QLatin1String("replaced image"))
        write_file(folder, QStringLiteral("MODEL-B-00002.bin"), QByteArray(300, 'x'));
    if (!refusal.isEmpty()) {
        const ToolRun run = tovaflash(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(refusal), qPrintable(run.err));
        for (VirtualBox *box : boxes)
            QCOMPARE(box->frames().size(), 0);
        return;
    }
    const ToolRun run = tovaflash(arguments);
    QCOMPARE(run.status, 1); // the box of a fourth model failed

    int not_json = 0;
    const QList<QJsonObject> records = records_in(log, &not_json);
    QCOMPARE(records.size(), 4);
    for (const QJsonObject &record : records) {
        QString name;
        for (const QString &each : reported.keys())
            if (hub.link(each) == record.value("device").toString())
                name = each;
        const QByteArray identity = reported.value(name);
        VirtualBox *box = boxes.value(name);
        if (!image_of.contains(identity)) {
            QCOMPARE(record.value("result").toString(), QStringLiteral("failed"));
            QCOMPARE(record.value("fault").toString(), QStringLiteral("wrong_identity"));
            QCOMPARE(record.value("box_identity").toString(), QLatin1String(identity));
            QVERIFY2(record.value("reason").toString().contains("no image given is for it"),
                qPrintable(record.value("reason").toString()));
            QVERIFY(!record.contains("image_sha256")
                || record.value("image_sha256").toString().isEmpty());
            QCOMPARE(box->frames_with_command(0xF1), 0);
            continue;
        }
        const QByteArray &image = image_of.value(identity);
        QCOMPARE(record.value("result").toString(), QStringLiteral("ok"));
        QCOMPARE(record.value("image").toString(), files.at(image_of.keys().indexOf(identity)));
        QCOMPARE(record.value("image_sha256").toString(),
            QString::fromLatin1(
                QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex()));
        QCOMPARE(record.value("identity").toString(), QLatin1String(identity));
        const QByteArray written = prepared_by_hand(image, 600);
        QCOMPARE(box->flash(firmware::kAppAddress, written.size()), written);
    }
}

namespace {
// The most memory this process has held, in KiB.
qint64 peak_kib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Whether the process still runs: gone, or a zombie, it does not.
bool runs(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    return !text.mid(text.lastIndexOf(')') + 2, 1).startsWith('Z');
}
} // namespace

// A check-in that writes without end is read a bit at a time and its
// output dropped past what a reason needs; whatever it leaves running in
// the background, answered, timed out or stopped, ends with it.
void TestStation::a_check_in_is_bounded_and_ended_whole_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("timeout_ms");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("reason");
    QTest::newRow("300 MB of output, then held")
        << QByteArray("echo 'unit on hold: NCR-7'\nhead -c 300000000 /dev/zero\nexit 1\n") << 20000
        << int(CheckIn::Verdict::Held) << "unit on hold: NCR-7";
    QTest::newRow("a child left running, answered")
        << QByteArray("sleep 1000 &\necho $! > \"$0.child\"\nexit 0\n") << 20000
        << int(CheckIn::Verdict::Go) << "";
    QTest::newRow("a child left running, no answer in time")
        << QByteArray("sleep 1000 &\necho $! > \"$0.child\"\nsleep 1000\n") << 1000
        << int(CheckIn::Verdict::Unanswered) << "the check-in gave no answer within 1 s";
}

void TestStation::a_check_in_is_bounded_and_ended_whole()
{
    QFETCH(QByteArray, script);
    QFETCH(int, timeout_ms);
    QFETCH(int, verdict);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString client = write_script(dir, QStringLiteral("mes-client"), script);
    QVERIFY(!client.isEmpty());
    CheckIn check_in;
    check_in.command = QStringList {QStringLiteral("/bin/sh"), client};
    check_in.timeout_ms = timeout_ms;
    [[maybe_unused]] const qint64 peak_before = peak_kib(); // unread under AddressSanitizer
    const CheckIn::Answer answer = check_in.ask(QJsonObject {{"port", "/dev/ttyACM0"}});
    QCOMPARE(int(answer.verdict), verdict);
    QCOMPARE(answer.reason.english(), reason);
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer keeps freed reads in quarantine: a bound it cannot show
    QVERIFY2(peak_kib() - peak_before < qint64(64) * 1024,
        qPrintable(QStringLiteral("%1 KiB more at most").arg(peak_kib() - peak_before)));
#endif
    QFile child(client + ".child");
    if (child.open(QIODevice::ReadOnly)) {
        const pid_t pid = pid_t(child.readAll().trimmed().toInt());
        QVERIFY(pid > 0);
        QVERIFY(QTest::qWaitFor([&] { return !runs(pid); }, 5000));
    }
}

QTEST_GUILESS_MAIN(TestStation)
#include "tst_station.moc"
