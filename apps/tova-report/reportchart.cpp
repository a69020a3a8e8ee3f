/*
 * Paints a line report as one picture of three panels, one above the other: boxes and yield by
 * hour, yield by slot, and the leading faults. write() chooses SVG or PNG by the path's suffix,
 * has draw() paint into memory, and replaces the target only once the picture is complete. draw()
 * sets the font and divides the area before it calls the panels, which measure their labels with
 * that font. All panels share one painter, so a helper that changes its font or its coordinates
 * restores them, and pens are set anew before use.
 */
#include "reportchart.h"

#include "language.h"
#include "pathnames.h"
#include "platform.h"
#include "reporttables.h"
#include "reporttime.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace report_chart {
namespace {
    // Gives the free functions here a tr() with the context "report", since the macro has to stand
    // in a class.
    struct Say
    {
        Q_DECLARE_TR_FUNCTIONS(report)
    };

    // Sizes are in units of the picture, one to a pixel in the PNG.
    constexpr int kMargin = 24;
    constexpr int kTitlePixels = 22;
    constexpr int kFigurePixels = 16;
    // title(), legend() and the plots below them all reckon with this height, so text and plot
    // move together when it changes.
    constexpr int kTitleHeight = 34;
    constexpr int kAxisWidth = 56;
    constexpr int kLabelHeight = 26;
    constexpr int kSlotNamesHeight = 68; // slot names, turned to read upwards
    constexpr int kLeastBar = 4; // a slot at 0 % is a bar too, the one to see
    constexpr int kHourLabelWidth = 64;
    constexpr int kDot = 4;
    constexpr int kPanelGap = 28;
    constexpr int kFaultsShown = 8;
    constexpr int kFaultRow = 26;
    constexpr int kSwatch = 12;
    // The legend of by_slot() spells these two limits out in its translated texts, so a new value
    // here needs new words there.
    constexpr double kGoodYield = 0.95;
    constexpr double kFairYield = 0.80;
    const QColor kOk(0x2e, 0x8b, 0x3e);
    const QColor kFailed(0xc6, 0x28, 0x28);
    const QColor kFair(0xc7, 0x7c, 0x02);
    const QColor kOther(0x9e, 0x9e, 0x9e);
    const QColor kYieldLine(0x15, 0x65, 0xc0);
    const QColor kAxis(0x59, 0x59, 0x59);
    const QColor kGrid(0xe0, 0xe0, 0xe0);

    // A name from the records as the chart draws it: a control character
    // as a terminal line shows it, and the noncharacters U+FFFE and U+FFFF,
    // which XML cannot hold, as \uFFFE and \uFFFF, so that an SVG chart
    // stays XML whatever a record holds. Bytes that are not UTF-8 are \xNN
    // already, and JSON's lone surrogates arrive as U+FFFD.
    QString shown(const QString &name)
    {
        QString text = pathnames::terminal_text(name);
        text.replace(QChar(0xfffe), QLatin1String("\\ufffe"));
        text.replace(QChar(0xffff), QLatin1String("\\uffff"));
        return text;
    }

    QColor yield_colour(double yield)
    {
        // A negative yield means that nothing was tried, and is kept apart from a yield of 0. The
        // limits belong to the better colour: 0.95 is green, 0.949 amber, 0.80 amber and 0.799
        // red.
        if (yield < 0)
            return kOther;
        return yield >= kGoodYield ? kOk : yield >= kFairYield ? kFair : kFailed;
    }

    void title(QPainter &painter, const QRect &panel, const QString &text)
    {
        QFont font = painter.font();
        font.setPixelSize(kTitlePixels);
        font.setBold(true);
        // Saved and restored so that the large bold font does not stay on the painter, where it
        // would upset the widths the panels measure.
        painter.save();
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(panel.left(), panel.top(), panel.width(), kTitleHeight),
            Qt::AlignLeft | Qt::AlignVCenter, text);
        painter.restore();
    }

    // the yield's scale on the left of a plot: 0, 50 and 100 %
    void yield_axis(QPainter &painter, const QRect &plot)
    {
        for (int percent : {0, 50, 100}) {
            // y grows downwards, so the share is taken off the bottom. Multiplying first keeps the
            // integer division exact enough: in a plot 200 high, 50 % lies 100 above the bottom,
            // while 50 / 100 alone would be 0.
            const int y = plot.bottom() - plot.height() * percent / 100;
            painter.setPen(kGrid);
            painter.drawLine(plot.left(), y, plot.right(), y);
            painter.setPen(kAxis);
            painter.drawText(
                QRect(plot.left() - kAxisWidth, y - kLabelHeight / 2, kAxisWidth - 6, kLabelHeight),
                Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(percent));
        }
    }

    // what the colours mean, on the right of a panel's title
    void legend(QPainter &painter, const QRect &panel, const QList<QPair<QColor, QString>> &entries)
    {
        // Laid out from the last entry to the first, so that the row ends at the panel's edge and
        // still reads in the order given. With right at 1000 and a word 60 wide, the word starts
        // at 940, its swatch at 922, and the next word ends at 904.
        int right = panel.right();
        for (int i = int(entries.size()) - 1; i >= 0; --i) {
            const QString &word = entries.at(i).second;
            const int word_width = painter.fontMetrics().horizontalAdvance(word);
            painter.setPen(Qt::black);
            painter.drawText(QRect(right - word_width, panel.top(), word_width, kTitleHeight),
                Qt::AlignVCenter, word);
            right -= word_width + 6 + kSwatch;
            painter.fillRect(
                QRect(right, panel.top() + (kTitleHeight - kSwatch) / 2, kSwatch, kSwatch),
                entries.at(i).first);
            right -= 18;
        }
    }

    // the boxes' scale on the right of a plot: 0, half the most and the most
    void count_axis(QPainter &painter, const QRect &plot, quint64 most)
    {
        painter.setPen(kAxis);
        // most must be at least 1, as it divides below; by_hour() sees to that. Half of it is a
        // whole number placed at its own height: for 7 the middle label is 3, at three sevenths.
        // For 1 the label 0 is drawn twice on the same spot.
        for (const quint64 count : {quint64(0), most / 2, most}) {
            const int y = plot.bottom() - int(double(plot.height()) * double(count) / double(most));
            painter.drawText(
                QRect(plot.right() + 6, y - kLabelHeight / 2, kAxisWidth - 6, kLabelHeight),
                Qt::AlignLeft | Qt::AlignVCenter, QString::number(count));
        }
    }

    // the hours' edges under a plot, as many as have room, the first with its date
    void hour_edges(QPainter &painter, const QRect &plot, qint64 first, int hour_count)
    {
        const double width = double(plot.width()) / hour_count;
        painter.setPen(kAxis);
        // Hours 20 wide give ceil(64 / 20) = 4, so every fourth edge is marked; hours of 64 or
        // wider are all marked.
        const int step = std::max(1, int(std::ceil(kHourLabelWidth / width)));
        int free_from = plot.left(); // where the next label may begin
        for (int edge = 0; edge <= hour_count; edge += step) {
            // Reckoned from the left edge each time, so that rounding does not add up across many
            // hours.
            const int x = plot.left() + int(edge * width);
            painter.drawLine(x, plot.bottom(), x, plot.bottom() + 4);
            // first counts hours since the epoch and is 64 bits wide, which keeps the product in
            // milliseconds from overflowing. The clock times made from it are local.
            const qint64 ms = (first + edge) * 3600 * 1000;
            const QString label = edge == 0
                ? report_time::minute_text(ms)
                : QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm"));
            const int label_width = painter.fontMetrics().horizontalAdvance(label) + 8;
            // The first label begins at its edge, so that it does not reach into the yield's
            // scale; the others are centred on theirs.
            const int left = edge == 0 ? x : x - label_width / 2;
            // The mark is already drawn and only the label is dropped. If the first label runs
            // from 56 to 186, a label that would begin at 112 is left out and one at 192 is drawn.
            if (left < free_from)
                continue;
            free_from = left + label_width;
            painter.drawText(QRect(left, plot.bottom() + 2, label_width, kLabelHeight),
                edge == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter, label);
        }
    }

    // boxes each hour as bars (upgraded over failed over the rest) on the
    // right's scale, the yield as a line over them on the left's
    void by_hour(QPainter &painter, const QRect &panel, const LineReport &report)
    {
        title(painter, panel, Say::tr("Yield by hour"));
        // The swatches are lightened as the bars are in stack() below; the two have to change
        // together.
        legend(painter, panel,
            {{kOk.lighter(150), Say::tr("upgraded")}, {kFailed.lighter(150), Say::tr("failed")},
                {kOther.lighter(150), Say::tr("no box, stopped")}, {kYieldLine, Say::tr("yield")}});
        const QRect plot = panel.adjusted(kAxisWidth, kTitleHeight, -kAxisWidth, -kLabelHeight);
        // Drawn before the test for an empty report, so that such a panel still shows its title,
        // legend and scale.
        yield_axis(painter, plot);
        const auto hours = report.hours();
        if (hours.isEmpty())
            return;
        const qint64 first = hours.first().first;
        // Counts every hour of the span, including those without records: hours 10, 11 and 14 give
        // 5 places, of which two stay blank. This relies on hours() being in ascending order.
        const int hour_count = int(hours.last().first - first + 1);
        // Starts at 1 so that the divisions by it hold even if each tally is zero.
        quint64 most = 1;
        for (const auto &hour : hours)
            most = std::max(most, hour.second.total());
        count_axis(painter, plot, most);
        const double width = double(plot.width()) / hour_count;
        QPolygonF line;
        for (const auto &[hour, tally] : hours) {
            const double left = plot.left() + (hour - first) * width;
            const double bar = std::max(1.0, width * 0.7);
            // stack() holds this by reference and raises it by each piece it draws, so the order
            // of the calls is the order of the colours from the bottom up.
            double bottom = plot.bottom();
            const auto stack = [&](quint64 count, const QColor &colour) {
                const double height = double(plot.height()) * double(count) / double(most);
                painter.fillRect(QRectF(left + (width - bar) / 2, bottom - height, bar, height),
                    colour.lighter(150));
                bottom -= height;
            };
            stack(tally.upgraded, kOk);
            stack(tally.failed, kFailed);
            stack(tally.no_box + tally.stopped, kOther);
            // An hour in which nothing was tried gets no point, and the line runs straight on to
            // the next hour that has one.
            if (tally.yield() >= 0)
                line << QPointF(left + width / 2, plot.bottom() - plot.height() * tally.yield());
        }
        // The line comes after the loop, because a later hour's bars would otherwise cover it.
        painter.setPen(QPen(kYieldLine, 3));
        painter.drawPolyline(line);
        painter.setBrush(kYieldLine);
        for (const QPointF &point : qAsConst(line)) // one hour is a point, not a line
            painter.drawEllipse(point, kDot, kDot);
        // The painter goes on to the next panel, which should not inherit a filled brush.
        painter.setBrush(Qt::NoBrush);
        hour_edges(painter, plot, first, hour_count);
    }

    // a slot's bar, its height and colour its yield, and a poor slot's
    // figure over it where it fits
    void slot_bar(
        QPainter &painter, const QRect &plot, double left, double width, const Tally &tally)
    {
        // Slots with no attempt (negative yield) and slots at 0 both end up as a bar of the least
        // height, and only the colour, grey or red, tells them apart.
        const double height
            = std::max(double(kLeastBar), plot.height() * std::max(0.0, tally.yield()));
        painter.fillRect(
            QRectF(left + width * 0.1, plot.bottom() - height, std::max(1.0, width * 0.8), height),
            yield_colour(tally.yield()));
        const QString figure = QStringLiteral("%1 %").arg(qRound(tally.yield() * 100));
        // The limit is tested on the exact yield and not on the rounded figure, so 0.797 is
        // written over its bar as "80 %" in red.
        if (tally.yield() >= 0 && tally.yield() < kFairYield
            && painter.fontMetrics().horizontalAdvance(figure) < width) {
            painter.setPen(kFailed);
            painter.drawText(
                QRectF(left, plot.bottom() - height - kLabelHeight, width, kLabelHeight),
                Qt::AlignCenter, figure);
        }
    }

    // a slot's name under its bar, upright, cut on the left where it is long
    void slot_name(QPainter &painter, double centre, int names_top, const QString &name)
    {
        painter.save();
        painter.setPen(kAxis);
        // After the turn, x runs up the page and y to the right. The origin is therefore put near
        // the lower end of the names' strip, and the box reaches up from there towards the bars.
        // Right alignment sets the end of the name next to its bar, and cutting on the left keeps
        // that end.
        painter.translate(centre, names_top + kSlotNamesHeight - 4);
        painter.rotate(-90);
        const QRect name_box(0, -painter.fontMetrics().height() / 2, kSlotNamesHeight - 6,
            painter.fontMetrics().height());
        painter.drawText(name_box, Qt::AlignRight | Qt::AlignVCenter,
            painter.fontMetrics().elidedText(name, Qt::ElideLeft, name_box.width()));
        painter.restore();
    }

    // a station's slots from left to right: a line at its end, its name under its slots' names
    void station_name(
        QPainter &painter, const QRect &plot, int left, int right, const QString &host)
    {
        const int names_top = plot.bottom() + 2;
        painter.setPen(kAxis);
        // Drawn on through both rows of names, so that it parts the names as well as the bars.
        painter.drawLine(right, plot.top(), right, plot.bottom() + kSlotNamesHeight + kLabelHeight);
        painter.drawText(QRect(left, names_top + kSlotNamesHeight, right - left, kLabelHeight),
            Qt::AlignCenter,
            painter.fontMetrics().elidedText(host, Qt::ElideMiddle, right - left - 4));
    }

    // a bar for each slot, its height and colour its yield, the stations apart
    void by_slot(QPainter &painter, const QRect &panel, const LineReport &report)
    {
        title(painter, panel, Say::tr("Yield by slot"));
        legend(painter, panel,
            {{kOk, Say::tr("95 % or more")}, {kFair, Say::tr("80 % or more")},
                {kFailed, Say::tr("under 80 %")}, {kOther, Say::tr("none tried")}});
        // The space left below holds two rows, the slots' names and then the station's.
        const QRect plot
            = panel.adjusted(kAxisWidth, kTitleHeight, 0, -kLabelHeight - kSlotNamesHeight);
        yield_axis(painter, plot);
        const auto slot_list = report.slot_tallies();
        // Has to come before the width, which divides by the number of slots.
        if (slot_list.isEmpty())
            return;
        const double width = double(plot.width()) / slot_list.size();
        // each slot named under its bar, or every n-th when they are many
        const int name_step = std::max(1, int(std::ceil(painter.fontMetrics().height() / width)));
        const int names_top = plot.bottom() + 2;
        int station_start = 0;
        // Runs one step past the last slot, so that the last station is closed by the same code as
        // the others. With hosts A, A, B, step 2 closes A over slots 0 and 1, and step 3 closes B.
        for (int i = 0; i <= slot_list.size(); ++i) {
            if (i < slot_list.size()) {
                const double left = plot.left() + i * width;
                slot_bar(painter, plot, left, width, slot_list.at(i).second);
                if (i % name_step == 0)
                    slot_name(painter, left + width / 2, names_top,
                        shown(LineReport::place_text(slot_list.at(i).first)));
            }
            // The end is tested first, which keeps at(i) from reading past the list. A station is
            // a run of neighbouring slots with the same host; a host whose slots were scattered
            // would be named once for each run.
            if (i == slot_list.size()
                || slot_list.at(i).first.host != slot_list.at(station_start).first.host) {
                station_name(painter, plot, plot.left() + int(station_start * width),
                    plot.left() + int(i * width), shown(slot_list.at(station_start).first.host));
                station_start = i;
            }
        }
    }

    // the faults that led, as bars of their counts
    void faults(QPainter &painter, const QRect &panel, const LineReport &report)
    {
        title(painter, panel, Say::tr("Faults, most first"));
        const QList<LineReport::Fault> &list = report.faults();
        if (list.isEmpty())
            return;
        const int label_width = panel.width() / 4;
        // The width taken off on the right is the room for the count beside the longest bar.
        const QRect bars(panel.left() + label_width, panel.top() + kTitleHeight,
            panel.width() - label_width - kAxisWidth * 2, panel.height() - kTitleHeight);
        // Taken from the first fault, so the list must come with the highest count first, or a bar
        // would outgrow its space.
        const double most = double(list.first().count);
        // draw() reserves the height of exactly kFaultsShown rows, and more would run out of the
        // panel.
        const int shown_faults = std::min(int(list.size()), kFaultsShown);
        for (int i = 0; i < shown_faults; ++i) {
            const LineReport::Fault &fault = list.at(i);
            const int top = bars.top() + i * kFaultRow;
            // two faults a tile says in the same words are told apart by their codes
            const bool words_shared
                = std::count_if(list.cbegin(), list.cbegin() + shown_faults,
                      [&](const LineReport::Fault &other) { return other.words == fault.words; })
                > 1;
            // The drawn words follow the installed language, while the test for shared words above
            // compares those held in the report, and only among the rows shown.
            const QString words
                = report_tables::fault_words(fault.code, fault.step, Language::installed());
            const QString name
                = words_shared ? QStringLiteral("%1 (%2)").arg(words, fault.code) : words;
            painter.setPen(Qt::black);
            // shown() is applied before the cut, so that the width measured is that of the text
            // really drawn.
            painter.drawText(QRect(panel.left(), top, label_width - 8, kFaultRow),
                Qt::AlignRight | Qt::AlignVCenter,
                painter.fontMetrics().elidedText(shown(name), Qt::ElideRight, label_width - 8));
            // With 400 for the bars and 50 as the most, a count of 5 is 40 long. A count too small
            // for one pixel still gets one.
            const int length = std::max(1, int(bars.width() * double(fault.count) / most));
            painter.fillRect(QRect(bars.left(), top + 4, length, kFaultRow - 8), kFailed);
            painter.drawText(QRect(bars.left() + length + 6, top, kAxisWidth * 2, kFaultRow),
                Qt::AlignLeft | Qt::AlignVCenter, QString::number(fault.count));
        }
    }
} // namespace

void draw(QPainter &painter, const QRect &rect, const LineReport &report)
{
    // A new QImage holds undefined pixels, so the whole area has to be filled first.
    painter.fillRect(rect, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    // Set in pixels, because a size in points would depend on the resolution of the device, which
    // can differ between the image and the SVG.
    font.setPixelSize(kFigurePixels);
    painter.setFont(font);
    const QRect inside = rect.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // The faults get a fixed height, 34 + 8 * 26 = 242, and the two charts share what is left. In
    // a rect 1000 high, 952 lie inside the margins, so each chart gets (952 - 242 - 56) / 2 = 327.
    const int faults_height = kTitleHeight + kFaultsShown * kFaultRow;
    const int chart_height = (inside.height() - faults_height - 2 * kPanelGap) / 2;
    const QRect hours(inside.left(), inside.top(), inside.width(), chart_height);
    const QRect slot_panel(inside.left(), hours.bottom() + kPanelGap, inside.width(), chart_height);
    const QRect ranking(
        inside.left(), slot_panel.bottom() + kPanelGap, inside.width(), faults_height);
    by_hour(painter, hours, report);
    by_slot(painter, slot_panel, report);
    faults(painter, ranking, report);
}

bool known_kind(const QString &path)
{
    // Only what follows the last dot counts, in either case: "a.PNG" is known, "a.svg.gz" is not.
    // write() makes a PNG for any suffix but svg, so a path refused here would get PNG data there.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("png") || suffix == QLatin1String("svg");
}

// Returns true once the file is in place; on false, *problem says why in words for the user.
bool write(const LineReport &report, const QString &path, QString *problem)
{
    const QRect area(0, 0, kWidth, kHeight);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    if (QFileInfo(path).suffix().toLower() == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(area.size());
        // The view box equals the size, so one unit of the drawing is one pixel, as in the PNG.
        svg.setViewBox(area);
        svg.setTitle(Say::tr("Yield of the line"));
        // Declared after the generator and so destroyed before it. That ends the painting, and the
        // buffer is complete only then, which is why it is read after this block.
        QPainter painter(&svg);
        draw(painter, area, report);
    } else {
        QImage image(area.size(), QImage::Format_RGB32);
        {
            // In a scope of its own, so that painting has ended before the image is saved.
            QPainter painter(&image);
            draw(painter, area, report);
        }
        // The format is named because a buffer has no file name to tell it from.
        if (!image.save(&file, "PNG")) {
            *problem = Say::tr("the PNG could not be made");
            return false;
        }
    }
    // whole or not at all, and never over anything but a regular file
    Phrase why;
    if (platform::replace_file(path, file.data(), 0644, &why))
        return true;
    *problem = why.in(Language::installed());
    return false;
}
} // namespace report_chart
