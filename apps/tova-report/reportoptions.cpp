/*
 * Turns the arguments of tova-report into the fields of ReportOptions. ReportOptions::parse()
 * declares the options, lets QCommandLineParser split the arguments, answers help and version
 * itself, then checks the rest in turn and stops at the first problem. The helpers return false
 * with a sentence in *problem, which parse() passes on as Usage for the caller to print. Fields
 * are filled as the checks go, so they are complete only when it returns Run.
 */
#include "reportoptions.h"

#include "language.h"
#include "languageoption.h"
#include "pathnames.h"
#include "platform.h"
#include "reportchart.h"
#include "reporttables.h"
#include "reporttime.h"
#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {
struct Say
{
    // Gives code that belongs to no QObject a tr(), with its texts looked up in the context
    // "report".
    Q_DECLARE_TR_FUNCTIONS(report)
};

// every option of the command line, declared once
struct Declared
{
    QCommandLineOption help {{"h", "help"}, Say::tr("Shows this help.")};
    QCommandLineOption version {QStringLiteral("version"), Say::tr("Shows the version.")};
    QCommandLineOption since {QStringLiteral("since"),
        Say::tr("Only boxes begun at WHEN or later: a date, or a date and a time, local "
                "unless it ends in Z or an offset."),
        QStringLiteral("WHEN")};
    QCommandLineOption until {
        QStringLiteral("until"), Say::tr("Only boxes begun before WHEN."), QStringLiteral("WHEN")};
    QCommandLineOption csv {
        QStringLiteral("csv"), Say::tr("Prints one table as CSV, for a spreadsheet.")};
    // No default is given to the parser: the one named in the help is the initial value of
    // ReportOptions::table, so the two must change together.
    QCommandLineOption table {QStringLiteral("table"),
        Say::tr("The table --csv prints: %1 (default: slots, a row per station and per "
                "slot).")
            .arg(report_tables::names().join(QStringLiteral(", "))),
        QStringLiteral("NAME")};
    QCommandLineOption unit {QStringLiteral("unit"),
        Say::tr("Prints every attempt at one unit, oldest first: CODE is its label or its "
                "USB serial. Status 1 when no record names it."),
        QStringLiteral("CODE")};
    QCommandLineOption by {QStringLiteral("by"),
        Say::tr("Counts the boxes and the yield of each operator (KEY: operator)."),
        QStringLiteral("KEY")};
    QCommandLineOption language = language_option(Say::tr("Speak in the language of CODE."),
        Say::tr("Without it, the locale's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). --csv stays in "
                "English."));
    QCommandLineOption chart {QStringLiteral("chart"),
        Say::tr("Draws the yield by hour and by slot and the faults into FILE, a .png or "
                ".svg."),
        QStringLiteral("FILE")};

    void add_to(QCommandLineParser &parser) const
    {
        parser.setApplicationDescription(Say::tr(
            "Counts the records of one or more stations: upgraded, failed, no box, stopped and "
            "the yield per station, per slot and per hour, the faults ranked, the boxes seen "
            "more than once and the images used. Reads each FILE (a station's --log, or "
            "journalctl -o json); with none, or -, standard input."));
        parser.addOptions({help, version, since, until, csv, table, unit, by, chart, language});
        parser.addPositionalArgument(
            QStringLiteral("FILE"), Say::tr("Records to read."), QStringLiteral("[FILE...]"));
    }
};

// --since or --until, when given: false with *problem when it is no time
bool read_bound(const QCommandLineParser &parser, const QCommandLineOption &option, qint64 *ms,
    QString *problem)
{
    // An option not given passes and leaves *ms alone, so since_ms and until_ms keep the ends of
    // the qint64 range and bound nothing.
    if (parser.isSet(option) && !report_time::parse_bound(parser.value(option), ms)) {
        *problem = Say::tr("--%1 %2: not a date or a date and a time")
                       .arg(option.names().first(), parser.value(option));
        return false;
    }
    return true;
}

// the chart's file: a device, a FIFO or a folder is never replaced; a
// folder missing is found on writing
bool check_chart(const QString &chart, QString *problem)
{
    // A name that does not exist yet passes, since the chart will create it. A link to a regular
    // file passes too, because isFile() follows it.
    if (QFileInfo::exists(chart) && !QFileInfo(chart).isFile()) {
        *problem = Say::tr("--chart %1: %2")
                       .arg(pathnames::printable(chart),
                           platform::replace_problem(chart).in(Language::installed()));
        return false;
    }
    if (!report_chart::known_kind(chart)) {
        *problem = Say::tr("--chart %1: the name must end in .png or .svg").arg(chart);
        return false;
    }
    return true;
}

// --unit or --by, when given: the one question of this run
bool read_question(const QCommandLineParser &parser, const Declared &declared,
    ReportOptions *options, QString *problem)
{
    // Counts the options given, not their values: --unit A --by operator makes 2 and is refused,
    // while --unit A --unit B makes 1 and the parser's value() gives B.
    int asked = 0;
    for (const QCommandLineOption *question : {&declared.unit, &declared.by, &declared.table})
        asked += int(parser.isSet(*question));
    if (asked > 1) {
        *problem = Say::tr("--unit, --by and --table each ask a question of their own: "
                           "give one of them");
        return false;
    }
    if (parser.isSet(declared.unit)) {
        options->unit = parser.value(declared.unit);
        // An empty code must be refused here, because an empty unit means "not asked" to the rest
        // of the program: --unit= would otherwise print the ordinary report. A code of 256 UTF-16
        // units passes, one of 257 does not.
        if (options->unit.isEmpty() || options->unit.size() > ReportOptions::kLongestCode) {
            *problem = Say::tr("--unit needs a label or a USB serial of 1 to %1 characters")
                           .arg(ReportOptions::kLongestCode);
            return false;
        }
    }
    if (parser.isSet(declared.by)) {
        if (parser.value(declared.by) != QLatin1String("operator")) {
            *problem = Say::tr("--by %1: the records are counted by operator")
                           .arg(pathnames::terminal_text(parser.value(declared.by)));
            return false;
        }
        // This overwrites table without losing a choice: --table together with --by was refused
        // above.
        options->table = QStringLiteral("operators");
        options->by_operator = true;
    }
    return true;
}

} // namespace

bool ReportOptions::check_table(QString *problem) const
{
    // Reads the members csv and table, so parse() must have set both before the call. The default
    // table does not come through here.
    if (!csv) {
        *problem = Say::tr("--table goes with --csv");
        return false;
    }
    if (!report_tables::names().contains(table)) {
        *problem = Say::tr("--table %1: no such table; there are %2")
                       .arg(table, report_tables::names().join(QStringLiteral(", ")));
        return false;
    }
    return true;
}

ReportOptions::Parsed ReportOptions::parse(const QStringList &arguments, QString *problem)
{
    QCommandLineParser parser;
    // Made inside the call and not as a static, since its members run tr() as they are built: the
    // language must be installed by then.
    const Declared declared;
    declared.add_to(parser);
    // parse() only reports an error, where process() would print it and end the program. The
    // caller keeps the choice of the exit status.
    if (!parser.parse(arguments)) {
        *problem = parser.errorText();
        return Usage;
    }
    // Answered before the values are checked, so --help beside a wrong --since still prints the
    // help. An unknown option has already ended in Usage above.
    if (parser.isSet(declared.help)) {
        QTextStream(stdout) << parser.helpText();
        return Said;
    }
    if (parser.isSet(declared.version)) {
        QTextStream(stdout) << "tova-report " << TOVA_VERSION << '\n';
        return Said;
    }
    *problem = language_problem(parser, declared.language);
    // The language's check answers with a text and not a bool: empty means that there is no
    // complaint.
    if (!problem->isEmpty())
        return Usage;
    if (!read_bound(parser, declared.since, &since_ms, problem)
        || !read_bound(parser, declared.until, &until_ms, problem))
        return Usage;
    // Must come before check_table(), which reads csv and would otherwise refuse every --table.
    csv = parser.isSet(declared.csv);
    if (parser.isSet(declared.table)) {
        table = parser.value(declared.table);
        if (!check_table(problem))
            return Usage;
    }
    if (!read_question(parser, declared, this, problem))
        return Usage;
    chart = parser.value(declared.chart);
    // Asks isSet() and not whether the name is empty, so that --chart= is checked as well. Without
    // --chart the name stays empty, which main() takes as no chart.
    if (parser.isSet(declared.chart) && !check_chart(chart, problem))
        return Usage;
    inputs = parser.positionalArguments();
    // With no FILE the list gets "-", so the loop that reads the inputs needs no special case for
    // standard input.
    if (inputs.isEmpty())
        inputs << QStringLiteral("-");
    return Run;
}
