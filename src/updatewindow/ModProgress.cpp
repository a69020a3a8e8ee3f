/*
 * Paints the gauge from percent and the size fields whenever Qt asks for it. progressArc turns the
 * percentage into angles for drawArc, which counts them anticlockwise from three o'clock. The
 * setters just store their values, because paintEvent ends by asking for the next paint, and that
 * one picks them up.
 */
#include "ModProgress.h"

#include "ModLanguage.h"

#include <QPainter>

namespace {
constexpr int kHalfCircle = 180 * 16; // drawArc counts sixteenths of a degree
constexpr int kPercentPointSize = 15;
constexpr int kCaptionPointSize = 11;
constexpr int kEndMarkPointSize = 12;
constexpr int kEndMarkWidth = 60;
constexpr int kEndMarkHeight = 50;
} // namespace

RoundProgress::RoundProgress()
    : QWidget(nullptr)
{
}

void RoundProgress::setRect(int width, int height)
{
    w = width;
    h = height;
}

void RoundProgress::setPenWidth(int width)
{
    arcW = width;
}

void RoundProgress::parameterUpdate(int p)
{
    percent = p;
}

RoundProgress::Arc RoundProgress::progressArc(int percent)
{
    // At 25 percent the angle is 45, so the arc starts at 135 * 16 = 2160 and spans 720, which
    // ends it at 2880, the left end.
    const double angle = 180.0 * percent / 100;
    // each truncated on its own: where both have fractions they add up to 2879
    return {int((180 - angle) * 16), int(angle * 16)};
}

void RoundProgress::paintEvent(QPaintEvent *)
{
    const Arc progress = progressArc(percent);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QPen pen(QBrush(Qt::gray), arcW, Qt::SolidLine, Qt::SquareCap);
    painter.setPen(pen);
    // A stroke is centred on its path, so an offset of half its width keeps the outer edge from
    // being cut off at the left and the top.
    QRect arc(arcW / 2, arcW / 2, w, h);
    painter.drawArc(arc, 0, kHalfCircle);

    pen.setColor(Qt::green);
    painter.setPen(pen);
    arc = QRect(arcW / 2, arcW / 2, w, h);
    painter.drawArc(arc, progress.start, progress.span);

    QFont font(QStringLiteral("微软雅黑"), kPercentPointSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(arc, Qt::AlignCenter, QString::asprintf("%d%%", percent));

    font.setPointSize(kCaptionPointSize);
    painter.setFont(font);
    painter.setPen(Qt::gray);
    // Centred in the upper half of the box, which puts the caption above the percentage.
    painter.drawText(QRect(arcW / 2, arcW / 2, w, h / 2), Qt::AlignCenter, infoUpgrading.text());

    font.setPointSize(kEndMarkPointSize);
    painter.setFont(font);
    painter.setPen(Qt::gray);
    painter.drawText(
        QRect(0, h * 3 / 5, kEndMarkWidth, kEndMarkHeight), Qt::AlignLeft, QStringLiteral("0%"));
    painter.drawText(
        QRect(w, h * 3 / 5, kEndMarkWidth, kEndMarkHeight), Qt::AlignLeft, QStringLiteral("100%"));

    // repaint continually while visible: a new value or language shows at once
    update();
}
