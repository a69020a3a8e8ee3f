// Upgrades a box from the command line: the same sequence as TovaUpdate,
// with no window. One stage message a line on standard output.

#include "boxcmd.h"
#include "firmwareimage.h"
#include "flashreport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

namespace {
constexpr int kExitSuccess = 0;
constexpr int kExitUpgradeFailed = 1;
constexpr int kExitUsage = 2;

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

int usage_error(const QString &message)
{
    err() << "tovaflash: " << message << "\nTry 'tovaflash --help'.\n";
    return kExitUsage;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Q_INIT_RESOURCE(background);
    QCoreApplication::setApplicationName(QStringLiteral("tovaflash"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a firmware image into a box connected as a serial port.\n"
                       "Prints each stage as 'tag value' on standard output; exits 0 after\n"
                       "'ans 100', 1 after 'ans 0', 2 for a usage error or an unusable image."));
    const QCommandLineOption help_option(
        {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption port_option(QStringLiteral("port"),
        QStringLiteral("Search only DEVICE for the box (repeatable, searched in the order "
                       "given). Without it, every serial port the system lists is searched."),
        QStringLiteral("DEVICE"));
    const QCommandLineOption image_option(QStringLiteral("image"),
        QStringLiteral("Write FILE instead of the built-in image. It is checked before any port "
                       "is opened."),
        QStringLiteral("FILE"));
    parser.addOption(help_option);
    parser.addOption(port_option);
    parser.addOption(image_option);

    if (!parser.parse(QCoreApplication::arguments()))
        return usage_error(parser.errorText());
    if (parser.isSet(help_option)) {
        QTextStream(stdout) << parser.helpText();
        return kExitSuccess;
    }
    if (!parser.positionalArguments().isEmpty())
        return usage_error(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    const QStringList images = parser.values(image_option);
    if (images.size() > 1)
        return usage_error(QStringLiteral("--image may be given once"));

    QString image_path = QStringLiteral(":/bg/TovaApp.bin");
    if (!images.isEmpty()) {
        image_path = images.first();
        QFile file(image_path);
        if (!file.open(QIODevice::ReadOnly)) {
            err() << "tovaflash: " << image_path << ": cannot read: " << file.errorString() << "\n";
            return kExitUsage;
        }
        const QString problem = firmware::release_problem(file.readAll());
        if (!problem.isEmpty()) {
            err() << "tovaflash: " << image_path << ": cannot be used: " << problem << "\n";
            return kExitUsage;
        }
    }

    MySerial worker(image_path);
    if (parser.isSet(port_option))
        worker.set_ports(parser.values(port_option));

    const bool show_bar = ::isatty(STDERR_FILENO);
    QTextStream out(stdout);
    QString last_tag;
    int result = kExitUpgradeFailed;
    QObject::connect(&worker, &MySerial::state_signal, &app, [&](const QString &tag, int value) {
        out << tag << ' ' << value << '\n';
        out.flush();
        if (tag != QLatin1String("ans")) {
            last_tag = tag;
            if (show_bar)
                err() << '\r' << flashreport::progress_bar(value) << Qt::flush;
            return;
        }
        if (show_bar)
            err() << '\n';
        if (value == 100) {
            result = kExitSuccess;
        } else {
            err() << "tovaflash: " << flashreport::failure_line(last_tag) << '\n';
        }
        err().flush();
    });
    QObject::connect(
        &worker, &QThread::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    worker.start();
    app.exec();
    worker.wait(5000); // it has sent its final message; the thread is ending
    return result;
}
