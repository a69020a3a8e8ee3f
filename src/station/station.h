#pragma once

#include "result.h"
#include "upgradejob.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class UpgradeRun;

// The engine under every front end of a production station: one worker for
// each port, the ports to try, the counts, and what a stop request does.
// Results arrive typed, each once its worker's thread has ended.
class Station : public QObject
{
    Q_OBJECT

public:
    struct Counts
    {
        int upgraded = 0;
        int failed = 0;
        int no_box = 0;
        int stopped = 0;
        int failed_after_stop = 0; // of the failed: ended after the first stop request
    };

    explicit Station(const UpgradeJob &job, QObject *parent = nullptr);
    ~Station() override;

    // Every port at once, each worker searching only its own port. A first
    // stop request stops each upgrade whose erase has not begun.
    void start_each(const QStringList &devices);
    // One worker that upgrades the first box answering on these ports, in
    // this order (none given: the system's serial ports). Stops as start_each.
    void start_search(const std::optional<QStringList> &devices);
    // Looks at candidates() now and then every scan_ms, and starts a worker
    // for each port that has appeared. A port once tried is left alone until
    // it has gone. A first stop request takes no new boxes and lets the
    // running upgrades finish.
    void watch(const std::function<QStringList()> &candidates, int scan_ms = 400);

    // The first request stops as the mode says, the second abandons every
    // upgrade at its next exchange. Returns how many upgrades go on.
    int request_stop();
    int stop_requests() const { return stops; }
    bool taking_new_boxes() const { return stops == 0; }

    const Counts &counts() const { return tally; }
    int running() const { return int(runs.size()); }
    // The running upgrades, by device.
    QList<Progress> progress() const;
    // Boxes abandoned after their erase had begun.
    const QStringList &abandoned() const { return left_without_firmware; }

Q_SIGNALS:
    // Every stage message of every worker, "ans" included.
    void stage(const QString &device, const QString &tag, int value);
    // Each upgrade as it ends. A search that passed over ports carries
    // their results; when it found no box on several ports, its own result
    // has no device.
    void finished(const Result &result);
    // Nothing runs and nothing more will start.
    void done();

private:
    void start(const std::optional<QStringList> &ports);
    void ended(UpgradeRun *run, const Result &result);
    void count(const Result &result);
    void look();
    void check_done();

    const UpgradeJob job;
    std::map<UpgradeRun *, std::unique_ptr<UpgradeRun>> runs;
    std::function<QStringList()> candidates; // set while watching
    QSet<QString> tried; // left alone until gone
    QTimer scan;
    Counts tally;
    QStringList left_without_firmware;
    int stops = 0;
};
