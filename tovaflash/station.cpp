/*
 * Looks at the ports on a timer and starts an upgrade for each device not yet in the tried set. A
 * first stop signal ends the looking and lets the running upgrades finish; a later one abandons
 * them. The loop ends when the fleet is idle and no new boxes are taken.
 */
#include "station.h"

#include "fleet.h"
#include "portlist.h"
#include "stageoutput.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

namespace {
constexpr int kScanMs = 400; // under the half second a new box may wait
constexpr int kExitFailed = 1;
constexpr int kExitStopped = 130;

QStringList present(const QStringList &given, const QString &glob)
{
    // Devices given by name are kept in their order and only tested for existence.
    if (given.isEmpty())
        return portlist::candidates(given, glob);
    QStringList devices;
    for (const QString &device : given) {
        if (QFileInfo::exists(device))
            devices << device;
    }
    return devices;
}
} // namespace

int run_station(const UpgradeJob &job, const QStringList &given, const QString &glob,
    StageOutput &out, RecordLog &log)
{
    QTextStream &err = error_stream();
    Fleet fleet(job, out, log);

    bool taking = true;
    QSet<QString> tried; // left alone until gone
    QTimer scan;
    auto look = [&] {
        const QStringList now = present(given, glob);
        const QSet<QString> here(now.begin(), now.end());
        for (auto it = tried.begin(); it != tried.end();) {
            // A device that vanishes during its upgrade stays in the set until its worker ends, so
            // plugging it in again cannot start a second worker on it.
            if (!here.contains(*it) && !fleet.is_running(*it))
                it = tried.erase(it);
            else
                ++it;
        }
        if (!taking)
            return;
        for (const QString &device : now) {
            if (!tried.contains(device)) {
                tried.insert(device);
                fleet.start(device);
            }
        }
        fleet.refresh();
    };
    QObject::connect(&scan, &QTimer::timeout, qApp, look);

    bool abandoned = false;
    QObject::connect(&fleet, &Fleet::stop_requested, qApp, [&](int count, const QString &name) {
        if (count == 1) {
            taking = false;
            scan.stop();
            // From here only failures among the upgrades still running count towards the exit
            // status.
            fleet.mark();
            // With nothing running, idle() would not come, so the loop is ended here.
            if (fleet.running() == 0) {
                QCoreApplication::exit(0);
                return;
            }
            err << "tovaflash: " << name << ": taking no new boxes; waiting for " << fleet.running()
                << " upgrade(s) to finish. A second signal abandons them, leaving those boxes "
                   "without working firmware.\n";
        } else {
            abandoned = true;
            fleet.abandon();
        }
        err.flush();
        fleet.refresh();
    });
    QObject::connect(&fleet, &Fleet::idle, qApp, [&] {
        if (!taking)
            QCoreApplication::exit(0);
    });

    // Runs the first look as soon as the loop turns, not one scan interval later.
    QTimer::singleShot(0, qApp, look);
    scan.start(kScanMs);
    QCoreApplication::exec();

    if (!fleet.left_incomplete.isEmpty() || abandoned)
        return fleet.say_abandoned(kExitStopped);
    return fleet.say_abandoned(fleet.failed_since_mark == 0 ? 0 : kExitFailed);
}
