/*
 * Turns the command line into StationOptions, or into an exit status when there is nothing to run.
 * Qt's parser splits the arguments, then the checks run in order and the first to fail prints its
 * message and ends the parse. USB ids are stored while they are checked and the other fields only
 * at the end, so the result is complete only when -1 comes back.
 */
#include "options.h"

#include "exitstatus.h"
#include "portlist.h"
#include "version.h"

#include <QCommandLineParser>
#include <QRegularExpression>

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

// Returns the status so that a failed check can report and leave in one statement.
int usage_error(const QString &message)
{
    std::fprintf(stderr, "tova-station: %s\nTry 'tova-station --help'.\n", qPrintable(message));
    return exit_status::kUsage;
}
} // namespace

int parse_station_options(const QStringList &arguments, StationOptions *options)
{
    QCommandLineParser parser;
    // Declared as plain options, since parse() acts on neither help nor version: the printing and
    // the exit status are decided below.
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
    const QCommandLineOption usb_id {QStringLiteral("usb-id"),
        QStringLiteral("Watch only ports whose USB device has this vendor:product id "
                       "(repeatable)."),
        QStringLiteral("VVVV:PPPP")};
    const QCommandLineOption usb_serial {QStringLiteral("usb-serial"),
        QStringLiteral("Watch only the port whose USB device has this serial number."),
        QStringLiteral("SERIAL")};
    const QCommandLineOption journal {
        QStringLiteral("journal"), QStringLiteral("Send each record to the systemd journal too.")};
    const QCommandLineOption expect_sha256 {QStringLiteral("expect-sha256"),
        QStringLiteral("Refuse an image whose SHA-256 is not HEX."), QStringLiteral("HEX")};
    parser.setApplicationDescription(QLatin1String(kDescription));
    parser.addOptions(
        {help, version, port, glob, image, fast, log, usb_id, usb_serial, journal, expect_sha256});

    // parse() only reports an error, where process() would end the program itself and the caller
    // would never get a status.
    if (!parser.parse(arguments))
        return usage_error(parser.errorText());
    // Answered before the values are checked, so --help works beside a malformed value. Given
    // together with --version, help wins.
    if (parser.isSet(help)) {
        // The help text is trimmed and given one newline, so the output ends in exactly one.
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
    // value() gives the last of several values, so without this check an earlier --image or --log
    // would be dropped without a word. Each of these options has a single name, which is the one
    // the message shows.
    for (const QCommandLineOption *once : {&image, &glob, &log, &usb_serial, &expect_sha256}) {
        if (parser.values(*once).size() > 1)
            return usage_error(QStringLiteral("--%1 may be given once").arg(once->names().first()));
    }
    // Catches --port= with nothing after it; when the option is absent the list is empty and
    // passes.
    if (parser.values(port).contains(QString()))
        return usage_error(QStringLiteral("--port needs a device"));
    // Checked only when given, because an absent pattern is not an error. An empty problem text
    // means that the pattern is accepted.
    if (parser.isSet(glob)) {
        const QString problem = portlist::glob_problem(parser.value(glob));
        if (!problem.isEmpty())
            return usage_error(problem);
    }
    for (const QString &id : parser.values(usb_id)) {
        if (!usb_id_problem(id).isEmpty())
            return usage_error(usb_id_problem(id));
        // Kept in lower case, so 1A2B:00FF becomes 1a2b:00ff. The ids are appended, so a second
        // parse into the same options would add to those of the first.
        options->usb.usb_ids << id.toLower();
    }
    // Both cases are accepted here because the value is lowered when stored.
    static const QRegularExpression sha256(QStringLiteral("^[0-9a-fA-F]{64}$"));
    if (parser.isSet(expect_sha256) && !sha256.match(parser.value(expect_sha256)).hasMatch())
        return usage_error(
            QStringLiteral("--expect-sha256 needs the image's SHA-256, 64 hex digits"));
    // Once stored, an empty serial number looks the same as none asked for, so an option given
    // with an empty value has to be refused here.
    if (parser.isSet(usb_serial) && parser.value(usb_serial).isEmpty())
        return usage_error(QStringLiteral("--usb-serial needs a serial number"));
    // No check can fail from here on. Options that were not given leave empty strings, an empty
    // list or false.
    options->usb.usb_serial = parser.value(usb_serial);
    options->journal = parser.isSet(journal);
    options->expect_sha256 = parser.value(expect_sha256).toLower();
    options->ports = parser.values(port);
    options->glob = parser.value(glob);
    options->image = parser.value(image);
    options->log = parser.value(log);
    options->fast = parser.isSet(fast);
    return -1;
}
