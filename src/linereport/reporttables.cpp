/*
 * Turns the tallies of a LineReport into tables of text cells, and those tables into an aligned
 * listing for the terminal or into CSV. Each maker function builds one Table from the report, with
 * English titles and column names, and makers() ties it to the name by which table() finds it. The
 * Format goes in when the rows are made, because cells differ between the two outputs, so a table
 * has to be rendered for the format it was made for. aligned() translates the title and header,
 * neutralises control characters and pads the columns, while csv() writes the header as it stands
 * and quotes cells. text() puts the summary lines first and then runs through the makers in their
 * listed order.
 */
#include "reporttables.h"

#include "faulttext.h"
#include "pathnames.h"
#include "reporttime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>

#include <functional>

namespace report_tables {
namespace {
    struct Say
    {
        // Gives tr() the context "report", the same one that the QT_TRANSLATE_NOOP marks and
        // in_language() use, so all of them look in one set of translations.
        Q_DECLARE_TR_FUNCTIONS(report)
    };

    // A table's title or a column's name as marked below: in the person's
    // language on the terminal, in English in a spreadsheet
    QString in_language(const QString &english)
    {
        // The lookup goes by the English text itself, so it has to match a marked string exactly.
        // A text without a translation comes back unchanged, which lets a title that already is in
        // the person's language, as unit_history() makes, pass through here.
        return QCoreApplication::translate("report", english.toUtf8().constData());
    }

    // A share from 0 to 1 as a cell: 0.975 is "0.9750" in a spreadsheet and "97.5 %" on the
    // terminal.
    QString yield_text(double yield, Format format)
    {
        // A negative yield means there is none to tell, which is not the same as a yield of zero;
        // the spreadsheet cell stays empty so that its column holds numbers only.
        if (yield < 0)
            return format == Format::Csv ? QString() : QStringLiteral("-");
        return format == Format::Csv
            ? QString::number(yield, 'f', 4)
            : QString::number(yield * 100.0, 'f', 1) + QStringLiteral(" %");
    }

    QString when(qint64 ms)
    {
        // kNoTime marks a tally without a time; formatted like the others it would show a moment
        // that never was.
        return ms == Tally::kNoTime ? QString() : report_time::minute_text(ms);
    }

    // The five cells under kCountsHeader, in its order: a count added or moved here has to be
    // added or moved there, and in the align string of each table that uses them.
    QStringList counts(const Tally &tally, Format format)
    {
        return {QString::number(tally.upgraded), QString::number(tally.failed),
            QString::number(tally.no_box), QString::number(tally.stopped),
            yield_text(tally.yield(), format)};
    }

    // QT_TRANSLATE_NOOP only marks the words for translation and leaves them in English; aligned()
    // translates them when the table is shown.
    const QStringList kCountsHeader {QT_TRANSLATE_NOOP("report", "upgraded"),
        QT_TRANSLATE_NOOP("report", "failed"), QT_TRANSLATE_NOOP("report", "no box"),
        QT_TRANSLATE_NOOP("report", "stopped"), QT_TRANSLATE_NOOP("report", "yield")};

    // a row of a station or a slot: what names it, its counts, its last box
    QStringList tally_row(const QStringList &names, const Tally &tally, Format format)
    {
        return names + counts(tally, format) + QStringList {when(tally.last_ms)};
    }

    // Records without a host keep a visible row name, the same words in both formats, rather than
    // an empty first cell.
    QString host_name(const QString &host)
    {
        return host.isEmpty() ? QStringLiteral("(no host)") : host;
    }

    // none: "-" on the terminal, an empty cell in a spreadsheet
    QString image_name(const LineReport &report, int index, Format format)
    {
        // A negative index stands for no image, and has to be caught before at(), which accepts
        // only positions within images().
        if (index < 0)
            return format == Format::Csv ? QString() : QStringLiteral("-");
        const LineReport::Image &image = report.images().at(index);
        // Twelve characters of the hash tell apart images that share a name and keep the column
        // narrow; the images table has the hash in full.
        return image.name + QStringLiteral(" (") + image.sha256.left(12) + QLatin1Char(')');
    }

    // Matched cell for cell by box_figures(): the two change together.
    const QStringList kBoxesHeader {QT_TRANSLATE_NOOP("report", "boxes"),
        QT_TRANSLATE_NOOP("report", "upgraded first time"),
        QT_TRANSLATE_NOOP("report", "after repair"), QT_TRANSLATE_NOOP("report", "failed"),
        QT_TRANSLATE_NOOP("report", "no answer"), QT_TRANSLATE_NOOP("report", "first-pass yield"),
        QT_TRANSLATE_NOOP("report", "attempts")};

    QStringList box_figures(const BoxCount::Figures &boxes, Format format)
    {
        return {QString::number(boxes.boxes), QString::number(boxes.upgraded_first_time),
            QString::number(boxes.upgraded_after_repair), QString::number(boxes.failed),
            QString::number(boxes.no_answer), yield_text(boxes.first_pass_yield(), format),
            QString::number(boxes.attempts)};
    }

    Table yield(const LineReport &report, Format format)
    {
        // The align string has one letter a column, 'l' or 'r': here one for the station and seven
        // for kBoxesHeader.
        Table t {QT_TRANSLATE_NOOP("report", "Boxes, by how their last attempt ended"),
            QStringList {QT_TRANSLATE_NOOP("report", "station")} + kBoxesHeader, {},
            QStringLiteral("lrrrrrrr")};
        for (const auto &[host, boxes] : report.station_boxes())
            t.rows.append(QStringList {host_name(host)} + box_figures(boxes, format));
        // The whole line's row is added only for two or more stations, since with one it would
        // repeat the row above. The spreadsheet keeps the English word, whatever the person's
        // language.
        if (report.station_boxes().size() > 1)
            t.rows.append(
                QStringList {format == Format::Csv ? QStringLiteral("(line)") : Say::tr("(line)")}
                + box_figures(report.line_boxes(), format));
        return t;
    }

    Table stations(const LineReport &report, Format format)
    {
        Table t {QT_TRANSLATE_NOOP("report", "Stations"),
            QStringList {QT_TRANSLATE_NOOP("report", "station")} + kCountsHeader
                + QStringList {QT_TRANSLATE_NOOP("report", "last box")},
            {}, QStringLiteral("lrrrrrl")};
        for (const auto &[host, tally] : report.stations())
            t.rows.append(tally_row({host_name(host)}, tally, format));
        return t;
    }

    // Slots grouped under their stations. In a spreadsheet a first column, "row", says whether a
    // row is a station's total or one slot's, so that the two are not summed together.
    Table slot_table(const LineReport &report, Format format)
    {
        // for a spreadsheet, each station's own row among its slots'
        const bool with_stations = format == Format::Csv;
        // The spreadsheet form has ten columns and the terminal form nine, hence two align
        // strings.
        Table t {QT_TRANSLATE_NOOP("report", "Slots"), {}, {},
            with_stations ? QStringLiteral("llllrrrrrl") : QStringLiteral("lllrrrrrl")};
        if (with_stations)
            t.header << QStringLiteral("row");
        t.header << QStringList {QT_TRANSLATE_NOOP("report", "station"),
                        QT_TRANSLATE_NOOP("report", "slot"), QT_TRANSLATE_NOOP("report", "label")}
                + kCountsHeader + QStringList {QT_TRANSLATE_NOOP("report", "last box")};
        const auto stations = report.stations();
        const auto slot_list = report.slot_tallies();
        // One position runs through the slots for all stations and never goes back, so
        // slot_tallies() has to list its hosts in the order of stations(). With stations A and B
        // and slots A/1, A/2, B/1, it moves from 0 to 2 under A and to 3 under B. A slot whose
        // host came out of turn would hold it there, and that slot and those after it would get no
        // row.
        int next_slot = 0;
        for (const auto &[host, tally] : stations) {
            // A station's own row has no slot and no label, so two empty cells keep its counts
            // under the right columns.
            if (with_stations)
                t.rows.append(
                    tally_row({"station", host_name(host), QString(), QString()}, tally, format));
            for (; next_slot < slot_list.size() && slot_list.at(next_slot).first.host == host;
                 ++next_slot) {
                const auto &[place, slot_tally] = slot_list.at(next_slot);
                QStringList row;
                if (with_stations)
                    row << QStringLiteral("slot");
                row << host_name(host) << place.slot << place.label;
                t.rows.append(tally_row(row, slot_tally, format));
            }
        }
        return t;
    }

    Table hours(const LineReport &report, Format format)
    {
        Table t {QT_TRANSLATE_NOOP("report", "By hour"),
            QStringList {QT_TRANSLATE_NOOP("report", "hour")} + kCountsHeader, {},
            QStringLiteral("lrrrrr")};
        // The key is a number of whole hours; times 3600 and 1000 it is the millisecond at which
        // that hour begins, so hour 2 becomes 7200000.
        for (const auto &[hour, tally] : report.hours())
            t.rows.append(
                QStringList {report_time::minute_text(hour * 3600 * 1000)} + counts(tally, format));
        return t;
    }

    Table faults(const LineReport &report, Format format)
    {
        Table t {QT_TRANSLATE_NOOP("report", "Faults, most first"),
            {QT_TRANSLATE_NOOP("report", "attempts"), QT_TRANSLATE_NOOP("report", "what"),
                QT_TRANSLATE_NOOP("report", "fault"), QT_TRANSLATE_NOOP("report", "most in"),
                QT_TRANSLATE_NOOP("report", "there"), QT_TRANSLATE_NOOP("report", "reason")},
            {}, QStringLiteral("rlllrl")};
        // The rows keep the order of faults(), which the title's "most first" relies on; nothing
        // is sorted here. "there" is the count at the one place named under "most in", a part of
        // the "attempts" in the first column.
        for (const LineReport::Fault &fault : report.faults())
            t.rows.append({QString::number(fault.count),
                format == Format::Csv ? fault.words
                                      : fault_words(fault.code, fault.step, Language::installed()),
                fault.code,
                host_name(fault.most_at.host) + QLatin1Char(' ')
                    + LineReport::place_text(fault.most_at),
                QString::number(fault.most_count), fault.reason});
        return t;
    }

    Table boxes(const LineReport &report, Format format)
    {
        Table t {QT_TRANSLATE_NOOP("report", "Boxes seen more than once"),
            {QT_TRANSLATE_NOOP("report", "usb serial"), QT_TRANSLATE_NOOP("report", "station"),
                QT_TRANSLATE_NOOP("report", "slot"), QT_TRANSLATE_NOOP("report", "times"),
                QT_TRANSLATE_NOOP("report", "results"), QT_TRANSLATE_NOOP("report", "ended"),
                QT_TRANSLATE_NOOP("report", "first"), QT_TRANSLATE_NOOP("report", "last")},
            {}, QStringLiteral("lllrllll")};
        int shown = 0;
        for (const LineReport::BoxAgain &box : report.boxes_again()) {
            // The && keeps shown from counting for a spreadsheet, which lists every box. On the
            // terminal the loop ends after kBoxesInText rows, and text() says how many are left.
            if (format == Format::Text && ++shown > kBoxesInText)
                break;
            // The results go in one cell in the order the report holds them, and the last one is
            // also "ended": a box that failed and then upgraded has 2 under "times" and the
            // upgrade under "ended". The list must not be empty, as last() needs an entry.
            QStringList results;
            for (Outcome result : box.results)
                results << outcome_word(result);
            t.rows.append({box.usb_serial.isEmpty()
                    ? (format == Format::Csv ? QStringLiteral("(none: same slot)")
                                             : Say::tr("(none: same slot)"))
                    : box.usb_serial,
                host_name(box.last_place.host), LineReport::place_text(box.last_place),
                QString::number(box.results.size()), results.join(QStringLiteral(", ")),
                outcome_word(box.results.last()), when(box.first_ms), when(box.last_ms)});
        }
        return t;
    }

    // Name and full hash are the same in both formats, so the Format is not used; it is taken to
    // fit the Maker signature.
    Table images(const LineReport &report, Format)
    {
        Table t {QT_TRANSLATE_NOOP("report", "Images"),
            {QT_TRANSLATE_NOOP("report", "image"), QT_TRANSLATE_NOOP("report", "sha256"),
                QT_TRANSLATE_NOOP("report", "boxes"), QT_TRANSLATE_NOOP("report", "first"),
                QT_TRANSLATE_NOOP("report", "last"), QT_TRANSLATE_NOOP("report", "model")},
            {}, QStringLiteral("llrlll")};
        for (const LineReport::Image &image : report.images())
            t.rows.append({image.name, image.sha256, QString::number(image.boxes),
                when(image.first_ms), when(image.last_ms), image.identity});
        return t;
    }

    Table changes(const LineReport &report, Format format)
    {
        Table t {QT_TRANSLATE_NOOP("report", "Image changes"),
            {QT_TRANSLATE_NOOP("report", "time"), QT_TRANSLATE_NOOP("report", "station"),
                QT_TRANSLATE_NOOP("report", "from"), QT_TRANSLATE_NOOP("report", "to")},
            {}, QStringLiteral("llll")};
        // from and to are positions in images(), turned into names by image_name(); a negative one
        // shows as no image.
        for (const LineReport::ImageChange &change : report.image_changes())
            t.rows.append({when(change.time_ms), host_name(change.host),
                image_name(report, change.from, format), image_name(report, change.to, format)});
        return t;
    }

    // A record's time to the millisecond and in UTC, for example "1970-01-01T00:00:00.000Z" for 0,
    // unlike when(), which gives minutes for the summary tables.
    QString row_time(const LineReport::Row &row)
    {
        return QDateTime::fromMSecsSinceEpoch(row.time_ms, Qt::UTC).toString(Qt::ISODateWithMs);
    }

    // One row for each record, eleven columns; text() passes this table over, as it would grow
    // with the input.
    Table records(const LineReport &report, Format)
    {
        Table t {QT_TRANSLATE_NOOP("report", "Records"),
            {QT_TRANSLATE_NOOP("report", "time"), QT_TRANSLATE_NOOP("report", "station"),
                QT_TRANSLATE_NOOP("report", "slot"), QT_TRANSLATE_NOOP("report", "usb serial"),
                QT_TRANSLATE_NOOP("report", "result"), QT_TRANSLATE_NOOP("report", "fault"),
                QT_TRANSLATE_NOOP("report", "image sha256"), QT_TRANSLATE_NOOP("report", "seconds"),
                QT_TRANSLATE_NOOP("report", "image"), QT_TRANSLATE_NOOP("report", "label"),
                QT_TRANSLATE_NOOP("report", "operator")},
            {}, QStringLiteral("lllllllrlll")};
        for (const LineReport::Row &row : report.rows())
            t.rows.append({row_time(row), host_name(row.station), row.slot, row.usb_serial,
                outcome_word(row.result), row.fault, row.image_sha256,
                QString::number(row.seconds, 'f', 3), row.image, row.label, row.operator_name});
        return t;
    }

    QString nobody_named(const QString &name, Format format)
    {
        if (!name.isEmpty())
            return name;
        // Empty in a spreadsheet, where words in brackets could be taken for an operator's name.
        return format == Format::Csv ? QString() : Say::tr("(nobody named)");
    }

    Table operators(const LineReport &report, Format format)
    {
        Table t {QT_TRANSLATE_NOOP("report", "Operators"),
            QStringList {QT_TRANSLATE_NOOP("report", "operator")} + kCountsHeader
                + QStringList {QT_TRANSLATE_NOOP("report", "last box")},
            {}, QStringLiteral("lrrrrrl")};
        for (const auto &[name, tally] : report.operators())
            t.rows.append(tally_row({nobody_named(name, format)}, tally, format));
        return t;
    }

    // What went wrong, in a person's words: the reason its station gave, else its fault's
    QString fault_in_words(const LineReport::Row &row)
    {
        // A row without a fault gets an empty cell, even if it carries a reason.
        if (row.fault.isEmpty())
            return QString();
        return !row.reason.isEmpty() ? row.reason : fault_words(row.fault, QString());
    }

    using Maker = std::function<Table(const LineReport &, Format)>;
    // The one list behind names(), table() and text(): a new table needs its entry here and
    // nothing more to be found by name, and its place decides where it appears in the report. It
    // is built at the first call and kept.
    const QList<QPair<QString, Maker>> &makers()
    {
        static const QList<QPair<QString, Maker>> list {
            {QStringLiteral("yield"), yield},
            {QStringLiteral("stations"), stations},
            {QStringLiteral("slots"), slot_table},
            {QStringLiteral("hours"), hours},
            {QStringLiteral("faults"), faults},
            {QStringLiteral("boxes"), boxes},
            {QStringLiteral("images"), images},
            {QStringLiteral("changes"), changes},
            {QStringLiteral("operators"), operators},
            {QStringLiteral("records"), records},
        };
        return list;
    }

    // what a record says reaches the terminal as text, never as its controls
    Table for_terminal(Table table)
    {
        // The table came by value, so the caller's cells stay as the records gave them.
        for (QStringList &row : table.rows) {
            for (QString &cell : row)
                cell = pathnames::terminal_text(cell);
        }
        return table;
    }

    // How many columns of a terminal text takes: Chinese characters and
    // full-width forms two, combining marks none
    int columns(const QString &text)
    {
        // Worked out on whole code points, as a character beyond U+FFFF takes two units in a
        // QString and would otherwise count twice. A Chinese character followed by "a" gives 3,
        // and "e" with a combining accent gives 1.
        int width = 0;
        for (const uint code : text.toUcs4()) {
            const QChar::Category category = QChar::category(code);
            if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
                continue;
            const bool wide = (code >= 0x1100 && code <= 0x115F)
                || (code >= 0x2E80 && code <= 0xA4CF) || (code >= 0xAC00 && code <= 0xD7A3)
                || (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFE30 && code <= 0xFE4F)
                || (code >= 0xFF00 && code <= 0xFF60) || (code >= 0xFFE0 && code <= 0xFFE6)
                || (code >= 0x20000 && code <= 0x3FFFD);
            width += wide ? 2 : 1;
        }
        return width;
    }

    // Two passes: first the widest cell of each column is found, header included, then the lines
    // are written to those widths.
    QString aligned(const Table &shown)
    {
        // Before the measuring, because replacing control characters can change a cell's length.
        const Table table = for_terminal(shown);
        QVector<int> widths(table.header.size(), 0);
        const auto measure = [&](const QStringList &row) {
            for (int i = 0; i < row.size() && i < widths.size(); ++i)
                widths[i] = std::max(widths[i], columns(row.at(i)));
        };
        QStringList header_shown;
        // Translated before being measured too: a column has to fit the name that is shown, not
        // the English one.
        for (const QString &name : table.header)
            header_shown << in_language(name);
        measure(header_shown);
        for (const QStringList &row : table.rows)
            measure(row);
        // Writes one row, indented by two blanks and with two between columns. It reads a width
        // for each cell, so a row may not have more cells than the header.
        const auto line = [&](const QStringList &row) {
            QString out = QStringLiteral("  ");
            for (int i = 0; i < row.size(); ++i) {
                const bool last = i == row.size() - 1;
                // Never negative, as the same cells were measured before: in a column 7 wide, "12"
                // gets five blanks, in front if the column is 'r' and behind if it is 'l'.
                const QString padding(widths[i] - columns(row.at(i)), QLatin1Char(' '));
                if (i < table.align.size() && table.align.at(i) == QLatin1Char('r'))
                    out += padding + row.at(i);
                else
                    out += last ? row.at(i) : row.at(i) + padding;
                if (!last)
                    out += QStringLiteral("  ");
            }
            return out + QLatin1Char('\n');
        };
        QString out = in_language(table.title) + QLatin1Char('\n');
        // A table without rows shows its title and "none", with no header over nothing.
        if (table.rows.isEmpty())
            return out + QStringLiteral("  ") + Say::tr("none") + QLatin1Char('\n');
        out += line(header_shown);
        for (const QStringList &row : table.rows)
            out += line(row);
        return out;
    }

    QString csv_cell(const QString &text)
    {
        // control characters as text first: the guard below sees what a spreadsheet would
        QString cell = pathnames::terminal_text(text);
        // a spreadsheet takes a cell that begins so, after any blanks, as a
        // formula: the records' words are data, never that
        const QString start = cell.trimmed();
        // Blanks are trimmed only for the test, and the apostrophe goes before them: " =A1"
        // becomes "' =A1". A negative number is marked as well, "-5" as "'-5", since it begins
        // with a sign.
        if (!start.isEmpty() && QStringLiteral("=+-@").contains(start.at(0)))
            cell.prepend(QLatin1Char('\''));
        // Quoted only when a separator, a quote or a line break would otherwise end or split the
        // cell.
        if (cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"'))
            || cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'))) {
            // Inner quotes are doubled before the outer ones are added, or those would be doubled
            // too: 5" disk, big becomes "5"" disk, big".
            cell.replace(QLatin1String("\""), QLatin1String("\"\""));
            cell = QLatin1Char('"') + cell + QLatin1Char('"');
        }
        return cell;
    }
} // namespace

QString fault_words(const QString &code, const QString &step, const Language &language)
{
    const std::optional<Fault> fault = fault_text::fault_of_code(code);
    // A code that is not known here is shown as it came, so a record with a new code still says
    // something.
    if (!fault)
        return code;
    Failure failure;
    failure.fault = *fault;
    // A step name that is not recognised falls back to Search, so a headline is made all the same.
    failure.step = step_of_name(step).value_or(Step::Search);
    return fault_text::headline(failure, language, fault_text::Facts::Without);
}

// In the order of makers(), which is also the order of the tables in text().
QStringList names()
{
    QStringList list;
    for (const auto &maker : makers())
        list << maker.first;
    return list;
}

// True when a table has that name; otherwise false, with *out left as it was. out is written
// without a check, so it may not be null.
bool table(const LineReport &report, const QString &name, Format format, Table *out)
{
    for (const auto &maker : makers())
        if (maker.first == name) {
            *out = maker.second(report, format);
            return true;
        }
    return false;
}

QString text(const LineReport &report, const RecordReader &reader)
{
    QString out;
    // The first and last minute are asked for only when something was counted. The yield is added
    // to the same line in either case.
    if (report.counted() == 0)
        out += Say::tr("No records");
    else
        //: the report's first line; %n: how many records, %1 and %2: the first and last minute
        out += Say::tr("%n records from %1 to %2 (local time)", nullptr, int(report.counted()))
                   .arg(report_time::minute_text(report.first_ms()),
                       report_time::minute_text(report.last_ms()));
    out += Say::tr(", yield %1").arg(yield_text(report.line().yield(), Format::Text)) + '\n';
    // Boxes are not records: a box tried three times is three attempts but one box here, so this
    // line's yield can differ from the one above.
    const BoxCount::Figures &boxes = report.line_boxes();
    if (boxes.boxes > 0)
        //: %n: how many boxes; %1 upgraded of them, %2 at the first attempt, %3 after a repair,
        //: %4 failed, %5 that did not answer, %6 the first-pass yield ("97.5 %")
        out += Say::tr("%n boxes: %1 upgraded (%2 first time, %3 after repair), %4 failed, "
                       "%5 no answer; first-pass yield %6",
                   nullptr, int(boxes.boxes))
                   .arg(boxes.upgraded())
                   .arg(boxes.upgraded_first_time)
                   .arg(boxes.upgraded_after_repair)
                   .arg(boxes.failed)
                   .arg(boxes.no_answer)
                   .arg(yield_text(boxes.first_pass_yield(), Format::Text))
            + '\n';
    if (report.read_twice() > 0)
        out += Say::tr("%n records read twice, counted once", nullptr, int(report.read_twice()))
            + '\n';
    if (report.outside_period() > 0)
        out += Say::tr(
                   "%n records outside the period left out", nullptr, int(report.outside_period()))
            + '\n';
    if (reader.unreadable() > 0) {
        // The reader names only its first kNamedAtMost lines and counts the rest: of 25 unreadable
        // lines, 20 are listed and "and 5 more" follows. The names and reasons are made plain for
        // the terminal here, as they do not pass through aligned().
        out += Say::tr("%n lines could not be read:", nullptr, int(reader.unreadable())) + '\n';
        for (const QString &line : reader.named())
            out += QStringLiteral("  ") + pathnames::terminal_text(line) + QLatin1Char('\n');
        if (reader.not_named() > 0)
            out += QStringLiteral("  ") + Say::tr("and %n more", nullptr, int(reader.not_named()))
                + '\n';
    }
    for (const QString &name : names()) {
        // a row a record: for --csv alone; the operators: asked for with --by
        if (name == QLatin1String("records") || name == QLatin1String("operators"))
            continue;
        Table t;
        // The name comes from the same list that table() searches, so its result needs no check.
        table(report, name, Format::Text, &t);
        out += QLatin1Char('\n') + aligned(t);
        if (name == QLatin1String("boxes") && !report.boxes_again().isEmpty()) {
            // Counted over all boxes seen again, not just the rows shown. Each comparison adds 0
            // or 1: upgraded, failed, upgraded counts under twice; failed, failed under never;
            // failed, upgraded under neither.
            int twice = 0;
            int never = 0;
            for (const LineReport::BoxAgain &box : report.boxes_again()) {
                const int upgraded = int(box.results.count(Outcome::Upgraded));
                twice += upgraded > 1;
                never += upgraded == 0;
            }
            //: %n: how many boxes; %1 of them upgraded more than once, %2 never
            out += QStringLiteral("  ")
                + Say::tr("%n boxes seen more than once: %1 upgraded more than once, %2 never "
                          "upgraded",
                    nullptr, int(report.boxes_again().size()))
                      .arg(twice)
                      .arg(never)
                + '\n';
        }
        // Tells what boxes() cut off: with kBoxesInText + 3 boxes, "and 3 more".
        if (name == QLatin1String("boxes") && report.boxes_again().size() > kBoxesInText)
            out += QStringLiteral("  ")
                + Say::tr("and %n more: --csv --table boxes lists them all", nullptr,
                    int(report.boxes_again().size() - kBoxesInText))
                + '\n';
    }
    return out;
}

// Every row of the report goes in, and code is used for the title alone, so the report has to hold
// the records of that one unit already. The title is translated here, as it must be before the
// code is put into it; the column names wait for aligned().
Table unit_history(const LineReport &report, const QString &code, Format format)
{
    //: the title of a unit's history; %1: its label or USB serial
    Table t {(format == Format::Csv ? QStringLiteral("Unit %1") : Say::tr("Unit %1")).arg(code),
        {QT_TRANSLATE_NOOP("report", "time"), QT_TRANSLATE_NOOP("report", "station"),
            QT_TRANSLATE_NOOP("report", "slot"), QT_TRANSLATE_NOOP("report", "operator"),
            QT_TRANSLATE_NOOP("report", "image"), QT_TRANSLATE_NOOP("report", "image sha256"),
            QT_TRANSLATE_NOOP("report", "result"), QT_TRANSLATE_NOOP("report", "fault")},
        {}, QStringLiteral("llllllll")};
    for (const LineReport::Row &row : report.rows()) {
        // A slot with a label shows both, as in "Left (3)" for label Left and slot 3; without one,
        // the slot alone.
        const QString slot = row.slot_label.isEmpty()
            ? row.slot
            : QStringLiteral("%1 (%2)").arg(row.slot_label, row.slot);
        t.rows.append(
            {row_time(row), host_name(row.station), slot, nobody_named(row.operator_name, format),
                row.image, row.image_sha256, outcome_word(row.result), fault_in_words(row)});
    }
    return t;
}

// The way in from outside to aligned(), for a table made with Format::Text.
QString aligned_table(const Table &table)
{
    return aligned(table);
}

// Header and rows only: the title is not written, and a table without rows gives the header line
// alone. The column names stay in English, so a sheet that reads them by name works in any
// language.
QString csv(const Table &table)
{
    QString out;
    const auto line = [&](const QStringList &row) {
        QStringList cells;
        for (const QString &cell : row)
            cells << csv_cell(cell);
        // Each line ends in CR LF, the last one too, as CSV is commonly written.
        out += cells.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    };
    line(table.header);
    for (const QStringList &row : table.rows)
        line(row);
    return out;
}
} // namespace report_tables
