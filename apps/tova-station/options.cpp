/*
 * Turns the arguments of tova-station into StationOptions, or into an exit status. The functions
 * that read options share one convention: -1 means go on, and a status of 0 or more is passed
 * straight up to main(), which ends with it. When --slots names a plan that holds settings, these
 * are put ahead of the command line's own arguments and the whole is parsed again. After that one
 * path serves both cases: help and version, then the checks of the shared and CFX options, then
 * the window's own options. *options may be partly filled when a status comes back.
 */
#include "options.h"

#include "exitstatus.h"
#include "languageoption.h"
#include "slotplan.h"
#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

namespace {
struct Say
{
    Q_DECLARE_TR_FUNCTIONS(tova_station)
};

//: tova-station --help, before its options. Keep the lines below 80 characters
//: and the command as it is.
const char *const kDescription = QT_TRANSLATE_NOOP("tova_station",
    "A window for the operator of a production station: upgrades each box as it\n"
    "is plugged in, with a tile for each slot, the counts, the last failures and\n"
    "a chart of the shift, in the language of the line.\n"
    "  tova-station --fast --ports-glob '/dev/serial/by-id/usb-*' --log day.jsonl\n"
    "\n"
    "Without --port or --ports-glob it watches the system's serial ports.\n"
    "Closing the window while upgrades run lets them finish; closing it again\n"
    "abandons them. Exit status 2 is a usage error or an unusable image or log,\n"
    "130 an upgrade stopped or abandoned.");

// The most a scanner's prefix or suffix may hold, in UTF-16 units. The patterns' limit is worked
// out from it too, so a change here moves both.
constexpr int kLongestScanOption = 16;

// Prints the message and returns the status, so that a caller can refuse in a single return
// statement. The status must not be negative, or the callers would take it for "go on".
int usage_error(const QString &message)
{
    std::fprintf(stderr, "tova-station: %s\n%s\n", qPrintable(message),
        qPrintable(Say::tr("Try '%1 --help'.").arg(QStringLiteral("tova-station"))));
    return exit_status::kUsage;
}
// the window's own options, declared once; the station's are PortOptions
struct Declared
{
    QCommandLineOption help {
        {QStringLiteral("h"), QStringLiteral("help")}, Say::tr("Show this help.")};
    QCommandLineOption version {
        {QStringLiteral("v"), QStringLiteral("version")}, Say::tr("Show the version.")};
    QCommandLineOption full_screen {QStringLiteral("full-screen"),
        Say::tr("Open in full screen (F11 switches); else maximised.")};
    // The default goes through the same parsing as a value typed in, so it must stay a valid
    // HH:MM.
    QCommandLineOption shift_start {QStringLiteral("shift-start"),
        Say::tr("The shift began at HH:MM, local time (default 00:00): the counts, the "
                "failures and the chart begin there, read back from the --log file "
                "at start."),
        QStringLiteral("HH:MM"), QStringLiteral("00:00")};
    QCommandLineOption slots_file {QStringLiteral("slots"),
        Say::tr("The bench's slots, in the order the operator sees them: a line each, "
                "a label, white space and the slot's USB path as tovaflash --list-ports "
                "shows it (or a port's path); '#' starts a comment, and a line such as "
                "'--labels require' is the bench's own setting. Without it the "
                "station lays new slots out in the order they first have a box, and "
                "remembers it."),
        QStringLiteral("FILE")};
    QCommandLineOption language = language_option(Say::tr("The window's language."),
        Say::tr("Without it, the one chosen last in the window, else the locale's (LANGUAGE, "
                "LC_ALL, LC_MESSAGES, LANG)."));
    QCommandLineOption upgrade_again {QStringLiteral("upgrade-again"),
        Say::tr("Upgrade again a box the --log file has as upgraded in this shift, in the "
                "same slot, with the same USB serial number; without it, such a box found "
                "at a restart is shown done and left alone.")};
    QCommandLineOption labels {QStringLiteral("labels"),
        Say::tr("The units' labels, scanned at the station: off (the default), ask (a "
                "label scanned goes to the box that waits for one) or require (no box is "
                "written without its label). A label upgraded here before, or on another "
                "box now, is refused."),
        QStringLiteral("off|ask|require"), QStringLiteral("off")};
    QCommandLineOption label_pattern {QStringLiteral("label-pattern"),
        Say::tr("A label must match REGEX whole (a regular expression, such as "
                "SN-[0-9]{6}); a code that does not is refused."),
        QStringLiteral("REGEX")};
    QCommandLineOption badge_pattern {QStringLiteral("badge-pattern"),
        Say::tr("An operator's badge matches REGEX whole, and a badge scanned changes who "
                "is at the station. Without it, the first code scanned while nobody is "
                "there is the badge; a badge typed in the window changes who is there."),
        QStringLiteral("REGEX")};
    QCommandLineOption scan_prefix {QStringLiteral("scan-prefix"),
        Say::tr("What the line's scanners send before each code, taken off it."),
        QStringLiteral("TEXT")};
    QCommandLineOption scan_suffix {QStringLiteral("scan-suffix"),
        Say::tr("What the line's scanners send after each code, before Enter."),
        QStringLiteral("TEXT")};
    // These two groups declare, check and read back options of their own. parse_parsed() calls
    // problem() on both before read() on either.
    PortOptions shared;
    CfxOptions cfx;

    void add_to(QCommandLineParser &parser) const
    {
        // kDescription is only marked for translation where it is defined. The lookup happens
        // here, so the language must be installed before this runs.
        parser.setApplicationDescription(QCoreApplication::translate("tova_station", kDescription));
        // Names must differ across all three groups, -h and -v included: addOptions() does not add
        // an option whose name is already taken.
        parser.addOptions({help, version, full_screen, shift_start, slots_file, language,
            upgrade_again, labels, label_pattern, badge_pattern, scan_prefix, scan_suffix});
        parser.addOptions(shared.all());
        parser.addOptions(cfx.all());
    }
};

// A pattern given: whole and valid, or why not
QString pattern_problem(const QCommandLineOption &option, const QString &text)
{
    const QRegularExpression pattern(text);
    // An empty text is a valid regular expression, so it needs a refusal of its own. The limit is
    // 16 * 16 = 256 UTF-16 units: 256 pass, 257 do not.
    if (text.isEmpty() || text.size() > kLongestScanOption * 16 || !pattern.isValid())
        return Say::tr("--%1: give a regular expression, such as SN-[0-9]{6}")
            .arg(option.names().first());
    return QString();
}

// --labels and the scanner's options into *options: -1, else the usage error's status
int read_scan_options(
    const QCommandLineParser &parser, const Declared &declared, StationOptions *options)
{
    const QString mode = parser.value(declared.labels);
    // Without --labels the value is the declared default, "off", so an empty result here means a
    // word that was given and is not known.
    const std::optional<UnitLabels::Mode> labels = UnitLabels::mode_of_word(mode);
    if (!labels)
        return usage_error(Say::tr("--labels: give off, ask or require"));
    options->scans.labels = *labels;
    // Checks both patterns before either is stored. A pattern not given is skipped, since its
    // empty value would be refused.
    for (const QCommandLineOption *option : {&declared.label_pattern, &declared.badge_pattern}) {
        if (!parser.isSet(*option))
            continue;
        const QString problem = pattern_problem(*option, parser.value(*option));
        if (!problem.isEmpty())
            return usage_error(problem);
    }
    if (parser.isSet(declared.label_pattern))
        options->scans.label = QRegularExpression(parser.value(declared.label_pattern));
    if (parser.isSet(declared.badge_pattern))
        options->scans.badge = QRegularExpression(parser.value(declared.badge_pattern));
    // No isSet() is needed: an option not given has an empty value, which passes both tests and
    // means that nothing is taken off.
    for (const QCommandLineOption *option : {&declared.scan_prefix, &declared.scan_suffix}) {
        const QString text = parser.value(*option);
        // 16 units pass and 17 do not. Each QChar is tested alone: a space passes, a tab does not,
        // and neither does a character beyond U+FFFF, whose two surrogates do not count as
        // printable.
        if (text.size() > kLongestScanOption
            || std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isPrint(); }))
            return usage_error(Say::tr("--%1: give up to %2 printable characters")
                                   .arg(option->names().first())
                                   .arg(kLongestScanOption));
    }
    options->scanner.prefix = parser.value(declared.scan_prefix);
    options->scanner.suffix = parser.value(declared.scan_suffix);
    return -1;
}

// the window's own options into *options: -1, else the usage error's status
int read_window_options(
    const QCommandLineParser &parser, const Declared &declared, StationOptions *options)
{
    const QString shift_start = parser.value(declared.shift_start);
    // fromString() gives an invalid time for text that does not fit, such as 24:00, and the next
    // test turns that into a usage error.
    options->shift_start = QTime::fromString(shift_start, QStringLiteral("HH:mm"));
    if (!options->shift_start.isValid())
        return usage_error(
            Say::tr("--shift-start '%1': give it as HH:MM, such as 06:00").arg(shift_start));
    const QString language_words = language_problem(parser, declared.language);
    if (!language_words.isEmpty())
        return usage_error(language_words);
    // Left unset when not given, which main() needs to see: it then takes the language remembered
    // from the window, or else the environment's.
    if (parser.isSet(declared.language))
        options->language = Language::of_code(parser.value(declared.language));
    const int scan_status = read_scan_options(parser, declared, options);
    if (scan_status >= 0)
        return scan_status;
    options->upgrade_again = parser.isSet(declared.upgrade_again);
    options->full_screen = parser.isSet(declared.full_screen);
    // Only the path is kept. The places read in parse_station_options() are dropped, and main()
    // reads the file again for the bench's slots.
    options->slots_file = parser.value(declared.slots_file);
    return -1;
}
// The options once parsed, the bench plan's settings among them
int parse_parsed(
    const QCommandLineParser &parser, const Declared &declared, StationOptions *options)
{
    // Comes before the other checks, so --help beside a stray argument still prints the help and
    // ends with success.
    if (parser.isSet(declared.help)) {
        // The help text brings its own line end; trimmed() takes it off so that exactly one is
        // printed.
        std::printf("%s\n", qPrintable(parser.helpText().trimmed()));
        return exit_status::kSuccess;
    }
    if (parser.isSet(declared.version)) {
        std::printf("tova-station %s\n", TOVA_VERSION);
        return exit_status::kSuccess;
    }
    // The parser collects stray words without complaint, so they are refused here. This covers a
    // stray word among the plan's settings too, as those were merged in before.
    if (!parser.positionalArguments().isEmpty())
        return usage_error(
            Say::tr("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    // Both checks run before the loop begins; when both find something, only the shared options'
    // problem is told.
    for (const QString &problem : {declared.shared.problem(parser), declared.cfx.problem(parser)}) {
        if (!problem.isEmpty())
            return usage_error(problem);
    }
    const int window_status = read_window_options(parser, declared, options);
    if (window_status >= 0)
        return window_status;
    // Reached only once all the checks have passed, so these two read values already found good.
    declared.shared.read(parser, options);
    declared.cfx.read(parser, &options->cfx);
    return -1;
}
} // namespace

int parse_station_options(const QStringList &arguments, StationOptions *options)
{
    QCommandLineParser parser;
    const Declared declared;
    declared.add_to(parser);
    // The command line is parsed alone first, both to learn the plan's name and to report its own
    // mistakes before any file is opened.
    if (!parser.parse(arguments))
        return usage_error(parser.errorText());
    // the bench plan's own settings, before the command line's, which win
    if (parser.isSet(declared.slots_file)) {
        QList<SlotPlace> places;
        QStringList settings;
        Phrase problem;
        // An unreadable plan is a usage error even beside --help, which is answered only later in
        // parse_parsed().
        if (!slotplan::read(parser.value(declared.slots_file), &places, &problem, &settings))
            return usage_error(problem.in(Language::installed()));
        if (!settings.isEmpty()) {
            // The program's name stays first, as the parser skips that entry. The order decides
            // who wins, because value() returns the last one given: a plan with --labels require
            // and a command line with --labels off give "--labels require --labels off", which
            // reads as off. An option that takes no value has no opposite, so it is set when
            // either place has it.
            const QStringList merged = arguments.mid(0, 1) + settings + arguments.mid(1);
            QCommandLineParser with_plan;
            declared.add_to(with_plan);
            if (!with_plan.parse(merged))
                return usage_error(with_plan.errorText());
            return parse_parsed(with_plan, declared, options);
        }
    }
    // Without a plan, or with one that has no settings, the first parse already holds everything.
    return parse_parsed(parser, declared, options);
}
