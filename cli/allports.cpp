/*
 * Runs one upgrade job on several serial devices at once and turns the outcome into an exit
 * status. Each device is handed to a Fleet before the event loop starts, and the loop runs until
 * the fleet's idle signal ends it. Process signals are answered inside that same loop, and the
 * fleet's results are read only once it has returned.
 */
#include "allports.h"

#include "fleet.h"
#include "livestatus.h"
#include "platform.h"
#include "stageoutput.h"

#include <QCoreApplication>

#include <memory>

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
    std::unique_ptr<LiveStatus> status;
    if (platform::is_terminal(2))
        status = std::make_unique<LiveStatus>(err);
    Fleet fleet(job, out, log, status.get());
    // Queued, so the quit waits for the event loop: a direct quit() before exec() has no effect,
    // should the fleet go idle while devices are still being started.
    QObject::connect(&fleet, &Fleet::idle, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    StopSignals stop_signals;
    int signals_taken = 0;
    QObject::connect(&stop_signals, &StopSignals::received, qApp, [&](int number) {
        if (status)
            status->clear();
        const QString name = StopSignals::name(number);
        // The first signal asks for a stop before the erase; the second and any later one abandon
        // the fleet.
        if (++signals_taken == 1) {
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
    if (status)
        status->clear();

    for (const QString &device : qAsConst(fleet.left_incomplete))
        err << "tovaflash: " << device << ": abandoned; the box is left without complete "
            << "firmware. Run tovaflash again to repair it.\n";
    err.flush();
    if (fleet.stopped > 0)
        return kExitStopped;
    // With nothing stopped, 3 upgraded and 1 failed gives 1, and so does 0 and 0, where no box was
    // upgraded or failed; 3 and 0 gives 0.
    const bool answered = fleet.upgraded + fleet.failed > 0;
    return answered && fleet.failed == 0 ? 0 : kExitFailed;
}
