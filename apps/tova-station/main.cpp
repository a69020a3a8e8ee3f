// tova-station: the window of a production station, on the station engine.

#include "cfxendpoint.h"
#include "exitstatus.h"
#include "hotplugwatch.h"
#include "jobimages.h"
#include "metrics.h"
#include "options.h"
#include "pathnames.h"
#include "platform.h"
#include "portmonitor.h"
#include "recordlog.h"
#include "servicenotify.h"
#include "shiftlog.h"
#include "slotplan.h"
#include "station.h"
#include "stationtexts.h"
#include "stationwindow.h"
#include "upgradejob.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QTimer>

#include <cstdio>

namespace {
// How long closing waits for the broker to take what is left
constexpr int kCfxFinishMs = 5000;

int unusable(const QString &problem)
{
    std::fprintf(stderr, "tova-station: %s\n", qPrintable(problem));
    return exit_status::kUsage;
}

// before the window: in the language the environment or --language asks for
int unusable(const Phrase &problem)
{
    return unusable(problem.in(Language::installed()));
}

// What the records met, to standard error, which the journal reads: in
// English, as the window's other lines there
void say_record_troubles(const QList<Phrase> &lines)
{
    for (const Phrase &line : lines)
        std::fprintf(stderr, "tova-station: %s\n", qPrintable(line.english()));
}

// The job, the log and the bench's slots, checked before any port is
// touched; or the problem.
Phrase prepare(
    const StationOptions &options, UpgradeJob *job, RecordLog *log, QList<SlotPlace> *plan)
{
    Phrase slots_problem;
    if (!options.slots_file.isEmpty() && !slotplan::read(options.slots_file, plan, &slots_problem))
        return slots_problem;
    for (const SlotPlace &slot : *plan)
        job->slot_labels.name(slot.place, slot.label);
    job->fast_reads = options.fast;
    Phrase problem;
    if (!load_job_images(options, job, &problem))
        return problem;
    set_check_in(options, job);
    const ImageFacts facts = job->facts;
    if (!options.log.isEmpty() && !log->open(options.log, &problem))
        return problem;
    if (options.journal)
        log->send_to_journal(QStringLiteral("tova-station"));
    log->set_image(facts);
    log->set_station(options.station);
    job->facts = facts;
    if (!log->keep_notes(options.notes_folder(), &problem))
        return problem;
    job->notes = log->notes();
    return Phrase();
}
// The bench's slots, from the plan given or as remembered, each counted
// from 0 before its first box.
void set_up_bench(StationWindow &window, const QList<SlotPlace> &plan,
    const StationOptions &options, MetricsFile *metrics)
{
    if (options.slots_file.isEmpty()) {
        // the slots in the order they first had a box, from one start to the next
        window.set_plan(slotplan::remembered(), false);
        QObject::connect(&window.slot_board(), &SlotBoard::reordered, &window,
            [&window] { slotplan::remember(window.slot_board().places()); });
    } else {
        window.set_plan(plan, true);
    }
    if (metrics) {
        for (const SlotPlace &slot : window.slot_board().places())
            metrics->add_slot(pathnames::as_text(slot.place), slot.label);
    }
}

// What the station takes up from before: the records that stations which
// ended made and could not write, the shift so far, and the boxes they left.
void take_up_the_shift(
    Station &station, StationWindow &window, RecordLog &log, const StationOptions &options)
{
    // the notes' unwritten records are written now, before the shift is read back
    QList<Phrase> notes_said;
    const std::vector<Result> left_open = log.left_open(&notes_said);
    say_record_troubles(notes_said);
    const bool labels = options.scans.labels != UnitLabels::Mode::Off;
    const QDateTime began = shiftlog::began(options.shift_start, QDateTime::currentDateTime());
    shiftlog::Shift read;
    if (log.is_open()) {
        // the labels upgraded here are never given again: all the log, else the shift
        read = shiftlog::read(log.file_name(), labels ? QDateTime() : began);
        if (read.unreadable > 0)
            std::fprintf(stderr, "tova-station: %s: %d lines that are no record were skipped\n",
                qPrintable(log.file_name()), read.unreadable);
    }
    if (labels) {
        UnitLabels::Rules rules;
        rules.mode = options.scans.labels;
        rules.pattern = options.scans.label;
        station.set_label_rules(rules, read.ends);
    }
    // a restart in the middle of a shift keeps the shift's counts
    QList<shiftlog::PastEnd> shift;
    for (const shiftlog::PastEnd &end : read.ends) {
        if (end.ended >= began)
            shift.append(end);
    }
    if (log.is_open()) {
        window.recall(shift);
        station.recall_shift(shift, options.upgrade_again);
    }
    // boxes a station that ended while writing them left: after the shift's
    // counts, so that each is counted once
    station.report_left_open(left_open);
    log.forget_dead_stations();
}
} // namespace

int main(int argc, char *argv[])
{
    platform::keep_standard_streams();
    platform::ignore_write_signals();
    platform::raise_open_file_limit();
    StationOptions options;
    UpgradeJob job;
    RecordLog log;
    QList<SlotPlace> plan;
    {
        // options, image and log are settled before any window: --help,
        // --version and the refusals need no display
        QCoreApplication setup(argc, argv);
        Q_INIT_RESOURCE(background);
        // its help and usage errors in the person's language; the window's
        // own may be another, as the operator last chose it
        Language::of_arguments(
            QCoreApplication::arguments(), QProcessEnvironment::systemEnvironment())
            .install();
        const int parsed = parse_station_options(QCoreApplication::arguments(), &options);
        if (parsed >= 0)
            return parsed;
        const Phrase problem = prepare(options, &job, &log, &plan);
        if (!problem.isEmpty())
            return unusable(problem);
    }

    platform::skip_gl_integration();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tova-station"));
    QString cfx_problem;
    const std::unique_ptr<CfxEndpoint> cfx
        = options.cfx.open(options.station, options.log, &cfx_problem);
    if (options.cfx.active() && !cfx)
        return unusable(cfx_problem);
    if (cfx)
        job.erase_starting = cfx->erase_hook();
    Station station(job);
    station.keep_records(&log);
    // SIGINT, SIGTERM and SIGHUP are taken before the counts say it runs;
    // they close the window, by the same rules
    StopSignals stop_signals;
    Phrase problem;
    const auto metrics = MetricsFile::open(
        station, log, options.metrics, QStringLiteral("tova-station"), &problem);
    if (!problem.isEmpty())
        return unusable(problem);
    const Language language = options.language.value_or(station_text::remembered().value_or(
        Language::of_environment(QProcessEnvironment::systemEnvironment())));
    language.install();
    StationWindow window(station, job.facts, language);
    QObject::connect(&window, &StationWindow::language_chosen, [](const Language &chosen) {
        chosen.install();
        station_text::remember(chosen);
    });
    QObject::connect(&window, &StationWindow::said,
        [](const QString &line) { std::fprintf(stderr, "tova-station: %s\n", qPrintable(line)); });
    set_up_bench(window, plan, options, metrics.get());
    // the scanner at the station: the operator's badge, and the units' labels
    // where the line asks for them
    window.take_scans(options.scanner, options.scans);
    if (cfx) {
        // what the line's messages meet is said where the operator and the journal see it
        QObject::connect(cfx.get(), &CfxEndpoint::said, &window,
            [&window, &log](const QString &line, const QString &shown, bool error) {
                std::fprintf(stderr, "tova-station: %s\n", qPrintable(line));
                log.say_to_journal(line, error ? 3 : 5);
                window.show_notice(error ? shown : QString());
            });
        cfx->report_in(metrics.get());
        // before the boxes left open are told: each ends its transaction
        cfx->start(station);
    }
    take_up_the_shift(station, window, log, options);
    QObject::connect(
        &stop_signals, &StopSignals::received, &window, &StationWindow::close_by_signal);
    ServiceNotifier service(station);
    // the window first: the ports' first look can wait for it
    if (options.full_screen)
        window.showFullScreen();
    else
        window.showMaximized();
    PortMonitor monitor;
    watch_with_hotplug(station, monitor, options);
    QTimer::singleShot(0, &service, &ServiceNotifier::ready);
    QApplication::exec();
    if (cfx)
        cfx->finish(kCfxFinishMs);
    say_record_troubles(log.finish());
    return station.exit_status();
}
