// TovaUpdate's own window upgrading a virtual box that the demo starts
// itself, for a machine without any box. The window's workers search only
// the virtual box's device.
//
//   tova-demo [--fail-at STEP] [--start]

#include "TovaUpdate.h"
#include "builtinimage.h"
#include "platform.h"
#include "version.h"
#include "virtualbox.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <QTimer>

namespace {
constexpr int kExitUsage = 2;
constexpr int kFaultyBlock = 100;
const char *const kSteps = "search, info, write, check, restart";
// what parse_options returns for --start
constexpr int kPressAtOnce = 1000;

// a box that makes the given step fail
bool faults_for(const QString &step, BoxFaults *faults)
{
    if (step == QLatin1String("search"))
        faults->silent = true;
    else if (step == QLatin1String("info"))
        faults->identity = QByteArrayLiteral("NOT-THIS-BOX!");
    else if (step == QLatin1String("write"))
        faults->write_status_block = kFaultyBlock;
    else if (step == QLatin1String("check")) {
        faults->no_reply_block = kFaultyBlock; // the block is lost, the sum finds it
        faults->no_reply_attempts = 1000;
    } else if (step == QLatin1String("restart"))
        faults->no_restart_reply = true;
    else
        return false;
    return true;
}

// The step to fail at, or empty; the exit status when the command line
// ends the program here (--help, --version, a usage error), else -1.
int parse_options(QString *fail_step)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("TovaUpdate against a virtual box: press the upgrade button and watch."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption fail_at(QStringLiteral("fail-at"),
        QStringLiteral("Make the box fail at STEP (%1).").arg(kSteps), "STEP");
    const QCommandLineOption start(
        QStringLiteral("start"), QStringLiteral("Press the upgrade button at once."));
    parser.addOptions({fail_at, start});
    if (!parser.parse(QCoreApplication::arguments())) {
        QTextStream(stderr) << "tova-demo: " << parser.errorText() << "\n";
        return kExitUsage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << "tova-demo " << TOVA_VERSION << "\n";
        return 0;
    }
    BoxFaults faults;
    if (parser.isSet(fail_at) && !faults_for(parser.value(fail_at), &faults)) {
        QTextStream(stderr) << "tova-demo: --fail-at takes one of " << kSteps << "\n";
        return kExitUsage;
    }
    *fail_step = parser.value(fail_at);
    return parser.isSet(start) ? kPressAtOnce : -1;
}
} // namespace

int main(int argc, char *argv[])
{
    QString fail_step;
    bool press_at_once = false;
    {
        // --help, --version and usage errors need no display
        QCoreApplication setup(argc, argv);
        const int parsed = parse_options(&fail_step);
        press_at_once = parsed == kPressAtOnce;
        if (parsed >= 0 && !press_at_once)
            return parsed;
    }
    BoxFaults faults;
    if (!fail_step.isEmpty())
        faults_for(fail_step, &faults);

    platform::skip_gl_integration();
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(background);
    QCoreApplication::setApplicationName(QStringLiteral("tova-demo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOVA_VERSION));

    QByteArray image;
    Phrase problem;
    if (!load_built_in_image(&image, &problem)) {
        QTextStream(stderr) << "tova-demo: " << problem.english() << "\n";
        return 1;
    }
    // a true 38400-baud line and a box that takes a moment for each command
    LineModel line;
    line.baud = 38400;
    line.busy_ms = 3;
    VirtualBox box(image, faults, line);
    QString error;
    if (!box.start(&error)) {
        QTextStream(stderr) << "tova-demo: cannot start the virtual box: " << error << "\n";
        return 1;
    }

    MainWindow window;
    window.set_worker_ports({box.device_path()});
    // a stop signal closes it like the exit button: after the upgrade's
    // result, and a result on show is closed with it
    StopSignals stop_signals;
    QObject::connect(&stop_signals, &StopSignals::received, &window, &MainWindow::close_by_signal);
    window.show();
    if (press_at_once)
        QTimer::singleShot(0, window.pushButton_start, &QPushButton::click);
    return QApplication::exec();
}
