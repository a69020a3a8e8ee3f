// Draws the application icon: a box with an arrow rising out of it, in the
// program's green, at 48, 128 and 256 pixels.
//
//   draw_icon OUTDIR     (writes tovaupdate-48.png, -128.png, -256.png)

#include "helpoption.h"
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>

namespace {
const QColor kGreen(85, 255, 0);
const QColor kOutline(38, 115, 0);
const QColor kWhite(255, 255, 255);
constexpr double kDesign = 256.0; // the drawing's own units
constexpr double kStroke = 10.0;
const QRectF kBox(28, 116, 200, 112);
constexpr double kBoxRadius = 22.0;
const QRectF kPort(98, 196, 60, 14);
// The arrow is symmetric about x = 128, the middle of the drawing. Its shaft ends at y = 170,
// below the box's top edge at 116, so it seems to come out of the box.
const QPolygonF kArrow(
    {{128, 18}, {206, 96}, {158, 96}, {158, 170}, {98, 170}, {98, 96}, {50, 96}});

QImage icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without this fill they would show around the drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything after this is in 256-unit coordinates: at size 48 the factor is 0.1875, so the
    // 10-unit outline comes out 1.875 pixels wide.
    painter.scale(size / kDesign, size / kDesign);
    painter.setPen(QPen(kOutline, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    painter.setBrush(kGreen);
    painter.drawRoundedRect(kBox, kBoxRadius, kBoxRadius);
    painter.setBrush(kOutline);
    painter.drawRoundedRect(kPort, 4, 4);
    // Drawn last, so that the arrow covers the box's top edge where they overlap.
    painter.setBrush(kWhite);
    painter.drawPolygon(kArrow);
    return image;
}
} // namespace

int main(int argc, char *argv[])
{
    const int handled = help_or_version(argc, argv, "draw_icon OUTDIR",
        "Draws the application icon at 48, 128 and 256 pixels into OUTDIR.");
    if (handled >= 0)
        return handled;
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: draw_icon OUTDIR\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int size : {48, 128, 256}) {
        const QString path = out.filePath(QStringLiteral("tovaupdate-%1.png").arg(size));
        // The first size that fails ends the run; smaller ones already written stay.
        if (!icon(size).save(path, "PNG")) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
