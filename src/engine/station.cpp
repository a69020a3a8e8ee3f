#include "station.h"

#include "recordlog.h"

#include "exitstatus.h"
#include "pathnames.h"
#include "platform.h"
#include "portlist.h"
#include "upgraderun.h"

Station::Station(const UpgradeJob &job, QObject *parent)
    : QObject(parent)
    , job(job)
    , max_workers(workers_allowed(platform::open_file_limit() - platform::open_descriptors()))
{
    qRegisterMetaType<Result>();
    qRegisterMetaType<Progress>();
    qRegisterMetaType<Phrase>();
    connect(&scan, &QTimer::timeout, this, &Station::rescan_ports);
}

int Station::workers_allowed(int free_descriptors)
{
    const int roomy = (free_descriptors - kSpareDescriptors) / kWorkerDescriptors;
    // under a low limit the first boxes run and the rest wait their turn
    const int tight = (free_descriptors - kLeastSpareDescriptors) / kWorkerDescriptors;
    return qMax(roomy, qMin(tight, 1));
}

Station::~Station()
{
    // each run abandons its upgrade and waits for its thread
    runs.clear();
}

void Station::start_each(const QStringList &devices)
{
    mode = Mode::Each;
    probes = kStationProbes;
    // one worker for each device, under the first of its names
    QSet<QString> seen;
    for (const QString &device : devices) {
        const QString identity = portlist::device_identity(device);
        if (!seen.contains(identity)) {
            seen.insert(identity);
            start(QStringList {device});
        }
    }
    check_done();
}

void Station::start_search(const std::optional<QStringList> &devices)
{
    mode = Mode::Search;
    start(devices);
}

void Station::report_left_open(const std::vector<Result> &boxes)
{
    for (const Result &box : boxes) {
        count(box);
        ++tally.left_open;
        announce(box);
    }
}

void Station::start(const std::optional<QStringList> &ports)
{
    if (max_workers < 1) {
        // not even one worker would get its descriptors
        Failure too_few = failure_of(Fault::TooFewFiles);
        too_few.count = platform::open_file_limit();
        for (const QString &device : ports.value_or(QStringList {QString()}))
            not_started(device, Outcome::Failed, too_few);
        return;
    }
    make_room();
    if (running() < worker_budget())
        launch(ports);
    else
        queue.push_back(ports);
}

void Station::make_room()
{
    // short of descriptors, a station lets go of the boxes it holds rather
    // than leave a new box waiting for ever
    while (running() == 0 && worker_budget() < 1 && !held_ports.empty())
        held_ports.erase(held_ports.begin());
}

void Station::set_operator(const QString &name)
{
    if (name == operator_now)
        return;
    const QString before = operator_now;
    operator_now = name;
    Q_EMIT operator_changed(before, name);
}

void Station::launch(const std::optional<QStringList> &ports)
{
    auto run = std::make_unique<UpgradeRun>(job, ports, probes);
    UpgradeRun *raw = run.get();
    raw->set_operator(operator_now);
    if (ports && ports->size() == 1)
        raw->set_label(labels.of(ports->first()));
    // one box's output prints each message; a station's tiles show the latest
    raw->hand_on_every_stage(mode == Mode::Search);
    const auto back
        = ports && ports->size() == 1 ? returning.find(ports->first()) : returning.end();
    if (back != returning.end())
        raw->expect_back(back->serial, back->again);
    connect(raw, &UpgradeRun::stage, this, [this, raw](const QString &tag, int value) {
        const QString device = raw->device();
        if (returning.contains(device)) {
            // what came back answered the loader's probe: a box to take
            if (step_of_tag(tag).value_or(Step::Search) == Step::Search)
                return;
            take_returned(device);
        }
        Q_EMIT stage(device, tag, value);
    });
    connect(raw, &UpgradeRun::identified, this,
        [this, raw](const QByteArray &box_identity, const ImageFacts &image) {
            Q_EMIT identified(raw->device(), box_identity, image);
        });
    connect(raw, &UpgradeRun::line_waiting, this, [this, raw](const Phrase &why) {
        if (why.isEmpty() ? line_waits.remove(raw) == 0 : line_waits.contains(raw))
            return;
        if (!why.isEmpty())
            line_waits.insert(raw);
        Q_EMIT line_waiting(raw->device(), why);
    });
    connect(raw, &UpgradeRun::finished, this,
        [this, raw](const Result &result) { ended(raw, result); });
    runs.emplace(raw, std::move(run));
    raw->start();
}

void Station::launch_waiting()
{
    if (!queue.empty())
        make_room();
    while (!queue.empty() && running() < worker_budget() && stops == 0) {
        const std::optional<QStringList> next = queue.front();
        queue.pop_front();
        // a port that went while it waited was never touched: no record, no count
        if (watching() && next && !portlist::is_present(next->value(0))) {
            if (watched.forget(next->value(0)))
                Q_EMIT port_gone(next->value(0));
            continue;
        }
        launch(next);
    }
}

void Station::ended(UpgradeRun *run, const Result &ended_as)
{
    const auto found = runs.find(run);
    if (found == runs.end())
        return;
    Result result = ended_as;
    const auto back = returning.find(result.device);
    if (back != returning.end() && !back->taken && result.outcome == Outcome::NoBox) {
        // silent to the loader: the box upgraded here, running its new firmware
        const QString was = back->was;
        returning.erase(back);
        watched.returned(result.device, true);
        found->second.release()->deleteLater();
        runs.erase(found);
        line_waits.remove(run);
        Q_EMIT box_back(result.device, was);
        launch_waiting();
        check_done();
        return;
    }
    if (back != returning.end())
        take_returned(result.device);
    result.same_box = same_box_ports.remove(result.device);
    // A station keeps a box it upgraded locked until it is unplugged, so
    // that no second station takes it for a new one.
    if (watching() && result.outcome == Outcome::Upgraded && watched.tried(result.device))
        held_ports[result.device] = run->keep_port();
    // and knows it again when it comes back after its restart as a new device
    if (watching()) {
        watched.ended(result, back != returning.end());
        // it has settled by then, or gone: the next look says which
        if (result.outcome == Outcome::Upgraded)
            QTimer::singleShot(
                watched.restart_settle() + kEventSettleMs, this, &Station::look_soon);
    }
    line_waits.remove(run); // its end says the rest
    // destroyed after this slot: the run's own signal is still being delivered
    found->second.release()->deleteLater();
    runs.erase(found);
    if (!wait_for_busy(run, result)) {
        returning.remove(result.device);
        for (const Result &port : ports_of(result))
            count(port);
        searched = result.outcome;
        announce(result);
        if (result.outcome == Outcome::Stopped && result.failure.without_firmware)
            left_without_firmware << result.device;
    }
    launch_waiting();
    check_done();
}

bool Station::wait_for_busy(UpgradeRun *run, const Result &result)
{
    const QString &device = result.device;
    if (stops > 0 || !run->port_was_busy()
        || (!watching() && busy_retries.value(device) >= kBusyRetries)) {
        busy_retries.remove(device);
        return false;
    }
    if (++busy_retries[device] == kBusyTriesShown && watching())
        Q_EMIT port_busy(device, result.failure);
    const int ticket = ++busy_tickets;
    busy.insert(device, ticket);
    QTimer::singleShot(kBusyRetryMs, Qt::PreciseTimer, this,
        [this, device, ticket] { retry_busy(device, ticket); });
    return true;
}

void Station::retry_busy(const QString &device, int ticket)
{
    // a port that went (and perhaps came back) meanwhile has a newer ticket or none
    if (stops > 0 || busy.value(device) != ticket)
        return;
    busy.remove(device);
    if (watching() && !portlist::is_present(device))
        return; // gone meanwhile: the next look forgets it
    start(QStringList {device});
}

void Station::not_started(const QString &device, Outcome outcome, const Failure &why)
{
    Result result;
    result.device = device;
    result.outcome = outcome;
    result.failure = why;
    result.failure.device = device;
    result.failure.step = Step::Search;
    result.start = QDateTime::currentDateTimeUtc();
    result.operator_name = operator_now;
    count(result);
    announce(result);
}

void Station::announce(Result result)
{
    // each port by the bench's name for its slot, wherever the end is told
    result.slot_label = job.slot_labels.of(result.device, result.usb);
    for (Result &port : result.passed_over)
        port.slot_label = job.slot_labels.of(port.device, port.usb);
    // a label given after its run began is the box's as well
    if (result.label.isEmpty())
        result.label = labels.of(result.device);
    // the record first: whoever hears of the end may rely on it being kept
    if (records) {
        for (const Result &port : ports_of(result)) {
            for (const Phrase &line : records->record(port))
                Q_EMIT record_trouble(line);
        }
    }
    const QDateTime now = QDateTime::currentDateTime();
    for (const Result &port : ports_of(result))
        labels.ended(port, now);
    Q_EMIT finished(result);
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
        // a box that left while the line did not answer: nobody stopped it
        ++(result.failure.fault == Fault::CheckInUnanswered ? tally.left_waiting : tally.stopped);
        break;
    }
}

int Station::request_stop()
{
    ++stops;
    scan.stop();
    Q_EMIT stop_requests_changed(stops);
    // the ports that wait were never touched: they end here, stopped
    const Failure reason = failure_of(Fault::Stopped);
    while (!queue.empty()) {
        const std::optional<QStringList> ports = queue.front();
        queue.pop_front();
        for (const QString &device : ports.value_or(QStringList {QString()}))
            not_started(device, Outcome::Stopped, reason);
    }
    // a station retries a busy port silently, and ends so: another program
    // has the box, which may be another station's, upgraded and held
    const QStringList others = busy.keys();
    busy.clear();
    busy_retries.clear();
    if (!watching()) {
        for (const QString &device : others)
            not_started(device, Outcome::Stopped, reason);
    }

    int going_on = 0;
    for (const auto &run : runs) {
        if (stops > 1)
            run.second->abandon();
        else if (watching() && !run.second->at_check_in())
            ++going_on; // a station lets the boxes it took finish
        else if (watching())
            run.second->stop_before_erase(); // untouched, and the line may take long
        else
            going_on += !run.second->stop_before_erase();
    }
    QTimer::singleShot(0, this, &Station::check_done);
    return stops > 1 ? 0 : going_on;
}

int Station::erasing() const
{
    int begun = 0;
    for (const auto &run : runs)
        begun += run.second->erase_begun();
    return begun;
}

QList<Progress> Station::progress() const
{
    // by device; a name whose old box is still running may have a new one too
    QList<Progress> all;
    for (const auto &run : runs)
        all << run.second->progress();
    std::stable_sort(all.begin(), all.end(), [](const Progress &a, const Progress &b) {
        return a.device < b.device || (a.device == b.device && a.seconds > b.seconds);
    });
    return all;
}

int Station::worker_budget() const
{
    // a held port is one descriptor; the spare ones cover a few
    return max_workers - held() / kWorkerDescriptors;
}

int Station::exit_status() const
{
    const int records_lost = records ? records->lost() : 0;
    if (tally.stopped > 0 || !left_without_firmware.isEmpty())
        return exit_status::kStopped;
    // a station's records are its proof: a lost one is no success
    if (records_lost > 0)
        return exit_status::kFailed;
    switch (mode) {
    case Mode::Watch:
        return tally.failed_after_stop == 0 ? exit_status::kSuccess : exit_status::kFailed;
    case Mode::Search:
        // the box it found decides, not the ports it passed over
        return searched == Outcome::Upgraded ? exit_status::kSuccess : exit_status::kFailed;
    case Mode::Each:
        break;
    case Mode::Idle:
        return exit_status::kFailed; // given nothing to upgrade
    }
    const int failed = tally.failed - tally.left_open;
    const bool answered = tally.upgraded + failed > 0;
    return answered && failed == 0 ? exit_status::kSuccess : exit_status::kFailed;
}

void Station::check_done()
{
    if (runs.empty() && queue.empty() && busy.isEmpty() && (!watching() || stops > 0))
        Q_EMIT done();
}
