// Renders the station window with eight virtual boxes in mixed states on a
// bench of labelled slots, in every language, at 1920 x 1080 and at
// 1366 x 768, into PNG files for the README; then a bench that requires each
// unit's label, with its operator, a box waiting for its label and a label
// refused; then the longest words. The upgrades are real: virtual boxes
// behind links in a folder of its own, the scans typed as a scanner types
// them; the longest words are the ends as the station tells them.
//
//   QT_QPA_PLATFORM=offscreen station_screenshots OUTDIR

#include "builtinimage.h"
#include "catalogue.h"
#include "checkin.h"
#include "fault.h"
#include "helpoption.h"
#include "recordlog.h"
#include "slotboard.h"
#include "slotplan.h"
#include "station.h"
#include "stationwindow.h"
#include "tilegrid.h"
#include "upgradejob.h"
#include "virtualbox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {
constexpr QSize kLargeShot(1920, 1080);
constexpr QSize kSmallShot(1366, 768);
constexpr QSize kSmallestShot(1280, 720);
constexpr int kSettleMs = 60000;
constexpr int kRestartSettleMs = 1000;

struct Plugged
{
    QString name;
    BoxFaults faults;
    LineModel line;
    bool unplug_after = false; // taken out once ended: an empty slot
};

bool save_shots(StationWindow &window, const QDir &out, const QString &scene,
    std::initializer_list<QSize> sizes)
{
    bool ok = true;
    for (const QSize size : sizes) {
        window.resize(size);
        for (const QString &code : Language::codes()) {
            window.set_language(*Language::of_code(code));
            QTest::qWait(2 * StationWindow::kRefreshMs);
            QString name = scene + QLatin1Char('-') + code;
            if (size != kLargeShot)
                name += QStringLiteral("-%1").arg(size.width());
            ok = window.grab().save(out.filePath(name + QStringLiteral(".png"))) && ok;
        }
    }
    return ok;
}

bool mixed_bench(const UpgradeJob &job, const QDir &out)
{
    BoxFaults other;
    other.identity = QByteArrayLiteral("KalvoTovaV0.9");
    BoxFaults hangup;
    hangup.hangup_block = 40;
    const BoxFaults silent = BoxFaults::silent_box();
    LineModel slow;
    slow.baud = 38400; // still writing when the picture is taken
    const std::vector<Plugged> hub {{QStringLiteral("usb-hub-1"), {}, {}, false},
        {QStringLiteral("usb-hub-2"), {}, slow, false},
        {QStringLiteral("usb-hub-3"), other, {}, false},
        {QStringLiteral("usb-hub-4"), {}, {}, false},
        {QStringLiteral("usb-hub-5"), hangup, {}, false},
        {QStringLiteral("usb-hub-6"), {}, slow, false}, {QStringLiteral("usb-hub-7"), {}, {}, true},
        {QStringLiteral("usb-modem"), silent, {}, false}};

    QTemporaryDir dir;
    std::vector<std::unique_ptr<VirtualBox>> boxes;
    for (const Plugged &port : hub) {
        boxes.push_back(std::make_unique<VirtualBox>(job.image, port.faults, port.line));
        if (!boxes.back()->start())
            return false;
        QFile::link(boxes.back()->device_path(), dir.filePath(port.name));
    }

    Station station(job);
    // these boxes stay on the bus at their restart: "OK, unplug" soon
    station.set_restart_settle(kRestartSettleMs);
    StationWindow window(station, describe_image(job.image_name, job.image), Language::english());
    window.resize(kLargeShot);
    // the bench: two rows of labelled slots, one still empty; the modem is
    // outside it
    QList<SlotPlace> bench;
    for (int i = 0; i < 8; ++i)
        bench.append({QStringLiteral("%1%2").arg(QChar(i < 4 ? 'A' : 'B')).arg(i % 4 + 1),
            dir.filePath(QStringLiteral("usb-hub-%1").arg(i + 1))});
    window.set_plan(bench, true);
    station.watch([&] {
        QStringList present;
        for (const Plugged &port : hub) {
            if (QFile::exists(dir.filePath(port.name)))
                present << dir.filePath(port.name);
        }
        return present;
    });
    window.show();

    // the quick ones have ended and the slow ones are writing
    const bool settled = QTest::qWaitFor(
        [&] {
            const Station::Counts &counts = station.counts();
            return counts.upgraded >= 3 && counts.failed >= 2 && counts.no_box >= 1;
        },
        kSettleMs);
    if (!settled)
        return false;
    for (const Plugged &port : hub) {
        if (port.unplug_after)
            QFile::remove(dir.filePath(port.name));
    }
    QTest::qWait(kRestartSettleMs + 1500);

    const bool ok = save_shots(
        window, out, QStringLiteral("station"), {kLargeShot, kSmallShot, kSmallestShot});
    station.request_stop();
    station.request_stop();
    return ok;
}

// Typed as a scanner types: the keys a few milliseconds apart, then Enter.
void scan(QWidget *window, const QString &code)
{
    QTest::keyClicks(window, code);
    QTest::keyClick(window, Qt::Key_Return);
}

bool wait_for(const StationWindow &window, const QString &device, SlotBoard::State state)
{
    return QTest::qWaitFor(
        [&] {
            const SlotBoard &board = window.slot_board();
            const int index = board.index_of(device);
            return index >= 0 && board.all()[size_t(index)].state == state;
        },
        kSettleMs);
}

// Labels required, a badge scanned: A1 upgraded with its label, A2 writing
// with its own, A3 and A4 waiting for theirs, and A1's label scanned again.
bool labelled_bench(const UpgradeJob &job, const QDir &out)
{
    using State = SlotBoard::State;
    LineModel slow;
    slow.baud = 38400;
    QTemporaryDir dir;
    std::vector<std::unique_ptr<VirtualBox>> boxes;
    QStringList links;
    for (int i = 1; i <= 4; ++i) {
        boxes.push_back(
            std::make_unique<VirtualBox>(job.image, BoxFaults(), i == 2 ? slow : LineModel()));
        if (!boxes.back()->start())
            return false;
        links << dir.filePath(QStringLiteral("usb-hub-%1").arg(i));
    }
    const auto plug
        = [&](int slot) { return QFile::link(boxes[size_t(slot)]->device_path(), links[slot]); };

    UpgradeJob named = job;
    QList<SlotPlace> bench;
    for (int i = 0; i < 4; ++i) {
        bench.append({QStringLiteral("A%1").arg(i + 1), links[i]});
        named.slot_labels.name(bench.last().place, bench.last().label);
    }
    Station station(named);
    UnitLabels::Rules labels;
    labels.mode = UnitLabels::Mode::Require;
    labels.pattern = QRegularExpression(QStringLiteral("TV-[0-9]{6}"));
    station.set_label_rules(labels, {});
    StationWindow window(station, describe_image(job.image_name, job.image), Language::english());
    window.resize(kSmallShot);
    window.set_plan(bench, true);
    ScanReader::Rules scanner;
    scanner.longest_gap_ms = 250; // synthetic keys on a busy PC come late
    ScanTaker::Rules scans;
    scans.labels = labels.mode;
    scans.label = labels.pattern;
    window.take_scans(scanner, scans);
    station.watch([&] {
        QStringList present;
        for (const QString &link : links) {
            if (QFileInfo::exists(link))
                present << link;
        }
        return present;
    });
    window.show();
    scan(&window, QStringLiteral("Ana Lima 0427"));

    if (!plug(0) || !plug(1) || !wait_for(window, links[0], State::WaitingForLabel)
        || !wait_for(window, links[1], State::WaitingForLabel))
        return false;
    scan(&window, QStringLiteral("TV-004211"));
    QTest::mouseClick(window.tile_grid()->tile_of(links[0]), Qt::LeftButton);
    scan(&window, QStringLiteral("TV-004212"));
    if (!wait_for(window, links[0], State::Done) || !plug(2) || !plug(3)
        || !wait_for(window, links[2], State::WaitingForLabel)
        || !wait_for(window, links[3], State::WaitingForLabel))
        return false;
    scan(&window, QStringLiteral("TV-004211"));

    const bool ok = save_shots(window, out, QStringLiteral("station-labels"), {kSmallShot});
    station.request_stop();
    station.request_stop();
    return ok;
}
// The longest words a tile and the header say, in every language: the
// causes with their actions, a slot's call for the technician, the line
// that does not answer, and the images of two models. The ends are told to
// the window as the station tells them, without boxes.
bool longest_words(const UpgradeJob &job, const QDir &out)
{
    UpgradeJob two_models = job;
    auto catalogue = std::make_shared<firmware::Catalogue>();
    QByteArray other = job.image;
    other.replace(QByteArrayLiteral("KalvoTovaV1.7"), QByteArrayLiteral("KalvoTovaM2.0"));
    Phrase problem;
    if (!catalogue->add(QStringLiteral("/srv/tova/images/TovaApp-1.7.bin"), job.image, &problem)
        || !catalogue->add(QStringLiteral("/srv/tova/images/TovaApp-M2.bin"), other, &problem)) {
        QTextStream(stderr) << problem.english() << "\n";
        return false;
    }
    two_models.catalogue = catalogue;
    Station station(two_models);
    StationWindow window(station, ImageFacts(), Language::english());
    QList<SlotPlace> bench;
    for (int i = 0; i < 8; ++i)
        bench.append({QStringLiteral("A%1").arg(i + 1), QStringLiteral("/dev/tovabox/%1").arg(i)});
    window.set_plan(bench, true);
    window.resize(kLargeShot);
    window.show();
    const auto end = [&](int slot, Fault fault, Step step, bool without_firmware,
                         const QString &detail = QString()) {
        Result result;
        result.device = bench.at(slot).place;
        result.outcome = Outcome::Failed;
        result.start = QDateTime::currentDateTimeUtc();
        result.failure = failure_of(fault, detail);
        result.failure.device = result.device;
        result.failure.step = step;
        result.failure.without_firmware = without_firmware;
        result.failure.box_identity = "KalvoTovaV1.6";
        result.box_identity = "KalvoTovaV1.6";
        result.box_answered_info = true;
        if (step == Step::Write) { // where in the image the box refused
            result.failure.block = 3;
            result.failure.blocks = 368;
            result.failure.address = 0x08004180;
            result.failure.status = 0xff;
        }
        if (step == Step::Check) // every block answered, the sums differ
            result.failure.blocks = 368;
        Q_EMIT station.port_seen(result.device);
        Q_EMIT station.finished(result);
    };
    end(0, Fault::WrongIdentity, Step::Info, false);
    end(1, Fault::CheckInRefused, Step::Info, false, QStringLiteral("lot 4711 on hold"));
    end(2, Fault::BlockRefused, Step::Write, true);
    end(3, Fault::NoteUnwritten, Step::Info, false, QStringLiteral("No space left on device"));
    end(4, Fault::LineClosed, Step::Write, true);
    end(5, Fault::FirmwareNotStarted, Step::Restart, false);
    for (int box = 0; box < 3; ++box) // the slot failed three boxes in a row
        end(6, Fault::ChecksumMismatch, Step::Check, false);
    // the line's MES does not answer: the box waits, after its info, before its erase
    Q_EMIT station.port_seen(bench.at(7).place);
    Q_EMIT station.stage(bench.at(7).place, QStringLiteral("info"), 6);
    Q_EMIT station.line_waiting(bench.at(7).place,
        CheckIn::why_unasked(
            CheckIn::kCannotAskStatus, QStringLiteral("mes.line3: connection refused")));
    return save_shots(window, out, QStringLiteral("station-words"), {kLargeShot, kSmallShot});
}
} // namespace

int main(int argc, char *argv[])
{
    const int handled = help_or_version(argc, argv, "station_screenshots OUTDIR",
        "Renders the station window with virtual boxes into PNG files in OUTDIR.");
    if (handled >= 0)
        return handled;
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(background);
    if (argc != 2) {
        QTextStream(stderr) << "usage: station_screenshots OUTDIR\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    UpgradeJob job;
    Phrase problem;
    job.image_name = QLatin1String(kBuiltInImage);
    if (!load_built_in_image(&job.image, &problem)) {
        QTextStream(stderr) << problem.english() << "\n";
        return 1;
    }
    job.fast_reads = true;
    return mixed_bench(job, out) && labelled_bench(job, out) && longest_words(job, out) ? 0 : 1;
}
