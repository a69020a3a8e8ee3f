// The exit picture and the two result pictures, pixel by pixel.

#include "testimage.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>

namespace {
// qRgb() sets the alpha to 255, so both constants are opaque colours and can be compared with
// whole pixels.
const QRgb kGreen = qRgb(85, 255, 0);
const QRgb kWhite = qRgb(255, 255, 255);

// white columns of the exit cross, rows 5 to 12; row r equals row 25 - r
QList<QPair<int, int>> exit_white(int row)
{
    if (row > 12)
        row = 25 - row;
    switch (row) {
    case 5:
        return {{5, 7}, {18, 20}};
    case 6:
        return {{5, 8}, {17, 20}};
    case 7:
        return {{5, 9}, {16, 20}};
    case 8:
        return {{6, 10}, {15, 19}};
    case 9:
        return {{7, 11}, {14, 18}};
    case 10:
        return {{8, 17}};
    case 11:
        return {{9, 16}};
    case 12:
        return {{10, 15}};
    default:
        return {};
    }
}

// 8-bit RGBA, straight from the PNG header
void verify_png_format(const QString &path, QSize size)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(26);
    QVERIFY(header.startsWith("\x89PNG"));
    QCOMPARE(int(quint8(header[24])), 8); // bit depth
    QCOMPARE(int(quint8(header[25])), 6); // colour type: RGBA
    const QImage image(path);
    QCOMPARE(image.size(), size);
    // Both colours must occur and no third one may, which rules out smoothed edges and half
    // transparent pixels anywhere in the picture.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    QCOMPARE(colours, QSet<QRgb>({qRgba(85, 255, 0, 255), qRgba(255, 255, 255, 255)}));
}
} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Registers the resources, without which the paths starting with :/bg would not open.
    void initTestCase() { release_image(); }
    void exit_picture_pixel_for_pixel();
    void result_pictures_data();
    void result_pictures();
    void application_icon_data();
    void application_icon();
};

// Every pixel is checked against the spans, so a shift by one column is caught and named by its
// coordinates.
void TestPictures::exit_picture_pixel_for_pixel()
{
    const QString path = QStringLiteral(":/bg/exit.png");
    verify_png_format(path, QSize(25, 25));
    const QImage image(path);
    int white = 0;
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 25; ++x) {
            bool expected_white = false;
            for (const auto &span : exit_white(y))
                expected_white = expected_white || (x >= span.first && x <= span.second);
            white += expected_white;
            // The alpha is masked out here, as verify_png_format() has already shown every pixel
            // to be opaque.
            QVERIFY2(
                (image.pixel(x, y) & 0xFFFFFF) == ((expected_white ? kWhite : kGreen) & 0xFFFFFF),
                qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        }
    }
    // Guards the table of spans itself: row 5 has two spans of 3, making 6, row 10 one span of 10,
    // and the eight rows add up to 68. Their mirror images double that to 136.
    QCOMPARE(white, 2 * (6 + 8 + 10 + 10 + 10 + 10 + 8 + 6));
}

void TestPictures::result_pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QList<QPoint>>("green");
    QTest::addColumn<QList<QPoint>>("white");
    // the ring, the same in both: centre (62, 61), x 9 to 115, y 8 to 114
    const QList<QPoint> ring {{9, 61}, {115, 61}, {62, 8}, {62, 114}, {62, 12}};
    // The first four lie one pixel beyond the ring's ends, so together with the ring's own points
    // they pin its outer edge exactly.
    const QList<QPoint> outside {
        {8, 61}, {116, 61}, {62, 7}, {62, 115}, {0, 0}, {123, 123}, {20, 20}};
    QTest::newRow("ok") << ":/bg/ok.png"
                        << ring + QList<QPoint> {{51, 87}, {25, 59}, {95, 43}, {73, 65}}
                        << outside + QList<QPoint> {{62, 61}, {30, 80}, {51, 95}, {95, 55}};
    // The green points are the middle and the four arms of the cross; the added white ones lie
    // above, below, left and right of the middle, between the arms.
    QTest::newRow("err") << ":/bg/err.png"
                         << ring + QList<QPoint> {{64, 60}, {41, 37}, {88, 37}, {41, 83}, {88, 83}}
                         << outside + QList<QPoint> {{64, 40}, {64, 80}, {44, 60}, {84, 60}};
}

// Samples chosen points only, so a change of shape between them goes unnoticed apart from the
// check of size and colours.
void TestPictures::result_pictures()
{
    QFETCH(QString, path);
    QFETCH(QList<QPoint>, green);
    QFETCH(QList<QPoint>, white);
    verify_png_format(path, QSize(124, 124));
    const QImage image(path);
    for (const QPoint &p : green)
        QVERIFY2(image.pixel(p) == (kGreen | 0xFF000000),
            qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint &p : white)
        QVERIFY2(image.pixel(p) == (kWhite | 0xFF000000),
            qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
}

void TestPictures::application_icon_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("48") << 48;
    QTest::newRow("128") << 128;
    QTest::newRow("256") << 256;
}

// A box in the program's green with a white arrow rising out of it, on a
// transparent ground: not the check mark of the result dialog.
void TestPictures::application_icon()
{
    QFETCH(int, size);
    const QImage icon(QStringLiteral(PACKAGING_DIR "/icons/tovaupdate-%1.png").arg(size));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    // Positions are fractions of the side, so one set of points fits all sizes. At 48 pixels 0.02
    // gives 0 and 0.98 gives 47, the first and last pixel, and at 256 they give 5 and 250.
    auto at = [&](double x, double y) { return icon.pixel(int(x * size), int(y * size)); };
    QCOMPARE(qAlpha(at(0.02, 0.02)), 0); // corners
    QCOMPARE(qAlpha(at(0.98, 0.98)), 0);
    QCOMPARE(at(0.2, 0.7), kGreen | 0xFF000000); // the box, beside the arrow
    QCOMPARE(at(0.5, 0.3), kWhite | 0xFF000000); // the arrow's head
    QCOMPARE(at(0.5, 0.55), kWhite | 0xFF000000); // its shaft, over the box
    QVERIFY(QImage(QStringLiteral(":/bg/ok.png")).scaled(size, size) != icon);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
