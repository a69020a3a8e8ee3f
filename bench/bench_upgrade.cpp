// Times full upgrades of the built-in image against a virtual box and
// compares each with its floor, the least time the protocol and the line
// allow:
//   standard reads: the 1 s info pause plus one 70 ms read window for each
//     of the 373 exchanges after the search's probe, on any line;
//   fast reads: the 1 s info pause plus, for every answered exchange, its
//     frame's and its reply's bytes at 10 bits each, plus the box's busy
//     time (on an instant line: the pause alone).
//
//   bench_upgrade [runs]

#include "boxcmd.h"
#include "builtinimage.h"
#include "upgradejob.h"
#include "virtualbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <ctime>

namespace {
constexpr double kInfoPauseSeconds = 1.0;
constexpr double kStandardFloorSeconds = kInfoPauseSeconds + 373 * 0.070;

double thread_cpu_seconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Setup
{
    const char *name;
    bool fast;
    LineModel line;
};

struct Figures
{
    double wall = 0;
    double floor = 0;
    double cpu = 0;
    bool ok = false;
};

Figures upgrade_once(const QByteArray &image, const Setup &setup)
{
    Figures figures;
    VirtualBox box(image, BoxFaults(), setup.line);
    if (!box.start())
        return figures;
    MySerial worker(QStringLiteral(":/bg/TovaApp.bin"));
    worker.set_ports({box.device_path()});
    worker.set_fast_reads(setup.fast);

    // measured on the worker's own thread, around run()
    double cpu_start = 0;
    QObject::connect(&worker, &QThread::started, [&] { cpu_start = thread_cpu_seconds(); });
    QObject::connect(
        &worker, &QThread::finished, [&] { figures.cpu = thread_cpu_seconds() - cpu_start; });
    QObject::connect(
        &worker, &MySerial::state_signal, &worker,
        [&](const QString &tag, int value) {
            if (tag == QLatin1String("ans"))
                figures.ok = value == 100;
        },
        Qt::DirectConnection);

    QElapsedTimer wall;
    wall.start();
    worker.start();
    worker.wait();
    figures.wall = double(wall.nsecsElapsed()) / 1e9;
    figures.floor = setup.fast
        ? kInfoPauseSeconds + double(box.answered_line_bytes()) * setup.line.byte_seconds()
            + box.answered() * setup.line.busy_ms / 1000.0
        : kStandardFloorSeconds;
    return figures;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Q_INIT_RESOURCE(background);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 1;
    QTextStream out(stdout);

    QByteArray image;
    Phrase problem;
    if (!load_built_in_image(&image, &problem))
        return 1;

    const LineModel instant;
    LineModel serial;
    serial.baud = 38400;
    serial.busy_ms = 3;
    const Setup setups[] = {
        {"standard, instant line", false, instant},
        {"standard, 38400 baud + 3 ms", false, serial},
        {"fast, 38400 baud + 3 ms", true, serial},
        {"fast, instant line", true, instant},
    };

    out << "reads, line                    run   wall_s  floor_s   ratio  worker_cpu_s  result\n";
    int failures = 0;
    for (const Setup &setup : setups) {
        for (int run = 1; run <= runs; ++run) {
            const Figures figures = upgrade_once(image, setup);
            failures += !figures.ok;
            out << QStringLiteral("%1 %2  %3  %4  %5  %6  %7\n")
                       .arg(QLatin1String(setup.name), -30)
                       .arg(run, 3)
                       .arg(figures.wall, 7, 'f', 3)
                       .arg(figures.floor, 7, 'f', 3)
                       .arg(figures.wall / figures.floor, 6, 'f', 4)
                       .arg(figures.cpu, 12, 'f', 3)
                       .arg(figures.ok ? QStringLiteral("ans 100") : QStringLiteral("FAILED"));
            out.flush();
        }
    }
    return failures == 0 ? 0 : 1;
}
