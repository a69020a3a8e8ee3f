#include "options.h"

#include "exitstatus.h"
#include "portlist.h"
#include "version.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {
const char *const kDescription
    = "A window for the operator of a production station: upgrades each box as it\n"
      "is plugged in, with a tile for each slot, the counts, the last failures and\n"
      "a chart of the shift, in Chinese or English.\n"
      "  tova-station --fast --ports-glob '/dev/serial/by-id/usb-*' --log day.jsonl\n"
      "\n"
      "Without --port or --ports-glob it watches the system's serial ports.\n"
      "Closing the window while upgrades run lets them finish; closing it again\n"
      "abandons them. Exit status 2 is a usage error or an unusable image or log,\n"
      "130 an upgrade stopped or abandoned.";

int usage_error(const QString &message)
{
    std::fprintf(stderr, "tova-station: %s\nTry 'tova-station --help'.\n", qPrintable(message));
    return exit_status::kUsage;
}
} // namespace

int parse_station_options(const QStringList &arguments, StationOptions *options)
{
    QCommandLineParser parser;
    const QCommandLineOption help {
        {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")};
    const QCommandLineOption version {
        {QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version.")};
    const QCommandLineOption port {QStringLiteral("port"),
        QStringLiteral("Watch only DEVICE (repeatable)."), QStringLiteral("DEVICE")};
    const QCommandLineOption glob {QStringLiteral("ports-glob"),
        QStringLiteral("Watch the devices whose paths match PATTERN (wildcards in the last "
                       "part of the path only)."),
        QStringLiteral("PATTERN")};
    const QCommandLineOption image {QStringLiteral("image"),
        QStringLiteral("Write FILE instead of the built-in image."), QStringLiteral("FILE")};
    const QCommandLineOption fast {QStringLiteral("fast"),
        QStringLiteral("End each read as soon as the box's reply is complete.")};
    const QCommandLineOption log {QStringLiteral("log"),
        QStringLiteral("Append one JSON record per port tried to FILE."), QStringLiteral("FILE")};
    parser.setApplicationDescription(QLatin1String(kDescription));
    parser.addOptions({help, version, port, glob, image, fast, log});

    if (!parser.parse(arguments))
        return usage_error(parser.errorText());
    if (parser.isSet(help)) {
        std::printf("%s\n", qPrintable(parser.helpText().trimmed()));
        return exit_status::kSuccess;
    }
    if (parser.isSet(version)) {
        std::printf("tova-station %s\n", TOVA_VERSION);
        return exit_status::kSuccess;
    }
    if (!parser.positionalArguments().isEmpty())
        return usage_error(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    for (const QCommandLineOption *once : {&image, &glob, &log}) {
        if (parser.values(*once).size() > 1)
            return usage_error(QStringLiteral("--%1 may be given once").arg(once->names().first()));
    }
    if (parser.values(port).contains(QString()))
        return usage_error(QStringLiteral("--port needs a device"));
    if (parser.isSet(glob)) {
        const QString problem = portlist::glob_problem(parser.value(glob));
        if (!problem.isEmpty())
            return usage_error(problem);
    }
    options->ports = parser.values(port);
    options->glob = parser.value(glob);
    options->image = parser.value(image);
    options->log = parser.value(log);
    options->fast = parser.isSet(fast);
    return -1;
}
