// Times a full upgrade of the built-in image against a virtual box and
// compares it with the protocol's own floor: the 1 s info pause plus one
// 70 ms read window for each of the 373 exchanges.
//
//   bench_upgrade [runs]

#include "boxcmd.h"
#include "virtualbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <ctime>

namespace {
constexpr double kFloorSeconds = 1.0 + 373 * 0.070;

double thread_cpu_seconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Q_INIT_RESOURCE(background);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 1;
    QTextStream out(stdout);

    QFile file(QStringLiteral(":/bg/TovaApp.bin"));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray image = file.readAll();

    out << "run  wall_s  floor_s  ratio   worker_cpu_s  worker_cpu_%  result\n";
    int failures = 0;
    for (int run = 1; run <= runs; ++run) {
        VirtualBox box(image);
        QString error;
        if (!box.start(&error)) {
            out << "cannot start the virtual box: " << error << "\n";
            return 1;
        }
        MySerial worker(QStringLiteral(":/bg/TovaApp.bin"));
        worker.set_ports({box.device_path()});

        // measured on the worker's own thread, around run()
        double cpu_start = 0;
        double cpu_seconds = 0;
        QObject::connect(&worker, &QThread::started, [&] { cpu_start = thread_cpu_seconds(); });
        QObject::connect(
            &worker, &QThread::finished, [&] { cpu_seconds = thread_cpu_seconds() - cpu_start; });
        int result = -1;
        QObject::connect(
            &worker, &MySerial::state_signal, &worker,
            [&](const QString &tag, int value) {
                if (tag == QLatin1String("ans"))
                    result = value;
            },
            Qt::DirectConnection);

        QElapsedTimer wall;
        wall.start();
        worker.start();
        worker.wait();
        const double seconds = double(wall.nsecsElapsed()) / 1e9;
        failures += result != 100;
        out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7\n")
                   .arg(run, 3)
                   .arg(seconds, 6, 'f', 3)
                   .arg(kFloorSeconds, 7, 'f', 2)
                   .arg(seconds / kFloorSeconds, 6, 'f', 4)
                   .arg(cpu_seconds, 12, 'f', 3)
                   .arg(100 * cpu_seconds / seconds, 12, 'f', 2)
                   .arg(result == 100 ? QStringLiteral("ans 100") : QStringLiteral("FAILED"));
        out.flush();
    }
    return failures == 0 ? 0 : 1;
}
