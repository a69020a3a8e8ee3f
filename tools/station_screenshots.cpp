// Renders the station window with eight virtual boxes in mixed states on a
// bench of labelled slots, in both languages, at 1920 x 1080 and at
// 1366 x 768, into PNG files for the README. The upgrades are real: virtual
// boxes behind links in a folder of its own.
//
//   QT_QPA_PLATFORM=offscreen station_screenshots OUTDIR

#include "builtinimage.h"
#include "helpoption.h"
#include "recordlog.h"
#include "slotplan.h"
#include "station.h"
#include "stationwindow.h"
#include "upgradejob.h"
#include "virtualbox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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
} // namespace

int main(int argc, char *argv[])
{
    const int handled = help_or_version(argc, argv, "station_screenshots OUTDIR",
        "Renders the station window with eight virtual boxes into PNG files in OUTDIR.");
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
    QString problem;
    job.image_name = QLatin1String(kBuiltInImage);
    if (!load_built_in_image(&job.image, &problem)) {
        QTextStream(stderr) << problem << "\n";
        return 1;
    }
    job.fast_reads = true;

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
            return 1;
        QFile::link(boxes.back()->device_path(), dir.filePath(port.name));
    }

    Station station(job);
    // these boxes stay on the bus at their restart: "OK, unplug" soon
    station.set_restart_settle(kRestartSettleMs);
    StationWindow window(station, describe_image(job.image_name, job.image), station_text::English);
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
        return 1;
    for (const Plugged &port : hub) {
        if (port.unplug_after)
            QFile::remove(dir.filePath(port.name));
    }
    QTest::qWait(kRestartSettleMs + 1500);

    bool ok = true;
    for (const QSize size : {kLargeShot, kSmallShot, kSmallestShot}) {
        window.resize(size);
        for (const auto language : {station_text::Chinese, station_text::English}) {
            window.set_language(language);
            QTest::qWait(2 * StationWindow::kRefreshMs);
            QString name = language == station_text::Chinese ? QStringLiteral("station-zh")
                                                             : QStringLiteral("station-en");
            if (size != kLargeShot)
                name += QStringLiteral("-%1").arg(size.width());
            ok = window.grab().save(out.filePath(name + QStringLiteral(".png"))) && ok;
        }
    }
    station.request_stop();
    station.request_stop();
    return ok ? 0 : 1;
}
