/*
 * Runs the processes a benchmark needs and measures what they cost. Processor time comes from the
 * system's total for ended children, which grows only when a child has been waited for. So
 * run_timed() takes the difference around one run, and boxes must not be stopped during it, or
 * their time would be counted in.
 */
#include "boxprocesses.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>

namespace {
constexpr int kBoxesUpMs = 60000;
} // namespace

QString boxsim_program(int argc, char **argv)
{
    return argc > 2
        ? QString::fromLocal8Bit(argv[2])
        : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tova-boxsim"));
}

double children_cpu_seconds()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TimedRun run_timed(const QString &program, const QStringList &arguments)
{
    TimedRun run;
    // only this one of the children ends meanwhile
    const double cpu_before = children_cpu_seconds();
    QElapsedTimer wall;
    wall.start();
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    // No time limit: a program that hangs holds the benchmark.
    process.waitForFinished(-1);
    run.seconds = double(wall.nsecsElapsed()) / 1e9;
    run.cpu_seconds = children_cpu_seconds() - cpu_before;
    // A crash gives -1, which no ordinary exit code equals.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

BoxProcesses::BoxProcesses(
    const QString &boxsim, const QString &hub, int count, const QStringList &line)
{
    for (int i = 0; i < count; ++i) {
        // Padded to three digits, so box 7 gets tty-007.
        const QString link = QStringLiteral("%1/tty-%2").arg(hub).arg(i, 3, 10, QLatin1Char('0'));
        auto box = std::make_unique<QProcess>();
        box->setStandardOutputFile(QProcess::nullDevice());
        box->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        box->start(boxsim, QStringList {"--link", link} + line);
        links << link;
        boxes.push_back(std::move(box));
    }
}

bool BoxProcesses::up() const
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kBoxesUpMs) {
        // A box counts as up once its link resolves to an existing device.
        if (std::all_of(links.begin(), links.end(),
                [](const QString &link) { return QFileInfo::exists(link); }))
            return true;
        QThread::msleep(20);
    }
    return false;
}

void BoxProcesses::stop()
{
    // All are asked to end before any is waited for, so they shut down side by side.
    for (const auto &box : boxes)
        box->terminate();
    for (const auto &box : boxes)
        box->waitForFinished(5000);
    boxes.clear();
}
