#pragma once

#include "timeouts.h"

#include <QObject>
#include <QString>
#include <QTimer>

class Station;

// What systemd hears from a station started as a service (Type=notify):
// READY=1 once it watches, its counts as STATUS=, STOPPING=1 at a stop
// request, and WATCHDOG=1 from the event loop, so that a station whose loop
// hangs is restarted. Without NOTIFY_SOCKET it says nothing.
class ServiceNotifier : public QObject
{
    Q_OBJECT

public:
    explicit ServiceNotifier(const Station &station, QObject *parent = nullptr);

    // Call once the station watches.
    void ready();
    void stopping();

    // The status line: "upgraded 3, failed 1, no box 0, stopped 0; running 2, waiting 0".
    static QString status_of(const Station &station);

    // STATUS= goes out at most this often, when it has changed.
    static constexpr int kStatusMs = timeouts::kServiceStatusMs;

private:
    void send_status();

    const Station &station;
    QTimer status_timer;
    QTimer watchdog;
    QString last_status;
};
