// Reads the records of a line of stations, from their --log files or from
// the journal, and prints what a line's engineer asks each day: the yield
// per station, slot and hour, the faults that lead, the boxes seen more
// than once and the images used.

#include "language.h"
#include "linereport.h"
#include "pathnames.h"
#include "platform.h"
#include "recordreader.h"
#include "reportchart.h"
#include "reportoptions.h"
#include "reporttables.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <vector>

namespace {
struct Say
{
    Q_DECLARE_TR_FUNCTIONS(report)
};

constexpr int kUsage = 2;
constexpr int kFailed = 1;

int say(const QString &problem, int status)
{
    QTextStream(stderr) << "tova-report: " << problem << '\n';
    return status;
}

QtMessageHandler qt_handler = nullptr;

// Drawing offscreen asks for a runtime folder the report never uses: a
// root shell or a cron job without one need not hear of it.
void quiet_runtime_folder(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        qt_handler(type, context, text);
}

// A chart is drawn offscreen: the report needs no display.
std::unique_ptr<QCoreApplication> application(int &argc, char **argv, bool draws)
{
    if (!draws)
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qt_handler = qInstallMessageHandler(quiet_runtime_folder);
    return std::make_unique<QGuiApplication>(argc, argv);
}

bool wants_chart(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--chart") == 0 || qstrncmp(argv[i], "--chart=", 8) == 0)
            return true;
    return false;
}

// Reads every input to its end. False, with why, when one cannot be
// opened at all; those that could not be read whole are named in left_out.
bool read_inputs(
    const QStringList &inputs, RecordReader &reader, QStringList *left_out, QString *problem)
{
    for (const QString &name : inputs) {
        QFile input;
        const bool standard = name == QLatin1String("-");
        QString why;
        if (name.endsWith(QLatin1String(".journal")) || name.endsWith(QLatin1String(".journal~"))) {
            if (!QFile::exists(name)) {
                *problem = Say::tr("%1: no such file").arg(pathnames::printable(name));
                return false;
            }
            if (!reader.read_journal_file(name, &why))
                *left_out << QStringLiteral("%1: %2").arg(pathnames::printable(name), why);
            continue;
        }
        Phrase not_opened;
        const int fd = standard ? 0 : platform::open_stream(name, &not_opened);
        why = not_opened.in(Language::installed());
        if (fd < 0) {
            // a file that is not there is a mistake in the command; a device is passed over
            if (!QFile::exists(name)) {
                *problem = QStringLiteral("%1: %2").arg(pathnames::printable(name), why);
                return false;
            }
            *left_out << QStringLiteral("%1: %2").arg(pathnames::printable(name), why);
            continue;
        }
        input.open(fd, QIODevice::ReadOnly,
            standard ? QFileDevice::DontCloseHandle : QFileDevice::AutoCloseHandle);
        if (!reader.read(input, standard ? QStringLiteral("(standard input)") : name, &why))
            *left_out << Say::tr("%1: read only in part: %2")
                             .arg(standard ? Say::tr("(standard input)")
                                           : pathnames::printable(name),
                                 why);
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    const auto app = application(argc, argv, wants_chart(argc, argv));
    // what it says, the text report and its help, in the person's language
    Language::of_arguments(QCoreApplication::arguments(), QProcessEnvironment::systemEnvironment())
        .install();
    ReportOptions options;
    QString problem;
    switch (options.parse(QCoreApplication::arguments(), &problem)) {
    case ReportOptions::Said:
        return 0;
    case ReportOptions::Usage:
        return say(problem, kUsage);
    case ReportOptions::Run:
        break;
    }
    LineReport report(options.since_ms, options.until_ms);
    if (!options.unit.isEmpty())
        report.keep_unit(options.unit);
    else if (options.csv && options.table == QLatin1String("records"))
        report.keep_rows();
    RecordReader reader(report);
    QStringList left_out;
    if (!read_inputs(options.inputs, reader, &left_out, &problem))
        return say(problem, kUsage);
    report.finish();

    QTextStream out(stdout);
    const report_tables::Format format
        = options.csv ? report_tables::Format::Csv : report_tables::Format::Text;
    const bool one_table = options.csv || !options.unit.isEmpty() || options.by_operator;
    if (one_table) {
        Table table;
        if (options.unit.isEmpty())
            report_tables::table(report, options.table, format, &table);
        else
            table = report_tables::unit_history(report, options.unit, format);
        out << (options.csv ? report_tables::csv(table) : report_tables::aligned_table(table));
        // the whole report says them among its figures; one table beside it
        for (const QString &line : reader.named())
            say(Say::tr("cannot read %1").arg(pathnames::terminal_text(line)), 0);
        if (reader.not_named() > 0)
            say(Say::tr("and %n more lines", nullptr, int(reader.not_named())), 0);
    } else {
        out << report_tables::text(report, reader);
    }
    out.flush();
    // the report stands, but it is not the whole story: said, and the status shows it
    for (const QString &line : left_out)
        say(line + Say::tr(": left out of the report"), 0);
    for (const QString &line : reader.mismatched())
        say(line, 0);
    if (!options.chart.isEmpty() && !report_chart::write(report, options.chart, &problem))
        return say(Say::tr("%1: the chart was not written: %2")
                       .arg(pathnames::printable(options.chart), problem),
            kFailed);
    if (!options.unit.isEmpty() && report.rows().isEmpty())
        return say(
            Say::tr("no record names the unit %1").arg(pathnames::terminal_text(options.unit)),
            kFailed);
    return left_out.isEmpty() && reader.mismatched().isEmpty() ? 0 : kFailed;
}
