/*
 * Runs a single upgrade from setup to exit status. run_single_box builds the Station, joins a
 * SingleBoxView to its signals, opens the metrics, passes on what the log says was left open, and
 * only then starts the search and the event loop. From there the station's signals drive the view:
 * stages become lines or a redrawn status line, the result becomes a closing message, and done
 * ends the loop.
 */
#include "singlebox.h"

#include "exitstatus.h"
#include "faulttext.h"
#include "flashreport.h"
#include "language.h"
#include "metrics.h"
#include "pathnames.h"
#include "platform.h"
#include "recordlog.h"
#include "stageoutput.h"
#include "station.h"

#include <QCoreApplication>

namespace {
// "the write step (block 12 of 368, address 0x08004600)", blocks counted from 0
struct Say
{
    Q_DECLARE_TR_FUNCTIONS(tovaflash)
};

QString where_it_stopped(const Result &result)
{
    const Failure &where = result.failure;
    //: where an abandoned upgrade stopped; %1: the step ("write")
    QString text = Say::tr("the %1 step").arg(fault_text::step(where.step, Language::installed()));
    if (where.block >= 0)
        //: %1 of %2: a block and how many the image has, %3: its address in hex
        text += Say::tr(" (block %1 of %2, address 0x%3)")
                    .arg(where.block)
                    .arg(where.blocks)
                    .arg(where.address, 8, 16, QLatin1Char('0'));
    return text;
}

// One box: what a person at a terminal or a script reads while it runs.
class SingleBoxView : public QObject
{
public:
    SingleBoxView(Station &station, StageOutput &out)
        : station(station)
        , out(out)
        , on_terminal(platform::is_terminal(1))
        , show_bar(!on_terminal && platform::is_terminal(2))
    {
        connect(&station, &Station::stage, this, &SingleBoxView::staged);
        connect(&station, &Station::record_trouble, this, &flashreport::say_record_trouble);
        connect(&station, &Station::finished, this, &SingleBoxView::ended);
        connect(&stop_signals, &StopSignals::received, this, &SingleBoxView::stop_signal_received);
        // Queued, so the quit is handled by the event loop: a done emitted before exec() starts
        // would otherwise call quit with no loop to end, and the program would then wait on.
        connect(&station, &Station::done, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }

private:
    // Without a terminal on standard output, the tag write with value 42 becomes the line "write
    // 42", and the bar goes to standard error if that is a terminal. The tag ans reaches scripts
    // only: neither the bar nor the status line shows it.
    void staged(const QString &device, const QString &tag, int value)
    {
        if (!on_terminal) {
            out.line(QStringLiteral("%1 %2").arg(tag).arg(value));
            if (show_bar && tag != QLatin1String("ans"))
                error_stream() << '\r' << flashreport::progress_bar(value) << Qt::flush;
            return;
        }
        if (tag == QLatin1String("ans"))
            return;
        const QList<Progress> running = station.progress();
        const double seconds = running.isEmpty() ? 0.0 : running.first().seconds;
        // A tag that names no step is shown as it came. The number is padded to three places, so
        // the line does not shift between 9 and 100.
        status_line(
            QStringLiteral("%1  %2  %3%  %4 s")
                .arg(device.isEmpty() ? QStringLiteral("the box") : pathnames::printable(device),
                    step_of_tag(tag) ? step_name(*step_of_tag(tag)) : tag)
                .arg(value, 3)
                .arg(seconds, 0, 'f', 1));
    }

    void ended(const Result &result) { say(result); }

    // Clears the status line, or ends the bar's line, so that the message starts on a line of its
    // own.
    void say(const Result &result)
    {
        QTextStream &err = error_stream();
        if (on_terminal)
            status_line(QString());
        else if (show_bar)
            err << '\n';
        switch (result.outcome) {
        case Outcome::Upgraded:
            if (on_terminal)
                out.line(Say::tr("%1 upgraded in %2 s")
                             .arg(pathnames::printable(result.device))
                             .arg(result.seconds, 0, 'f', 1)
                    + (result.retries == 0
                            ? QString()
                            : Say::tr(", with %n repeated attempts (is the line noisy?)", nullptr,
                                result.retries)));
            break;
        case Outcome::Stopped:
            // The unchanged message needs both: without_firmware false and a step other than
            // Restart. A stop in Restart gets the repair message even when without_firmware is
            // false.
            if (!result.failure.without_firmware && result.failure.step != Step::Restart)
                err << "tovaflash: "
                    //: %1: the signal's name ("SIGINT")
                    << Say::tr("%1: upgrade stopped before the erase; the box is unchanged.")
                           .arg(signal_name)
                    << "\n";
            else
                err << "tovaflash: "
                    //: %1: the signal's name, %2: the port, %3: where it stopped ("the write step
                    //: (block 3 of 368, address 0x08004180)")
                    << Say::tr("%1: upgrade of %2 abandoned in %3: the box is left without "
                               "working firmware. Run tovaflash again, with the box connected "
                               "and its storage key held, to repair it.")
                           .arg(signal_name, pathnames::printable(result.device),
                               where_it_stopped(result))
                    << "\n";
            break;
        default:
            err << "tovaflash: " << flashreport::failure_line(result) << '\n';
        }
        err.flush();
    }

    void stop_signal_received(int number)
    {
        if (station.running() == 0)
            return; // the upgrade is over; its result stands
        // Set before request_stop, so that a Stopped result reported during that call already has
        // the name for its message.
        signal_name = StopSignals::name(number);
        if (on_terminal)
            out.line(QString());
        else if (show_bar)
            error_stream() << '\n';
        const int going_on = station.request_stop();
        // Said once: a second signal repeats the request but not the notice, and nothing is said
        // when no upgrade goes on.
        if (station.stop_requests() == 1 && going_on > 0)
            error_stream() << "tovaflash: "
                           << flashreport::going_on_notice(
                                  signal_name, going_on, station.erasing(), true)
                           << "\n";
        error_stream().flush();
    }

    // Returns to the first column and erases the whole line, so a shorter text leaves no remains
    // of a longer one.
    void status_line(const QString &text) { out.text(QStringLiteral("\r\x1b[2K") + text); }

    Station &station;
    StageOutput &out;
    // Declared before show_bar, whose initializer reads it; members are initialized in the order
    // of their declaration.
    const bool on_terminal;
    const bool show_bar;
    StopSignals stop_signals;
    QString signal_name;
};
} // namespace

int run_single_box(const UpgradeJob &job, const std::optional<QStringList> &ports,
    const QString &metrics_path, StageOutput &out, RecordLog &log)
{
    // Declared before the view, so destroyed after it: the view keeps a reference to it.
    Station station(job);
    station.keep_records(&log);
    // its stop signals are taken before the counts say it runs
    SingleBoxView view(station, out);
    Phrase problem;
    const auto metrics
        = MetricsFile::open(station, log, metrics_path, QStringLiteral("tovaflash"), &problem);
    if (!problem.isEmpty()) {
        error_stream() << "tovaflash: " << problem.in(Language::installed()) << "\n";
        return exit_status::kUsage;
    }
    QList<Phrase> notes_said;
    // left_open fills notes_said, so the troubles can be said only after this call.
    station.report_left_open(log.left_open(&notes_said));
    flashreport::say_record_troubles(notes_said);
    log.forget_dead_stations();
    station.start_search(ports);
    QCoreApplication::exec();
    return station.exit_status();
}
