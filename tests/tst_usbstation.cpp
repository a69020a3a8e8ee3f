// A station PC as it runs: USB boxes as /dev/ttyACMn under /sys/class/tty,
// in their slots, plugged and unplugged, found by the default search with
// no --port. The station is mocked (umockdev); every test first checks that
// the programs it starts see its mocked ports and nothing of the machine's.

#include "TovaUpdate.h"
#include "childprocess.h"
#include "dialogwatcher.h"
#include "hub.h"
#include "openwatch.h"
#include "ownjournal.h"
#include "portlist.h"
#include "portmonitor.h"
#include "recordlog.h"
#include "shiftlog.h"
#include "slottile.h"
#include "station.h"
#include "stationtexts.h"
#include "stationwindow.h"
#include "testimage.h"
#include "tilegrid.h"
#include "toolrun.h"
#include "usbstation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

namespace {
constexpr int kRunMs = 60000;

// Stops the test unless the programs see the mocked ports alone.
#define REQUIRE_ONLY_MOCKED_PORTS(station)                                                         \
    do {                                                                                           \
        QString why;                                                                               \
        if (!(station).valid(&why))                                                                \
            QFAIL(qPrintable(why));                                                                \
        QString listing;                                                                           \
        if (!(station).lists_only_mocked_ports(QStringLiteral(TOVAFLASH_PATH), &listing))          \
            QFAIL(qPrintable(QStringLiteral("the programs would see more than the mocked "         \
                                            "station; they list:\n")                               \
                + listing));                                                                       \
    } while (false)

ToolRun run_in(const UsbStation &station, const QString &program, const QStringList &arguments)
{
    return run_tool_in(station.environment(), program, arguments, kRunMs);
}
} // namespace

class TestUsbStation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void listing_names_each_port_as_the_system_has_it();
    void default_search_takes_the_first_box();
    void window_program_finds_the_box_by_itself();
    void records_name_each_box_slot();
    void ports_taken_by_usb_data();
    void ports_taken_by_usb();
    void journal_entries_name_the_slot();
    void station_window_tiles_follow_the_slots();
    void udev_announces_each_port_that_comes_and_goes();
    void watch_without_a_glob_takes_boxes_as_they_come();
    void a_box_that_restarts_is_upgraded_once_data();
    void a_box_that_restarts_is_upgraded_once();
    void a_restart_writes_nothing_twice();
    void the_doctor_data();
    void the_doctor();

private:
    SmallImageFile small;
};

void TestUsbStation::initTestCase()
{
    QVERIFY(small.dir.isValid());
}

// Slot, product, maker, ids and serial, in the system's order; a USB
// device's own strings escaped; udev's names for a device without strings;
// the serial as the device has it, not as udev rewrites it.
void TestUsbStation::listing_names_each_port_as_the_system_has_it()
{
    UsbStation station;
    UsbDevice odd;
    odd.serial = QStringLiteral("\x1b[2J\nFORGED");
    odd.vendor = QStringLiteral("1a86\x1b[2J");
    UsbDevice plain = usb_device("0403", "6001", "AB 12");
    plain.product_name.clear();
    plain.manufacturer.clear();
    plain.vendor_from_database = QStringLiteral("Future Technology Devices International, Ltd");
    plain.model_from_database = QStringLiteral("FT232 Serial (UART) IC");
    QVERIFY(!station.plug("1-1.3", small.bytes, usb_device("1a86", "55d3", "BOX0042")).isEmpty());
    QVERIFY(!station.plug("1-1.4", small.bytes, odd).isEmpty());
    QVERIFY(!station.plug("1-1.5", small.bytes, plain).isEmpty());
    REQUIRE_ONLY_MOCKED_PORTS(station);
    const ToolRun run = run_in(station, QStringLiteral(TOVAFLASH_PATH), {"--list-ports"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out,
        QStringList({"/dev/ttyACM0  slot 1-1.3  Tova box  (Kalvo)  usb 1a86:55d3  serial BOX0042",
            "/dev/ttyACM1  slot 1-1.4  Tova box  (Kalvo)  serial \\x1b[2J\\nFORGED",
            "/dev/ttyACM2  slot 1-1.5  FT232 Serial (UART) IC  (Future Technology Devices "
            "International, Ltd)  usb 0403:6001  serial AB 12"}));
}

// With no --port: the system's ports in its order, a device that answers
// nothing passed over, the box after it upgraded.
void TestUsbStation::default_search_takes_the_first_box()
{
    UsbStation station;
    QVERIFY(!station.plug("1-1.1", QByteArray()).isEmpty()); // no box
    QVERIFY(!station.plug("1-1.2", small.bytes).isEmpty());
    REQUIRE_ONLY_MOCKED_PORTS(station);
    const QString log = small.dir.filePath(QStringLiteral("search.jsonl"));
    const ToolRun run = run_in(
        station, QStringLiteral(TOVAFLASH_PATH), {"--fast", "--image", small.path, "--log", log});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(station.box("1-1.2")->restarts(), 1);
    // the silent box's thread takes the probe off its line in its own time,
    // which a loaded machine may give it after the run has ended
    QVERIFY(QTest::qWaitFor(
        [&] { return station.box("1-1.1")->frames_with_command(0x01) >= 1; }, kRunMs));
    int not_json = 0;
    const QList<QJsonObject> records = records_in(log, &not_json);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.last().value("device").toString(), QStringLiteral("/dev/ttyACM1"));
    QCOMPARE(records.last().value("slot").toString(), QStringLiteral("1-1.2"));
    QCOMPARE(records.last().value("result").toString(), QStringLiteral("ok"));
}

// The window program, as its user runs it: the button, and the box found on
// whichever port answers.
void TestUsbStation::window_program_finds_the_box_by_itself()
{
    UsbStation station;
    QVERIFY(!station.plug("1-1.1", QByteArray()).isEmpty());
    QVERIFY(!station.plug("1-1.2", small.bytes).isEmpty());
    REQUIRE_ONLY_MOCKED_PORTS(station);
    // this process is the program here: it sees the testbed as they do
    QCOMPARE(MySerial::system_ports(), station.nodes());
    MainWindow window;
    window.filename = small.path;
    window.show();
    DialogWatcher dialogs;
    QTest::mouseClick(window.pushButton_start, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !dialogs.seen.isEmpty(); }, kRunMs));
    QCOMPARE(station.box("1-1.2")->restarts(), 1);
    QVERIFY(station.box("1-1.1")->restarts() == 0);
}

// Every record names the box's slot, ids and serial; an id that is not
// 4 + 4 hex digits reaches none.
void TestUsbStation::records_name_each_box_slot()
{
    UsbStation station;
    UsbDevice odd;
    odd.vendor = QStringLiteral("1a86\x1b[2J");
    odd.serial = QStringLiteral("\x1b[2J\nFORGED");
    QVERIFY(!station.plug("1-1.3", small.bytes, usb_device("1A86", "55D4", "BOX0042")).isEmpty());
    QVERIFY(!station.plug("1-1.4", small.bytes).isEmpty());
    QVERIFY(!station.plug("1-1.5", small.bytes, odd).isEmpty());
    REQUIRE_ONLY_MOCKED_PORTS(station);
    const QString log = small.dir.filePath(QStringLiteral("slots.jsonl"));
    QFile::remove(log);
    const ToolRun run = run_in(station, QStringLiteral(TOVAFLASH_PATH),
        {"--all", "--fast", "--image", small.path, "--log", log});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    int not_json = 0;
    QHash<QString, QJsonObject> records;
    for (const QJsonObject &record : records_in(log, &not_json))
        records.insert(record.value("slot").toString(), record);
    QCOMPARE(records.size(), 3);
    const QJsonObject first = records.value("1-1.3");
    QCOMPARE(first.value("device").toString(), QStringLiteral("/dev/ttyACM0"));
    QCOMPARE(first.value("usb_id").toString(), QStringLiteral("1a86:55d4"));
    QCOMPARE(first.value("usb_serial").toString(), QStringLiteral("BOX0042"));
    QCOMPARE(first.value("box_identity").toString(), first.value("identity").toString());
    QVERIFY(records.value("1-1.4").value("usb_serial").isNull());
    const QJsonObject third = records.value("1-1.5");
    QVERIFY(third.value("usb_id").isNull());
    QCOMPARE(third.value("usb_serial").toString(), odd.serial);
}

void TestUsbStation::ports_taken_by_usb_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("taken"); // the boxes touched, by slot's last digit
    QTest::addColumn<int>("status");
    QTest::newRow("--usb-id, in any case") << QStringList {"--usb-id", "1A86:55D3"} << "12" << 0;
    QTest::newRow("two ids") << QStringList {"--usb-id", "1a86:55d3", "--usb-id", "0403:6001"}
                             << "123" << 0;
    QTest::newRow("--usb-serial picks one box")
        << QStringList {"--usb-serial", "BOX0042"} << "1" << 0;
    QTest::newRow("--usb-serial as the box has it, spaces and all")
        << QStringList {"--usb-serial", "FT 01"} << "3" << 0;
    QTest::newRow("not as udev rewrites it") << QStringList {"--usb-serial", "FT_01"} << "" << 1;
    QTest::newRow("an id no port has: none, 1") << QStringList {"--usb-id", "0000:0000"} << "" << 1;
    QTest::newRow("a station by serial")
        << QStringList {"--watch", "--usb-serial", "BOX0043"} << "2" << 0;
}

// Ports whose USB device is not the box's are never opened, in the default
// search of every mode.
void TestUsbStation::ports_taken_by_usb()
{
    QFETCH(QStringList, options);
    QFETCH(QString, taken);
    QFETCH(int, status);
    UsbStation station;
    QVERIFY(!station.plug("1-1.1", small.bytes, usb_device("1a86", "55d3", "BOX0042")).isEmpty());
    QVERIFY(!station.plug("1-1.2", small.bytes, usb_device("1a86", "55d3", "BOX0043")).isEmpty());
    QVERIFY(!station.plug("1-1.3", small.bytes, usb_device("0403", "6001", "FT 01")).isEmpty());
    REQUIRE_ONLY_MOCKED_PORTS(station);
    if (!options.contains("--watch"))
        options.prepend(QStringLiteral("--all"));
    ChildProcess process;
    process.setProcessEnvironment(station.environment());
    process.start(
        QStringLiteral(TOVAFLASH_PATH), QStringList {"--fast", "--image", small.path} + options);
    if (options.contains("--watch")) {
        QVERIFY(QTest::qWaitFor([&] { return station.box("1-1.2")->restarts() == 1; }, kRunMs));
        QTest::qWait(1000); // the others stay untouched while it watches
        ::kill(pid_t(process.processId()), SIGTERM);
    }
    QVERIFY(process.waitForFinished(kRunMs));
    QCOMPARE(process.exitCode(), status);
    for (int i = 1; i <= 3; ++i) {
        VirtualBox *box = station.box(QStringLiteral("1-1.%1").arg(i));
        const bool wanted = taken.contains(QString::number(i));
        QCOMPARE(box->restarts(), wanted ? 1 : 0);
        if (!wanted)
            QVERIFY(box->frames().empty());
    }
}

// The journal's entries carry the slot, the ids and the serial too.
void TestUsbStation::journal_entries_name_the_slot()
{
    OwnJournal journal;
    QString why;
    if (!journal.start(&why))
        QSKIP(qPrintable(why));
    UsbStation station;
    QVERIFY(!station.plug("1-1.7", small.bytes, usb_device("1a86", "55d4", "BOX0007")).isEmpty());
    REQUIRE_ONLY_MOCKED_PORTS(station);
    const ToolRun run = run_in(station, journal.inside(),
        journal.inside(QStringLiteral(TOVAFLASH_PATH),
            {"--all", "--fast", "--journal", "--image", small.path}));
    QCOMPARE(run.status, 0);
    QList<QJsonObject> entries;
    QVERIFY(QTest::qWaitFor(
        [&] {
            entries = journal.entries({"SYSLOG_IDENTIFIER=tovaflash", "TOVA_SLOT=1-1.7"});
            return !entries.isEmpty();
        },
        kRunMs));
    QCOMPARE(entries.first().value("TOVA_DEVICE").toString(), QStringLiteral("/dev/ttyACM0"));
    QCOMPARE(entries.first().value("TOVA_USB_ID").toString(), QStringLiteral("1a86:55d4"));
    QCOMPARE(entries.first().value("TOVA_USB_SERIAL").toString(), QStringLiteral("BOX0007"));
}

// The station window's tiles are the USB slots, not the ports' names, and
// each names its slot.
void TestUsbStation::station_window_tiles_follow_the_slots()
{
    UsbStation station;
    QVERIFY(!station.plug("1-1.10", small.bytes).isEmpty()); // ttyACM0
    QVERIFY(!station.plug("1-1.2", small.bytes).isEmpty()); // ttyACM1
    REQUIRE_ONLY_MOCKED_PORTS(station);
    const UpgradeJob job = small.job();
    Station engine(job);
    StationWindow window(engine, describe_image(job.image_name, job.image), Language::english());
    engine.watch([] { return portlist::present({}, {}); });
    window.show();
    const SlotBoard &board = window.slot_board();
    QVERIFY(QTest::qWaitFor([&] { return board.shift().boxes().upgraded() == 2; }, kRunMs));
    QVERIFY(QTest::qWaitFor(
        [&] {
            const SlotTile *tile = window.tile_grid()->tile_of("/dev/ttyACM1");
            return tile && tile->shown().state == SlotBoard::State::Done;
        },
        kRunMs));
    QStringList seen; // for the message, should a slot be more
    QSet<QString> places;
    for (const SlotBoard::Slot &slot : board.all()) {
        places << slot.place;
        seen << QStringLiteral("%1 (%2, state %3)")
                    .arg(slot.place, slot.device)
                    .arg(int(slot.state));
    }
    QVERIFY2(board.all().size() == 2, qPrintable(seen.join(", ")));
    QCOMPARE(places, QSet<QString>({"1-1.10", "1-1.2"}));
    QCOMPARE(window.tile_grid()->tile_of("/dev/ttyACM0")->shown().name,
        QStringLiteral("ttyACM0  ·  1-1.10"));
    QCOMPARE(window.tile_grid()->tile_of("/dev/ttyACM1")->shown().name,
        QStringLiteral("ttyACM1  ·  1-1.2"));
}

// The station hears of a port from udev at once, instead of at its next scan.
void TestUsbStation::udev_announces_each_port_that_comes_and_goes()
{
    UsbStation station;
    REQUIRE_ONLY_MOCKED_PORTS(station);
    PortMonitor monitor;
    QVERIFY(monitor.active());
    QSignalSpy changed(&monitor, &PortMonitor::ports_changed);
    QVERIFY(!station.plug("1-1.3", small.bytes).isEmpty());
    QVERIFY(changed.wait(kRunMs));
    changed.clear();
    station.unplug("1-1.3");
    QVERIFY(changed.wait(kRunMs));
    QVERIFY(PortMonitor::announces({"/dev/ttyACM0"}, QString()));
    QVERIFY(PortMonitor::announces({}, "/dev/serial/by-id/usb-*"));
    QVERIFY(!PortMonitor::announces({}, small.dir.filePath("tty-*")));
}

// A station over the system's ports, no glob: boxes plugged in after it
// started are upgraded, each once; one pulled and plugged again, again.
void TestUsbStation::watch_without_a_glob_takes_boxes_as_they_come()
{
    UsbStation station;
    REQUIRE_ONLY_MOCKED_PORTS(station);
    const QString log = small.dir.filePath(QStringLiteral("watch.jsonl"));
    QFile::remove(log);
    ChildProcess process;
    process.setProcessEnvironment(station.environment());
    process.start(
        QStringLiteral(TOVAFLASH_PATH), {"--watch", "--fast", "--image", small.path, "--log", log});
    QVERIFY(process.waitForStarted());
    const auto records = [&] {
        int not_json = 0;
        return records_in(log, &not_json);
    };
    QVERIFY(!station.plug("1-1.1", small.bytes, usb_device("1a86", "55d3", "BOX1")).isEmpty());
    QVERIFY(!station.plug("1-1.2", small.bytes, usb_device("1a86", "55d3", "BOX2")).isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return records().size() == 2; }, kRunMs));
    station.unplug("1-1.1");
    // another box in its slot at once: its serial number tells it apart
    QVERIFY(!station.plug("1-1.1", small.bytes, usb_device("1a86", "55d3", "BOX3")).isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return records().size() == 3; }, kRunMs));
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(kRunMs));
    QCOMPARE(process.exitCode(), 0);
    QStringList devices;
    for (const QJsonObject &record : records()) {
        QCOMPARE(record.value("result").toString(), QStringLiteral("ok"));
        devices << record.value("device").toString();
    }
    devices.sort();
    QCOMPARE(devices, QStringList({"/dev/ttyACM0", "/dev/ttyACM1", "/dev/ttyACM2"}));
}

void TestUsbStation::a_box_that_restarts_is_upgraded_once_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("away_ms"); // off the bus after its restart
    QTest::addColumn<QString>("settle"); // --restart-settle
    QTest::addColumn<bool>("in_loader"); // it comes back in its loader still
    QTest::addColumn<QStringList>("results"); // the records' results, then faults
    QTest::newRow("its serial: the same box, however long it was away")
        << "BOX0042" << 1500 << "0.5" << false << QStringList {"ok"};
    QTest::newRow("no serial, back within the settle time: the same box")
        << QString() << 500 << "5" << false << QStringList {"ok"};
    // as any new port where no box answers the loader
    QTest::newRow("no serial, back after it: a new port, silent")
        << QString() << 1500 << "0.5" << false << QStringList {"ok", "no box"};
    QTest::newRow("its serial, back in its loader: said, not written again")
        << "BOX0042" << 500 << "5" << true << QStringList {"ok", "failed:firmware_not_started"};
}

// A box resets into its new firmware at the restart: it leaves the bus and
// comes back at the same slot under another ttyACM number, running its
// firmware, which does not answer the loader's probe. A station upgrades it
// once and records it once; the box that came back is probed, never
// written. One that comes back in its loader still is said to be so.
void TestUsbStation::a_box_that_restarts_is_upgraded_once()
{
    QFETCH(QString, serial);
    QFETCH(int, away_ms);
    QFETCH(QString, settle);
    QFETCH(bool, in_loader);
    QFETCH(QStringList, results);
    UsbStation station;
    BoxFaults restarts;
    restarts.reenumerate_ms = away_ms;
    restarts.back_in_loader = in_loader;
    UsbDevice device;
    device.serial = serial;
    QVERIFY(!station.plug("1-1.3", small.bytes, device, restarts).isEmpty());
    station.follow_restart("1-1.3", away_ms);
    REQUIRE_ONLY_MOCKED_PORTS(station);
    const QString log = small.dir.filePath(QStringLiteral("restarts.jsonl"));
    QFile::remove(log);
    ChildProcess process;
    process.setProcessEnvironment(station.environment());
    process.start(QStringLiteral(TOVAFLASH_PATH),
        {"--watch", "--fast", "--image", small.path, "--log", log, "--restart-settle", settle});
    const auto records = [&] {
        int not_json = 0;
        return records_in(log, &not_json);
    };
    QVERIFY(QTest::qWaitFor([&] { return station.comebacks("1-1.3") == 1; }, kRunMs));
    QVERIFY(QTest::qWaitFor([&] { return records().size() == results.size(); }, kRunMs));
    // past the station's safety scan, which would find what udev's word missed
    QTest::qWait(Station::kSafetyScanMs + 1000);
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(kRunMs));
    QCOMPARE(process.exitCode(), 0);
    int not_json = 0;
    const QList<QJsonObject> all = records_in(log, &not_json);
    QStringList recorded;
    for (const QJsonObject &record : all) {
        const QString fault = record.value("fault").toString();
        recorded << record.value("result").toString()
                + (fault.isEmpty() || record.value("result").toString() != QLatin1String("failed")
                        ? QString()
                        : QLatin1Char(':') + fault);
    }
    QCOMPARE(recorded, results);
    QCOMPARE(station.node("1-1.3"), QStringLiteral("/dev/ttyACM1")); // another number
    // the box that came back was probed, and nothing more
    QSet<int> sent;
    for (const ReceivedFrame &frame : station.box("1-1.3")->frames())
        sent << frame.command();
    QCOMPARE(sent, in_loader ? QSet<int>({0x01, 0xB0, 0xE0}) : QSet<int>({0x01}));
}

// A station started again in the middle of a shift, its boxes still
// plugged in: one the log has as upgraded in its slot, with its serial, is
// shown done with its time and not written again; one without a serial is
// written again, as the same box. The counts are the shift's boxes.
void TestUsbStation::a_restart_writes_nothing_twice()
{
    UsbStation station;
    QVERIFY(!station.plug("1-1.3", small.bytes, usb_device("1a86", "55d3", "BOX0042")).isEmpty());
    QVERIFY(!station.plug("1-1.4", small.bytes).isEmpty()); // no serial
    REQUIRE_ONLY_MOCKED_PORTS(station);
    const UpgradeJob job = small.job();
    const QString log_path = small.dir.filePath(QStringLiteral("shift.jsonl"));
    QFile::remove(log_path);
    const auto records = [&] {
        int not_json = 0;
        return records_in(log_path, &not_json);
    };
    for (int start = 1; start <= 2; ++start) {
        Station engine(job);
        RecordLog log;
        Phrase problem;
        QVERIFY2(log.open(log_path, &problem), qPrintable(problem.english()));
        log.set_image(describe_image(job.image_name, job.image));
        engine.keep_records(&log);
        StationWindow window(
            engine, describe_image(job.image_name, job.image), Language::english());
        const shiftlog::Shift shift
            = shiftlog::read(log_path, QDateTime::currentDateTime().addSecs(-3600));
        window.recall(shift.ends);
        engine.recall_shift(shift.ends, false);
        engine.watch([] { return portlist::present({}, {}); });
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return records().size() == start + 1; }, kRunMs));
        const SlotBoard &board = window.slot_board();
        QCOMPARE(board.shift().boxes().boxes, 2);
        QCOMPARE(board.shift().boxes().upgraded_first_time, 2);
        QCOMPARE(board.shift().boxes().attempts, start + 1);
        if (start == 2) {
            const QJsonObject again = records().last();
            QCOMPARE(again.value("slot").toString(), QStringLiteral("1-1.4"));
            QVERIFY(again.value("same_box").toBool());
            const SlotTile *done = window.tile_grid()->tile_of(station.node("1-1.3"));
            QVERIFY(done);
            QTRY_VERIFY2(done->shown().detail.startsWith(QStringLiteral("upgraded at ")),
                qPrintable(done->shown().detail));
            QCOMPARE(done->shown().headline, QStringLiteral("OK, unplug"));
        }
        // no upgrade of the first start is still running, and the next start
        // sees the same boxes still plugged in
        QCOMPARE(engine.running(), 0);
    }
    // the box with a serial was written once: its frames are the first start's
    int written = 0;
    for (const QJsonObject &record : records())
        written += record.value("usb_serial").toString() == QLatin1String("BOX0042");
    QCOMPARE(written, 1);
}

void TestUsbStation::the_doctor_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QStringList>("files"); // of the PC, FILE=TEXT or LINK->TARGET
    QTest::addColumn<QString>("glob"); // none: the station searches every port
    QTest::addColumn<QStringList>("said"); // the lines but the fixes, in order
    const QString rule = QStringLiteral(
        "/etc/udev/rules.d/60-tovaupdate.rules=SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"1a86\", "
        "ATTRS{idProduct}==\"55d3\", SYMLINK+=\"tovabox/%b\"");
    const QString fine = QStringLiteral("no problem found: 1 port, each one the station may open");
    QTest::newRow("none") << "" << QStringList {rule} << "/dev/ttyACM*" << QStringList {fine};
    QTest::newRow("the glob matches nothing")
        << "" << QStringList {rule} << "/dev/tovabox/*"
        << QStringList {"problem: no path matches /dev/tovabox/*: the system lists /dev/ttyACM0 "
                        "(slot 1-1.3, usb 1a86:55d3)"};
    QTest::newRow("no udev rule") << "" << QStringList() << "/dev/tovabox/*"
                                  << QStringList {"problem: no udev rule makes /dev/tovabox/",
                                         "problem: no path matches /dev/tovabox/*"};
    QTest::newRow("a udev rule for other ids")
        << "" << QStringList {QString(rule).replace("55d3", "7523")} << "/dev/tovabox/*"
        << QStringList {"problem: the udev rule (/etc/udev/rules.d/60-tovaupdate.rules) does not "
                        "name usb 1a86:55d3",
               "problem: no path matches /dev/tovabox/*"};
    QTest::newRow("a port the station's user cannot open")
        << "mode" << QStringList() << "/dev/ttyACM*"
        << QStringList {"problem: /dev/ttyACM0 cannot be opened by the station's user"};
    QTest::newRow("ModemManager runs, the port not kept from it")
        << "modem manager" << QStringList() << "/dev/ttyACM*"
        << QStringList {"problem: ModemManager runs and may probe /dev/ttyACM0 (usb 1a86:55d3)"};
    QTest::newRow("brltty takes the box's ids")
        << ""
        << QStringList {"/lib/udev/rules.d/85-brltty.rules=ENV{PRODUCT}==\"1a86/55d3/*\", "
                        "ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\""}
        << "/dev/ttyACM*"
        << QStringList {
               "problem: brltty is installed and takes usb 1a86:55d3 for a braille display"};
    QTest::newRow("the station stopped, its counts' link left")
        << ""
        << QStringList {"/var/lib/prometheus/node-exporter/tovaflash-station.prom->/run/gone/"
                        "x.prom"}
        << "/dev/ttyACM*"
        << QStringList {"problem: /var/lib/prometheus/node-exporter/tovaflash-station.prom leads "
                        "nowhere"};
    QTest::newRow("the uploader cannot read its key")
        << ""
        << QStringList {"/etc/systemd/journal-upload.conf.d/line.conf=[Upload]\nServerKeyFile=/etc/"
                        "ssl/private/up.pem",
               "/etc/ssl/private/up.pem=KEY"}
        << "/dev/ttyACM*"
        << QStringList {
               "problem: the journal uploader cannot read its key /etc/ssl/private/up.pem"};
    // the rule's links are never made, and its fixes' udevadm does nothing
    QTest::newRow("no udev, the glob under the rule's folder")
        << "no udev" << QStringList {rule} << "/dev/tovabox/*"
        << QStringList {"problem: udev does not run on this PC (no /run/udev/control): nothing "
                        "links a box's port under /dev/tovabox/",
               "problem: no path matches /dev/tovabox/*"};
    QTest::newRow("no udev, the kernel's names")
        << "no udev" << QStringList() << "/dev/ttyACM*"
        << QStringList {"note: udev does not run on this PC (no /run/udev/control): the station "
                        "hears of no port that comes or goes, and finds each by its scan every "
                        "5 s",
               fine};
    QTest::newRow("no systemd as init")
        << "no systemd" << QStringList() << "/dev/ttyACM*"
        << QStringList {"note: systemd is not this PC's init (no /run/systemd/system): the "
                        "service tovaflash-station never starts here",
               fine};
    // with no glob, the station probes whatever serial port the PC has
    QTest::newRow("no glob, a console and a built-in port beside the box")
        << "uarts" << QStringList() << ""
        << QStringList {"problem: /dev/ttyAMA0 is this PC's console (driver uart-pl011): a "
                        "station with no --ports-glob probes every serial port here, this one "
                        "too, and its probes reach the console",
               "problem: /dev/ttyAMA1 is no USB port (driver uart-pl011): a station with no "
               "--ports-glob probes every serial port here"};
    QTest::newRow("a glob that names a console and a built-in port")
        << "uarts" << QStringList() << "/dev/ttyAMA*"
        << QStringList {"problem: /dev/ttyAMA0 is this PC's console (driver uart-pl011): a "
                        "station's probes would reach the console",
               "problem: the service tovaflash-station could not open /dev/ttyAMA1: it may open "
               "USB serial ports only (DevicePolicy=closed with DeviceAllow=char-ttyACM and "
               "char-ttyUSB), and this is device 204:65"};
}

// What keeps a station from its boxes, found on a mocked PC (its files in a
// folder of the test's own) without any port being opened, each with what
// to do. (A port another program holds is found through /proc, which the
// mock does not reach: tst_station.)
void TestUsbStation::the_doctor()
{
    QFETCH(QString, trouble);
    QFETCH(QStringList, files);
    QFETCH(QString, glob);
    QFETCH(QStringList, said);
    UsbStation station;
    UsbDevice device = usb_device("1a86", "55d3", "BOX0042");
    if (trouble != "modem manager")
        device.udev_properties << "ID_MM_DEVICE_IGNORE=1";
    const QString node = station.plug("1-1.3", small.bytes, device);
    QVERIFY(!node.isEmpty());
    QStringList nodes {node};
    if (trouble == "uarts") {
        nodes << station.add_uart(0, true) << station.add_uart(1, false);
        QVERIFY(!nodes.contains(QString()));
    }
    REQUIRE_ONLY_MOCKED_PORTS(station);
    for (const QString &port : qAsConst(nodes))
        QVERIFY(::chmod(QFile::encodeName(port).constData(), trouble == "mode" ? 0600 : 0666) == 0);
    // udev and systemd run, as on a station PC, unless the row says not
    if (trouble != "no udev")
        files << "/run/udev/control=";
    if (trouble != "no systemd")
        files << "/run/systemd/system/.made=";
    QTemporaryDir root;
    for (const QString &file : qAsConst(files)) {
        if (file.contains("->")) { // a link
            const QString path = root.path() + file.section("->", 0, 0);
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QVERIFY(QFile::link(file.section("->", 1), path));
            continue;
        }
        const QString path = root.path() + file.section('=', 0, 0);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile made(path);
        QVERIFY(made.open(QIODevice::WriteOnly));
        made.write(file.section('=', 1).toUtf8());
        made.close();
        QVERIFY(made.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            || !path.endsWith(".pem"));
    }
    ChildProcess modem_manager; // a process of that name is all the doctor looks for
    if (trouble == "modem manager") {
        const QString named = root.filePath("ModemManager");
        QVERIFY(QFile::link(QStringLiteral("/bin/sleep"), named));
        modem_manager.start(named, {"60"});
        QVERIFY(modem_manager.waitForStarted(kRunMs));
    }
    QProcessEnvironment environment = station.environment();
    environment.insert("TOVA_DOCTOR_ROOT", root.path());
    const OpenWatch opened(nodes);
    QVERIFY(opened.valid());
    QStringList arguments {"--doctor"};
    if (!glob.isEmpty())
        arguments << "--ports-glob" << glob;
    const ToolRun run = run_tool_in(environment, QStringLiteral(TOVAFLASH_PATH), arguments, kRunMs);
    modem_manager.kill();
    modem_manager.waitForFinished(kRunMs);
    const QString out = run.out.join('\n');
    QStringList lines; // but the fixes, each after its problem
    for (int i = 0; i < run.out.size(); ++i) {
        if (!run.out.at(i).startsWith("problem: ")) {
            lines << run.out.at(i);
            continue;
        }
        QVERIFY2(run.out.value(i + 1).startsWith("  fix: "), qPrintable(out));
        lines << run.out.at(i++);
    }
    QCOMPARE(lines.size(), said.size());
    for (int i = 0; i < said.size(); ++i)
        QVERIFY2(lines.at(i).startsWith(said.at(i)), qPrintable(out));
    const bool problems = out.contains("problem: ");
    QCOMPARE(run.status, problems ? 1 : 0);
    QVERIFY2(opened.none(), qPrintable(opened.which().join(", ")));
    QCOMPARE(station.box("1-1.3")->frames().size(), size_t(0)); // nothing sent
}

QTEST_MAIN(TestUsbStation)
#include "tst_usbstation.moc"
