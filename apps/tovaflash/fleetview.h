#pragma once

#include "livestatus.h"
#include "phrase.h"
#include "platform.h"

#include <QObject>
#include <QTimer>

#include <memory>

class StageOutput;
class Station;
struct Result;

// What --all and --watch show: a result line and a record for each port as
// it ends, a live status on standard error while it is a terminal, what each
// stop signal does, and the totals at the end.
class FleetView : public QObject
{
    Q_OBJECT

public:
    FleetView(Station &station, StageOutput &out);
    ~FleetView() override;

    // Runs until the station is done; returns its exit status.
    int run();

private:
    void ended(const Result &result);
    void line_waiting(const QString &device, const Phrase &why);
    void stop_signal_received(int signal_number);
    void refresh();
    void clear_status();
    int finish(int exit_status);

    Station &station;
    StageOutput &out;
    std::unique_ptr<LiveStatus> status;
    QTimer redraw;
    StopSignals stop_signals;
};
