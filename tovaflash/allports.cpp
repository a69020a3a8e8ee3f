/*
 * Upgrades the boxes on all given ports at once and turns the outcome into an exit status.
 * run_all_ports starts the Fleet's workers, then sits in the event loop until idle quits it; a
 * first stop request halts only boxes not yet being erased, a later one abandons the rest.
 */
#include "allports.h"

#include "fleet.h"
#include "stageoutput.h"

#include <QCoreApplication>

namespace {
constexpr int kExitFailed = 1;
constexpr int kExitStopped = 130;
} // namespace

int run_all_ports(
    const UpgradeJob &job, const QStringList &candidates, StageOutput &out, RecordLog &log)
{
    QStringList devices = candidates;
    devices.removeDuplicates(); // one worker a port
    QTextStream &err = error_stream();
    if (devices.isEmpty()) {
        err << "tovaflash: no serial port to upgrade\n";
        err.flush();
        return kExitFailed;
    }
    Fleet fleet(job, out, log);
    // Queued, because quit() has no effect before exec() runs, and idle may come while ports are
    // still being started.
    QObject::connect(&fleet, &Fleet::idle, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    QObject::connect(&fleet, &Fleet::stop_requested, qApp, [&](int count, const QString &name) {
        if (count == 1) {
            const int going_on = fleet.stop_before_erase();
            if (going_on > 0)
                err << "tovaflash: " << name << ": " << going_on
                    << " box(es) are being written; stopping now would leave them without "
                       "working firmware. The upgrades go on; a second signal abandons them.\n";
            else
                err << "tovaflash: " << name << ": stopping before any erase.\n";
        } else {
            fleet.abandon();
        }
        err.flush();
    });

    for (const QString &device : devices)
        fleet.start(device);
    QCoreApplication::exec();

    if (fleet.stopped > 0)
        return fleet.say_abandoned(kExitStopped);
    // No box answering at all counts as failure, not success.
    const bool answered = fleet.upgraded + fleet.failed > 0;
    return fleet.say_abandoned(answered && fleet.failed == 0 ? 0 : kExitFailed);
}
