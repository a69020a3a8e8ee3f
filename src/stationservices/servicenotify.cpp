/*
 * Reports a station to systemd through sd_notify, driven by two timers and the station's own
 * signal. The constructor sets up the watchdog and the connections, and ready() then sends the
 * first status and starts the status timer. Each tick compares the new status line with
 * last_status and sends it only when it differs.
 */
#include "servicenotify.h"

#include "station.h"

#include <systemd/sd-daemon.h>

ServiceNotifier::ServiceNotifier(const Station &station, QObject *parent)
    : QObject(parent)
    , station(station)
{
    if (qEnvironmentVariableIsEmpty("NOTIFY_SOCKET"))
        return;
    uint64_t watchdog_usec = 0;
    if (sd_watchdog_enabled(0, &watchdog_usec) > 0 && watchdog_usec > 0) {
        // twice per period, from the event loop: a hung loop sends none
        connect(&watchdog, &QTimer::timeout, this, [] { sd_notify(0, "WATCHDOG=1"); });
        // Microseconds divided by 2000 are half the period in milliseconds: 30000000 gives 15000.
        // At least 1, as a timer at 0 would fire on every pass of the event loop.
        watchdog.start(int(qMax<uint64_t>(watchdog_usec / 2000, 1)));
    }
    connect(&status_timer, &QTimer::timeout, this, &ServiceNotifier::send_status);
    connect(&station, &Station::stop_requests_changed, this, &ServiceNotifier::stopping);
}

void ServiceNotifier::ready()
{
    if (qEnvironmentVariableIsEmpty("NOTIFY_SOCKET"))
        return;
    // Kept before the timer starts, so that the first tick does not repeat the status sent with
    // READY=1.
    last_status = status_of(station);
    sd_notify(0, QStringLiteral("READY=1\nSTATUS=%1").arg(last_status).toUtf8().constData());
    status_timer.start(kStatusMs);
}

void ServiceNotifier::stopping()
{
    if (!qEnvironmentVariableIsEmpty("NOTIFY_SOCKET"))
        sd_notify(0, "STOPPING=1");
}

void ServiceNotifier::send_status()
{
    const QString status = status_of(station);
    if (status == last_status)
        return;
    last_status = status;
    sd_notify(0, QStringLiteral("STATUS=%1").arg(status).toUtf8().constData());
}

QString ServiceNotifier::status_of(const Station &station)
{
    const Station::Counts &counts = station.counts();
    return QStringLiteral("upgraded %1, failed %2, no box %3, stopped %4; running %5, waiting %6")
        .arg(counts.upgraded)
        .arg(counts.failed)
        .arg(counts.no_box)
        .arg(counts.stopped)
        .arg(station.running())
        .arg(station.waiting());
}
