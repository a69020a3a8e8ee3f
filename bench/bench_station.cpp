// Times `tovaflash --all` upgrading 1, 4, 8 and 16 virtual boxes at once
// with the built-in image, the real pauses and standard reads, and prints
// the wall time, its ratio to one box's protocol floor, tovaflash's CPU time
// per box and boxes per hour.
//
//   bench_station [TOVAFLASH]     (default: tovaflash beside this program)

#include "upgradejob.h"
#include "virtualbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {
constexpr double kOneBoxFloorSeconds = 1.0 + 373 * 0.070;

double children_cpu_seconds()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Q_INIT_RESOURCE(background);
    QTextStream out(stdout);
    const QString tovaflash = argc > 1
        ? QString::fromLocal8Bit(argv[1])
        : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tovaflash"));

    UpgradeJob built_in;
    QString problem;
    if (!load_built_in_image(&built_in, &problem))
        return 1;
    const QByteArray image = built_in.image;

    out << "boxes  wall_s  ratio_to_one_box_floor  cpu_s_per_box  core_%_per_box  boxes_per_hour"
           "  upgraded\n";
    int failures = 0;
    for (int count : {1, 4, 8, 16}) {
        QTemporaryDir hub;
        std::vector<std::unique_ptr<VirtualBox>> boxes;
        for (int i = 0; i < count; ++i) {
            boxes.push_back(std::make_unique<VirtualBox>(image));
            if (!boxes.back()->start())
                return 1;
            QFile::link(boxes.back()->device_path(),
                hub.filePath(QStringLiteral("tty-%1").arg(i, 2, 10, QLatin1Char('0'))));
        }
        const double cpu_before = children_cpu_seconds();
        QElapsedTimer wall;
        wall.start();
        QProcess process;
        process.start(tovaflash, {"--all", "--ports-glob", hub.filePath(QStringLiteral("tty-*"))});
        process.waitForFinished(-1);
        const double seconds = double(wall.nsecsElapsed()) / 1e9;
        const double cpu_per_box = (children_cpu_seconds() - cpu_before) / count;
        const int upgraded = QString::fromUtf8(process.readAllStandardOutput())
                                 .split('\n', Qt::SkipEmptyParts)
                                 .filter(QStringLiteral(" ok "))
                                 .size();
        failures += upgraded != count || process.exitCode() != 0;
        out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7/%8\n")
                   .arg(count, 5)
                   .arg(seconds, 6, 'f', 2)
                   .arg(seconds / kOneBoxFloorSeconds, 22, 'f', 4)
                   .arg(cpu_per_box, 13, 'f', 3)
                   .arg(100 * cpu_per_box / seconds, 14, 'f', 3)
                   .arg(3600.0 * count / seconds, 14, 'f', 0)
                   .arg(upgraded, 8)
                   .arg(count);
        out.flush();
    }
    return failures == 0 ? 0 : 1;
}
