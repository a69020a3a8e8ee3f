#pragma once

#include "livestatus.h"
#include "platform.h"
#include "records.h"
#include "singlebox.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <memory>

class MySerial;
class StageOutput;

// Upgrades many boxes at once, one worker for each port, each searching its
// own port only. Prints a result line and appends a record as each ends,
// and keeps a live status on standard error while it is a terminal.
class Fleet : public QObject
{
    Q_OBJECT

public:
    Fleet(const UpgradeJob &job, StageOutput &out, RecordLog &log);
    ~Fleet() override;

    void start(const QString &device);
    bool is_running(const QString &device) const { return runners.contains(device); }
    int running() const { return runners.size(); }

    // Stops each upgrade whose erase has not begun; returns how many go on.
    int stop_before_erase();
    // Abandons every upgrade at its next exchange.
    void abandon();

    // Counts since the start, and since mark() for the upgrades waited for.
    int upgraded = 0;
    int failed = 0;
    int empty = 0;
    int stopped = 0; // of the failed: stopped on request
    int failed_since_mark = 0;
    void mark() { failed_since_mark = 0; }
    // Devices abandoned with their erase begun: left without complete firmware.
    QStringList left_incomplete;

    // Redraws the live status, if there is one, or takes it away before
    // other text goes to the terminal.
    void refresh();
    void clear_status();
    // Names each box abandoned with its erase begun; the exit status then.
    int say_abandoned(int exit_status);

Q_SIGNALS:
    void idle(); // the last running upgrade has ended
    // SIGINT, SIGTERM or SIGHUP, the count-th since the start
    void stop_requested(int count, const QString &signal_name);

private:
    struct Runner
    {
        std::unique_ptr<MySerial> worker;
        QDateTime start;
        QElapsedTimer clock;
        QString step = QStringLiteral("found");
        int percent = 0;
    };

    void ended(const QString &device, int final_value);

    const UpgradeJob job;
    StageOutput &out;
    RecordLog &log;
    std::unique_ptr<LiveStatus> status;
    QHash<QString, std::shared_ptr<Runner>> runners;
    QTimer redraw;
    StopSignals stop_signals;
    int signals_taken = 0;
};
