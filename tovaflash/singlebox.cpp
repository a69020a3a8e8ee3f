/*
 * Runs one worker thread and keeps the main thread in the event loop until that thread finishes.
 * The worker's messages and the stop signals both arrive in that loop, so their handlers can share
 * the local variables without a lock. The handler of the final message writes the records and sets
 * the result; the code after the loop then lets a stop override that result.
 */
#include "singlebox.h"

#include "boxcmd.h"
#include "firmwareimage.h"
#include "flashreport.h"
#include "platform.h"
#include "records.h"
#include "stageoutput.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>

namespace {
constexpr int kExitSuccess = 0;
constexpr int kExitFailed = 1;
constexpr int kExitStopped = 130;
// the final message is the worker's last act: its thread ends right after it
constexpr int kWorkerEndMs = 5000;

QString where(const MySerial &worker)
{
    return worker.com.isEmpty() ? QStringLiteral("the box") : worker.com;
}

// "the write step (block 12 of 368, address 0x08004600)", blocks counted from 0
QString step_of(const MySerial &worker)
{
    const MySerial::Report &report = worker.report();
    QString text = QStringLiteral("the %1 step").arg(flashreport::step_name(report.step));
    // A negative block means the step has no block to name. The address is the start of the
    // application plus the bytes of the blocks before this one, as 8 hex digits with leading
    // zeros.
    if (report.block >= 0)
        text += QStringLiteral(" (block %1 of %2, address 0x%3)")
                    .arg(report.block)
                    .arg(report.blocks)
                    .arg(worker.app_address + quint32(report.block) * firmware::kBlockSize, 8, 16,
                        QLatin1Char('0'));
    return text;
}
} // namespace

int run_single_box(const UpgradeJob &job, StageOutput &out, RecordLog &log)
{
    QTextStream &err = error_stream();
    MySerial worker(job.image_name);
    worker.set_image(job.image);
    worker.set_fast_reads(job.fast_reads);
    if (job.ports)
        worker.set_ports(*job.ports);

    // a person at a terminal gets one status line; scripts get the stages
    const bool on_terminal = platform::is_terminal(1);
    // The bar is for output sent to a file or pipe while standard error is still a terminal; with
    // both on a terminal the status line serves.
    const bool show_bar = !on_terminal && platform::is_terminal(2);
    const QDateTime start = QDateTime::currentDateTimeUtc();
    QElapsedTimer clock;
    clock.start();
    // Goes back to the first column and erases the line, so a shorter text leaves no tail of the
    // longer one.
    auto status_line = [&](const QString &text) { out.text(QStringLiteral("\r\x1b[2K") + text); };

    bool ended = false;
    int result = kExitFailed;
    QObject::connect(&worker, &MySerial::state_signal, qApp, [&](const QString &tag, int value) {
        if (!on_terminal)
            out.line(QStringLiteral("%1 %2").arg(tag).arg(value));
        if (tag != QLatin1String("ans")) {
            if (on_terminal)
                status_line(QStringLiteral("%1  %2  %3%  %4 s")
                                .arg(where(worker), flashreport::step_name(tag))
                                .arg(value, 3)
                                .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1));
            else if (show_bar)
                err << '\r' << flashreport::progress_bar(value) << Qt::flush;
            return;
        }
        // Set before the wait, so a signal handled from here on cannot disturb a finished upgrade.
        ended = true;
        worker.wait(kWorkerEndMs); // the final message is its last act
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        const Record last = flashreport::record_of(worker, value, start, seconds);
        // The ports passed over are logged first, in front of the one the worker ended on. A
        // search that ended with no box adds no record for itself.
        for (const Record &record : flashreport::passed_over(worker, start, seconds))
            log.append(record);
        if (last.result != QLatin1String("no box"))
            log.append(last);

        if (on_terminal)
            status_line(QString());
        else if (show_bar)
            err << '\n';
        // Only 100 counts as success; any other value leaves the result at failed, as it was set
        // at the start.
        if (value == 100) {
            result = kExitSuccess;
            if (on_terminal)
                out.line(
                    QStringLiteral("%1 upgraded in %2 s").arg(last.device).arg(seconds, 0, 'f', 1));
        } else if (!worker.report().stopped) {
            err << "tovaflash: " << flashreport::failure_line(last) << '\n';
        }
        err.flush();
    });

    StopSignals stop_signals;
    int signals_taken = 0;
    QString signal_name;
    QObject::connect(&stop_signals, &StopSignals::received, qApp, [&](int number) {
        if (ended)
            return; // the upgrade is over; its result stands
        signal_name = StopSignals::name(number);
        // Ends the line being redrawn, so the message below starts on its own.
        if (on_terminal)
            out.line(QString());
        else if (show_bar)
            err << '\n';
        // The first signal asks for a stop before the erase. If the worker agrees, nothing is said
        // until the end; if it refuses, the notice is printed and the upgrade goes on. From the
        // second signal on, stop() is called either way.
        if (++signals_taken == 1 && !worker.stop_before_erase()) {
            err << "tovaflash: " << signal_name << ": the box at " << where(worker)
                << " is being written; stopping now would leave it without working firmware. "
                   "The upgrade goes on; a second signal abandons it.\n";
        } else if (signals_taken > 1) {
            worker.stop();
        }
        err.flush();
    });
    // Queued, so the final message, posted earlier, is handled before the loop ends. It also works
    // for a thread that finishes before exec() begins, when a direct quit() would be lost.
    QObject::connect(
        &worker, &QThread::finished, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    worker.start();
    QCoreApplication::exec();
    worker.wait(kWorkerEndMs);

    const MySerial::Report &report = worker.report();
    // The worker's report decides, not the signal count: an upgrade that finished after a first
    // signal keeps its own result.
    if (!report.stopped)
        return result;
    if (!report.erase_begun) {
        err << "tovaflash: " << signal_name << ": upgrade stopped before the erase; the box is "
            << "unchanged.\n";
    } else {
        err << "tovaflash: " << signal_name << ": upgrade of " << where(worker) << " abandoned in "
            << step_of(worker)
            << ": the box is left without complete firmware. Run tovaflash again, with the box "
               "connected and its storage key held, to repair it.\n";
    }
    err.flush();
    return kExitStopped;
}
