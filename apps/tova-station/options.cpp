/*
 * Reads tova-station's command line into a StationOptions, or says why not and gives the status to
 * exit with. The options for ports, image and log come from PortOptions; the window's own are
 * declared and checked here. Help and version are answered before the values are checked, and
 * main() calls this before it opens a log or a window, so a refusal needs no display.
 */
#include "options.h"

#include "exitstatus.h"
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

// Returns the status as well as printing, so that a caller can refuse in one return statement.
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
    const QCommandLineOption full_screen {QStringLiteral("full-screen"),
        QStringLiteral("Open in full screen (F11 switches); else maximised.")};
    // The default goes through value() like a time that was typed, so the check below needs no
    // case for an option not given.
    const QCommandLineOption shift_start {QStringLiteral("shift-start"),
        QStringLiteral("The shift began at HH:MM, local time (default 00:00): the counts, the "
                       "failures and the chart begin there, read back from the --log file "
                       "at start."),
        QStringLiteral("HH:MM"), QStringLiteral("00:00")};
    const QCommandLineOption slots_file {QStringLiteral("slots"),
        QStringLiteral("The bench's slots, in the order the operator sees them: a line each, "
                       "a label, white space and the slot's USB path as tovaflash --list-ports "
                       "shows it (or a port's path); '#' starts a comment. Without it the "
                       "station lays new slots out in the order they first have a box, and "
                       "remembers it."),
        QStringLiteral("FILE")};
    const QCommandLineOption language {QStringLiteral("language"),
        QStringLiteral("The window's language: zh (Simplified Chinese) or en (English). Without "
                       "it, the one chosen last in the window, else the system's."),
        QStringLiteral("zh|en")};
    const QCommandLineOption upgrade_again {QStringLiteral("upgrade-again"),
        QStringLiteral("Upgrade again a box the --log file has as upgraded in this shift, in the "
                       "same slot, with the same USB serial number; without it, such a box found "
                       "at a restart is shown done and left alone.")};
    // One object gives the parser its options here, then checks and reads them below; they have to
    // be added before the parser runs.
    const PortOptions shared;
    parser.setApplicationDescription(QLatin1String(kDescription));
    parser.addOptions(
        {help, version, full_screen, shift_start, slots_file, language, upgrade_again});
    parser.addOptions(shared.all());

    // This comes before help, so an unknown option is refused even beside --help.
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
    // A glob left unquoted ends up here: the shell turns --ports-glob /dev/ttyUSB* into
    // /dev/ttyUSB0 /dev/ttyUSB1, the first becomes the option's value and the second is refused,
    // instead of one port being watched in silence.
    if (!parser.positionalArguments().isEmpty())
        return usage_error(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    const QString problem = shared.problem(parser);
    if (!problem.isEmpty())
        return usage_error(problem);
    // A time that does not exist, such as 24:00, gives an invalid QTime and is refused like other
    // text that is no time.
    const QTime start = QTime::fromString(parser.value(shift_start), QStringLiteral("HH:mm"));
    if (!start.isValid())
        return usage_error(QStringLiteral("--shift-start '%1': give it as HH:MM, such as 06:00")
                               .arg(parser.value(shift_start)));
    if (parser.isSet(language)) {
        // An unknown code leaves the optional empty, which is the error tested next. Without the
        // option it stays empty too, and main() falls back on the language remembered, then on the
        // locale's.
        options->language = station_text::language_of_code(parser.value(language));
        if (!options->language)
            return usage_error(
                QStringLiteral("--language '%1': give zh or en").arg(parser.value(language)));
    }
    options->upgrade_again = parser.isSet(upgrade_again);
    shared.read(parser, options);
    options->full_screen = parser.isSet(full_screen);
    options->shift_start = start;
    // The name alone is kept; prepare() reads the file, and an empty name makes main() use the
    // remembered order of slots.
    options->slots_file = parser.value(slots_file);
    // Exit statuses are 0 or more and main() returns those at once, so -1 is free to mean go on.
    return -1;
}
