// Upgrades a box from the command line: the same sequence as TovaUpdate,
// with no window. One stage message a line on standard output.

#include "firmwareimage.h"
#include "platform.h"
#include "singlebox.h"
#include "stageoutput.h"
#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

namespace {
constexpr int kExitSuccess = 0;
// Shared by a bad command line and an image that cannot be used; both end the program before the
// job is run.
constexpr int kExitUsage = 2;
const char *const kBuiltInImage = ":/bg/TovaApp.bin";

// Hands back the status, so that main can report the problem and leave in one statement.
int usage_error(const QString &message)
{
    error_stream() << "tovaflash: " << message << "\nTry 'tovaflash --help'.\n";
    error_stream().flush();
    return kExitUsage;
}

// The image named on the command line, or the built-in one, read once.
bool read_image(const QStringList &given, UpgradeJob *job, QString *problem)
{
    // The built-in image is a Qt resource, so main must have registered the resources before this
    // runs. Its bytes are taken as they are, while a named file goes through
    // firmware::load_image().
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

// Settles the streams, then the options, then the image, and only then runs the job. Each step
// that fails returns at once, so run_single_box() gets a job whose image has been read.
int main(int argc, char *argv[])
{
    // A standard stream that is closed at the start leaves its descriptor number free for the next
    // file opened, so this comes before QCoreApplication or anything else that may open one. The
    // result is kept for each StageOutput made below.
    const bool output_open = platform::keep_standard_streams();
    platform::ignore_broken_pipe();
    QCoreApplication app(argc, argv);
    // Qt resources linked in from a static library need this call before a ":/" path can be
    // opened, and read_image() opens one.
    Q_INIT_RESOURCE(background);
    QCoreApplication::setApplicationName(QStringLiteral("tovaflash"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOVA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a firmware image into a box connected as a serial port.\n"
                       "Prints each stage as 'tag value' on standard output; exits 0 after\n"
                       "'ans 100', 1 after 'ans 0', 2 for a usage error or an unusable image,\n"
                       "130 when stopped by a signal. Once the erase has begun, the first\n"
                       "SIGINT, SIGTERM or SIGHUP only warns; a second one abandons the box."));
    // parse() only records this option and the version option; main answers both itself, through
    // StageOutput.
    const QCommandLineOption help_option(
        {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version_option(
        {QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version."));
    const QCommandLineOption port_option(QStringLiteral("port"),
        QStringLiteral("Search only DEVICE for the box (repeatable, searched in the order "
                       "given). Without it, every serial port the system lists is searched."),
        QStringLiteral("DEVICE"));
    const QCommandLineOption image_option(QStringLiteral("image"),
        QStringLiteral("Write FILE instead of the built-in image: a regular file of at most "
                       "1 MiB, read once and checked before any port is opened."),
        QStringLiteral("FILE"));
    const QCommandLineOption fast_option(QStringLiteral("fast"),
        QStringLiteral("End each read as soon as the box's reply is complete instead of "
                       "waiting out the 70 ms read window. Safe with a box that answers each "
                       "command only once it has carried it out."));
    parser.addOptions({help_option, version_option, port_option, image_option, fast_option});

    // process() would end the program by itself with status 1 on an unknown option, and here 1
    // stands for a failed upgrade. parse() leaves the status to usage_error(), which gives 2.
    if (!parser.parse(QCoreApplication::arguments()))
        return usage_error(parser.errorText());
    // Looked at before the version and the stray arguments, so "--help extra" still shows the help
    // and exits 0. An unknown option has already been refused by then, even beside --help.
    if (parser.isSet(help_option)) {
        StageOutput(output_open).line(parser.helpText().trimmed());
        return kExitSuccess;
    }
    if (parser.isSet(version_option)) {
        StageOutput(output_open).line(QStringLiteral("tovaflash " TOVA_VERSION));
        return kExitSuccess;
    }
    // A device typed without --port ends here instead of being ignored, which would start a search
    // of every port.
    if (!parser.positionalArguments().isEmpty())
        return usage_error(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    const QStringList images = parser.values(image_option);
    // The parser accepts a repeated option and keeps all its values, so a second image has to be
    // refused here rather than silently dropped.
    if (images.size() > 1)
        return usage_error(QStringLiteral("--image may be given once"));

    UpgradeJob job;
    QString problem;
    // The whole image is in memory before the job runs, so a later change to the file cannot alter
    // what is written. A failure here puts no stage line on standard output.
    if (!read_image(images, &job, &problem)) {
        error_stream() << "tovaflash: " << problem << "\n";
        error_stream().flush();
        return kExitUsage;
    }
    // Without --port the job keeps the ports it was constructed with. Given ports keep the order
    // of the command line, repeats included.
    if (parser.isSet(port_option))
        job.ports = parser.values(port_option);
    job.fast_reads = parser.isSet(fast_option);

    StageOutput out(output_open);
    // The job and the output live on this stack frame until the run returns, and its result
    // becomes the exit status.
    return run_single_box(job, out);
}
