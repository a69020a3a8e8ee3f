// Upgrades boxes from the command line: the same sequence as TovaUpdate,
// with no window. One box (the default), every port at once (--all), or a
// station that takes boxes as they are plugged in (--watch).

#include "allports.h"
#include "firmwareimage.h"
#include "platform.h"
#include "portlist.h"
#include "records.h"
#include "singlebox.h"
#include "stageoutput.h"
#include "station.h"
#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

namespace {
// The two statuses main chooses by itself. The others named in the help text can come only from
// the run functions, whose return values main passes on unchanged.
constexpr int kExitSuccess = 0;
constexpr int kExitUsage = 2;
// The leading colon makes this a path in Qt's resource system, not on disk, so the resource must
// be registered before it is opened.
const char *const kBuiltInImage = ":/bg/TovaApp.bin";

// Scripts rely on the exit statuses and line formats promised here, so change this text together
// with the code that produces them. It is converted as Latin-1, so keep it to plain ASCII.
const char *const kDescription
    = "Writes a firmware image into boxes connected as serial ports.\n"
      "\n"
      "One box (the default): upgrades the first port that answers like a box and\n"
      "prints each stage as 'tag value' (on a terminal: one status line). Exits 0\n"
      "after 'ans 100', 1 after 'ans 0'.\n"
      "  tovaflash --port /dev/ttyACM0\n"
      "  tovaflash --fast --image TovaApp.bin --log upgrades.jsonl\n"
      "\n"
      "Every port at once (--all): one line a port as it ends, 'DEVICE ok SECONDS',\n"
      "'DEVICE failed STEP: REASON' or 'DEVICE no box'. Exits 0 when at least one\n"
      "box answered and each one that answered was upgraded, else 1.\n"
      "  tovaflash --all --ports-glob '/dev/serial/by-id/usb-*' --log upgrades.jsonl\n"
      "\n"
      "A station (--watch): upgrades each box as it is plugged in, until SIGINT or\n"
      "SIGTERM; a port once tried is left alone until it has gone and come back.\n"
      "  tovaflash --watch --fast --ports-glob '/dev/serial/by-id/usb-*' --log day.jsonl\n"
      "\n"
      "Exit status 2 is a usage error or an unusable image, 130 a stop by a signal.\n"
      "Once an erase has begun, the first SIGINT, SIGTERM or SIGHUP lets the upgrade\n"
      "finish; a second one abandons it.";

// Returns the status as well as printing, so that main can report and leave in a single return
// statement.
int usage_error(const QString &message)
{
    error_stream() << "tovaflash: " << message << "\nTry 'tovaflash --help'.\n";
    // A newline does not flush a text stream, so push the message out before the process ends.
    error_stream().flush();
    return kExitUsage;
}

// The image named on the command line, or the built-in one, read once.
bool read_image(const QStringList &given, UpgradeJob *job, QString *problem)
{
    // Tests whether the option was given, not whether its value is empty: --image '' yields a list
    // of one empty string and goes to load_image, not to the built-in image.
    if (given.isEmpty()) {
        job->image_name = QLatin1String(kBuiltInImage);
        QFile file(job->image_name);
        if (!file.open(QIODevice::ReadOnly)) {
            *problem = QStringLiteral("the built-in image is missing");
            return false;
        }
        job->image = file.readAll();
        return true;
    }
    job->image_name = given.first();
    return firmware::load_image(job->image_name, &job->image, problem);
}
} // namespace

int main(int argc, char *argv[])
{
    // Comes first, before the application object or any file can open a descriptor. The result is
    // handed to each StageOutput made below.
    const bool output_open = platform::keep_standard_streams();
    platform::ignore_broken_pipe();
    QCoreApplication app(argc, argv);
    // Resources linked in from a static library may not register themselves, and ':/' paths would
    // then not be found. The macro has to be used outside any namespace, which main is.
    Q_INIT_RESOURCE(background);
    QCoreApplication::setApplicationName(QStringLiteral("tovaflash"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOVA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QLatin1String(kDescription));
    const QCommandLineOption help_option(
        {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version_option(
        {QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version."));
    const QCommandLineOption port_option(QStringLiteral("port"),
        QStringLiteral("Use only DEVICE (repeatable, in the order given)."),
        QStringLiteral("DEVICE"));
    const QCommandLineOption glob_option(QStringLiteral("ports-glob"),
        QStringLiteral("Use the devices whose paths match PATTERN, sorted, instead of the "
                       "system's serial ports (wildcards in the last part of the path)."),
        QStringLiteral("PATTERN"));
    const QCommandLineOption image_option(QStringLiteral("image"),
        QStringLiteral("Write FILE instead of the built-in image: a regular file of at most "
                       "1 MiB, read once and checked before any port is opened."),
        QStringLiteral("FILE"));
    const QCommandLineOption fast_option(QStringLiteral("fast"),
        QStringLiteral("End each read as soon as the box's reply is complete instead of "
                       "waiting out the 70 ms read window. Safe with a box that answers each "
                       "command only once it has carried it out."));
    const QCommandLineOption all_option(
        QStringLiteral("all"), QStringLiteral("Upgrade every candidate port at once."));
    const QCommandLineOption watch_option(QStringLiteral("watch"),
        QStringLiteral("Upgrade each box as it is plugged in, until SIGINT or SIGTERM."));
    const QCommandLineOption log_option(QStringLiteral("log"),
        QStringLiteral("Append one JSON record a port tried to FILE."), QStringLiteral("FILE"));
    const QCommandLineOption list_option(QStringLiteral("list-ports"),
        QStringLiteral("List the serial ports (or the --ports-glob matches), opening none."));
    parser.addOptions({help_option, version_option, port_option, glob_option, image_option,
        fast_option, all_option, watch_option, log_option, list_option});

    // parse() only reports errors; process() would print its own message and exit with status 1
    // instead of 2. It also leaves --help and --version to the tests below. An unknown option
    // beside --help is still a usage error.
    if (!parser.parse(QCoreApplication::arguments()))
        return usage_error(parser.errorText());
    if (parser.isSet(help_option)) {
        StageOutput(output_open).line(parser.helpText().trimmed());
        return kExitSuccess;
    }
    if (parser.isSet(version_option)) {
        StageOutput(output_open).line(QStringLiteral("tovaflash " TOVA_VERSION));
        return kExitSuccess;
    }
    if (!parser.positionalArguments().isEmpty())
        return usage_error(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    // value() returns the last value given, so '--log a --log b' would silently drop a; here it
    // stops with '--log may be given once'. --port is left out because it is repeatable.
    for (const QCommandLineOption *once : {&image_option, &glob_option, &log_option}) {
        if (parser.values(*once).size() > 1)
            return usage_error(QStringLiteral("--%1 may be given once").arg(once->names().first()));
    }
    // Without this test --watch would win, being looked at first below.
    if (parser.isSet(all_option) && parser.isSet(watch_option))
        return usage_error(QStringLiteral("--all and --watch exclude each other"));
    const QStringList ports = parser.values(port_option);
    // Empty when the option is absent, so an empty pattern counts as none.
    const QString glob = parser.value(glob_option);
    // Answered before the image is read or the log opened: '--list-ports --image missing.bin'
    // still lists and exits 0.
    if (parser.isSet(list_option)) {
        // Flushed by its destructor when this block returns.
        QTextStream out(stdout);
        portlist::list(out, glob);
        return kExitSuccess;
    }

    UpgradeJob job;
    QString problem;
    if (!read_image(parser.values(image_option), &job, &problem)) {
        // Same status as a usage error, but without the hint to try --help, which would not help
        // with a bad image.
        error_stream() << "tovaflash: " << problem << "\n";
        error_stream().flush();
        return kExitUsage;
    }
    job.fast_reads = parser.isSet(fast_option);
    RecordLog log;
    // Opened after the image is accepted, so an unusable image leaves the log file untouched.
    // Without --log the object stays unopened but is still passed to the run functions.
    if (parser.isSet(log_option) && !log.open(parser.value(log_option), &problem))
        return usage_error(problem);
    log.set_image(describe_image(job.image_name, job.image));

    StageOutput out(output_open);
    // Takes the raw port list and pattern, because the candidates change as boxes come and go;
    // --all works them out once, here.
    if (parser.isSet(watch_option))
        return run_station(job, ports, glob, out, log);
    if (parser.isSet(all_option))
        return run_all_ports(job, portlist::candidates(ports, glob), out, log);
    // With neither option, job.ports keeps its initial value, leaving the choice of port to
    // run_single_box.
    if (!ports.isEmpty() || !glob.isEmpty())
        job.ports = portlist::candidates(ports, glob);
    return run_single_box(job, out, log);
}
