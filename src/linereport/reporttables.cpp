#include "reporttables.h"

#include "faulttext.h"
#include "pathnames.h"
#include "reporttime.h"

#include <QDateTime>
#include <QHash>

#include <functional>

namespace report_tables {
namespace {
    // "1 record", "2 records"
    QString counted(quint64 count, const char *one, const char *many)
    {
        return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
    }

    QString yield_text(double yield, Format format)
    {
        if (yield < 0)
            return format == Format::Csv ? QString() : QStringLiteral("-");
        return format == Format::Csv
            ? QString::number(yield, 'f', 4)
            : QString::number(yield * 100.0, 'f', 1) + QStringLiteral(" %");
    }

    QString when(qint64 ms)
    {
        return ms == Tally::kNoTime ? QString() : report_time::minute_text(ms);
    }

    QStringList counts(const Tally &tally, Format format)
    {
        return {QString::number(tally.upgraded), QString::number(tally.failed),
            QString::number(tally.no_box), QString::number(tally.stopped),
            yield_text(tally.yield(), format)};
    }

    const QStringList kCountsHeader {"upgraded", "failed", "no box", "stopped", "yield"};

    // a row of a station or a slot: what names it, its counts, its last box
    QStringList tally_row(const QStringList &names, const Tally &tally, Format format)
    {
        return names + counts(tally, format) + QStringList {when(tally.last_ms)};
    }

    QString host_name(const QString &host)
    {
        return host.isEmpty() ? QStringLiteral("(no host)") : host;
    }

    // none: "-" on the terminal, an empty cell in a spreadsheet
    QString image_name(const LineReport &report, int index, Format format)
    {
        if (index < 0)
            return format == Format::Csv ? QString() : QStringLiteral("-");
        const LineReport::Image &image = report.images().at(index);
        return image.name + QStringLiteral(" (") + image.sha256.left(12) + QLatin1Char(')');
    }

    const QStringList kBoxesHeader {"boxes", "upgraded first time", "after repair", "failed",
        "no answer", "first-pass yield", "attempts"};

    QStringList box_figures(const BoxCount::Figures &boxes, Format format)
    {
        return {QString::number(boxes.boxes), QString::number(boxes.upgraded_first_time),
            QString::number(boxes.upgraded_after_repair), QString::number(boxes.failed),
            QString::number(boxes.no_answer), yield_text(boxes.first_pass_yield(), format),
            QString::number(boxes.attempts)};
    }

    Table yield(const LineReport &report, Format format)
    {
        Table t {QStringLiteral("Boxes, by how their last attempt ended"),
            QStringList {"station"} + kBoxesHeader, {}, QStringLiteral("lrrrrrrr")};
        for (const auto &[host, boxes] : report.station_boxes())
            t.rows.append(QStringList {host_name(host)} + box_figures(boxes, format));
        if (report.station_boxes().size() > 1)
            t.rows.append(
                QStringList {QStringLiteral("(line)")} + box_figures(report.line_boxes(), format));
        return t;
    }

    Table stations(const LineReport &report, Format format)
    {
        Table t {QStringLiteral("Stations"),
            QStringList {"station"} + kCountsHeader + QStringList {"last box"}, {},
            QStringLiteral("lrrrrrl")};
        for (const auto &[host, tally] : report.stations())
            t.rows.append(tally_row({host_name(host)}, tally, format));
        return t;
    }

    Table slot_table(const LineReport &report, Format format)
    {
        // for a spreadsheet, each station's own row among its slots'
        const bool with_stations = format == Format::Csv;
        Table t {QStringLiteral("Slots"), {}, {},
            with_stations ? QStringLiteral("llllrrrrrl") : QStringLiteral("lllrrrrrl")};
        if (with_stations)
            t.header << QStringLiteral("row");
        t.header << QStringList {"station", "slot", "label"} + kCountsHeader
                + QStringList {"last box"};
        const auto stations = report.stations();
        const auto slot_list = report.slot_tallies();
        int next_slot = 0;
        for (const auto &[host, tally] : stations) {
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
        Table t {QStringLiteral("By hour"), QStringList {"hour"} + kCountsHeader, {},
            QStringLiteral("lrrrrr")};
        for (const auto &[hour, tally] : report.hours())
            t.rows.append(
                QStringList {report_time::minute_text(hour * 3600 * 1000)} + counts(tally, format));
        return t;
    }

    Table faults(const LineReport &report, Format)
    {
        Table t {QStringLiteral("Faults, most first"),
            {"attempts", "what", "fault", "most in", "there", "reason"}, {},
            QStringLiteral("rlllrl")};
        for (const LineReport::Fault &fault : report.faults())
            t.rows.append({QString::number(fault.count), fault.words, fault.code,
                host_name(fault.most_at.host) + QLatin1Char(' ')
                    + LineReport::place_text(fault.most_at),
                QString::number(fault.most_count), fault.reason});
        return t;
    }

    Table boxes(const LineReport &report, Format format)
    {
        Table t {QStringLiteral("Boxes seen more than once"),
            {"usb serial", "station", "slot", "times", "results", "ended", "first", "last"}, {},
            QStringLiteral("lllrllll")};
        int shown = 0;
        for (const LineReport::BoxAgain &box : report.boxes_again()) {
            if (format == Format::Text && ++shown > kBoxesInText)
                break;
            QStringList results;
            for (Outcome result : box.results)
                results << outcome_word(result);
            t.rows.append(
                {box.usb_serial.isEmpty() ? QStringLiteral("(none: same slot)") : box.usb_serial,
                    host_name(box.last_place.host), LineReport::place_text(box.last_place),
                    QString::number(box.results.size()), results.join(QStringLiteral(", ")),
                    outcome_word(box.results.last()), when(box.first_ms), when(box.last_ms)});
        }
        return t;
    }

    Table images(const LineReport &report, Format)
    {
        Table t {QStringLiteral("Images"), {"image", "sha256", "boxes", "first", "last", "model"},
            {}, QStringLiteral("llrlll")};
        for (const LineReport::Image &image : report.images())
            t.rows.append({image.name, image.sha256, QString::number(image.boxes),
                when(image.first_ms), when(image.last_ms), image.identity});
        return t;
    }

    Table changes(const LineReport &report, Format format)
    {
        Table t {QStringLiteral("Image changes"), {"time", "station", "from", "to"}, {},
            QStringLiteral("llll")};
        for (const LineReport::ImageChange &change : report.image_changes())
            t.rows.append({when(change.time_ms), host_name(change.host),
                image_name(report, change.from, format), image_name(report, change.to, format)});
        return t;
    }

    QString row_time(const LineReport::Row &row)
    {
        return QDateTime::fromMSecsSinceEpoch(row.time_ms, Qt::UTC).toString(Qt::ISODateWithMs);
    }

    Table records(const LineReport &report, Format)
    {
        Table t {QStringLiteral("Records"),
            {"time", "station", "slot", "usb serial", "result", "fault", "image sha256", "seconds",
                "image", "label", "operator"},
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
        return format == Format::Csv ? QString() : QStringLiteral("(nobody named)");
    }

    Table operators(const LineReport &report, Format format)
    {
        Table t {QStringLiteral("Operators"),
            QStringList {"operator"} + kCountsHeader + QStringList {"last box"}, {},
            QStringLiteral("lrrrrrl")};
        for (const auto &[name, tally] : report.operators())
            t.rows.append(tally_row({nobody_named(name, format)}, tally, format));
        return t;
    }

    // What went wrong, in a person's words: the reason its station gave, else its fault's
    QString fault_in_words(const LineReport::Row &row)
    {
        if (row.fault.isEmpty())
            return QString();
        return !row.reason.isEmpty() ? row.reason : fault_words(row.fault, QString());
    }

    using Maker = std::function<Table(const LineReport &, Format)>;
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
        for (QStringList &row : table.rows) {
            for (QString &cell : row)
                cell = pathnames::terminal_text(cell);
        }
        return table;
    }

    QString aligned(const Table &shown)
    {
        const Table table = for_terminal(shown);
        QVector<int> widths(table.header.size(), 0);
        const auto measure = [&](const QStringList &row) {
            for (int i = 0; i < row.size() && i < widths.size(); ++i)
                widths[i] = std::max(widths[i], int(row.at(i).size()));
        };
        measure(table.header);
        for (const QStringList &row : table.rows)
            measure(row);
        const auto line = [&](const QStringList &row) {
            QString out = QStringLiteral("  ");
            for (int i = 0; i < row.size(); ++i) {
                const bool last = i == row.size() - 1;
                if (i < table.align.size() && table.align.at(i) == QLatin1Char('r'))
                    out += row.at(i).rightJustified(widths[i]);
                else
                    out += last ? row.at(i) : row.at(i).leftJustified(widths[i]);
                if (!last)
                    out += QStringLiteral("  ");
            }
            return out + QLatin1Char('\n');
        };
        QString out = table.title + QLatin1Char('\n');
        if (table.rows.isEmpty())
            return out + QStringLiteral("  none\n");
        out += line(table.header);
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
        if (!start.isEmpty() && QStringLiteral("=+-@").contains(start.at(0)))
            cell.prepend(QLatin1Char('\''));
        if (cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"'))
            || cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'))) {
            cell.replace(QLatin1String("\""), QLatin1String("\"\""));
            cell = QLatin1Char('"') + cell + QLatin1Char('"');
        }
        return cell;
    }
} // namespace

QString fault_words(const QString &code, const QString &step)
{
    const std::optional<Fault> fault = fault_text::fault_of_code(code);
    if (!fault)
        return code;
    Failure failure;
    failure.fault = *fault;
    failure.step = step_of_name(step).value_or(Step::Search);
    return fault_text::headline(failure, Language::english(), fault_text::Facts::Without);
}

QStringList names()
{
    QStringList list;
    for (const auto &maker : makers())
        list << maker.first;
    return list;
}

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
    if (report.counted() == 0)
        out += QStringLiteral("No records");
    else
        out += QStringLiteral("%1 from %2 to %3 (local time)")
                   .arg(counted(report.counted(), "record", "records"),
                       report_time::minute_text(report.first_ms()),
                       report_time::minute_text(report.last_ms()));
    out += QStringLiteral(", yield %1\n").arg(yield_text(report.line().yield(), Format::Text));
    const BoxCount::Figures &boxes = report.line_boxes();
    if (boxes.boxes > 0)
        out += QStringLiteral("%1: %2 upgraded (%3 first time, %4 after repair), %5 failed, "
                              "%6 no answer; first-pass yield %7\n")
                   .arg(counted(boxes.boxes, "box", "boxes"))
                   .arg(boxes.upgraded())
                   .arg(boxes.upgraded_first_time)
                   .arg(boxes.upgraded_after_repair)
                   .arg(boxes.failed)
                   .arg(boxes.no_answer)
                   .arg(yield_text(boxes.first_pass_yield(), Format::Text));
    if (report.read_twice() > 0)
        out += QStringLiteral("%1 read twice, counted once\n")
                   .arg(counted(report.read_twice(), "record", "records"));
    if (report.outside_period() > 0)
        out += QStringLiteral("%1 outside the period left out\n")
                   .arg(counted(report.outside_period(), "record", "records"));
    if (reader.unreadable() > 0) {
        out += QStringLiteral("%1 could not be read:\n")
                   .arg(counted(reader.unreadable(), "line", "lines"));
        for (const QString &line : reader.named())
            out += QStringLiteral("  ") + pathnames::terminal_text(line) + QLatin1Char('\n');
        if (reader.not_named() > 0)
            out += QStringLiteral("  and %1 more\n").arg(reader.not_named());
    }
    for (const QString &name : names()) {
        // a row a record: for --csv alone; the operators: asked for with --by
        if (name == QLatin1String("records") || name == QLatin1String("operators"))
            continue;
        Table t;
        table(report, name, Format::Text, &t);
        out += QLatin1Char('\n') + aligned(t);
        if (name == QLatin1String("boxes") && !report.boxes_again().isEmpty()) {
            int twice = 0;
            int never = 0;
            for (const LineReport::BoxAgain &box : report.boxes_again()) {
                const int upgraded = int(box.results.count(Outcome::Upgraded));
                twice += upgraded > 1;
                never += upgraded == 0;
            }
            out += QStringLiteral("  %1 seen more than once: %2 upgraded more than once, "
                                  "%3 never upgraded\n")
                       .arg(counted(quint64(report.boxes_again().size()), "box", "boxes"))
                       .arg(twice)
                       .arg(never);
        }
        if (name == QLatin1String("boxes") && report.boxes_again().size() > kBoxesInText)
            out += QStringLiteral("  and %1 more: --csv --table boxes lists them all\n")
                       .arg(report.boxes_again().size() - kBoxesInText);
    }
    return out;
}

Table unit_history(const LineReport &report, const QString &code, Format format)
{
    Table t {QStringLiteral("Unit %1").arg(code),
        {"time", "station", "slot", "operator", "image", "image sha256", "result", "fault"}, {},
        QStringLiteral("llllllll")};
    for (const LineReport::Row &row : report.rows()) {
        const QString slot = row.slot_label.isEmpty()
            ? row.slot
            : QStringLiteral("%1 (%2)").arg(row.slot_label, row.slot);
        t.rows.append(
            {row_time(row), host_name(row.station), slot, nobody_named(row.operator_name, format),
                row.image, row.image_sha256, outcome_word(row.result), fault_in_words(row)});
    }
    return t;
}

QString aligned_table(const Table &table)
{
    return aligned(table);
}

QString csv(const Table &table)
{
    QString out;
    const auto line = [&](const QStringList &row) {
        QStringList cells;
        for (const QString &cell : row)
            cells << csv_cell(cell);
        out += cells.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    };
    line(table.header);
    for (const QStringList &row : table.rows)
        line(row);
    return out;
}
} // namespace report_tables
