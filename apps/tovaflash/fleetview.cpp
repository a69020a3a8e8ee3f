/*
 * Turns a station's signals into what a person sees: result lines go to the stage output, the rest
 * to standard error. The constructor wires the signals, run() stays in the event loop until the
 * station is done, and finish() then names the abandoned boxes and gives the totals. On a terminal
 * a timer also redraws a status block, so ended(), line_waiting() and stop_signal_received() keep
 * one order: clear the block, write, draw it again.
 */
#include "fleetview.h"

#include "checkin.h"
#include "faulttext.h"
#include "flashreport.h"
#include "language.h"
#include "pathnames.h"
#include "recordlog.h"
#include "stageoutput.h"
#include "station.h"

#include <QCoreApplication>

namespace {
constexpr int kRedrawMs = 500;

// Files the texts under the context "tovaflash"; the tr() that FleetView has from Q_OBJECT would
// look them up under the class's own name.
struct Say
{
    Q_DECLARE_TR_FUNCTIONS(tovaflash)
};
} // namespace

// Both arguments are kept as references, so the station and the output must outlive the view.
FleetView::FleetView(Station &station, StageOutput &out)
    : station(station)
    , out(out)
{
    // Elsewhere than on a terminal, status stays null and the timer never starts, which makes
    // refresh() and clear_status() do nothing.
    if (platform::is_terminal(2)) {
        status = std::make_unique<LiveStatus>(error_stream(), platform::terminal_columns(2));
        connect(&redraw, &QTimer::timeout, this, &FleetView::refresh);
        redraw.start(kRedrawMs);
    }
    connect(&station, &Station::record_trouble, this, &flashreport::say_record_trouble);
    connect(&station, &Station::finished, this, &FleetView::ended);
    connect(&station, &Station::line_waiting, this, &FleetView::line_waiting);
    connect(&stop_signals, &StopSignals::received, this, &FleetView::stop_signal_received);
    // Queued, so that the quit is carried out by the event loop: a direct call made before exec()
    // has begun would have no effect, and run() would not return.
    connect(&station, &Station::done, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

FleetView::~FleetView() = default;

int FleetView::run()
{
    QCoreApplication::exec();
    return finish(station.exit_status());
}

void FleetView::ended(const Result &result)
{
    clear_status();
    for (const Result &port : ports_of(result))
        out.line(result_line(port));
    // a box an earlier station left is news to whoever watches standard error too
    if (result.failure.fault == Fault::StationDied)
        error_stream() << "tovaflash: " << flashreport::failure_line(result) << "\n" << Qt::flush;
    refresh();
}

// An empty phrase means that the line answers again; any other is the reason it does not.
void FleetView::line_waiting(const QString &device, const Phrase &why)
{
    clear_status();
    QTextStream &err = error_stream();
    err << "tovaflash: " << pathnames::printable(device);
    if (why.isEmpty())
        err << ": " << Say::tr("the line answers again") << "\n";
    else
        //: %1: why the line's check-in could not be made, %2: how many seconds between tries
        err << ": "
            << Say::tr("the line does not answer (%1); the box waits untouched, and the line is "
                       "asked again every %2 s")
                   .arg(why.in(Language::installed()))
                   .arg(CheckIn::kAskAgainMs / 1000)
            << "\n";
    err.flush();
    refresh();
}

void FleetView::stop_signal_received(int signal_number)
{
    clear_status(); // what is said next goes where the status was
    // The stop is requested before stop_requests() is read, so a count of 1 below means that this
    // signal was the first. Later ones print no notice here.
    const int going_on = station.request_stop();
    QTextStream &err = error_stream();
    const QString name = StopSignals::name(signal_number);
    if (station.stop_requests() == 1 && station.running() > 0)
        err << "tovaflash: "
            << flashreport::going_on_notice(name, going_on, station.erasing(), false) << "\n";
    err.flush();
    refresh();
}

// Fixed widths keep the figures in columns: step "write" at 45 percent after 12.3 s gives "write
// ", " 45" and " 12.3". The device stays a field of its own, as LiveStatus shortens that part
// alone.
void FleetView::refresh()
{
    if (!status)
        return;
    QList<LiveStatus::Row> rows;
    for (const Progress &now : station.progress())
        rows << LiveStatus::Row {pathnames::printable(now.device),
            (now.slot.isEmpty() ? QString()
                                : QStringLiteral("  ") + Say::tr("slot %1").arg(now.slot))
                + QStringLiteral("  %1  %2%  %3 s")
                      .arg(fault_text::step(now.step, Language::installed()), -7)
                      .arg(now.percent, 3)
                      .arg(now.seconds, 5, 'f', 1)};
    const Station::Counts &counts = station.counts();
    status->show(rows,
        //: the live status line of a station at a terminal
        Say::tr("running %1, waiting %2, upgraded %3, failed %4, no box %5")
            .arg(station.running())
            .arg(station.waiting())
            .arg(counts.upgraded)
            .arg(counts.failed)
            .arg(counts.no_box));
}

void FleetView::clear_status()
{
    if (status)
        status->clear();
}

// Runs after the event loop has ended, so the block it clears is not drawn again. The exit status
// passes through unchanged.
int FleetView::finish(int exit_status)
{
    clear_status();
    QTextStream &err = error_stream();
    // a watching station upgrades whatever is plugged in: a box is
    // repaired by plugging it in again once the station runs
    const QString repair = station.current_mode() == Station::Mode::Watch
        ? Say::tr("Plug it in again while the station runs to repair it.")
        : Say::tr("Run tovaflash again to repair it.");
    for (const QString &device : station.abandoned())
        err << "tovaflash: " << pathnames::printable(device) << ": "
            << Say::tr("abandoned; the box is left without working firmware.") << ' ' << repair
            << "\n";
    const Station::Counts &counts = station.counts();
    err << "tovaflash: "
        << flashreport::totals_line(counts.upgraded, counts.failed, counts.no_box, counts.stopped)
        << "\n";
    err.flush();
    return exit_status;
}
