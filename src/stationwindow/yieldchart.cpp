#include "yieldchart.h"

#include <QPainter>

#include <utility>

namespace {
constexpr int kMargin = 8;
constexpr int kTitleHeight = 24;
constexpr int kAxisHeight = 22;
constexpr int kFigurePixels = 16; // read from 2 m
constexpr int kLeastHeight = 150;
constexpr int kBarGap = 3;
constexpr int kSwatch = 10;
const QColor kOk(0x2e, 0x8b, 0x3e);
const QColor kFailed(0xc6, 0x28, 0x28);
const QColor kAxis(0x59, 0x59, 0x59);
} // namespace

YieldChart::YieldChart(QWidget *parent)
    : QWidget(parent)
{
    setMinimumHeight(kLeastHeight);
}

void YieldChart::set_language(const Language &next)
{
    language = next;
    update();
}

void YieldChart::show_figures(const std::array<ShiftTally::Bucket, ShiftTally::kBuckets> &buckets)
{
    // The stored figures start at zero, so a first set of zeros asks for no repaint.
    const bool same = std::equal(buckets.begin(), buckets.end(), figures.begin(),
        [](const ShiftTally::Bucket &a, const ShiftTally::Bucket &b) {
            return a.ok == b.ok && a.failed == b.failed;
        });
    if (same)
        return;
    figures = buckets;
    update();
}

void YieldChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont font = painter.font();
    font.setPixelSize(kFigurePixels);
    painter.setFont(font);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    const QRect title(kMargin, kMargin, width() - 2 * kMargin, kTitleHeight);
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, station_text::kChart.in(language));
    // the legend, on the right of a line of its own
    const QRect legend(kMargin, title.bottom() + 2, width() - 2 * kMargin, kTitleHeight);
    // The entries are laid out from the right edge leftwards, each word before its swatch, so
    // failed stands rightmost and ok to its left.
    int right = legend.right();
    for (const auto &entry : {std::make_pair(kFailed.lighter(170), station_text::kFailed),
             std::make_pair(kOk, station_text::kChartOk)}) {
        const QString word = entry.second.in(language);
        const int word_width = painter.fontMetrics().horizontalAdvance(word);
        painter.drawText(QRect(right - word_width, legend.top(), word_width, legend.height()),
            Qt::AlignVCenter, word);
        right -= word_width + kSwatch + 4;
        painter.fillRect(
            QRect(right, legend.center().y() - kSwatch / 2, kSwatch, kSwatch), entry.first);
        right -= 3 * kSwatch;
    }

    // Starting from 1 keeps the divisions below defined when every bucket is empty.
    int most = 1;
    for (const ShiftTally::Bucket &bucket : figures)
        most = qMax(most, bucket.ok + bucket.failed);
    const Layout placed = layout(most);
    const QRect &plot = placed.plot;
    const double bar_width = double(plot.width()) / ShiftTally::kBuckets;
    for (int i = 0; i < ShiftTally::kBuckets; ++i) {
        const ShiftTally::Bucket &bucket = figures[size_t(i)];
        const double left = plot.left() + i * bar_width + kBarGap / 2.0;
        // Heights keep their fractions of a pixel, so that the two parts meet: in a plot 100
        // pixels high with most at 4, 3 ok and 1 failed give 75 and 25.
        const double ok_height = double(plot.height()) * bucket.ok / most;
        const double failed_height = double(plot.height()) * bucket.failed / most;
        painter.fillRect(
            QRectF(left, plot.bottom() - ok_height, bar_width - kBarGap, ok_height), kOk);
        painter.setPen(kFailed);
        painter.setBrush(Qt::NoBrush);
        const QRectF failed(
            left, plot.bottom() - ok_height - failed_height, bar_width - kBarGap, failed_height);
        painter.fillRect(failed, kFailed.lighter(170));
        // Without this test a bucket with no failures would still get a red line, the outline of a
        // rectangle of no height.
        if (bucket.failed > 0)
            painter.drawRect(failed);
    }
    painter.setPen(kAxis);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    const QRect axis(plot.left(), plot.bottom() + 2, plot.width(), kAxisHeight);
    painter.drawText(
        axis, Qt::AlignLeft | Qt::AlignVCenter, station_text::kChartStart.in(language));
    painter.drawText(
        axis, Qt::AlignHCenter | Qt::AlignVCenter, station_text::kChartMiddle.in(language));
    painter.drawText(axis, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    painter.setPen(Qt::black);
    painter.drawText(placed.scale, Qt::AlignRight | Qt::AlignTop, QString::number(most));
}

YieldChart::Layout YieldChart::layout(int most) const
{
    QFont font = this->font();
    // The same pixel size as in paintEvent, or the column measured here would not fit the figure
    // drawn there.
    font.setPixelSize(kFigurePixels);
    // the scale's figure in a column of its own, left of the first bar
    const int figure_width = QFontMetrics(font).horizontalAdvance(QString::number(most));
    const int top = kMargin + 2 * kTitleHeight + kMargin; // below the title and the legend
    const QRect scale(kMargin, top, figure_width, QFontMetrics(font).height());
    // QRect::right() is the last column inside the rectangle, hence the + 1. At the least height
    // of 150 the bars get 150 - 64 - 8 - 22 = 56 pixels.
    const QRect plot(scale.right() + 1 + kBarGap, top,
        width() - kMargin - scale.right() - 1 - kBarGap, height() - top - kMargin - kAxisHeight);
    return {plot, scale};
}
