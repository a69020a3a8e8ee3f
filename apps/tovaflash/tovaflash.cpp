// Upgrades boxes from the command line: the same sequence as TovaUpdate,
// with no window. One box (the default), every port at once (--all), or a
// station that takes boxes as they are plugged in (--watch).

#include "cfxendpoint.h"
#include "doctor.h"
#include "exitstatus.h"
#include "flashreport.h"
#include "fleetview.h"
#include "hotplugwatch.h"
#include "identify.h"
#include "jobimages.h"
#include "language.h"
#include "metrics.h"
#include "options.h"
#include "pathnames.h"
#include "platform.h"
#include "portlist.h"
#include "portmonitor.h"
#include "recordlog.h"
#include "servicenotify.h"
#include "singlebox.h"
#include "stageoutput.h"
#include "station.h"
#include "upgradejob.h"
#include "version.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QTimer>

namespace {
struct Say
{
    Q_DECLARE_TR_FUNCTIONS(tovaflash)
};

// How long a clean stop waits for the broker to take what is left
constexpr int kCfxFinishMs = 5000;

// Hands back the status it was given, so that a caller can report and return in one statement.
int say_unusable(const QString &problem, int status)
{
    error_stream() << "tovaflash: " << problem << "\n";
    error_stream().flush();
    return status;
}

int say_unusable(const Phrase &problem, int status)
{
    return say_unusable(problem.in(Language::installed()), status);
}

// What the station's CFX endpoint meets: on standard error in the person's
// language, and in English in the journal where the records go.
void say_cfx(CfxEndpoint *endpoint, RecordLog &log)
{
    if (endpoint)
        QObject::connect(endpoint, &CfxEndpoint::said, endpoint,
            [&log](const QString &line, const QString &shown, bool error) {
                error_stream() << "tovaflash: " << shown << "\n";
                error_stream().flush();
                log.say_to_journal(line, error ? 3 : 5);
            });
}

int run_fleet(const UpgradeJob &job, const Options &options, StageOutput &out, RecordLog &log,
    CfxEndpoint *cfx)
{
    Station station(job);
    station.keep_records(&log);
    // its stop signals are taken before the counts say it runs
    FleetView view(station, out);
    Phrase problem;
    const auto metrics
        = MetricsFile::open(station, log, options.metrics, QStringLiteral("tovaflash"), &problem);
    if (!problem.isEmpty())
        return say_unusable(problem, exit_status::kUsage);
    if (cfx)
        cfx->report_in(metrics.get());
    QList<Phrase> notes_said;
    // before the boxes left open are told: each ends its transaction
    if (cfx)
        cfx->start(station);
    station.report_left_open(log.left_open(&notes_said));
    flashreport::say_record_troubles(notes_said);
    log.forget_dead_stations();
    if (options.mode == Options::Watch) {
        ServiceNotifier service(station);
        PortMonitor monitor;
        watch_with_hotplug(station, monitor, options);
        // after the first look at the ports
        QTimer::singleShot(0, &service, &ServiceNotifier::ready);
        const int status = view.run();
        if (cfx)
            cfx->finish(kCfxFinishMs);
        return status;
    }
    const QStringList devices
        = options.usb.admitted(portlist::candidates(options.ports, options.glob));
    if (devices.isEmpty())
        return say_unusable(Say::tr("no serial port to upgrade"), exit_status::kFailed);
    station.start_each(devices);
    const int status = view.run();
    if (cfx)
        cfx->finish(kCfxFinishMs);
    return status;
}

int run_one_box(const UpgradeJob &job, const Options &options, StageOutput &out, RecordLog &log)
{
    // none given: the system's serial ports
    std::optional<QStringList> ports;
    // An unset list and an empty one differ. If a port, a pattern or a USB filter was given and
    // nothing matches, ports holds an empty list, so the run does not fall back to the system's
    // serial ports and upgrade a box nobody named.
    if (!options.ports.isEmpty() || !options.glob.isEmpty() || options.usb.active())
        ports = options.usb.admitted(portlist::candidates(options.ports, options.glob));
    return run_single_box(job, ports, options.metrics, out, log);
}

int run(const Options &options, bool output_open)
{
    if (options.mode == Options::ListPorts) {
        QTextStream out(stdout);
        if (portlist::list(out, options.glob) > 0)
            return exit_status::kSuccess;
        out.flush();
        // nothing to list is a finding, not a success: a script checks for it
        return say_unusable(options.glob.isEmpty()
                ? Say::tr("no serial ports")
                : Say::tr("no path matches %1").arg(pathnames::printable(options.glob)),
            exit_status::kFailed);
    }
    if (options.mode == Options::Doctor)
        return doctor::run(options, output_open);
    Phrase problem;
    if (options.mode == Options::Stopped)
        return MetricsFile::write_stopped(options.metrics, &problem)
            ? exit_status::kSuccess
            : say_unusable(Phrase("metrics", QT_TRANSLATE_NOOP("metrics", "--metrics %1: %2"))
                               .arg(pathnames::printable(options.metrics))
                               .arg(problem),
                exit_status::kFailed);
    UpgradeJob job;
    job.fast_reads = options.fast;
    if (!load_job_images(options, &job, &problem))
        return say_unusable(problem, exit_status::kUsage);
    set_check_in(options, &job);
    if (options.identify) {
        StageOutput out(output_open);
        return run_identify(options, job, out);
    }
    const ImageFacts facts = job.facts;
    RecordLog log;
    if (options.journal)
        log.send_to_journal(QStringLiteral("tovaflash"));
    if (!options.log.isEmpty() && !log.open(options.log, &problem))
        return say_unusable(problem.in(Language::installed()) + QLatin1Char('\n')
                + Say::tr("Try '%1 --help'.").arg(QStringLiteral("tovaflash")),
            exit_status::kUsage);
    log.set_image(facts);
    log.set_station(options.station);
    job.facts = facts;
    if (!log.keep_notes(options.notes_folder(), &problem))
        return say_unusable(problem, exit_status::kUsage);
    job.notes = log.notes();
    QString cfx_problem;
    const std::unique_ptr<CfxEndpoint> cfx
        = options.cfx.open(options.station, options.log, &cfx_problem);
    if (options.cfx.active() && !cfx)
        return say_unusable(cfx_problem, exit_status::kUsage);
    say_cfx(cfx.get(), log);
    if (cfx)
        job.erase_starting = cfx->erase_hook();

    StageOutput out(output_open);
    const int status = options.mode == Options::OneBox
        ? run_one_box(job, options, out, log)
        : run_fleet(job, options, out, log, cfx.get());
    flashreport::say_record_troubles(log.finish());
    error_stream().flush();
    if (log.lost() > 0)
        error_stream() << "tovaflash: " << log.file_name() << ": "
                       << Say::tr("%n records were not written", nullptr, int(log.lost())) << "\n";
    error_stream().flush();
    return status;
}
} // namespace

int main(int argc, char *argv[])
{
    const bool output_open = platform::keep_standard_streams();
    platform::ignore_write_signals();
    platform::raise_open_file_limit();
    QCoreApplication app(argc, argv);
    Q_INIT_RESOURCE(background);
    QCoreApplication::setApplicationName(QStringLiteral("tovaflash"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOVA_VERSION));

    // what it says to a person, from its help on, in their language
    Language::of_arguments(QCoreApplication::arguments(), QProcessEnvironment::systemEnvironment())
        .install();
    Options options;
    int status = parse_options(QCoreApplication::arguments(), output_open, &options);
    if (status < 0)
        status = run(options, output_open);
    finish_output();
    return status;
}
