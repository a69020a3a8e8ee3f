// Draws the program's pictures, pixel by pixel in two colours with no
// anti-aliasing: exit.png (25 x 25), ok.png and err.png (124 x 124).
//
//   draw_pictures OUTDIR

#include "helpoption.h"
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLineF>
#include <QTextStream>

#include <cmath>
#include <functional>

namespace {
const QRgb kGreen = qRgba(85, 255, 0, 255);
const QRgb kWhite = qRgba(255, 255, 255, 255);

// white columns, inclusive, of the exit cross's upper rows 5 to 12; the
// lower rows mirror them (row r equals row 25 - r)
struct Span
{
    int row;
    int from;
    int to;
};
// The spans are also symmetric left to right, about x = 12.5: 5 to 7 pairs with 18 to 20. From row
// 10 the two arms have met, so one span is enough.
const Span kExitWhite[] = {
    {5, 5, 7},
    {5, 18, 20},
    {6, 5, 8},
    {6, 17, 20},
    {7, 5, 9},
    {7, 16, 20},
    {8, 6, 10},
    {8, 15, 19},
    {9, 7, 11},
    {9, 14, 18},
    {10, 8, 17},
    {11, 9, 16},
    {12, 10, 15},
};

constexpr int kResultSize = 124;
const QPointF kRingCentre(62, 61);
constexpr double kRingInner = 45.5;
constexpr double kRingOuter = 53.5;
constexpr double kStrokeHalfWidth = 4.0;

double distance_to_segment(QPointF p, QLineF segment)
{
    const QPointF d = segment.p2() - segment.p1();
    // t is where p projects on the segment, 0 at p1 and 1 at p2; clamping makes points beyond an
    // end measure to that end, which rounds the strokes. For (0,0) to (10,0) and p (13,4), t is
    // 1.3, cut to 1, and the distance is 5. The segment needs a length above zero, as its square
    // is the divisor.
    const double t = std::clamp(
        QPointF::dotProduct(p - segment.p1(), d) / QPointF::dotProduct(d, d), 0.0, 1.0);
    return QLineF(p, segment.p1() + t * d).length();
}

QImage exit_picture()
{
    QImage image(25, 25, QImage::Format_ARGB32);
    image.fill(kGreen);
    for (const Span &span : kExitWhite) {
        for (int x = span.from; x <= span.to; ++x) {
            image.setPixel(x, span.row, kWhite);
            // Rows 5 to 12 land on 20 to 13. A span in row 0 would fall on row 25, outside the
            // image.
            image.setPixel(x, 25 - span.row, kWhite);
        }
    }
    return image;
}

// a ring, and round-ended strokes inside it
QImage result_picture(const std::vector<QLineF> &strokes)
{
    QImage image(kResultSize, kResultSize, QImage::Format_ARGB32);
    for (int y = 0; y < kResultSize; ++y) {
        for (int x = 0; x < kResultSize; ++x) {
            const QPointF p(x, y);
            const double r = QLineF(p, kRingCentre).length();
            // Both ring edges count as green: (112, 61) is 50 from the centre and inside the band,
            // while the centre itself stays white unless a stroke covers it.
            bool green = r >= kRingInner && r <= kRingOuter;
            for (const QLineF &stroke : strokes)
                green = green || distance_to_segment(p, stroke) < kStrokeHalfWidth;
            image.setPixel(x, y, green ? kGreen : kWhite);
        }
    }
    return image;
}
} // namespace

int main(int argc, char *argv[])
{
    const int handled = help_or_version(
        argc, argv, "draw_pictures OUTDIR", "Draws exit.png, ok.png and err.png into OUTDIR.");
    if (handled >= 0)
        return handled;
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: draw_pictures OUTDIR\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QPointF vertex(51, 87);
    // Both strokes of the tick start at the same vertex, so their round ends overlap into a smooth
    // corner.
    const QImage ok
        = result_picture({QLineF(vertex, QPointF(24, 60)), QLineF(vertex, QPointF(96, 43))});
    const QImage cross = result_picture({QLineF(40, 36, 89, 84), QLineF(89, 36, 40, 84)});
    // The first save that fails skips the ones after it.
    const bool saved = exit_picture().save(out.filePath(QStringLiteral("exit.png")), "PNG")
        && ok.save(out.filePath(QStringLiteral("ok.png")), "PNG")
        && cross.save(out.filePath(QStringLiteral("err.png")), "PNG");
    if (!saved)
        err << "cannot write the pictures into " << out.path() << "\n";
    return saved ? 0 : 1;
}
