/*
 * Runs one worker thread a device and keeps each in a table until its final message. A worker's
 * state messages update the step and percent that refresh() draws; the message "ans" leads to
 * ended(), which takes the worker out, counts and reports it, and emits idle() after the last.
 * Stop signals are only counted and passed on, so the receiver decides between stop_before_erase()
 * and abandon().
 */
#include "fleet.h"

#include "boxcmd.h"
#include "flashreport.h"
#include "platform.h"
#include "stageoutput.h"

namespace {
constexpr int kRedrawMs = 500;
constexpr int kWorkerEndMs = 5000;
} // namespace

Fleet::Fleet(const UpgradeJob &job, StageOutput &out, RecordLog &log)
    : job(job)
    , out(out)
    , log(log)
{
    // Without a terminal there is no status object and no timer, and refresh() and clear_status()
    // do nothing.
    if (platform::is_terminal(2)) {
        status = std::make_unique<LiveStatus>(error_stream());
        connect(&redraw, &QTimer::timeout, this, &Fleet::refresh);
        redraw.start(kRedrawMs);
    }
    connect(&stop_signals, &StopSignals::received, this, [this](int number) {
        clear_status(); // what the mode says next goes where the status was
        Q_EMIT stop_requested(++signals_taken, StopSignals::name(number));
    });
}

Fleet::~Fleet()
{
    // Asks all workers to stop before waiting for any, so they wind down together. The wait has no
    // limit, since destroying a running QThread ends the program.
    abandon();
    for (const auto &runner : qAsConst(runners))
        runner->worker->wait();
}

void Fleet::start(const QString &device)
{
    auto runner = std::make_shared<Runner>();
    runner->worker = std::make_unique<MySerial>(job.image_name);
    MySerial *worker = runner->worker.get();
    worker->set_image(job.image);
    worker->set_fast_reads(job.fast_reads);
    worker->set_ports({device});
    runner->start = QDateTime::currentDateTimeUtc();
    runner->clock.start();
    // The connection belongs to the worker, which the runner owns; capturing the shared pointer
    // would make the runner keep itself alive.
    Runner *raw = runner.get();
    connect(
        worker, &MySerial::state_signal, this, [this, raw, device](const QString &tag, int value) {
            if (tag == QLatin1String("ans")) {
                ended(device, value);
                return;
            }
            raw->step = tag;
            raw->percent = value;
        });
    // The runner must be in the table before the thread starts, as ended() looks it up there.
    runners.insert(device, runner);
    worker->start();
}

void Fleet::ended(const QString &device, int final_value)
{
    // Taken out first, so the redraw and the idle test below no longer count it. A second final
    // message finds nothing and is ignored.
    const std::shared_ptr<Runner> runner = runners.take(device);
    if (!runner)
        return;
    runner->worker->wait(kWorkerEndMs); // the final message is its last act
    const double seconds = double(runner->clock.nsecsElapsed()) / 1e9;
    Record record = flashreport::record_of(*runner->worker, final_value, runner->start, seconds);
    if (record.device.isEmpty())
        record.device = device;
    const MySerial::Report &report = runner->worker->report();
    if (report.stopped && report.erase_begun)
        left_incomplete << device;
    // Adds 0 or 1, on top of the count for the result below.
    stopped += report.stopped;

    if (record.result == QLatin1String("ok")) {
        ++upgraded;
    } else if (record.result == QLatin1String("failed")) {
        ++failed;
        ++failed_since_mark;
    } else {
        ++empty;
    }
    // The result line goes where the status block stood, and the block is then drawn again beneath
    // it.
    clear_status();
    out.line(flashreport::result_line(record));
    log.append(record);
    refresh();
    if (runners.isEmpty())
        Q_EMIT idle();
}

int Fleet::stop_before_erase()
{
    int going_on = 0;
    for (const auto &runner : qAsConst(runners))
        going_on += !runner->worker->stop_before_erase();
    return going_on;
}

void Fleet::abandon()
{
    for (const auto &runner : qAsConst(runners))
        runner->worker->stop();
}

void Fleet::refresh()
{
    if (!status)
        return;
    QStringList rows;
    QStringList devices = runners.keys();
    // A hash has no fixed order; sorting keeps each device's row in place from one redraw to the
    // next.
    devices.sort();
    for (const QString &device : devices) {
        const Runner &runner = *runners.value(device);
        rows << QStringLiteral("  %1  %2  %3%  %4 s")
                    .arg(device, -24)
                    .arg(flashreport::step_name(runner.step), -7)
                    .arg(runner.percent, 3)
                    .arg(double(runner.clock.elapsed()) / 1000.0, 5, 'f', 1);
    }
    rows << QStringLiteral("running %1, upgraded %2, failed %3, no box %4")
                .arg(runners.size())
                .arg(upgraded)
                .arg(failed)
                .arg(empty);
    status->show(rows);
}

void Fleet::clear_status()
{
    if (status)
        status->clear();
}

int Fleet::say_abandoned(int exit_status)
{
    clear_status();
    QTextStream &err = error_stream();
    for (const QString &device : qAsConst(left_incomplete))
        err << "tovaflash: " << device << ": abandoned; the box is left without complete "
            << "firmware. Run tovaflash again to repair it.\n";
    err.flush();
    return exit_status;
}
