/*
 * Turns tova-report's arguments into the fields of a ReportOptions and refuses a bad command
 * before a record is read. parse() settles help and version first, then the time bounds, the
 * table, the chart and last the inputs, and stops at the first thing wrong. Fields are filled as
 * the checks go, so they are complete only once it returns Run; main() then builds the report from
 * the bounds, reads the inputs and draws the chart.
 */
#include "reportoptions.h"

#include "pathnames.h"
#include "platform.h"
#include "reportchart.h"
#include "reporttables.h"
#include "reporttime.h"
#include "version.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

ReportOptions::Parsed ReportOptions::parse(const QStringList &arguments, QString *problem)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Counts the records of one or more stations: upgraded, failed, no box, stopped and the "
        "yield per station, per slot and per hour, the faults ranked, the boxes seen more than "
        "once and the images used. Reads each FILE (a station's --log, or journalctl -o json); "
        "with none, or -, standard input."));
    const QCommandLineOption help {{"h", "help"}, QStringLiteral("Shows this help.")};
    const QCommandLineOption version {
        QStringLiteral("version"), QStringLiteral("Shows the version.")};
    const QCommandLineOption since {QStringLiteral("since"),
        QStringLiteral("Only boxes begun at WHEN or later: a date, or a date and a time, local "
                       "unless it ends in Z or an offset."),
        QStringLiteral("WHEN")};
    const QCommandLineOption until {QStringLiteral("until"),
        QStringLiteral("Only boxes begun before WHEN."), QStringLiteral("WHEN")};
    const QCommandLineOption csv_option {
        QStringLiteral("csv"), QStringLiteral("Prints one table as CSV, for a spreadsheet.")};
    const QCommandLineOption table_option {QStringLiteral("table"),
        QStringLiteral("The table --csv prints: %1 (default: slots, a row per station and per "
                       "slot).")
            .arg(report_tables::names().join(QStringLiteral(", "))),
        QStringLiteral("NAME")};
    const QCommandLineOption chart_option {QStringLiteral("chart"),
        QStringLiteral("Draws the yield by hour and by slot and the faults into FILE, a .png or "
                       ".svg."),
        QStringLiteral("FILE")};
    parser.addOptions({help, version, since, until, csv_option, table_option, chart_option});
    parser.addPositionalArgument(
        QStringLiteral("FILE"), QStringLiteral("Records to read."), QStringLiteral("[FILE...]"));
    // parse() leaves the error to be returned, where process() would print it and exit; main()
    // adds the program's name and picks the status.
    if (!parser.parse(arguments)) {
        *problem = parser.errorText();
        return Usage;
    }
    if (parser.isSet(help)) {
        QTextStream(stdout) << parser.helpText();
        return Said;
    }
    if (parser.isSet(version)) {
        QTextStream(stdout) << "tova-report " << TOVA_VERSION << '\n';
        return Said;
    }
    // An option not given leaves *ms as it was, so the header's widest bounds stand and no box is
    // cut off on that side.
    const auto bound = [&](const QCommandLineOption &option, qint64 *ms) {
        if (parser.isSet(option) && !report_time::parse_bound(parser.value(option), ms)) {
            *problem = QStringLiteral("--%1 %2: not a date or a date and a time")
                           .arg(option.names().first(), parser.value(option));
            return false;
        }
        return true;
    };
    if (!bound(since, &since_ms) || !bound(until, &until_ms))
        return Usage;
    csv = parser.isSet(csv_option);
    if (parser.isSet(table_option)) {
        table = parser.value(table_option);
        // main() looks at the table's name when it prints CSV and not otherwise, so a table
        // without --csv is refused rather than ignored.
        if (!csv) {
            *problem = QStringLiteral("--table goes with --csv");
            return Usage;
        }
        if (!report_tables::names().contains(table)) {
            *problem = QStringLiteral("--table %1: no such table; there are %2")
                           .arg(table, report_tables::names().join(QStringLiteral(", ")));
            return Usage;
        }
    }
    // Without --chart this is empty, which main() takes as no chart to draw.
    chart = parser.value(chart_option);
    // a device, a FIFO or a folder is never replaced; a folder missing is found on writing
    if (parser.isSet(chart_option) && QFileInfo::exists(chart) && !QFileInfo(chart).isFile()) {
        *problem = QStringLiteral("--chart %1: %2")
                       .arg(pathnames::printable(chart), platform::replace_problem(chart));
        return Usage;
    }
    // The name is judged here, before the inputs are read, so that a long read does not end in a
    // chart of an unknown kind.
    if (parser.isSet(chart_option) && !report_chart::known_kind(chart)) {
        *problem = QStringLiteral("--chart %1: the name must end in .png or .svg").arg(chart);
        return Usage;
    }
    inputs = parser.positionalArguments();
    // main() knows standard input by this name, so an empty list needs no case of its own there.
    if (inputs.isEmpty())
        inputs << QStringLiteral("-");
    return Run;
}
