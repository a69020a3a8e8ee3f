// tova-station: the operator's window on the station engine. Tiles for the
// ports, their states, places and counts, both languages, the close rules,
// and records equal to those of tovaflash --watch. Virtual boxes behind
// links in a folder of the test's own; offscreen.

#include "brokeraddress.h"
#include "cfxendpoint.h"
#include "checkin.h"
#include "faulttext.h"
#include "hub.h"
#include "metrics.h"
#include "recordlog.h"
#include "scanreader.h"
#include "scantaker.h"
#include "shiftlog.h"
#include "slotplan.h"
#include "slottile.h"
#include "station.h"
#include "stationwindow.h"
#include "testimage.h"
#include "tilegrid.h"
#include "toolrun.h"
#include "yieldchart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include <csignal>
#include <memory>
#include <sys/stat.h>

namespace {
constexpr int kRunMs = 60000;
// these boxes stay on the bus at their restart: none is away this long
constexpr int kSettleMs = 1500;
using State = SlotBoard::State;

// A station and its window over one hub, as tova-station makes them.
struct StationUnderTest
{
    StationUnderTest(const Hub &hub, const UpgradeJob &job)
        : station(job)
        , window(station, describe_image(job.image_name, job.image), Language::english())
    {
        log.set_image(describe_image(job.image_name, job.image));
        station.keep_records(&log);
        QObject::connect(&window.slot_board(), &SlotBoard::changed, &window, [this](int index) {
            const SlotBoard::Slot &slot = window.slot_board().all()[size_t(index)];
            QList<State> &seen = states[slot.device];
            if (seen.isEmpty() || seen.last() != slot.state)
                seen << slot.state;
        });
        const QString glob = hub.glob();
        station.set_restart_settle(kSettleMs);
        station.watch([glob] { return portlist_present(glob); });
        window.show();
    }

    static QStringList portlist_present(const QString &glob);

    const SlotTile *tile(const QString &device) const
    {
        return window.tile_grid()->tile_of(device);
    }
    State state(const QString &device) const
    {
        for (const SlotBoard::Slot &slot : window.slot_board().all()) {
            if (slot.device == device)
                return slot.state;
        }
        return State::Empty;
    }
    bool wait_for(const QString &device, State wanted)
    {
        // the tile shows it once the window has refreshed
        return QTest::qWaitFor(
            [&] { return tile(device) && tile(device)->shown().state == wanted; }, kRunMs);
    }

    RecordLog log;
    Station station;
    StationWindow window;
    QHash<QString, QList<State>> states; // each device's states, in turn
};
} // namespace

Q_DECLARE_METATYPE(SlotBoard::State)

#include "portlist.h"

Language language_of(const char *code)
{
    return *Language::of_code(QLatin1String(code));
}

QStringList StationUnderTest::portlist_present(const QString &glob)
{
    return portlist::present({}, glob);
}

class TestStationWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tiles_take_the_states_data();
    void tiles_take_the_states();
    void tiles_keep_their_places();
    void learnt_slots_come_back();
    void planned_slots_stay_put();
    void counts_and_yield();
    void tiles_read_from_two_metres_data();
    void tiles_read_from_two_metres();
    void a_language_switch_redraws_every_text();
    void close_rules_data();
    void close_rules();
    void a_restart_keeps_the_shift();
    void the_program_data();
    void the_program();
    void records_equal_those_of_tovaflash_watch();
    void the_bench_names_its_slots_wherever_a_box_is_told();
    void a_box_left_by_a_killed_station();
    void the_windows_counts_are_the_reports();
    void a_slot_that_keeps_failing_calls_the_technician();
    void a_silent_box_and_the_summary_of_the_bench();
    void a_line_that_does_not_answer_blames_no_box_and_no_slot();
    void every_symbol_has_a_font_data();
    void every_symbol_has_a_font();
    void every_action_fits_whole_data();
    void every_action_fits_whole();
    void the_charts_scale_stands_beside_its_bars();
    void the_header_keeps_every_figure_data();
    void the_header_keeps_every_figure();
    void the_language_is_kept();
    void a_notice_shows_whole_until_it_is_taken_back();
    void a_scan_reaches_no_widget_data();
    void a_scan_reaches_no_widget();
    void a_person_typing_is_no_scan_data();
    void a_person_typing_is_no_scan();
    void each_box_is_written_with_its_own_label();
    void a_badge_mid_shift_names_the_boxes_after_it();
    void the_lines_trouble_is_said_in_the_operators_language();
    void tiles_and_counts_name_each_model_and_its_image();

private:
    SmallImageFile small;
    UpgradeJob job;
};

void TestStationWindow::initTestCase()
{
    QVERIFY(small.dir.isValid());
    job = small.job();
}

void TestStationWindow::tiles_take_the_states_data()
{
    QTest::addColumn<BoxFaults>("faults");
    QTest::addColumn<QList<State>>("states"); // as they come
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<bool>("large");

    QTest::newRow("a good box: OK, unplug, once it stayed on the bus")
        << BoxFaults()
        << QList<State> {State::Probing, State::Upgrading, State::Restarting, State::Done}
        << "OK, unplug"
        << " s" << true;
    const BoxFaults other = BoxFaults::wrong_model();
    QTest::newRow("a wrong identity: the model it reported")
        << other << QList<State> {State::Probing, State::Upgrading, State::Failed} << "Wrong model"
        << "SOMEONE-ELSE!" << true;
    const BoxFaults silent = BoxFaults::silent_box();
    QTest::newRow("a silent device: not a box, a small chip")
        << silent << QList<State> {State::Probing, State::NotABox} << "no box"
        << "" << false;
    BoxFaults hangup;
    hangup.hangup_block = 3;
    QTest::newRow("a box that hangs up: gone, and left without firmware")
        << hangup
        << QList<State> {State::Probing, State::Upgrading, State::Failed, State::NoFirmware}
        << "No firmware"
        << "Unplugged while writing" << true;
}

void TestStationWindow::tiles_take_the_states()
{
    QFETCH(BoxFaults, faults);
    QFETCH(QList<State>, states);
    QFETCH(QString, headline);
    QFETCH(QString, detail);
    QFETCH(bool, large);

    Hub hub(small.bytes);
    QVERIFY(hub.plug("a", faults));
    const QString device = hub.link("a");
    StationUnderTest ui(hub, job);
    const bool reached = ui.wait_for(device, states.last());
    QCOMPARE(ui.states.value(device), states);
    QVERIFY(reached);
    const SlotTile::Face &face = ui.tile(device)->shown();
    QCOMPARE(face.headline, headline);
    QVERIFY2(face.detail.contains(detail), qPrintable(face.detail));
    QCOMPARE(face.name, QStringLiteral("tty-a"));
    QCOMPARE(ui.tile(device)->height() > TileGrid::kChipHeight, large);
    // what to do with the box, wherever it failed
    if (states.contains(State::Failed))
        QVERIFY(!face.instruction.isEmpty());
}

// A box plugged in later takes the next free place, wherever its name
// sorts; no tile moves for it. An unplugged box's tile goes empty, keeps its
// place, and the next box there takes it.
void TestStationWindow::tiles_keep_their_places()
{
    Hub hub(small.bytes);
    QVERIFY(hub.plug("1") && hub.plug("3"));
    StationUnderTest ui(hub, job);
    QVERIFY(ui.wait_for(hub.link("1"), State::Done));
    QVERIFY(ui.wait_for(hub.link("3"), State::Done));
    const QRect first = ui.tile(hub.link("1"))->geometry();
    const QRect third = ui.tile(hub.link("3"))->geometry();

    VirtualBox *later = hub.plug("2");
    QVERIFY(later);
    QVERIFY(ui.wait_for(hub.link("2"), State::Done));
    QCOMPARE(later->restarts(), 1);
    QTest::qWait(2 * StationWindow::kRefreshMs);
    QCOMPARE(ui.tile(hub.link("1"))->geometry(), first);
    QCOMPARE(ui.tile(hub.link("3"))->geometry(), third);
    const QRect second = ui.tile(hub.link("2"))->geometry();
    // after the others, in reading order
    const auto before = [](const QRect &a, const QRect &b) {
        return a.top() < b.top() || (a.top() == b.top() && a.left() < b.left());
    };
    QVERIFY(before(first, third) && before(third, second));

    hub.unplug("2");
    QVERIFY(ui.wait_for(hub.link("2"), State::Empty));
    QCOMPARE(ui.tile(hub.link("2"))->geometry(), second);
    QCOMPARE(ui.tile(hub.link("3"))->geometry(), third);

    VirtualBox *next = hub.plug("2");
    QVERIFY(next);
    QVERIFY(ui.wait_for(hub.link("2"), State::Done));
    QCOMPARE(next->restarts(), 1);
    QCOMPARE(ui.tile(hub.link("2"))->geometry(), second);
}

// Without a file, the order the slots first had a box comes back at the
// next start: each box at its old place, a new one after them all.
void TestStationWindow::learnt_slots_come_back()
{
    Hub hub(small.bytes);
    QVERIFY(hub.plug("1") && hub.plug("2") && hub.plug("3"));
    const QString path = small.dir.filePath(QStringLiteral("state/tova-station/slots"));
    QVERIFY(slotplan::remember({{QString(), hub.link("3")}, {QString(), hub.link("1")}}, path));
    const QList<SlotPlace> learnt = slotplan::remembered(path);
    QCOMPARE(learnt.size(), 2);
    SlotBoard board;
    board.set_plan(learnt, false);
    board.port_seen(hub.link("1"));
    board.port_seen(hub.link("2"));
    QCOMPARE(board.all().size(), size_t(3));
    QCOMPARE(board.all()[0].place, hub.link("3"));
    QCOMPARE(board.all()[0].state, State::Empty);
    QCOMPARE(board.all()[1].device, hub.link("1"));
    QCOMPARE(board.all()[2].device, hub.link("2"));
    QVERIFY(!board.all()[2].outside);
    QCOMPARE(board.places().size(), 3);
}

// The bench's slots from the operator's file: every one a labelled tile
// from the start, in the file's order; none moves or changes size for a box
// that comes, a port outside the plan, the language or the closing banner.
void TestStationWindow::planned_slots_stay_put()
{
    Hub hub(small.bytes);
    BoxFaults slow;
    slow.erase_delay_ms = 3000; // still upgrading when the window is closed
    QVERIFY(hub.plug("3") && hub.plug("5", slow));
    StationUnderTest ui(hub, job);
    ui.window.set_plan({{"A1", hub.link("1")}, {"A2", hub.link("3")}, {"A3", hub.link("5")}}, true);
    const TileGrid *grid = ui.window.tile_grid();
    QVERIFY(ui.wait_for(hub.link("3"), State::Done));
    QVERIFY(ui.wait_for(hub.link("5"), State::Upgrading));
    const QList<SlotTile *> tiles = grid->findChildren<SlotTile *>();
    QCOMPARE(tiles.size(), 3);
    QHash<const SlotTile *, QRect> where;
    for (const SlotTile *tile : tiles)
        where.insert(tile, tile->geometry());
    const auto unmoved = [&] {
        for (const SlotTile *tile : tiles) {
            if (tile->geometry() != where.value(tile))
                return false;
        }
        return true;
    };
    const SlotTile *empty = nullptr;
    for (const SlotTile *tile : tiles) {
        if (tile->shown().state == State::Empty)
            empty = tile;
    }
    QVERIFY(empty && empty->shown().name.startsWith(QStringLiteral("A1  ·  ")));

    QVERIFY(hub.plug("1") && hub.plug("7"));
    QVERIFY(ui.wait_for(hub.link("1"), State::Done));
    QVERIFY(ui.wait_for(hub.link("7"), State::Done));
    QCOMPARE(ui.tile(hub.link("1")), empty);
    // outside the plan: apart, as a chip
    QCOMPARE(ui.tile(hub.link("7"))->height(), TileGrid::kChipHeight);
    QVERIFY(unmoved());
    ui.window.set_language(language_of("zh"));
    QTest::qWait(2 * StationWindow::kRefreshMs);
    QVERIFY(unmoved());
    ui.window.close();
    auto *banner = ui.window.findChild<QLabel *>(QStringLiteral("banner"));
    QVERIFY(QTest::qWaitFor([&] { return banner->isVisible(); }, kRunMs));
    QVERIFY(unmoved());
    QVERIFY(QTest::qWaitFor([&] { return !ui.window.isVisible(); }, kRunMs));
}

void TestStationWindow::counts_and_yield()
{
    Hub hub(small.bytes);
    QVERIFY(hub.plug_mixed({"a", "b", "c"}, "d", "e"));
    StationUnderTest ui(hub, job);
    const SlotBoard &board = ui.window.slot_board();
    QVERIFY(QTest::qWaitFor(
        [&] {
            return board.shift().boxes().upgraded() + board.shift().boxes().failed
                + board.shift().boxes().no_answer
                == 5;
        },
        kRunMs));
    QCOMPARE(board.shift().boxes().upgraded(), 3);
    QCOMPARE(board.shift().boxes().failed, 1);
    QCOMPARE(board.shift().boxes().no_answer, 1);
    QCOMPARE(board.shift().first_pass_yield_percent(), 75);
    const QDateTime now = QDateTime::currentDateTime();
    // every attempt, as the attempts count them: the silent port too
    QCOMPARE(board.shift().last_hour(now), 5);
    QCOMPARE(board.shift().last_hour(now.addSecs(3601)), 0);
    const auto buckets = board.shift().per_ten_minutes(now);
    QCOMPARE(buckets.back().ok, 3);
    QCOMPARE(buckets.back().failed, 1);
    QCOMPARE(board.shift().per_ten_minutes(now.addSecs(600))[ShiftTally::kBuckets - 2].ok, 3);

    // what the operator reads
    auto *counts = ui.window.findChild<QLabel *>(QStringLiteral("counts"));
    QVERIFY(counts);
    const auto read = [counts] {
        return QTextDocumentFragment::fromHtml(counts->text())
            .toPlainText()
            .replace(QChar(0xa0), QLatin1Char(' '))
            .replace(QChar(0x2011), QLatin1Char('-'));
    };
    QVERIFY(QTest::qWaitFor([&] { return read().contains("first-pass yield 75 %"); }, kRunMs));
    for (const char *count : {"boxes 5", "upgraded 3 (3 first time, 0 after repair)", "failed 1",
             "no answer 1", "attempts 5", "attempts last hour 5"})
        QVERIFY2(read().contains(QLatin1String(count)), qPrintable(read()));
    auto *failures = ui.window.findChild<QListWidget *>(QStringLiteral("failures"));
    QVERIFY(failures);
    QCOMPARE(failures->count(), 1);
    QVERIFY2(failures->item(0)->text().contains(
                 "tty-d   Wrong model: SOMEONE-ELSE!\ninfo failed: wrong identity"),
        qPrintable(failures->item(0)->text()));
}

void TestStationWindow::tiles_read_from_two_metres_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("readable"); // the state's words, in pixels
    // 36 px is about 10 mm on a 24-inch screen, what an eye reads at 2 m
    QTest::newRow("1920 x 1080, 16 slots") << QSize(1920, 1080) << 16 << 36;
    QTest::newRow("1366 x 768, 12 slots") << QSize(1366, 768) << 12 << 28;
    QTest::newRow("1280 x 720, 12 slots") << QSize(1280, 720) << 12 << 24;
}

// Full screen: the state's words large enough, and nothing cut off, down to
// the small screens of a line.
void TestStationWindow::tiles_read_from_two_metres()
{
    QFETCH(QSize, screen);
    QFETCH(int, boxes);
    QFETCH(int, readable);
    Hub hub(small.bytes);
    for (int i = 0; i < boxes; ++i)
        QVERIFY(hub.plug(QString::number(10 + i)));
    StationUnderTest ui(hub, job);
    // it opens within the screen it is on
    const QSize available = ui.window.screen()->availableGeometry().size();
    QVERIFY(available.width() >= ui.window.width() && available.height() >= ui.window.height());
    ui.window.resize(screen);
    for (int i = 0; i < boxes; ++i)
        QVERIFY(ui.wait_for(hub.link(QString::number(10 + i)), State::Done));
    QTest::qWait(2 * StationWindow::kRefreshMs);
    QCOMPARE(ui.window.size(), screen);
    for (int i = 0; i < boxes; ++i) {
        const SlotTile *tile = ui.tile(hub.link(QString::number(10 + i)));
        QVERIFY2(tile->headline_pixels() >= readable,
            qPrintable(QString::number(tile->headline_pixels())));
        QVERIFY(ui.window.tile_grid()->rect().contains(tile->geometry()));
    }
    for (const QWidget *widget : ui.window.findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->isWindow())
            continue;
        const QRect where(widget->mapTo(&ui.window, QPoint(0, 0)), widget->size());
        QVERIFY2(ui.window.rect().contains(where),
            qPrintable(widget->objectName() + " " + widget->metaObject()->className()));
    }
    const auto *failures = ui.window.findChild<QListWidget *>(QStringLiteral("failures"));
    QVERIFY(QFontInfo(failures->font()).pixelSize() >= 16);
}

// Switched while a box is upgrading: every text of the window follows.
void TestStationWindow::a_language_switch_redraws_every_text()
{
    Hub hub(small.bytes);
    BoxFaults slow;
    slow.erase_delay_ms = 4000; // still erasing while the language changes
    const BoxFaults other = BoxFaults::wrong_model();
    VirtualBox *box = hub.plug("a", slow);
    QVERIFY(box && hub.plug("b", other));
    StationUnderTest ui(hub, job);
    QVERIFY(ui.wait_for(hub.link("b"), State::Failed));
    QVERIFY(QTest::qWaitFor([&] { return box->frames_with_command(0xF1) > 0; }, kRunMs));
    QVERIFY(ui.wait_for(hub.link("a"), State::Upgrading));

    ui.window.set_language(language_of("zh"));
    QTest::qWait(2 * StationWindow::kRefreshMs);
    QCOMPARE(ui.window.windowTitle(), QStringLiteral("Tova 生产工位"));
    QCOMPARE(ui.tile(hub.link("a"))->shown().headline, QStringLiteral("擦除"));
    QCOMPARE(ui.tile(hub.link("b"))->shown().headline, QStringLiteral("型号不符"));
    QCOMPARE(ui.tile(hub.link("b"))->shown().detail, QStringLiteral("SOMEONE-ELSE!"));
    QCOMPARE(
        ui.tile(hub.link("b"))->shown().instruction, QStringLiteral("请放到一边：不适用于此固件"));
    QVERIFY(
        ui.tile(hub.link("b"))
            ->shown()
            .technical.startsWith(QStringLiteral("信息失败：型号不符：设备报告 'SOMEONE-ELSE!'")));
    // no English word of the catalogue is left in any label, list or tile,
    // in any language
    const auto english_left = [&ui] {
        QStringList texts;
        for (const QLabel *label : ui.window.findChildren<QLabel *>())
            texts << label->text();
        const auto *failures = ui.window.findChild<QListWidget *>(QStringLiteral("failures"));
        for (int i = 0; i < failures->count(); ++i)
            texts << failures->item(i)->text();
        for (const SlotTile *tile : ui.window.findChildren<SlotTile *>())
            texts << tile->shown().headline << tile->shown().instruction << tile->shown().technical;
        const QString all = texts.join('\n');
        QStringList left;
        for (const char *english : {"Image", "boxes", "upgraded", "first time", "failed",
                 "no answer", "yield", "attempts", "last hour", "Language", "Last failures",
                 "wrong identity", "info", "Wrong model", "Set it aside", "erase"}) {
            if (all.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(english))))
                left << QLatin1String(english);
        }
        return left.join(", ") + (left.isEmpty() ? QString() : QStringLiteral(" in ") + all);
    };
    QCOMPARE(english_left(), QString());
    QVERIFY(ui.window.findChild<QLabel *>(QStringLiteral("counts"))->text().contains("已升级"));
    for (const char *code : {"vi", "es"}) {
        ui.window.set_language(language_of(code));
        QTest::qWait(2 * StationWindow::kRefreshMs);
        QVERIFY2(english_left().isEmpty(), qPrintable(code + (": " + english_left())));
        QCOMPARE(ui.window.windowTitle(), language_of(code).text("station", "Tova station"));
    }

    ui.window.set_language(Language::english());
    QTest::qWait(2 * StationWindow::kRefreshMs);
    QCOMPARE(ui.tile(hub.link("b"))->shown().headline, QStringLiteral("Wrong model"));
    QCOMPARE(ui.tile(hub.link("b"))->shown().instruction,
        QStringLiteral("Set it aside: not for this image"));
    QVERIFY(ui.wait_for(hub.link("a"), State::Done));
}

void TestStationWindow::close_rules_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("closes");
    QTest::addColumn<int>("status");
    QTest::newRow("idle: it closes at once, 0") << false << 1 << 0;
    QTest::newRow("upgrading, one close: the upgrade finishes, 0") << true << 1 << 0;
    QTest::newRow("upgrading, two closes: abandoned and named, 130") << true << 2 << 130;
}

void TestStationWindow::close_rules()
{
    QFETCH(bool, running);
    QFETCH(int, closes);
    QFETCH(int, status);
    Hub hub(small.bytes);
    BoxFaults slow;
    slow.erase_delay_ms = 2000;
    VirtualBox *box = hub.plug("a", slow);
    QVERIFY(box);
    StationUnderTest ui(hub, job);
    if (running)
        QVERIFY(QTest::qWaitFor([&] { return box->frames_with_command(0xF1) > 0; }, kRunMs));
    else
        QVERIFY(ui.wait_for(hub.link("a"), State::Done));

    // the dialog that names the abandoned boxes, read and closed
    QString dialog;
    QTimer reader;
    connect(&reader, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            dialog = box->text();
            box->accept();
        }
    });
    reader.start(50);

    ui.window.close();
    auto *banner = ui.window.findChild<QLabel *>(QStringLiteral("banner"));
    if (running) {
        QVERIFY(ui.window.isVisible());
        QVERIFY(QTest::qWaitFor([&] { return banner->isVisible(); }, kRunMs));
        QVERIFY2(banner->text().startsWith("finishing 1 upgrade"), qPrintable(banner->text()));
        QVERIFY(!ui.station.taking_new_boxes());
    }
    if (closes == 2)
        ui.window.close();
    QVERIFY(QTest::qWaitFor([&] { return !ui.window.isVisible(); }, kRunMs));
    QCOMPARE(ui.station.exit_status(), status);
    QCOMPARE(box->restarts(), status == 0 ? 1 : 0);
    if (closes == 2) {
        QVERIFY2(dialog.contains(hub.link("a")), qPrintable(dialog));
        QVERIFY(dialog.contains("without complete firmware"));
        // abandoned is stopped, not failed; the list says what became of it
        const SlotBoard &board = ui.window.slot_board();
        QCOMPARE(board.shift().boxes().stopped, 1);
        QCOMPARE(board.shift().boxes().failed, 0);
        QCOMPARE(board.shift().failures().size(), 1);
        QVERIFY(board.shift().failures().first().failure.without_firmware);
        QCOMPARE(ui.tile(hub.link("a"))->shown().headline, QStringLiteral("Abandoned"));
        QCOMPARE(ui.tile(hub.link("a"))->shown().instruction,
            QStringLiteral("Plug it back in here to repair"));
    } else {
        QVERIFY(dialog.isEmpty());
    }
}

// Started again in the middle of a shift: the counts, the failures and the
// chart since the shift began, from the log; yesterday's records left out.
void TestStationWindow::a_restart_keeps_the_shift()
{
    const QDateTime now = QDateTime::currentDateTime();
    QCOMPARE(shiftlog::began(QTime(6, 0), QDateTime(now.date(), QTime(5, 0))),
        QDateTime(now.date().addDays(-1), QTime(6, 0)));
    QCOMPARE(shiftlog::began(QTime(6, 0), QDateTime(now.date(), QTime(7, 0))),
        QDateTime(now.date(), QTime(6, 0)));

    const ImageFacts image = describe_image(job.image_name, job.image);
    QByteArray log;
    const auto record = [&](qint64 minutes_ago, Outcome outcome, Fault fault) {
        Result result;
        result.device = QStringLiteral("/dev/ttyACM%1").arg(minutes_ago % 7);
        result.outcome = outcome;
        result.start = now.addSecs(-60 * minutes_ago).toUTC();
        result.seconds = 27.5;
        result.failure.fault = fault;
        result.failure.step = Step::Info;
        result.failure.without_firmware = outcome == Outcome::Stopped;
        if (fault == Fault::WrongIdentity) {
            result.box_answered_info = true;
            result.box_identity = result.failure.box_identity = "SOMEONE-ELSE!";
            result.failure.image_identity = "IDENT-0123456";
        }
        log += schema::json_line(record_of(result, image));
    };
    // yesterday
    record(qint64(26) * 60, Outcome::Upgraded, Fault::None);
    record(qint64(25) * 60, Outcome::Failed, Fault::LineClosed);
    // this shift, with a line torn by a crash among them
    record(50, Outcome::Upgraded, Fault::None);
    record(40, Outcome::Upgraded, Fault::None);
    log += "{\"device\":\"/dev/ttyACM9\",\"ti\n";
    record(35, Outcome::NoBox, Fault::NoProbeAnswer);
    record(30, Outcome::Failed, Fault::WrongIdentity);
    record(25, Outcome::Stopped, Fault::Abandoned);
    record(20, Outcome::Upgraded, Fault::None);
    const QString path = small.dir.filePath(QStringLiteral("shift.jsonl"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(log) == log.size());
    file.close();

    const shiftlog::Shift shift = shiftlog::read(path, now.addSecs(qint64(-2) * 3600));
    QCOMPARE(shift.unreadable, 1);
    Hub hub(small.bytes);
    StationUnderTest ui(hub, job);
    ui.window.recall(shift.ends);
    const SlotBoard &board = ui.window.slot_board();
    QCOMPARE(board.shift().boxes().upgraded(), 3);
    QCOMPARE(board.shift().boxes().failed, 1);
    QCOMPARE(board.shift().boxes().no_answer, 1);
    QCOMPARE(board.shift().boxes().stopped, 1);
    QCOMPARE(board.shift().first_pass_yield_percent(), 75);
    QCOMPARE(board.shift().last_hour(now), 6); // every attempt of the hour
    int charted = 0;
    for (const ShiftTally::Bucket &bucket : board.shift().per_ten_minutes(now))
        charted += bucket.ok + bucket.failed;
    QCOMPARE(charted, 4);
    // newest first: the box abandoned without firmware, then the wrong model
    QCOMPARE(board.shift().failures().size(), 2);
    QCOMPARE(board.shift().failures()[0].failure.fault, Fault::Abandoned);
    const auto *failures = ui.window.findChild<QListWidget *>(QStringLiteral("failures"));
    QVERIFY(QTest::qWaitFor([&] { return failures->count() == 2; }, kRunMs));
    QVERIFY2(failures->item(1)->text().contains("Wrong model: SOMEONE-ELSE!\ninfo failed: "
                                                "wrong identity: the box reports"),
        qPrintable(failures->item(1)->text()));
    QVERIFY(ui.window.tile_grid()->findChildren<SlotTile *>().isEmpty());

    // a bench's empty slots say how their last boxes ended, as before the
    // restart, at the time the failure list gives
    StationUnderTest bench(hub, job);
    bench.window.set_plan({{"A1", "/dev/ttyACM6"}, {"A2", "/dev/ttyACM2"}}, true);
    bench.window.recall(shift.ends);
    QStringList last;
    for (const SlotBoard::Slot &slot : bench.window.slot_board().all())
        last << slot.label + QLatin1Char(' ') + SlotTile::face_of(slot, Language::english()).detail;
    const auto at = [&](qint64 minutes_ago) {
        return now.addSecs(-60 * minutes_ago).addMSecs(27500).toString(QStringLiteral("HH:mm"));
    };
    QCOMPARE(last,
        QStringList(
            {"A1 last: upgraded " + at(20), "A2 last: Wrong model: SOMEONE-ELSE! " + at(30)}));
    QCOMPARE(bench.window.slot_board().shift().failures()[1].time.toString("HH:mm"), at(30));
}

void TestStationWindow::the_program_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");
    QTest::newRow("--version") << QStringList {"--version"} << 0 << "tova-station ";
    QTest::newRow("--help") << QStringList {"--help"} << 0 << "--ports-glob";
    QTest::newRow("an image that is no image")
        << QStringList {"--image", "/etc/hostname", "--ports-glob", "/nowhere/*"} << 2 << "";
    QTest::newRow("a log that is a directory") << QStringList {"--log", "/tmp", "--ports-glob",
        "/nowhere/*"} << 2 << "cannot open the log";
    QTest::newRow("an empty glob") << QStringList {"--ports-glob", ""} << 2 << "needs a pattern";
    const QString bench = small.dir.filePath(QStringLiteral("bench.slots"));
    QFile slots_file(bench);
    if (slots_file.open(QIODevice::WriteOnly))
        slots_file.write("# the left hub\nA1  1-1.3\nA2\n");
    slots_file.close();
    QTest::newRow("a slots file with a slot without its place") << QStringList {"--slots", bench,
        "--ports-glob", "/nowhere/*"} << 2 << "--slots " + bench + ":3: give a label and a place";
    // the bench's own settings: its options, the command line's words over them
    const auto plan = [this](const QString &name, const QByteArray &text) {
        QString path = small.dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        return path;
    };
    const QString other = plan(QStringLiteral("other.slots"), "A1  1-1.3\n--port /dev/null\n");
    QTest::newRow("a bench that sets what it may not")
        << QStringList {"--slots", other, "--ports-glob", "/nowhere/*"} << 2
        << "--slots " + other + ":2: a bench sets one of --labels";
    const QString labelled
        = plan(QStringLiteral("labelled.slots"), "A1  1-1.3\n--labels sometimes  # not a mode\n");
    QTest::newRow("a bench's labels of no mode") << QStringList {"--slots", labelled,
        "--ports-glob", "/nowhere/*"} << 2 << "--labels: give off, ask or require";
    const QString broken
        = plan(QStringLiteral("broken.slots"), "A1  1-1.3\n--label-pattern SN-[0-9\n");
    QTest::newRow("a bench's pattern that is none") << QStringList {"--slots", broken,
        "--ports-glob", "/nowhere/*"} << 2 << "--label-pattern: give a regular expression";
    // the bench's mode is none, but the command line's is: the run gets as far as the image
    QTest::newRow("a bench's setting, the command line's over it") << QStringList {"--slots",
        labelled, "--labels", "off", "--image", "/etc/hostname", "--ports-glob",
        "/nowhere/*"} << 2 << "/etc/hostname: cannot be used";
    QTest::newRow("a language it has not") << QStringList {"--language", "fr", "--ports-glob",
        "/nowhere/*"} << 2 << "--language 'fr': give one of en, es, vi, zh";
    QTest::newRow("a shift that starts at no time") << QStringList {"--shift-start", "25:00",
        "--ports-glob", "/nowhere/*"} << 2 << "--shift-start '25:00'";
    QTest::newRow("idle, SIGTERM: 0") << QStringList {"SIGTERM"} << 0 << "";
    QTest::newRow("upgrading, two SIGTERMs: named, 130")
        << QStringList {"SIGTERM", "SIGTERM"} << 130 << "abandoned";
}

// The program itself: its refusals before any port, and the stop signals,
// which close the window by the same rules.
void TestStationWindow::the_program()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, says);
    Hub hub(small.bytes);
    BoxFaults slow;
    slow.erase_delay_ms = 3000;
    VirtualBox *box = hub.plug("a", slow);
    QVERIFY(box);
    const int signals_to_send = int(arguments.count("SIGTERM"));
    if (signals_to_send > 0)
        arguments = QStringList {"--ports-glob", hub.glob(), "--image", small.path, "--fast"};
    Watched run;
    run.process.setProcessEnvironment(offscreen_environment());
    run.process.start(QStringLiteral(TOVA_STATION_PATH), arguments);
    if (signals_to_send == 1) {
        QTest::qWait(1000);
        run.signal(SIGTERM);
    } else if (signals_to_send == 2) {
        QVERIFY(QTest::qWaitFor([&] { return box->frames_with_command(0xF1) > 0; }, kRunMs));
        run.signal(SIGTERM);
        QTest::qWait(500);
        QCOMPARE(run.process.state(), QProcess::Running); // the first lets it finish
        run.signal(SIGTERM);
    }
    QCOMPARE(run.finish(), status);
    QVERIFY2((run.out + run.err).contains(says.toUtf8()), (run.out + run.err).constData());
    if (status == 2)
        QVERIFY(box->frames().empty());
    if (signals_to_send == 2)
        QVERIFY(run.err.contains(hub.link("a").toUtf8() + ": abandoned"));
}

// The same boxes, once through the window and once through tovaflash
// --watch: the same records, field for field, times aside.
void TestStationWindow::records_equal_those_of_tovaflash_watch()
{
    Hub hub(small.bytes);
    const auto plug_all = [&] { return hub.plug_mixed({"a"}, "b", "c"); };
    QList<QJsonObject> records[2];
    const QStringList programs {QStringLiteral(TOVA_STATION_PATH), QStringLiteral(TOVAFLASH_PATH)};
    for (int i = 0; i < 2; ++i) {
        QVERIFY(plug_all());
        const QString log = hub.dir.filePath(QStringLiteral("log-%1.jsonl").arg(i));
        Watched run;
        run.process.setProcessEnvironment(offscreen_environment());
        QStringList arguments {
            "--ports-glob", hub.glob(), "--image", small.path, "--fast", "--log", log};
        if (i == 1)
            arguments.prepend(QStringLiteral("--watch"));
        run.process.start(programs[i], arguments);
        int not_json = 0;
        QVERIFY(QTest::qWaitFor([&] { return records_in(log, &not_json).size() == 3; }, kRunMs));
        run.signal(SIGTERM);
        QCOMPARE(run.finish(), 0);
        for (QJsonObject record : records_in(log, &not_json)) {
            record.remove(QStringLiteral("time"));
            record.remove(QStringLiteral("seconds"));
            records[i] << record;
        }
        std::sort(
            records[i].begin(), records[i].end(), [](const QJsonObject &a, const QJsonObject &b) {
                return a.value("device").toString() < b.value("device").toString();
            });
        for (const char *name : {"a", "b", "c"})
            hub.unplug(name);
        QTest::qWait(600);
    }
    QCOMPARE(records[0].size(), 3);
    QCOMPARE(records[0], records[1]);
}

// A bench plan names its slots: each box's check-in, record and metrics say
// "A1" beside the place, and so does the word on a box abandoned there.
void TestStationWindow::the_bench_names_its_slots_wherever_a_box_is_told()
{
    Hub hub(small.bytes);
    const QString bench = hub.dir.filePath(QStringLiteral("bench.slots"));
    write_file(hub.dir, QStringLiteral("bench.slots"),
        "A1 " + hub.link("a").toUtf8() + "\nA2 " + hub.link("b").toUtf8() + "\n");
    const QString asked = hub.dir.filePath(QStringLiteral("asked"));
    const QString client = write_script(
        hub.dir, QStringLiteral("mes-client"), "cat >> '" + asked.toUtf8() + "'\nexit 0\n");
    QVERIFY(!client.isEmpty());
    BoxFaults slow;
    slow.erase_delay_ms = 3000;
    VirtualBox *kept = hub.plug("b", slow);
    QVERIFY(kept && hub.plug("a"));
    const QString log = hub.dir.filePath(QStringLiteral("log.jsonl"));
    const QString metrics = hub.dir.filePath(QStringLiteral("station.prom"));
    Watched run;
    run.process.setProcessEnvironment(offscreen_environment());
    run.process.start(QStringLiteral(TOVA_STATION_PATH),
        {"--slots", bench, "--ports-glob", hub.glob(), "--image", small.path, "--fast", "--log",
            log, "--metrics", metrics, "--check-in", client});
    int not_json = 0;
    QVERIFY(QTest::qWaitFor([&] { return records_in(log, &not_json).size() == 1; }, kRunMs));
    QVERIFY(QTest::qWaitFor([&] { return kept->frames_with_command(0xF1) > 0; }, kRunMs));
    QFile counts(metrics);
    QVERIFY(QTest::qWaitFor(
        [&] {
            counts.open(QIODevice::ReadOnly);
            const bool counted = counts.readAll().contains("tova_slot_attempts_total{slot=\""
                + hub.link("a").toUtf8() + "\",slot_label=\"A1\",result=\"ok\"} 1\n");
            counts.close();
            return counted;
        },
        kRunMs));
    run.signal(SIGTERM);
    QTest::qWait(300);
    run.signal(SIGTERM);
    QCOMPARE(run.finish(), 130);
    QVERIFY2(
        run.err.contains("A2 (" + hub.link("b").toUtf8() + "): abandoned"), run.err.constData());

    QMap<QString, QString> labels; // by device, as each record says
    for (const QJsonObject &record : records_in(log, &not_json))
        labels.insert(record.value("device").toString(), record.value("slot_label").toString());
    QCOMPARE(labels, (QMap<QString, QString> {{hub.link("a"), "A1"}, {hub.link("b"), "A2"}}));
    QFile check_ins(asked);
    QVERIFY(check_ins.open(QIODevice::ReadOnly));
    QMap<QString, QString> told; // by port, as the line was told
    for (const QByteArray &line : check_ins.readAll().split('\n')) {
        const QJsonObject facts = QJsonDocument::fromJson(line).object();
        if (!facts.isEmpty())
            told.insert(facts.value("port").toString(), facts.value("slot_label").toString());
    }
    QCOMPARE(told, labels);
}

// A station killed while it erased a box; the box is pulled. The next
// station shows that slot as without firmware, and records the box once.
void TestStationWindow::a_box_left_by_a_killed_station()
{
    Hub hub(small.bytes);
    BoxFaults slow;
    slow.erase_delay_ms = 3000;
    VirtualBox *box = hub.plug("a", slow);
    QVERIFY(box);
    const QString device = hub.link("a");
    const QString log = hub.dir.filePath("day.jsonl");
    Watched killed;
    killed.process.start(
        TOVAFLASH_PATH, {"--all", "--ports-glob", hub.glob(), "--image", small.path, "--log", log});
    QVERIFY(QTest::qWaitFor([&] { return box->frames_with_command(0xF1) >= 1; }, kRunMs));
    killed.signal(SIGKILL);
    QVERIFY(killed.process.waitForFinished(kRunMs));
    hub.unplug("a");

    StationUnderTest ui(hub, job);
    Phrase problem;
    QVERIFY2(ui.log.open(log, &problem), qPrintable(problem.english()));
    QVERIFY2(ui.log.keep_notes(log + ".notes", &problem), qPrintable(problem.english()));
    QSignalSpy said(&ui.window, &StationWindow::said);
    ui.station.report_left_open(ui.log.left_open());
    ui.log.forget_dead_stations();
    QVERIFY(ui.wait_for(device, State::NoFirmware));
    const SlotTile::Face &face = ui.tile(device)->shown();
    QCOMPARE(face.headline, QStringLiteral("No firmware"));
    QVERIFY2(face.detail.contains("Station stopped while writing"), qPrintable(face.detail));
    QCOMPARE(ui.window.slot_board().shift().boxes().failed, 1);
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().first().toString().startsWith(
                 device + ": the station ended before it recorded"),
        qPrintable(said.first().first().toString()));
    int not_json = 0;
    const QList<QJsonObject> records = records_in(log, &not_json);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().value("fault").toString(), QStringLiteral("station_died"));
    QCOMPARE(records.first().value("without_firmware").toBool(), true);
    QCOMPARE(QDir(log + ".notes").entryList({"*.note"}, QDir::Files), QStringList());
}

// For the same log, the window's figures are tova-report's: boxes, not
// attempts, each box by how its last attempt ended.
void TestStationWindow::the_windows_counts_are_the_reports()
{
    Hub hub(small.bytes);
    QVERIFY(hub.plug("a") && hub.plug("b", BoxFaults::wrong_model())
        && hub.plug("c", BoxFaults::refusing_block(2)));
    StationUnderTest ui(hub, job);
    const QString log = small.dir.filePath(QStringLiteral("counts.jsonl"));
    QFile::remove(log);
    Phrase problem;
    QVERIFY2(ui.log.open(log, &problem), qPrintable(problem.english()));
    const BoxCount::Figures &boxes = ui.window.slot_board().shift().boxes();
    QVERIFY(QTest::qWaitFor([&] { return boxes.attempts == 3; }, kRunMs));
    // the failed box, plugged back in its slot and repaired there
    hub.unplug("c");
    QVERIFY(ui.wait_for(hub.link("c"), State::NoFirmware));
    QVERIFY(hub.plug("c"));
    QVERIFY(QTest::qWaitFor([&] { return boxes.attempts == 4; }, kRunMs));
    QCOMPARE(QList<int>({boxes.boxes, boxes.upgraded_first_time, boxes.upgraded_after_repair,
                 boxes.failed, boxes.no_answer}),
        QList<int>({3, 1, 1, 1, 0}));

    const ToolRun report
        = run_tool(QStringLiteral(TOVA_REPORT_PATH), {"--csv", "--table", "yield", log});
    QCOMPARE(report.status, 0);
    QCOMPARE(report.out.size(), 2); // the header and the station's row
    const QStringList cells = report.out.at(1).trimmed().split(QLatin1Char(','));
    QCOMPARE(cells.size(), 8);
    const QStringList window_figures {QString::number(boxes.boxes),
        QString::number(boxes.upgraded_first_time), QString::number(boxes.upgraded_after_repair),
        QString::number(boxes.failed), QString::number(boxes.no_answer),
        QString::number(boxes.first_pass_yield(), 'f', 4), QString::number(boxes.attempts)};
    QStringList report_figures;
    for (int i = 1; i < cells.size(); ++i)
        report_figures << cells.at(i);
    QCOMPARE(report_figures, window_figures);
}

// Boxes that fail one after another in one slot point at the slot: after
// three the tile calls the technician, until a box is upgraded there. The
// metrics have the same count.
void TestStationWindow::a_slot_that_keeps_failing_calls_the_technician()
{
    Hub hub(small.bytes);
    StationUnderTest ui(hub, job);
    ui.window.set_plan({{"A1", hub.link("1")}}, true);
    const QString metrics_path = small.dir.filePath(QStringLiteral("streak.prom"));
    MetricsFile metrics(ui.station, ui.log, metrics_path, QStringLiteral("tova-station"));
    const QByteArray gauge
        = "tova_slot_failures_in_a_row{slot=\"" + hub.link("1").toUtf8() + "\"} ";
    const QString technician
        = QStringLiteral("Call the technician: this slot failed 3 times in a row");
    for (int box = 1; box <= 3; ++box) {
        QVERIFY(hub.plug("1", BoxFaults::refusing_block(1)));
        QVERIFY(ui.wait_for(hub.link("1"), State::Failed));
        const SlotTile::Face face = ui.tile(hub.link("1"))->shown();
        QCOMPARE(face.instruction == technician, box == 3);
        QVERIFY2(metrics.text().contains(gauge + QByteArray::number(box) + '\n'),
            metrics.text().constData());
        hub.unplug("1");
        QVERIFY(ui.wait_for(hub.link("1"), State::NoFirmware));
    }
    QCOMPARE(ui.tile(hub.link("1"))->shown().instruction, technician);
    // a box of another model says nothing of the slot
    QVERIFY(hub.plug("1", BoxFaults::wrong_model()));
    QVERIFY(ui.wait_for(hub.link("1"), State::Failed));
    QCOMPARE(ui.tile(hub.link("1"))->shown().instruction, technician);
    QVERIFY(metrics.text().contains(gauge + "3\n"));
    hub.unplug("1");
    QVERIFY(hub.plug("1"));
    QVERIFY(ui.wait_for(hub.link("1"), State::Done));
    hub.unplug("1");
    QVERIFY(ui.wait_for(hub.link("1"), State::Empty));
    const SlotTile::Face empty = ui.tile(hub.link("1"))->shown();
    QCOMPARE(empty.instruction, QStringLiteral("Plug a box here"));
    // the empty slot says how its last box ended
    QVERIFY2(empty.detail.startsWith(QStringLiteral("last: upgraded ")), qPrintable(empty.detail));
    QVERIFY(metrics.text().contains(gauge + "0\n"));
}

// A box in a slot of the bench that answers nothing has firmware that does
// not start: its tile says so and how to wake it. Once every slot has
// ended, a banner sums the bench up, and no tile moves for it.
void TestStationWindow::a_silent_box_and_the_summary_of_the_bench()
{
    Hub hub(small.bytes);
    QVERIFY(hub.plug_mixed({"1"}, "2", "3"));
    StationUnderTest ui(hub, job);
    ui.window.set_plan({{"A1", hub.link("1")}, {"A2", hub.link("2")}, {"A3", hub.link("3")}}, true);
    QVERIFY(ui.wait_for(hub.link("3"), State::NoAnswer));
    const SlotTile::Face silent = ui.tile(hub.link("3"))->shown();
    QCOMPARE(silent.headline, QStringLiteral("No answer"));
    QCOMPARE(silent.instruction, QStringLiteral("Hold the storage key and plug it in again"));
    QVERIFY(ui.wait_for(hub.link("2"), State::Failed));
    const QRect before = ui.tile(hub.link("1"))->geometry();
    auto *banner = ui.window.findChild<QLabel *>(QStringLiteral("banner"));
    QVERIFY(ui.wait_for(hub.link("1"), State::Done));
    QVERIFY(QTest::qWaitFor([&] { return banner->isVisible(); }, kRunMs));
    // each group as its tiles say: the silent box is plugged in again
    QCOMPARE(banner->text(), QStringLiteral("3 done: 1 OK, 1 to plug in again, 1 set aside"));
    QCOMPARE(ui.tile(hub.link("1"))->geometry(), before);
    ui.window.set_language(language_of("zh"));
    QTest::qWait(2 * StationWindow::kRefreshMs);
    QCOMPARE(banner->text(), QStringLiteral("3 个已完成：1 个成功，1 个重新插入，1 个放到一边"));
    // a box taken away: the bench is no longer all ended
    hub.unplug("1");
    QVERIFY(QTest::qWaitFor([&] { return !banner->isVisible(); }, kRunMs));
}

// While the line's MES does not answer, each box waits in its tile, told
// to stay, the banner says why, and the metrics count them; once the line
// answers, the boxes go on. Nothing is counted as failed or held, no slot
// is blamed. A box the line does hold is set aside, and blames no slot
// either.
void TestStationWindow::a_line_that_does_not_answer_blames_no_box_and_no_slot()
{
    Hub hub(small.bytes);
    const QString up = hub.dir.filePath(QStringLiteral("line-up"));
    const QString hold = hub.dir.filePath(QStringLiteral("hold"));
    const QString client = write_script(hub.dir, QStringLiteral("mes-client"),
        "cat > /dev/null\n[ -e '" + up.toUtf8()
            + "' ] || { echo 'mes.line3 unreachable'; exit 75; }\n[ -e '" + hold.toUtf8()
            + "' ] && { echo 'unit on hold: NCR-1187'; exit 1; }\nexit 0\n");
    QVERIFY(!client.isEmpty());
    UpgradeJob asking = job;
    asking.check_in.command = QStringList {client};
    StationUnderTest ui(hub, asking);
    ui.window.set_plan({{"A1", hub.link("1")}, {"A2", hub.link("2")}}, true);
    const QString metrics_path = small.dir.filePath(QStringLiteral("line.prom"));
    MetricsFile metrics(ui.station, ui.log, metrics_path, QStringLiteral("tova-station"));
    VirtualBox *first = hub.plug("1");
    QVERIFY(first && hub.plug("2"));
    auto *banner = ui.window.findChild<QLabel *>(QStringLiteral("banner"));
    for (const char *name : {"1", "2"}) {
        QVERIFY(ui.wait_for(hub.link(name), State::WaitingForLine));
        const SlotTile::Face face = ui.tile(hub.link(name))->shown();
        QCOMPARE(face.headline, QStringLiteral("The line does not answer"));
        QCOMPARE(face.instruction, QStringLiteral("Leave it in"));
    }
    QVERIFY(QTest::qWaitFor([&] { return banner->isVisible(); }, kRunMs));
    QCOMPARE(banner->text(),
        QStringLiteral("The line does not answer: 2 boxes wait in their slots — leave them in"));
    QVERIFY2(
        metrics.text().contains("\ntova_boxes_waiting_for_line 2\n"), metrics.text().constData());
    // a few questions more, and not one box erased, failed or held
    QTest::qWait(2 * CheckIn::kAskAgainMs);
    QCOMPARE(first->frames_with_command(0xF1), 0);
    QCOMPARE(ui.window.slot_board().shift().boxes().attempts, 0);
    QVERIFY(ui.window.slot_board().shift().failures().isEmpty());
    write_file(hub.dir, QStringLiteral("line-up"), "");
    for (const char *name : {"1", "2"})
        QVERIFY(ui.wait_for(hub.link(name), State::Done));
    QVERIFY(metrics.text().contains("\ntova_boxes_waiting_for_line 0\n"));
    const BoxCount::Figures &boxes = ui.window.slot_board().shift().boxes();
    QCOMPARE(boxes.upgraded_first_time, 2);
    QCOMPARE(boxes.attempts, 2);
    // a box the line holds: set aside, and three of them say nothing of the slot
    hub.unplug("1");
    QVERIFY(ui.wait_for(hub.link("1"), State::Empty));
    write_file(hub.dir, QStringLiteral("hold"), "");
    for (int held = 1; held <= 3; ++held) {
        QVERIFY(hub.plug("1"));
        QVERIFY(ui.wait_for(hub.link("1"), State::Failed));
        const SlotTile::Face face = ui.tile(hub.link("1"))->shown();
        QCOMPARE(face.instruction, QStringLiteral("Set it aside: held by the line"));
        hub.unplug("1");
        QVERIFY(ui.wait_for(hub.link("1"), State::Empty));
    }
    QVERIFY(metrics.text().contains(
        "tova_slot_failures_in_a_row{slot=\"" + hub.link("1").toUtf8() + "\"} 0\n"));
}

void TestStationWindow::every_symbol_has_a_font_data()
{
    QTest::addColumn<int>("state");
    const auto last = int(SlotBoard::State::NoFirmware);
    for (int state = 0; state <= last; ++state)
        QTest::newRow(qPrintable(QString::number(state))) << state;
}

// A tile's symbol is read from across the bench: a font the station PC has
// draws it, never the empty box of a character no font holds.
void TestStationWindow::every_symbol_has_a_font()
{
    QFETCH(int, state);
    SlotBoard::Slot slot;
    slot.state = SlotBoard::State(state);
    slot.device = QStringLiteral("/dev/bench-1");
    slot.failure.fault = Fault::ChecksumMismatch;
    QStringList symbols {SlotTile::face_of(slot, Language::english()).symbol};
    slot.failures_in_a_row = FailureStreaks::kCallTechnician; // the technician's call
    symbols << SlotTile::face_of(slot, Language::english()).symbol;
    static const QStringList families = QFontDatabase().families();
    for (const QString &symbol : symbols) {
        QVERIFY(!symbol.isEmpty());
        for (const uint character : symbol.toUcs4()) {
            const bool drawn = std::any_of(
                families.cbegin(), families.cend(), [character](const QString &family) {
                    return QRawFont::fromFont(QFont(family)).supportsCharacter(character);
                });
            QVERIFY2(drawn, qPrintable(QStringLiteral("U+%1").arg(character, 4, 16)));
        }
    }
}

void TestStationWindow::every_action_fits_whole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    for (const QSize size : {QSize(1280, 720), QSize(1366, 768), QSize(1920, 1080)}) {
        for (const QString &code : Language::codes())
            QTest::addRow("%dx%d, %s", size.width(), size.height(), qPrintable(code))
                << size << code;
    }
}

// Eight slots of a bench, each with another thing to do, the longest words
// among them: the state and what to do with the box are drawn whole on every
// tile, at the sizes a line's screens have, in every language.
void TestStationWindow::every_action_fits_whole()
{
    QFETCH(QSize, size);
    QFETCH(QString, language);
    Station station(job);
    StationWindow window(
        station, describe_image(job.image_name, job.image), *Language::of_code(language));
    QList<SlotPlace> places;
    for (int i = 0; i < 8; ++i)
        places.append({QStringLiteral("A%1").arg(i + 1), QStringLiteral("/dev/bench-%1").arg(i)});
    window.set_plan(places, true);
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto end = [&](int slot, Outcome outcome, Fault fault, bool without_firmware) {
        Result result;
        result.device = places.at(slot).place;
        result.outcome = outcome;
        result.start = QDateTime::currentDateTimeUtc();
        if (fault != Fault::None) {
            result.failure = failure_of(fault, QStringLiteral("minicom, pid 4242"));
            result.failure.device = result.device;
            result.failure.step = without_firmware ? Step::Write : Step::Info;
            result.failure.without_firmware = without_firmware;
            result.failure.box_identity = "KalvoTovaV1.6";
            result.box_identity = "KalvoTovaV1.6";
            result.box_answered_info = true;
        }
        Q_EMIT station.port_seen(result.device);
        Q_EMIT station.finished(result);
    };
    end(0, Outcome::Failed, Fault::WrongIdentity, false); // set it aside
    end(1, Outcome::Failed, Fault::CheckInRefused, false); // held by the line
    end(2, Outcome::Failed, Fault::BlockRefused, true); // plug it back in here
    end(3, Outcome::Failed, Fault::NoReply, false); // plug it in again
    end(4, Outcome::Failed, Fault::NoteUnwritten, false); // the technician
    end(5, Outcome::NoBox, Fault::None, false); // hold the storage key
    for (int box = 0; box < 3; ++box) // the slot failed three boxes
        end(6, Outcome::Failed, Fault::ChecksumMismatch, false);
    // the line's MES does not answer: the box waits, after its info, before its erase
    Q_EMIT station.port_seen(places.at(7).place);
    Q_EMIT station.stage(places.at(7).place, QStringLiteral("info"), 6);
    Q_EMIT station.line_waiting(places.at(7).place,
        CheckIn::why_unasked(CheckIn::kCannotAskStatus, QStringLiteral("mes.line3 unreachable")));
    QTest::qWait(2 * StationWindow::kRefreshMs);
    window.grab(); // every tile painted at this size
    QCOMPARE(window.tile_grid()->tile_of(places.at(7).place)->shown().headline,
        fault_text::headline(failure_of(Fault::CheckInUnanswered), *Language::of_code(language),
            fault_text::Facts::Without));
    for (const SlotPlace &place : places) {
        const SlotTile *tile = window.tile_grid()->tile_of(place.place);
        QVERIFY(tile);
        QVERIFY2(!tile->shown().instruction.isEmpty(), qPrintable(place.label));
        QCOMPARE(tile->painted_instruction_text(), tile->shown().instruction);
        QCOMPARE(tile->painted_headline_text(), tile->shown().headline);
    }
}

void TestStationWindow::the_header_keeps_every_figure_data()
{
    every_action_fits_whole_data();
}

// A long shift's five-digit counts and the images of two models, at the
// sizes a line's screens have, in every language: the header shows every
// word and figure, none cut away, and no word broken in two.
void TestStationWindow::the_header_keeps_every_figure()
{
    QFETCH(QSize, size);
    QFETCH(QString, language);
    UpgradeJob several = job;
    auto catalogue = std::make_shared<firmware::Catalogue>();
    for (const char *identity : {"MODEL-A-00001", "MODEL-B-00002"}) {
        Phrase problem;
        QVERIFY2(
            catalogue->add(
                QStringLiteral("/srv/tova/images/tova-%1-1.7.bin").arg(QLatin1String(identity)),
                small_image(1000, 600, identity), &problem),
            qPrintable(problem.english()));
    }
    several.catalogue = catalogue;
    Station station(several);
    StationWindow window(station, ImageFacts(), *Language::of_code(language));
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // every kind of end, each past ten thousand, each box in a slot of its own
    const QDateTime start = QDateTime::currentDateTimeUtc();
    int box = 0;
    for (const Outcome outcome :
        {Outcome::Upgraded, Outcome::Failed, Outcome::NoBox, Outcome::Stopped}) {
        for (int i = 0; i < 10123; ++i) {
            Result result;
            result.device = QStringLiteral("/dev/box-%1").arg(box++);
            result.outcome = outcome;
            result.start = start;
            if (outcome != Outcome::Upgraded)
                result.failure = failure_of(Fault::NoReply);
            result.box_answered_info = outcome != Outcome::NoBox;
            Q_EMIT station.finished(result);
        }
    }
    QTest::qWait(2 * StationWindow::kRefreshMs);
    window.grab();
    for (const char *name : {"image", "counts"}) {
        const auto *label = window.findChild<QLabel *>(QLatin1String(name));
        QVERIFY(label && label->isVisible());
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
            qPrintable(QStringLiteral("%1 needs %2 px, has %3: %4")
                           .arg(QLatin1String(name))
                           .arg(label->heightForWidth(label->width()))
                           .arg(label->height())
                           .arg(label->text())));
    }
    const QString counts = window.findChild<QLabel *>(QStringLiteral("counts"))->text();
    QVERIFY2(counts.contains(QLatin1String("10123")), qPrintable(counts));
}

// The figure of the chart's scale stands in a column of its own, beside
// the bars, never over the first one, however many digits it has.
void TestStationWindow::the_charts_scale_stands_beside_its_bars()
{
    YieldChart chart;
    chart.resize(chart.sizeHint());
    for (const int most : {1, 42, 99999}) {
        const YieldChart::Layout layout = chart.layout(most);
        QVERIFY(!layout.scale.intersects(layout.plot));
        QVERIFY(chart.rect().contains(layout.scale) && chart.rect().contains(layout.plot));
        QVERIFY(layout.plot.width() > chart.width() / 2);
    }
}

// The language chosen in the window is the next start's.
void TestStationWindow::the_language_is_kept()
{
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", small.dir.filePath(QStringLiteral("state")).toUtf8());
    QVERIFY(!station_text::remembered());
    QVERIFY(station_text::remember(Language::english()));
    QCOMPARE(station_text::remembered()->code(), QStringLiteral("en"));
    QVERIFY(station_text::remember(language_of("vi")));
    QCOMPARE(station_text::remembered()->code(), QStringLiteral("vi"));
    QFile file(slotplan::state_file(QStringLiteral("language")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("klingon\n") > 0);
    file.close();
    QVERIFY(!station_text::remembered());

    Hub hub(small.bytes);
    StationUnderTest ui(hub, job);
    QSignalSpy chosen(&ui.window, &StationWindow::language_chosen);
    auto *languages = ui.window.findChild<QComboBox *>(QStringLiteral("languages"));
    QVERIFY(languages);
    // big enough for a gloved finger
    QTRY_VERIFY2(languages->height() >= 36, qPrintable(QString::number(languages->height())));
    // one entry for each language, by its own name
    QCOMPARE(languages->count(), Language::codes().size());
    QVERIFY(languages->findText(QStringLiteral("Tiếng Việt")) >= 0);
    QVERIFY(languages->findText(QStringLiteral("中文")) >= 0);
    Q_EMIT languages->activated(languages->findData(QStringLiteral("es")));
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(ui.window.language().code(), QStringLiteral("es"));
    QCOMPARE(ui.window.windowTitle(), QStringLiteral("Estación Tova"));
    if (saved.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", saved);
}

// What the line's messages meet (a broker away, an outbox full) stands in
// the side panel, whole, until a word that all is well takes it back.
void TestStationWindow::a_notice_shows_whole_until_it_is_taken_back()
{
    Hub hub(small.bytes);
    StationUnderTest ui(hub, job);
    auto *notice = ui.window.findChild<QLabel *>(QStringLiteral("notice"));
    QVERIFY(notice);
    QVERIFY(!notice->isVisible());
    const QString line = QStringLiteral(
        "CFX: the broker amqp://tova-station@mes.line3.example:5672 cannot be reached: "
        "Authentication failed [mech=PLAIN]; the messages wait in "
        "/var/lib/tovaflash-station/cfx-outbox, and the boxes go on");
    ui.window.show_notice(line);
    QTRY_VERIFY(notice->isVisible());
    QCOMPARE(notice->text(), line);
    // wrapped within the panel, never cut at its edge
    QTRY_VERIFY(notice->height() >= notice->heightForWidth(notice->width()));
    QVERIFY2(notice->geometry().right() <= notice->parentWidget()->width(),
        qPrintable(QStringLiteral("%1 > %2")
                       .arg(notice->geometry().right())
                       .arg(notice->parentWidget()->width())));
    ui.window.show_notice(QString());
    QVERIFY(!notice->isVisible());
}

void TestStationWindow::a_scan_reaches_no_widget_data()
{
    QTest::addColumn<QString>("typed"); // as the scanner types it, Enter after it
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("code"); // as the station takes it
    QTest::newRow("a label") << "SN-2027-0042"
                             << ""
                             << "SN-2027-0042";
    QTest::newRow("a label with a space, on a button") << "SN 42 A"
                                                       << ""
                                                       << "SN 42 A";
    QTest::newRow("the line's prefix taken off") << "]C1SN-7"
                                                 << "]C1"
                                                 << "SN-7";
}

// A scanner's code and Enter, typed at once: whatever has the focus in the
// window, the code reaches the station, and no widget takes a key of it.
void TestStationWindow::a_scan_reaches_no_widget()
{
    QFETCH(QString, typed);
    QFETCH(QString, prefix);
    QFETCH(QString, code);
    Hub hub(small.bytes);
    StationUnderTest ui(hub, job);
    ScanReader::Rules rules;
    rules.prefix = prefix;
    // a margin for a loaded PC between two of the test's keys; a person is slower still
    rules.longest_gap_ms = 250;
    ScanReader reader(rules);
    qApp->installEventFilter(&reader);
    QSignalSpy scanned(&reader, &ScanReader::scanned);
    QList<QWidget *> focusable;
    for (QWidget *widget : ui.window.findChildren<QWidget *>())
        if (widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus)
            focusable << widget;
    QVERIFY(!focusable.isEmpty());
    std::vector<std::unique_ptr<QSignalSpy>> pressed;
    for (QAbstractButton *button : ui.window.findChildren<QAbstractButton *>())
        pressed.push_back(std::make_unique<QSignalSpy>(button, &QAbstractButton::pressed));
    QComboBox *languages = ui.window.findChild<QComboBox *>(QStringLiteral("languages"));
    QVERIFY(languages);
    const int language = languages->currentIndex();
    for (QWidget *widget : focusable) {
        widget->setFocus();
        QTest::keyClicks(widget, typed);
        QTest::keyClick(widget, Qt::Key_Return);
    }
    qApp->removeEventFilter(&reader);
    QCOMPARE(scanned.size(), focusable.size());
    for (const QList<QVariant> &each : scanned)
        QCOMPARE(each.at(0).toString(), code);
    for (const auto &spy : pressed)
        QCOMPARE(spy->size(), 0);
    QCOMPARE(languages->currentIndex(), language);
}

void TestStationWindow::a_person_typing_is_no_scan_data()
{
    QTest::addColumn<int>("gap_ms"); // between two keys
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("typed");
    // far beyond a scanner's gap, and below the slowest hand
    QTest::newRow("a person's pace") << 120 << ""
                                     << "ab12";
    QTest::newRow("fast, but without the line's prefix") << 0 << "]C1"
                                                         << "ab12";
    QTest::newRow("fast, but too short to be a code") << 0 << ""
                                                      << "7";
}

// What a person types reaches the widget with the focus, every key in its
// order, and is never taken for a scan.
void TestStationWindow::a_person_typing_is_no_scan()
{
    QFETCH(int, gap_ms);
    QFETCH(QString, prefix);
    QFETCH(QString, typed);
    QWidget window;
    auto *field = new QLineEdit(&window);
    auto *button = new QPushButton(QStringLiteral("Stop"), &window);
    button->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ScanReader::Rules rules;
    rules.prefix = prefix;
    ScanReader reader(rules);
    qApp->installEventFilter(&reader);
    QSignalSpy scanned(&reader, &ScanReader::scanned);
    QSignalSpy returned(field, &QLineEdit::returnPressed);
    field->setFocus();
    QTest::keyClicks(field, typed, Qt::NoModifier, gap_ms);
    QTest::keyClick(field, Qt::Key_Return, Qt::NoModifier, gap_ms);
    // the last keys are handed on once the next one is late
    QTRY_COMPARE(field->text(), typed);
    QTRY_COMPARE(returned.size(), 1);
    // a person's Space on a button presses it
    button->setFocus();
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::keyClick(button, Qt::Key_Space, Qt::NoModifier, gap_ms);
    QTRY_COMPARE(clicked.size(), 1);
    qApp->removeEventFilter(&reader);
    QCOMPARE(scanned.size(), 0);
}

// Labels required at a bench of two: the operator's badge first, then each
// label to the tile the operator touches; a label used already, or not of
// the line, is refused in words, and no box is written without its label.
void TestStationWindow::each_box_is_written_with_its_own_label()
{
    Hub hub(small.bytes);
    VirtualBox *first = hub.plug("1");
    VirtualBox *second = hub.plug("2");
    QVERIFY(first && second);
    StationUnderTest ui(hub, job);
    const QString log = hub.dir.filePath(QStringLiteral("labels.jsonl"));
    Phrase problem;
    QVERIFY2(ui.log.open(log, &problem), qPrintable(problem.english()));
    UnitLabels::Rules rules;
    rules.mode = UnitLabels::Mode::Require;
    rules.pattern = QRegularExpression(QStringLiteral("SN-[0-9]+"));
    ui.station.set_label_rules(rules, {});
    ScanReader::Rules scanner;
    scanner.longest_gap_ms = 250; // the test's keys on a loaded PC
    ScanTaker::Rules scans;
    scans.labels = rules.mode;
    scans.label = rules.pattern;
    ui.window.take_scans(scanner, scans);
    auto *who = ui.window.findChild<QLabel *>(QStringLiteral("operator"));
    auto *notice = ui.window.findChild<QLabel *>(QStringLiteral("notice"));
    QVERIFY(who && notice);
    QTRY_COMPARE(who->text(), QStringLiteral("Scan your badge"));
    const auto scan = [&ui](const QString &code) {
        QTest::keyClicks(&ui.window, code);
        QTest::keyClick(&ui.window, Qt::Key_Return);
    };

    scan(QStringLiteral("Li Na 42"));
    QCOMPARE(who->text(), QStringLiteral("Operator: Li Na 42"));
    QVERIFY(ui.wait_for(hub.link("1"), State::WaitingForLabel));
    QVERIFY(ui.wait_for(hub.link("2"), State::WaitingForLabel));
    QCOMPARE(ui.tile(hub.link("1"))->shown().instruction, QStringLiteral("Scan its label"));
    // two boxes wait: a label no box may take is refused before any is chosen
    scan(QStringLiteral("SN-x0"));
    QVERIFY2(notice->text().contains(QStringLiteral("is not a label of this line")),
        qPrintable(notice->text()));
    // and one that may goes to the tile touched
    scan(QStringLiteral("SN-1"));
    QVERIFY2(notice->text().contains(QStringLiteral("2 boxes wait for a label")),
        qPrintable(notice->text()));
    QVERIFY(first->frames().empty() && second->frames().empty());
    QTest::mouseClick(ui.window.tile_grid()->tile_of(hub.link("1")), Qt::LeftButton);
    QVERIFY(ui.wait_for(hub.link("1"), State::Done));
    QVERIFY2(ui.tile(hub.link("1"))->shown().detail.contains(QStringLiteral("label SN-1")),
        qPrintable(ui.tile(hub.link("1"))->shown().detail));
    // the same label again, and one that is not the line's: refused, and the box left alone
    scan(QStringLiteral("SN-1"));
    QVERIFY2(notice->text().startsWith(QStringLiteral("SN-1 was upgraded in slot ")),
        qPrintable(notice->text()));
    scan(QStringLiteral("SN-x1"));
    QVERIFY2(notice->text().contains(QStringLiteral("is not a label of this line")),
        qPrintable(notice->text()));
    // the refusal is said again in the language the operator switches to
    ui.window.set_language(language_of("zh"));
    QCOMPARE(notice->text(), station_text::kLabelNotOfLine.in(language_of("zh")).arg("SN-x1"));
    ui.window.set_language(Language::english());
    QTest::qWait(300);
    QVERIFY(second->frames().empty());
    QCOMPARE(ui.state(hub.link("2")), State::WaitingForLabel);
    // one box waits: the label goes to it
    scan(QStringLiteral("SN-2"));
    QVERIFY(ui.wait_for(hub.link("2"), State::Done));
    QVERIFY(notice->isHidden());

    int not_json = 0;
    QHash<QString, QString> label_of;
    for (const QJsonObject &record : records_in(log, &not_json)) {
        QCOMPARE(record.value("operator").toString(), QStringLiteral("Li Na 42"));
        QCOMPARE(record.value("result").toString(), QStringLiteral("ok"));
        label_of.insert(record.value("device").toString(), record.value("label").toString());
    }
    QCOMPARE(label_of.value(hub.link("1")), QStringLiteral("SN-1"));
    QCOMPARE(label_of.value(hub.link("2")), QStringLiteral("SN-2"));
    QCOMPARE(label_of.size(), 2);
}

// Labels off: every code scanned is a badge. Each record names who was at the
// station as its box began, and the panel who is there now; the line hears
// in CFX who left and who came, between the two boxes.
void TestStationWindow::a_badge_mid_shift_names_the_boxes_after_it()
{
    Hub hub(small.bytes);
    CfxEndpoint::Settings cfx;
    cfx.handle = QStringLiteral("bench.badges");
    Phrase problem;
    // nothing listens on port 1: every message stays in the outbox, in order
    cfx.broker.address = BrokerAddress::parse(QStringLiteral("amqp://127.0.0.1:1/line"), &problem);
    cfx.outbox = hub.dir.filePath(QStringLiteral("outbox"));
    const std::unique_ptr<CfxEndpoint> endpoint = CfxEndpoint::open(cfx, &problem);
    QVERIFY2(endpoint, qPrintable(problem.english()));
    UpgradeJob told = job;
    told.erase_starting = endpoint->erase_hook();
    StationUnderTest ui(hub, told);
    endpoint->start(ui.station);
    const QString log = hub.dir.filePath(QStringLiteral("badges.jsonl"));
    Phrase log_problem;
    QVERIFY2(ui.log.open(log, &log_problem), qPrintable(log_problem.english()));
    ScanReader::Rules scanner;
    scanner.longest_gap_ms = 250; // the test's keys on a loaded PC
    ui.window.take_scans(scanner, ScanTaker::Rules());
    auto *who = ui.window.findChild<QLabel *>(QStringLiteral("operator"));
    QVERIFY(who);
    const auto scan = [&ui](const QString &code) {
        QTest::keyClicks(&ui.window, code);
        QTest::keyClick(&ui.window, Qt::Key_Return);
    };
    scan(QStringLiteral("OP-ANA"));
    QVERIFY(hub.plug("1"));
    QVERIFY(ui.wait_for(hub.link("1"), State::Done));
    scan(QStringLiteral("OP-BEN"));
    QCOMPARE(who->text(), QStringLiteral("Operator: OP-BEN"));
    QVERIFY(hub.plug("2"));
    QVERIFY(ui.wait_for(hub.link("2"), State::Done));
    // and in Chinese
    ui.window.set_language(language_of("zh"));
    QCOMPARE(who->text(), QStringLiteral("操作员：OP-BEN"));

    int not_json = 0;
    QHash<QString, QString> operator_of;
    for (const QJsonObject &record : records_in(log, &not_json))
        operator_of.insert(record.value("device").toString(), record.value("operator").toString());
    QCOMPARE(operator_of.value(hub.link("1")), QStringLiteral("OP-ANA"));
    QCOMPARE(operator_of.value(hub.link("2")), QStringLiteral("OP-BEN"));

    endpoint->finish(0);
    QStringList told_line; // who came and went, and who each box's units name
    QDir outbox(cfx.outbox);
    for (const QString &file :
        outbox.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile message(outbox.filePath(file));
        QVERIFY(message.open(QIODevice::ReadOnly));
        const QJsonObject envelope = QJsonDocument::fromJson(message.readAll()).object();
        const QString name = envelope.value("MessageName").toString().section('.', -1);
        const QJsonObject body = envelope.value("MessageBody").toObject();
        if (name.startsWith(QLatin1String("Operator")))
            told_line << name + ' '
                    + body.value("Operator").toObject().value("OperatorIdentifier").toString();
        if (name == QLatin1String("UnitsProcessed")) {
            const QJsonArray parameters = body.value("UnitProcessData")
                                              .toArray()
                                              .first()
                                              .toObject()
                                              .value("UnitProcessData")
                                              .toObject()
                                              .value("Parameters")
                                              .toArray();
            for (const QJsonValue &parameter : parameters) {
                if (parameter.toObject().value("Name") == QLatin1String("Operator"))
                    told_line << name + ' ' + parameter.toObject().value("Value").toString();
            }
        }
    }
    QCOMPARE(told_line,
        QStringList({"OperatorActivated OP-ANA", "UnitsProcessed OP-ANA",
            "OperatorDeactivated OP-ANA", "OperatorActivated OP-BEN", "UnitsProcessed OP-BEN",
            "OperatorDeactivated OP-BEN"}));
}

// A broker that refuses the station: the journal's line in English, the
// window's notice in the operator's Vietnamese.
void TestStationWindow::the_lines_trouble_is_said_in_the_operators_language()
{
    QTemporaryDir dir;
    CfxEndpoint::Settings cfx;
    cfx.handle = QStringLiteral("bench.words");
    Phrase problem;
    cfx.broker.address = BrokerAddress::parse(QStringLiteral("amqp://127.0.0.1:1/line"), &problem);
    cfx.outbox = dir.filePath(QStringLiteral("outbox"));
    language_of("vi").install();
    const std::unique_ptr<CfxEndpoint> endpoint = CfxEndpoint::open(cfx, &problem);
    QVERIFY2(endpoint, qPrintable(problem.english()));
    QSignalSpy said(endpoint.get(), &CfxEndpoint::said);
    Station station(job);
    endpoint->start(station);
    const bool heard = said.wait(kRunMs);
    endpoint->finish(0);
    Language::english().install();
    QVERIFY(heard);
    const QString line = said.first().at(0).toString();
    const QString shown = said.first().at(1).toString();
    QVERIFY2(
        line.startsWith(QStringLiteral("CFX: the broker amqp://127.0.0.1:1")), qPrintable(line));
    QVERIFY2(shown.startsWith(QStringLiteral("CFX: không kết nối được broker amqp://127.0.0.1:1")),
        qPrintable(shown));
    QVERIFY(said.first().at(2).toBool());
}

QTEST_MAIN(TestStationWindow)
#include "tst_stationwindow.moc"

// With images for several models, the header lists them, and each tile
// names its box's model and the image chosen for it once the box has said
// what it is, while its erase is still on its way.
void TestStationWindow::tiles_and_counts_name_each_model_and_its_image()
{
    UpgradeJob several = job;
    auto catalogue = std::make_shared<firmware::Catalogue>();
    for (const char *identity : {"MODEL-A-00001", "MODEL-B-00002"}) {
        Phrase problem;
        QVERIFY2(catalogue->add(QStringLiteral("/images/%1.bin").arg(QLatin1String(identity)),
                     small_image(1000, 600, identity), &problem),
            qPrintable(problem.english()));
    }
    several.catalogue = catalogue;
    several.image_name.clear();
    several.image.clear();
    several.facts = ImageFacts();
    Hub hub(small.bytes);
    const QMap<QString, QByteArray> model_of {
        {"a", "MODEL-A-00001"}, {"b", "MODEL-B-00002"}, {"d", "MODEL-D-00004"}};
    for (auto it = model_of.cbegin(); it != model_of.cend(); ++it) {
        BoxFaults faults;
        faults.identity = it.value();
        faults.erase_delay_ms = 3000;
        QVERIFY(hub.plug(it.key(), faults));
    }
    StationUnderTest ui(hub, several);
    ui.log.set_image(ImageFacts());
    MetricsFile metrics(ui.station, ui.log, hub.dir.filePath(QStringLiteral("station.prom")),
        QStringLiteral("tova-station"));
    const QString header = ui.window.findChild<QLabel *>(QStringLiteral("image"))->text();
    QVERIFY2(header.contains(QLatin1String("Images for 2 models"))
            && header.contains(QLatin1String("MODEL-A-00001.bin"))
            && header.contains(QLatin1String("MODEL-B-00002.bin")),
        qPrintable(header));

    const auto detail
        = [&](const QString &name) { return ui.tile(hub.link(name))->shown().detail; };
    const QString erasing = fault_text::step(Step::Erase, Language::english());
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b")}) {
        const QString model = QString::fromLatin1(model_of.value(name));
        const bool named = QTest::qWaitFor(
            [&] {
                return ui.tile(hub.link(name))
                    && ui.tile(hub.link(name))->shown().headline == erasing
                    && detail(name).contains(model + QStringLiteral(" · ") + model + ".bin");
            },
            kRunMs);
        QVERIFY2(
            named, qPrintable(ui.tile(hub.link(name)) ? detail(name) : QStringLiteral("none")));
    }
    // no image is for the third: its model is named, no image
    QVERIFY(ui.wait_for(hub.link("d"), State::Failed));
    QVERIFY2(detail("d").contains(QLatin1String("MODEL-D-00004")) && !detail("d").contains(".bin"),
        qPrintable(detail("d")));
    QVERIFY(ui.wait_for(hub.link("a"), State::Done));
    QVERIFY(ui.wait_for(hub.link("b"), State::Done));
    QVERIFY2(detail("b").contains(QLatin1String("MODEL-B-00002.bin")), qPrintable(detail("b")));

    // the counts name each image, and a box of a model no image is for counts for none
    const QString text = QString::fromUtf8(metrics.text());
    for (const QString &line :
        {QStringLiteral(
             "tova_image_boxes_total{image=\"/images/MODEL-A-00001.bin\",result=\"ok\"} 1"),
            QStringLiteral(
                "tova_image_boxes_total{image=\"/images/MODEL-B-00002.bin\",result=\"ok\"} 1"),
            QStringLiteral(
                "tova_image_boxes_total{image=\"/images/MODEL-B-00002.bin\",result=\"failed\"} 0"),
            QStringLiteral("tova_results_total{result=\"failed\"} 1"),
            QStringLiteral(
                "tova_image_info{image=\"/images/MODEL-A-00001.bin\",image_sha256=\"%1\","
                "identity=\"MODEL-A-00001\"} 1")
                .arg(catalogue->images().first().sha256)})
        QVERIFY2(text.contains(line + '\n'), qPrintable(line + " not in\n" + text));
    QCOMPARE(text.count(QLatin1String("tova_image_info{")), 2);
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("^tova_image_boxes_total\\S* [1-9]"),
                 QRegularExpression::MultilineOption)),
        2);
}
