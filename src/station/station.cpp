/*
 * Runs the upgrades of a station and keeps what they share: the map of runs, the counts and the
 * number of stop requests. Every way in, whether one port each, a search or the repeated look() of
 * a watch, goes through start(). A run's finished signal leads to ended(), which takes it out of
 * the map, counts its ports, passes the result on and checks whether all is over. done() needs an
 * empty map and no watch that could still fill it.
 */
#include "station.h"

#include "portlist.h"
#include "upgraderun.h"

Station::Station(const UpgradeJob &job, QObject *parent)
    : QObject(parent)
    , job(job)
{
    // Signals that are queued, as between threads, can carry only registered types.
    qRegisterMetaType<Result>();
    qRegisterMetaType<Progress>();
    connect(&scan, &QTimer::timeout, this, &Station::look);
}

Station::~Station()
{
    // each run abandons its upgrade and waits for its thread
    runs.clear();
}

void Station::start_each(const QStringList &devices)
{
    // one worker for each device, under the first of its names
    QSet<QString> seen;
    for (const QString &device : devices) {
        const QString identity = portlist::device_identity(device);
        if (!seen.contains(identity)) {
            seen.insert(identity);
            start(QStringList {device});
        }
    }
    // With no devices nothing was started, and done() is emitted from here.
    check_done();
}

void Station::start_search(const std::optional<QStringList> &devices)
{
    start(devices);
}

void Station::watch(const std::function<QStringList()> &candidates, int scan_ms)
{
    this->candidates = candidates;
    // The first look waits for the event loop, so watch() returns before a worker starts, but it
    // does not wait for scan_ms.
    QTimer::singleShot(0, this, &Station::look);
    scan.start(scan_ms);
}

void Station::start(const std::optional<QStringList> &ports)
{
    auto run = std::make_unique<UpgradeRun>(job, ports);
    UpgradeRun *raw = run.get();
    connect(raw, &UpgradeRun::stage, this,
        [this, raw](const QString &tag, int value) { Q_EMIT stage(raw->device(), tag, value); });
    connect(raw, &UpgradeRun::finished, this,
        [this, raw](const Result &result) { ended(raw, result); });
    // In the map before it starts, since ended() ignores a run it does not find there.
    runs.emplace(raw, std::move(run));
    raw->start();
}

void Station::ended(UpgradeRun *run, const Result &result)
{
    const auto found = runs.find(run);
    if (found == runs.end())
        return;
    // destroyed after this slot: the run's own signal is still being delivered
    found->second.release()->deleteLater();
    runs.erase(found);
    for (const Result &port : ports_of(result))
        count(port);
    Q_EMIT finished(result);
    if (result.outcome == Outcome::Stopped && result.without_firmware)
        left_without_firmware << result.device;
    check_done();
}

void Station::count(const Result &result)
{
    switch (result.outcome) {
    case Outcome::Upgraded:
        ++tally.upgraded;
        break;
    case Outcome::Failed:
        ++tally.failed;
        tally.failed_after_stop += stops > 0;
        break;
    case Outcome::NoBox:
        ++tally.no_box;
        break;
    case Outcome::Stopped:
        ++tally.stopped;
        break;
    }
}

int Station::request_stop()
{
    ++stops;
    scan.stop();
    int going_on = 0;
    for (const auto &run : runs) {
        // With three runs, of which two agree to stop before their erase, a first request returns
        // 1. While watching it returns 3 and leaves the runs alone. A second request abandons them
        // and returns 0.
        if (stops > 1)
            run.second->abandon();
        else if (candidates)
            ++going_on; // a station lets the boxes it took finish
        else
            going_on += !run.second->stop_before_erase();
    }
    // When nothing runs, no ended() will come to check, so it is done here, after the caller has
    // its number.
    QTimer::singleShot(0, this, &Station::check_done);
    return stops > 1 ? 0 : going_on;
}

QList<Progress> Station::progress() const
{
    QMap<QString, Progress> by_device;
    for (const auto &run : runs) {
        const Progress now = run.second->progress();
        by_device.insert(now.device, now);
    }
    return by_device.values();
}

void Station::look()
{
    if (!candidates || stops > 0)
        return;
    const QStringList now = candidates();
    const QSet<QString> here(now.begin(), now.end());
    QSet<QString> busy;
    for (const auto &run : runs)
        busy.insert(run.second->device());
    // A port that has gone may be tried again when it returns, but not while its run lasts: one
    // that drops out and comes back would get a second worker.
    for (auto it = tried.begin(); it != tried.end();) {
        if (!here.contains(*it) && !busy.contains(*it))
            it = tried.erase(it);
        else
            ++it;
    }
    // a device under a second name is the same box: tried once, under the first
    QSet<QString> taken;
    for (const QString &device : qAsConst(tried)) {
        if (here.contains(device))
            taken.insert(portlist::device_identity(device));
    }
    for (const QString &device : now) {
        if (tried.contains(device))
            continue;
        // Marked even when its identity is taken, so a second name is not looked at again until it
        // goes.
        tried.insert(device);
        const QString identity = portlist::device_identity(device);
        if (!taken.contains(identity)) {
            taken.insert(identity);
            start(QStringList {device});
        }
    }
}

void Station::check_done()
{
    if (runs.empty() && (!candidates || stops > 0))
        Q_EMIT done();
}
