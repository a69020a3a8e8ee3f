// How soon a station takes a box plugged in, and what it costs while idle,
// with 32 boxes: heard from udev (a mocked USB station, /dev/ttyACMn), and
// found by the 0.4 s scan alone (links to pseudo-terminals, which udev does
// not announce: how every station found its boxes before). Prints, for each,
// the median time from plugging a box to its first probe, over 10 plugs,
// and tovaflash's processor time over 10 s of idling with its 32 boxes done.
//
//   umockdev-wrapper bench_hotplug [TOVAFLASH]

#include "hub.h"
#include "testimage.h"
#include "toolrun.h"
#include "usbstation.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <csignal>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {
// umockdev's preload tracks at most about 50 open device nodes in a process
constexpr int kBoxes = 32;
constexpr int kPlugs = 10;
constexpr int kIdleMs = 10000;
constexpr int kWaitMs = 120000;

// user and system time of a process, in seconds
double cpu_seconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = stat.readAll().split(')').last().split(' ');
    // after the name: state is field 3, utime 14 and stime 15
    const double ticks = double(::sysconf(_SC_CLK_TCK));
    return (fields.value(12).toDouble() + fields.value(13).toDouble()) / ticks;
}

int records(const QString &log)
{
    int not_json = 0;
    return records_in(log, &not_json).size();
}

struct Figures
{
    double plug_ms = -1;
    double idle_cpu_percent = -1;
};

// plug(i) plugs box i and returns it; the station runs meanwhile
Figures measure(QProcess &station, const QString &log, const std::function<VirtualBox *(int)> &plug)
{
    Figures figures;
    for (int i = 0; i < kBoxes; ++i) {
        if (!plug(i))
            return figures;
        QTest::qWait(20); // one box after another, as hands plug them
    }
    if (!QTest::qWaitFor([&] { return records(log) == kBoxes; }, kWaitMs))
        return figures;
    const double before = cpu_seconds(station.processId());
    QTest::qWait(kIdleMs);
    figures.idle_cpu_percent
        = 100 * (cpu_seconds(station.processId()) - before) / (kIdleMs / 1000.0);
    std::vector<double> waits;
    for (int i = 0; i < kPlugs; ++i) {
        QElapsedTimer clock;
        clock.start();
        VirtualBox *box = plug(kBoxes + i);
        if (!box || !QTest::qWaitFor([&] { return !box->frames().empty(); }, kWaitMs))
            return figures;
        waits.push_back(double(clock.nsecsElapsed()) / 1e6);
        QTest::qWait(137); // plugs at no fixed phase of the scan
    }
    std::nth_element(waits.begin(), waits.begin() + kPlugs / 2, waits.end());
    figures.plug_ms = waits[size_t(kPlugs / 2)];
    return figures;
}

void stop(QProcess &station)
{
    ::kill(pid_t(station.processId()), SIGTERM);
    station.waitForFinished(kWaitMs);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Q_INIT_RESOURCE(background);
    QTextStream out(stdout);
    const QString tovaflash = program_beside(argc, argv, QStringLiteral("tovaflash"));
    SmallImageFile small;

    out << "how the station learns of ports   plug_to_probe_ms  idle_cpu_%_of_a_core\n";
    Figures heard;
    {
        UsbStation station;
        QString why;
        QString listing;
        if (!station.valid(&why) || !station.lists_only_mocked_ports(tovaflash, &listing)) {
            QTextStream(stderr) << "bench_hotplug: not in a mocked station alone: " << why
                                << listing << "\n";
            return 1;
        }
        const QString log = small.dir.filePath(QStringLiteral("heard.jsonl"));
        QProcess watch;
        watch.setProcessEnvironment(station.environment());
        watch.start(tovaflash, {"--watch", "--fast", "--image", small.path, "--log", log});
        heard = measure(watch, log, [&](int i) -> VirtualBox * {
            const QString slot = QStringLiteral("1-%1.%2").arg(1 + i / 7).arg(1 + i % 7);
            return station.plug(slot, small.bytes).isEmpty() ? nullptr : station.box(slot);
        });
        stop(watch);
    }
    out << QStringLiteral("udev (mocked USB station)         %1  %2\n")
               .arg(heard.plug_ms, 16, 'f', 1)
               .arg(heard.idle_cpu_percent, 20, 'f', 2);
    out.flush();

    Figures scanned;
    {
        Hub hub(small.bytes);
        const QString log = small.dir.filePath(QStringLiteral("scanned.jsonl"));
        QProcess watch;
        watch.start(tovaflash,
            {"--watch", "--fast", "--ports-glob", hub.glob(), "--image", small.path, "--log", log});
        scanned = measure(watch, log,
            [&](int i) { return hub.plug(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'))); });
        stop(watch);
    }
    out << QStringLiteral("0.4 s scan (links to ptys)        %1  %2\n")
               .arg(scanned.plug_ms, 16, 'f', 1)
               .arg(scanned.idle_cpu_percent, 20, 'f', 2);
    return heard.plug_ms < 0 || scanned.plug_ms < 0 ? 1 : 0;
}
