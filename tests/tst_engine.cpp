// The station engine on its own, through its signals: typed results, taken
// once each worker's thread has ended, and its stop policy.

#include "faulttext.h"
#include "hub.h"
#include "portlist.h"
#include "recordlog.h"
#include "serialline.h"
#include "stagelog.h"
#include "station.h"
#include "testimage.h"
#include "unitlabels.h"
#include "virtualbox.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {
constexpr int kRunMs = 60000;

// Virtual boxes for one test, and a path that leads nowhere.
struct Boxes
{
    QString add(const QByteArray &image, const BoxFaults &faults)
    {
        boxes.push_back(std::make_unique<VirtualBox>(image, faults));
        return boxes.back()->start() ? boxes.back()->device_path() : QString();
    }
    std::vector<std::unique_ptr<VirtualBox>> boxes;
};

Result result_of(const QSignalSpy &spy, const QString &device)
{
    for (const QList<QVariant> &arguments : spy) {
        Result result = arguments.at(0).value<Result>();
        if (result.device == device)
            return result;
    }
    return Result();
}
} // namespace

class TestEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void each_port_ends_in_a_typed_result_data();
    void each_port_ends_in_a_typed_result();
    void stop_policy_data();
    void stop_policy();
    void workers_go_in_waves_data();
    void workers_go_in_waves();
    void a_port_gone_while_it_waited_leaves_no_record();
    void a_station_holds_a_box_it_upgraded_until_it_goes();
    void a_box_back_from_its_restart_is_not_taken_again_data();
    void a_box_back_from_its_restart_is_not_taken_again();
    void what_comes_back_in_a_restarting_slot_is_probed_data();
    void what_comes_back_in_a_restarting_slot_is_probed();
    void a_look_when_told_between_scans();
    void a_box_plugged_after_one_that_settled_is_new_data();
    void a_box_plugged_after_one_that_settled_is_new();
    void a_restart_writes_a_box_again_as_the_same_box();
    void a_code_matches_a_pattern_whole_data();
    void a_code_matches_a_pattern_whole();
    void a_label_goes_on_one_box_only_data();
    void a_label_goes_on_one_box_only();
    void no_erase_without_its_label();
    void stage_messages_data();
    void stage_messages();

private:
    SmallImageFile small;
    UpgradeJob job;
};

void TestEngine::initTestCase()
{
    QVERIFY(small.dir.isValid());
    job = small.job();
}

void TestEngine::each_port_ends_in_a_typed_result_data()
{
    QTest::addColumn<BoxFaults>("faults");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("without_firmware");

    QTest::newRow("good box") << BoxFaults() << false << Outcome::Upgraded << QString() << QString()
                              << false;
    const BoxFaults silent = BoxFaults::silent_box();
    QTest::newRow("silent port: no box") << silent << false << Outcome::NoBox << "search"
                                         << "did not answer the probe" << false;
    QTest::newRow("gone: a failure, not no box")
        << BoxFaults() << true << Outcome::Failed << "search"
        << "no such device" << false;
    const BoxFaults other = BoxFaults::wrong_model();
    QTest::newRow("wrong identity, flash untouched") << other << false << Outcome::Failed << "info"
                                                     << "wrong identity" << false;
    BoxFaults hangup;
    hangup.hangup_block = 2;
    QTest::newRow("hang-up while writing") << hangup << false << Outcome::Failed << "write"
                                           << "the line closed" << true;
    BoxFaults no_restart;
    no_restart.no_restart_reply = true;
    QTest::newRow("no restart reply after a checked image")
        << no_restart << false << Outcome::Failed << "restart"
        << "no reply to the restart" << false;
}

void TestEngine::each_port_ends_in_a_typed_result()
{
    QFETCH(BoxFaults, faults);
    QFETCH(bool, missing);
    QFETCH(Outcome, outcome);
    QFETCH(QString, step);
    QFETCH(QString, reason);
    QFETCH(bool, without_firmware);

    Boxes boxes;
    const QString device
        = missing ? small.dir.filePath(QStringLiteral("gone")) : boxes.add(small.bytes, faults);
    QVERIFY(!device.isEmpty());
    Station station(job);
    QSignalSpy finished(&station, &Station::finished);
    QSignalSpy done(&station, &Station::done);
    QSignalSpy stages(&station, &Station::stage);
    station.start_each({device});
    QVERIFY(QTest::qWaitFor([&] { return !done.isEmpty(); }, kRunMs));

    QCOMPARE(finished.size(), 1);
    const Result result = result_of(finished, device);
    QCOMPARE(result.device, device);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(ended_in(result), step);
    QVERIFY2(reason_of(result).startsWith(reason), qPrintable(reason_of(result)));
    QCOMPARE(result.failure.without_firmware, without_firmware);
    QVERIFY(result.start.isValid() && result.seconds > 0);
    const Station::Counts &counts = station.counts();
    QCOMPARE(counts.upgraded + counts.failed + counts.no_box + counts.stopped, 1);
    QCOMPARE(station.running(), 0);
    // the worker's final message came before its typed end
    QVERIFY(!stages.isEmpty());
    QCOMPARE(stages.last().at(1).toString(), QString("ans"));
}

// Every port at once stops what has not begun its erase; a station lets the
// boxes it took finish. A second request abandons them.
void TestEngine::stop_policy_data()
{
    QTest::addColumn<bool>("watching");
    QTest::addColumn<bool>("in_write"); // else during the info pause
    QTest::addColumn<int>("requests");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<bool>("without_firmware");

    QTest::newRow("each port, before the erase")
        << false << false << 1 << Outcome::Stopped << false;
    QTest::newRow("each port, while writing: goes on")
        << false << true << 1 << Outcome::Upgraded << false;
    QTest::newRow("each port, twice while writing: abandoned")
        << false << true << 2 << Outcome::Stopped << true;
    QTest::newRow("watching, before the erase: goes on")
        << true << false << 1 << Outcome::Upgraded << false;
}

void TestEngine::stop_policy()
{
    QFETCH(bool, watching);
    QFETCH(bool, in_write);
    QFETCH(int, requests);
    QFETCH(Outcome, outcome);
    QFETCH(bool, without_firmware);

    const WritingImageFile image;
    UpgradeJob writing = job;
    writing.image = image.bytes;
    writing.fast_reads = false; // time enough to stop it while it writes
    Boxes boxes;
    const QString device = boxes.add(image.bytes, BoxFaults());
    QVERIFY(!device.isEmpty());
    VirtualBox &box = *boxes.boxes.front();

    Station station(writing);
    QSignalSpy finished(&station, &Station::finished);
    QSignalSpy done(&station, &Station::done);
    if (watching)
        station.watch([&] { return QStringList {device}; });
    else
        station.start_each({device});
    QVERIFY(QTest::qWaitFor(
        [&] { return box.frames_with_command(in_write ? 0xF2 : 0x01) >= (in_write ? 1 : 2); },
        kRunMs));
    QCOMPARE(station.request_stop(), outcome == Outcome::Stopped && requests == 1 ? 0 : 1);
    QVERIFY(!station.taking_new_boxes());
    if (requests == 2)
        QCOMPARE(station.request_stop(), 0);
    QVERIFY(QTest::qWaitFor([&] { return !done.isEmpty(); }, kRunMs));

    QCOMPARE(finished.size(), 1);
    const Result result = result_of(finished, device);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.failure.without_firmware, without_firmware);
    QCOMPARE(station.abandoned(), without_firmware ? QStringList {device} : QStringList());
    QCOMPARE(box.frames_with_command(0xF1), in_write ? 1 : outcome == Outcome::Upgraded ? 1 : 0);
}

// Never more workers than the descriptors allow: the others wait for a
// running upgrade to end, and a stop ends the waiting ones untouched.
void TestEngine::workers_go_in_waves_data()
{
    QTest::addColumn<bool>("stop"); // once the first wave is writing
    QTest::newRow("all upgraded, two at a time") << false;
    QTest::newRow("a stop: the waiting ports end stopped, untouched") << true;
}

void TestEngine::workers_go_in_waves()
{
    QFETCH(bool, stop);
    Boxes boxes;
    BoxFaults slow;
    slow.erase_delay_ms = 300; // two waves never overlap by chance
    QStringList devices;
    for (int i = 0; i < 5; ++i)
        devices << boxes.add(small.bytes, slow);
    QVERIFY(!devices.contains(QString()));

    Station station(job);
    QVERIFY(station.worker_limit() > 100); // what the raised limit leaves
    station.set_worker_limit(2);
    QSignalSpy finished(&station, &Station::finished);
    QSignalSpy done(&station, &Station::done);
    int most = 0;
    connect(&station, &Station::stage, this, [&] { most = qMax(most, station.running()); });
    station.start_each(devices);
    QCOMPARE(station.running(), 2);
    QCOMPARE(station.waiting(), 3);
    if (stop) {
        QVERIFY(QTest::qWaitFor(
            [&] {
                return boxes.boxes[0]->frames_with_command(0xF1) > 0
                    && boxes.boxes[1]->frames_with_command(0xF1) > 0;
            },
            kRunMs));
        QCOMPARE(station.request_stop(), 2);
        QCOMPARE(station.waiting(), 0);
    }
    QVERIFY(QTest::qWaitFor([&] { return !done.isEmpty(); }, kRunMs));

    QCOMPARE(most, 2);
    QCOMPARE(finished.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const Result result = result_of(finished, devices[i]);
        const bool waited = stop && i >= 2;
        QCOMPARE(result.outcome, waited ? Outcome::Stopped : Outcome::Upgraded);
        QCOMPARE(boxes.boxes[size_t(i)]->frames().empty(), waited);
        QCOMPARE(boxes.boxes[size_t(i)]->restarts(), waited ? 0 : 1);
    }
    QCOMPARE(station.counts().stopped, stop ? 3 : 0);
}

// A station under a tight descriptor limit: a box unplugged while its port
// waited for a wave was never touched, and is neither recorded nor counted.
void TestEngine::a_port_gone_while_it_waited_leaves_no_record()
{
    Hub hub(small.bytes);
    BoxFaults slow;
    slow.erase_delay_ms = 500; // the second box waits a while
    QVERIFY(hub.plug("1", slow) && hub.plug("2") && hub.plug("3"));
    Station station(job);
    station.set_worker_limit(1);
    QSignalSpy finished(&station, &Station::finished);
    QSignalSpy gone(&station, &Station::port_gone);
    // one look only: the queue is not cleaned by a scan before the wave ends
    station.watch([&] { return portlist::present({}, hub.glob()); }, 3600 * 1000);
    QVERIFY(
        QTest::qWaitFor([&] { return station.running() == 1 && station.waiting() == 2; }, kRunMs));
    hub.unplug("2");
    QVERIFY(
        QTest::qWaitFor([&] { return finished.size() == 2 && station.running() == 0; }, kRunMs));
    QTest::qWait(200); // nothing more comes

    QCOMPARE(finished.size(), 2);
    QCOMPARE(result_of(finished, hub.link("1")).outcome, Outcome::Upgraded);
    QCOMPARE(result_of(finished, hub.link("3")).outcome, Outcome::Upgraded);
    QCOMPARE(station.counts().upgraded, 2);
    QCOMPARE(station.counts().failed, 0);
    QCOMPARE(gone.size(), 1);
    QCOMPARE(gone.first().first().toString(), hub.link("2"));
}

// A box a station has upgraded stays locked while it is plugged in: no
// other program, by any name of it, takes it for a new box. Unplugged, it
// is let go.
void TestEngine::a_station_holds_a_box_it_upgraded_until_it_goes()
{
    Hub hub(small.bytes);
    VirtualBox *box = hub.plug("1");
    QVERIFY(box);
    Station station(job);
    QSignalSpy finished(&station, &Station::finished);
    station.watch([&] { return portlist::present({}, hub.glob()); }, 100);
    QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty(); }, kRunMs));
    QCOMPARE(result_of(finished, hub.link("1")).outcome, Outcome::Upgraded);
    QCOMPARE(station.held(), 1);

    SerialLine other;
    QVERIFY(!other.open(box->device_path())); // another name of the same box
    QVERIFY(other.was_busy());

    hub.unplug("1");
    QVERIFY(QTest::qWaitFor([&] { return station.held() == 0; }, kRunMs));
    QVERIFY2(other.open(box->device_path()), qPrintable(fault_text::code(other.failure().fault)));
}

void TestEngine::a_box_back_from_its_restart_is_not_taken_again_data()
{
    QTest::addColumn<int>("scan_ms");
    QTest::newRow("a look sees it gone") << 100;
    // gone and back between two looks: its name leads to another device
    QTest::newRow("gone and back between looks") << 3000;
}

// A box without a USB device that leaves after its restart and comes back
// under its name within the settle time is the box just upgraded.
void TestEngine::a_box_back_from_its_restart_is_not_taken_again()
{
    QFETCH(int, scan_ms);
    Hub hub(small.bytes);
    BoxFaults restarts;
    restarts.reenumerate_ms = 600;
    VirtualBox *box = hub.plug("1", restarts);
    QVERIFY(box);
    Station station(job);
    QSignalSpy finished(&station, &Station::finished);
    QSignalSpy back(&station, &Station::box_back);
    QSignalSpy gone(&station, &Station::port_gone);
    station.watch([&] { return portlist::present({}, hub.glob()); }, scan_ms);
    QVERIFY(QTest::qWaitFor([&] { return box->came_back() == 1; }, kRunMs));
    QVERIFY(QTest::qWaitFor([&] { return back.size() == 1; }, kRunMs));
    QTest::qWait(1000);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(result_of(finished, hub.link("1")).outcome, Outcome::Upgraded);
    QCOMPARE(back.first().at(0).toString(), hub.link("1"));
    QCOMPARE(gone.size(), 0); // its slot still says done
    QCOMPARE(box->restarts(), 1);
    QCOMPARE(station.counts().upgraded, 1);
}

void TestEngine::what_comes_back_in_a_restarting_slot_is_probed_data()
{
    QTest::addColumn<bool>("swapped"); // else the box itself comes back in its loader
    QTest::addColumn<int>("first_restarts");
    QTest::addColumn<int>("records");
    // pulled 1 s into its restart, a new box plugged 1 s later: it answers
    // the loader's probe, and is upgraded
    QTest::newRow("a box swapped in") << true << 1 << 2;
    // its restart failed: written once more, then no more
    QTest::newRow("the box back in its loader") << false << 2 << 3;
}

// A box that restarted runs its firmware and does not answer the loader's
// probe; a box plugged with its storage key held does. What comes back
// where a box restarts is probed: silent, it is the box upgraded; answering,
// it is a box to upgrade, never one shown done without a record.
void TestEngine::what_comes_back_in_a_restarting_slot_is_probed()
{
    QFETCH(bool, swapped);
    QFETCH(int, first_restarts);
    QFETCH(int, records);
    Hub hub(small.bytes);
    BoxFaults restarts;
    restarts.reenumerate_ms = swapped ? -1 : 300;
    restarts.back_in_loader = !swapped;
    VirtualBox *first = hub.plug("1", restarts);
    QVERIFY(first);
    Station station(job);
    station.set_restart_settle(60000); // no swap beats it
    QSignalSpy finished(&station, &Station::finished);
    QSignalSpy back(&station, &Station::box_back);
    QSignalSpy settled(&station, &Station::box_settled);
    station.watch([&] { return portlist::present({}, hub.glob()); }, 100);
    QVERIFY(QTest::qWaitFor([&] { return finished.size() == 1; }, kRunMs));
    VirtualBox *second = nullptr;
    if (swapped) {
        QTest::qWait(1000);
        hub.unplug("1");
        first->stop();
        QTest::qWait(1000);
        second = hub.plug("1");
        QVERIFY(second);
        QVERIFY(QTest::qWaitFor([&] { return second->restarts() == 1; }, kRunMs));
    }
    QVERIFY(QTest::qWaitFor([&] { return finished.size() == records; }, kRunMs));
    QTest::qWait(2000); // nothing more
    QCOMPARE(finished.size(), records);
    QCOMPARE(first->restarts(), first_restarts);
    QCOMPARE(back.size(), 0);
    QCOMPARE(settled.size(), 0);
    for (int i = 0; i < records - 1; ++i)
        QCOMPARE(finished.at(i).at(0).value<Result>().outcome, Outcome::Upgraded);
    const Result last = finished.last().at(0).value<Result>();
    if (swapped) {
        QCOMPARE(last.outcome, Outcome::Upgraded);
    } else {
        // and the third time it is said, not written
        QCOMPARE(last.failure.fault, Fault::FirmwareNotStarted);
        QVERIFY(!last.failure.without_firmware);
        QCOMPARE(first->frames_with_command(0xF1), 2);
    }
}

// Between its scans a station looks at its ports when told, as udev tells
// it; several words make one look.
void TestEngine::a_look_when_told_between_scans()
{
    Hub hub(small.bytes);
    Station station(job);
    QSignalSpy seen(&station, &Station::port_seen);
    int looks = 0;
    station.watch(
        [&] {
            ++looks;
            return portlist::present({}, hub.glob());
        },
        3600 * 1000);
    QVERIFY(QTest::qWaitFor([&] { return looks == 1; }, kRunMs));
    VirtualBox *box = hub.plug("1");
    QVERIFY(box);
    station.look_soon();
    station.look_soon();
    QVERIFY(seen.wait(kRunMs));
    QCOMPARE(looks, 2);
    QVERIFY(QTest::qWaitFor([&] { return box->restarts() == 1; }, kRunMs));
}

void TestEngine::a_box_plugged_after_one_that_settled_is_new_data()
{
    QTest::addColumn<int>("reenumerate_ms"); // -1: it stays on the bus
    QTest::addColumn<int>("settle_ms");
    // settled by staying: the look after the settle time says so
    QTest::newRow("it stayed on the bus, then was swapped") << -1 << 500;
    // settled by coming back: a settle time no swap could beat
    QTest::newRow("it came back from its restart, then was swapped") << 300 << 60000;
}

// A box upgraded restarts before it may be unplugged. Once it has settled,
// its leaving is the box pulled: the slot is empty at once, and a box
// plugged in there is a new one and upgraded, however soon it comes.
void TestEngine::a_box_plugged_after_one_that_settled_is_new()
{
    QFETCH(int, reenumerate_ms);
    QFETCH(int, settle_ms);
    Hub hub(small.bytes);
    BoxFaults restarts;
    restarts.reenumerate_ms = reenumerate_ms;
    VirtualBox *first = hub.plug("1", restarts);
    QVERIFY(first);
    Station station(job);
    station.set_restart_settle(settle_ms);
    QSignalSpy finished(&station, &Station::finished);
    QSignalSpy settled(&station, &Station::box_settled);
    QSignalSpy back(&station, &Station::box_back);
    QSignalSpy gone(&station, &Station::port_gone);
    station.watch([&] { return portlist::present({}, hub.glob()); }, 100);
    if (reenumerate_ms < 0)
        QVERIFY(settled.wait(kRunMs));
    else
        QVERIFY(QTest::qWaitFor([&] { return back.size() == 1; }, kRunMs));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(gone.size(), 0);

    hub.unplug("1");
    VirtualBox *second = hub.plug("1");
    QVERIFY(second);
    QVERIFY(QTest::qWaitFor([&] { return second->restarts() == 1; }, kRunMs));
    QVERIFY(QTest::qWaitFor([&] { return finished.size() == 2; }, kRunMs));
    QCOMPARE(finished.last().at(0).value<Result>().outcome, Outcome::Upgraded);
    QCOMPARE(gone.size(), 1); // the first box, pulled
    QCOMPARE(back.size(), reenumerate_ms < 0 ? 0 : 1);
    QCOMPARE(first->restarts(), 1);
}

// Started again with a box in its slot that the shift's log has, the
// station cannot tell it from another without a USB serial: it writes it
// again, and its record says it is the box that slot had.
void TestEngine::a_restart_writes_a_box_again_as_the_same_box()
{
    Hub hub(small.bytes);
    VirtualBox *box = hub.plug("1");
    QVERIFY(box && hub.plug("2"));
    Result earlier;
    earlier.device = hub.link("1");
    earlier.outcome = Outcome::Upgraded;
    earlier.start = QDateTime::currentDateTimeUtc().addSecs(-600);
    Station station(job);
    station.recall_shift(
        {shiftlog::PastEnd {earlier, earlier.start.toLocalTime(), QString()}}, false);
    QSignalSpy finished(&station, &Station::finished);
    station.watch([&] { return portlist::present({}, hub.glob()); }, 100);
    QVERIFY(QTest::qWaitFor([&] { return finished.size() == 2; }, kRunMs));
    QCOMPARE(box->restarts(), 1);
    const Result again = result_of(finished, hub.link("1"));
    QVERIFY(again.same_box);
    QVERIFY(!result_of(finished, hub.link("2")).same_box);
    QVERIFY(schema::json_line(record_of(again, ImageFacts())).contains("\"same_box\":true"));

    // counted as one box with the one before
    BoxCount boxes;
    boxes.add(box_attempt_of(earlier));
    boxes.add(box_attempt_of(again));
    QCOMPARE(boxes.figures().boxes, 1);
    QCOMPARE(boxes.figures().attempts, 2);
}

QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"

// Searching, every stage message is handed on as the worker sent it; a
// station of many boxes hands on each step at once and the newest percent
// of a step now and then, in order, and never one twice.
void TestEngine::a_code_matches_a_pattern_whole_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("matches");
    QTest::newRow("the whole code") << "SN-[0-9]{4}"
                                    << "SN-0001" << true;
    QTest::newRow("more after it") << "SN-[0-9]{4}"
                                   << "SN-00012" << false;
    QTest::newRow("more before it") << "SN-[0-9]{4}"
                                    << "XSN-0001" << false;
    QTest::newRow("the longer of two") << "A|AB"
                                       << "AB" << true;
    QTest::newRow("the shorter of two") << "A|AB"
                                        << "A" << true;
    QTest::newRow("neither of two") << "A|AB"
                                    << "ABC" << false;
    QTest::newRow("a lazy repeat") << "B-.+?"
                                   << "B-1234" << true;
}

void TestEngine::a_code_matches_a_pattern_whole()
{
    QFETCH(QString, pattern);
    QFETCH(QString, code);
    QFETCH(bool, matches);
    QCOMPARE(UnitLabels::matches_whole(QRegularExpression(pattern), code), matches);
}

void TestEngine::a_label_goes_on_one_box_only_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("why");
    QTest::addColumn<QString>("slot"); // where it was upgraded, or is now
    using Why = UnitLabels::Refusal::Why;
    QTest::newRow("a new label") << "SN-0100"
                                 << "/dev/tovabox/a4" << int(Why::None) << "";
    QTest::newRow("not the line's pattern") << "sn-0100"
                                            << "/dev/tovabox/a4" << int(Why::Pattern) << "";
    QTest::newRow("the pattern, but not whole") << "SN-0100x"
                                                << "/dev/tovabox/a4" << int(Why::Pattern) << "";
    QTest::newRow("upgraded here already") << "SN-0001"
                                           << "/dev/tovabox/a4" << int(Why::UpgradedBefore) << "A1";
    QTest::newRow("a failed attempt leaves it free") << "SN-0002"
                                                     << "/dev/tovabox/a4" << int(Why::None) << "";
    QTest::newRow("on the box in another slot now")
        << "SN-0003"
        << "/dev/tovabox/a4" << int(Why::OnAnotherBox) << "A2";
    QTest::newRow("given to its own box again") << "SN-0003"
                                                << "/dev/tovabox/a2" << int(Why::None) << "";
}

// The labels of a station: one label, one box, as the log and the bench say.
void TestEngine::a_label_goes_on_one_box_only()
{
    QFETCH(QString, label);
    QFETCH(QString, device);
    QFETCH(int, why);
    QFETCH(QString, slot);
    UnitLabels::Rules rules;
    rules.mode = UnitLabels::Mode::Ask;
    rules.pattern = QRegularExpression(QStringLiteral("SN-[0-9]{4}"));
    UnitLabels labels(rules);
    const QDateTime earlier = QDateTime::currentDateTime().addSecs(-3600);
    Result upgraded;
    upgraded.device = QStringLiteral("/dev/tovabox/a1");
    upgraded.slot_label = QStringLiteral("A1");
    upgraded.outcome = Outcome::Upgraded;
    upgraded.label = QStringLiteral("SN-0001");
    labels.remember(upgraded, earlier);
    Result failed = upgraded;
    failed.outcome = Outcome::Failed;
    failed.label = QStringLiteral("SN-0002");
    labels.ended(failed, earlier);
    QVERIFY(!labels
                 .give(QStringLiteral("SN-0003"), QStringLiteral("/dev/tovabox/a2"),
                     QStringLiteral("A2"))
                 .refused());

    const UnitLabels::Refusal refusal = labels.give(label, device, QStringLiteral("A4"));
    QCOMPARE(int(refusal.why), why);
    QCOMPARE(refusal.slot, slot);
    if (refusal.why == UnitLabels::Refusal::Why::UpgradedBefore)
        QCOMPARE(refusal.when, earlier);
    QCOMPARE(labels.of(device), refusal.refused() ? QString() : label);
}

// Labels required: a box waits, untouched, until its label is given; then
// it is upgraded and its record names its label. A box pulled while it waits
// leaves its label free for the next.
void TestEngine::no_erase_without_its_label()
{
    Hub hub(small.bytes);
    VirtualBox *first = hub.plug("1");
    VirtualBox *second = hub.plug("2");
    QVERIFY(first && second);
    Station station(job);
    UnitLabels::Rules rules;
    rules.mode = UnitLabels::Mode::Require;
    station.set_label_rules(rules, {});
    QSignalSpy wanted(&station, &Station::label_wanted);
    QSignalSpy finished(&station, &Station::finished);
    station.watch([&] { return portlist::present({}, hub.glob()); }, 100);
    QVERIFY(QTest::qWaitFor([&] { return wanted.size() == 2; }, kRunMs));
    QCOMPARE(station.waiting_for_label(), 2);
    QTest::qWait(300); // a few looks: still nobody touches them
    QVERIFY(first->frames().empty() && second->frames().empty());
    QVERIFY(finished.isEmpty());

    QVERIFY(!station.give_label(hub.link("1"), QStringLiteral("SN-1")).refused());
    // the same label for the other box: it is on the first
    QCOMPARE(int(station.give_label(hub.link("2"), QStringLiteral("SN-1")).why),
        int(UnitLabels::Refusal::Why::OnAnotherBox));
    QVERIFY(QTest::qWaitFor([&] { return finished.size() == 1; }, kRunMs));
    const Result upgraded = result_of(finished, hub.link("1"));
    QCOMPARE(upgraded.outcome, Outcome::Upgraded);
    QCOMPARE(upgraded.label, QStringLiteral("SN-1"));
    QVERIFY(second->frames().empty());
    QCOMPARE(station.waiting_for_label(), 1);
    // upgraded: its label is never given again
    QCOMPARE(int(station.give_label(hub.link("2"), QStringLiteral("SN-1")).why),
        int(UnitLabels::Refusal::Why::UpgradedBefore));
    hub.unplug("2");
    QVERIFY(QTest::qWaitFor([&] { return station.waiting_for_label() == 0; }, kRunMs));
    QCOMPARE(finished.size(), 1);
}

void TestEngine::stage_messages_data()
{
    QTest::addColumn<bool>("search");
    QTest::newRow("search") << true;
    QTest::newRow("station") << false;
}

void TestEngine::stage_messages()
{
    QFETCH(bool, search);
    // standard reads wait out every window: the write step takes seconds
    constexpr int kBlocks = 96;
    const QByteArray image = small_image(kBlocks * 128, 600);
    UpgradeJob standard = job;
    standard.image = image;
    standard.fast_reads = false;
    Boxes boxes;
    const QString device = boxes.add(image, BoxFaults());
    QVERIFY(!device.isEmpty());
    Station station(standard);
    QSignalSpy done(&station, &Station::done);
    QStringList lines;
    connect(&station, &Station::stage, this, [&](const QString &, const QString &tag, int value) {
        lines << QStringLiteral("%1 %2").arg(tag).arg(value);
    });
    if (search)
        station.start_search(QStringList {device});
    else
        station.start_each({device});
    QVERIFY(QTest::qWaitFor([&] { return !done.isEmpty(); }, kRunMs));

    const QStringList clean = clean_stages(kBlocks);
    if (search) {
        QCOMPARE(lines, clean);
        return;
    }
    // in the worker's order, each one new
    int at = 0;
    for (const QString &line : qAsConst(lines)) {
        const int found = clean.indexOf(line, at);
        QVERIFY2(found >= at, qPrintable(line + " out of order or twice in\n" + lines.join('\n')));
        at = found + 1;
    }
    // every step, and the last percent before the check, as the tile must show
    for (const char *step :
        {"found 2", "boot 4", "info 6", "erase 8", "write 10", "check 97", "ok 100", "ans 100"})
        QVERIFY2(lines.contains(step), qPrintable(step));
    const int check = int(lines.indexOf("check 97"));
    QCOMPARE(
        lines.at(check - 1), QStringLiteral("write %1").arg(write_percent(kBlocks - 1, kBlocks)));
    // Each block waits out a 70 ms window, so the write step lasts seconds
    // and a progress message is handed on at least every fifth block; as
    // long as blocks take less than 190 ms, far from every percent is.
    const int progress = check - int(lines.indexOf("write 10")) - 1;
    QStringList percents = clean.filter(QRegularExpression("^write (?!10$)"));
    percents.removeDuplicates();
    qInfo("%d progress messages handed on of %d percents", progress, int(percents.size()));
    QVERIFY2(progress >= kBlocks / 10 && progress <= int(percents.size()) * 3 / 4,
        qPrintable(QStringLiteral("%1 of %2 percents:\n%3")
                       .arg(progress)
                       .arg(percents.size())
                       .arg(lines.join('\n'))));
}
