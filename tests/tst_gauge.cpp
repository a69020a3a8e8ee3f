// The progress gauge: its arc, its pixels, and its continual repainting.

#include "ModLanguage.h"
#include "ModProgress.h"
#include "TovaUpdate.h"
#include "testimage.h"

#include <QFontMetrics>
#include <QTest>
#include <QtMath>

namespace {
// Checks the RoundProgress gauge in three ways: the numbers of its arc, the pixels it draws, and
// the paint events it gets on its own and inside MainWindow. For pixels, paint_at renders a gauge
// that is never shown, on_arch turns an angle into a point, and the colour tests classify what is
// found there. For repainting, PaintCounter listens to a gauge's events and records the percentage
// at each paint. The global LANGUAGE is shared by all tests, so whoever changes it must put it
// back to 0.
constexpr int kCentre = 162; // the circle's centre, both coordinates
constexpr int kRadius = 150; // the middle line of the stroke

// a point on the middle of the stroke, at Qt's angle in degrees
QPoint on_arch(double degrees)
{
    // The sine is subtracted because y grows downwards on screen. 90 degrees gives (162, 12), the
    // top of the arch, and 180 gives (12, 162), its left foot.
    return QPoint(qRound(kCentre + kRadius * qCos(qDegreesToRadians(degrees))),
        qRound(kCentre - kRadius * qSin(qDegreesToRadians(degrees))));
}

bool is_green(QRgb c)
{
    // The limits leave room for shades of green yet cannot overlap is_gray, whose green channel
    // stays below 176.
    return qGreen(c) > 200 && qRed(c) < 100 && qBlue(c) < 100;
}

bool is_gray(QRgb c)
{
    return qAbs(qRed(c) - 0xa0) < 16 && qAbs(qGreen(c) - 0xa0) < 16 && qAbs(qBlue(c) - 0xa4) < 16;
}

int count_pixels(const QImage &image, const QRect &area, bool (*test)(QRgb))
{
    int count = 0;
    // QRect's bottom() and right() are the last pixels inside the area, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixel(x, y));
    return count;
}

bool is_dark(QRgb c)
{
    return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90;
}

QImage paint_at(int percent)
{
    // grab() renders a widget without showing it, at its current size, so the resize must come
    // first. One fixed pixel format keeps images comparable with each other.
    RoundProgress gauge;
    gauge.resize(360, 230);
    gauge.parameterUpdate(percent);
    return gauge.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// counts the paints of a widget and remembers the percentage each one drew
struct PaintCounter : QObject
{
    RoundProgress *gauge;
    QList<int> painted;

    explicit PaintCounter(RoundProgress *g)
        : gauge(g)
    {
        gauge->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A filter sees the event before the widget does, so percent is the value about to be
        // drawn. Returning false lets the paint go on.
        if (event->type() == QEvent::Paint)
            painted << gauge->percent;
        return false;
    }
};
} // namespace

class TestGauge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fields_and_setters();
    void arc_data();
    void arc();
    void pixels_data();
    void pixels();
    void percentage_and_caption_follow_the_language();
    void chinese_texts_have_glyphs();
    void new_value_shows_while_visible_and_nothing_paints_while_hidden();
    void main_window_places_and_feeds_the_gauge();
};

void TestGauge::initTestCase()
{
    release_image();
    LANGUAGE = 0;
}

void TestGauge::fields_and_setters()
{
    RoundProgress gauge;
    QCOMPARE(gauge.parentWidget(), nullptr);
    QCOMPARE(gauge.w, 300);
    QCOMPARE(gauge.h, 300);
    QCOMPARE(gauge.arcW, 24);
    QCOMPARE(gauge.percent, 0);
    // Taken before the setters to show that setRect changes the drawing's w and h but not the
    // widget's own size.
    const QSize size = gauge.size();
    gauge.setRect(200, 100);
    gauge.setPenWidth(10);
    gauge.parameterUpdate(150); // neither checked nor clamped
    QCOMPARE(gauge.w, 200);
    QCOMPARE(gauge.h, 100);
    QCOMPARE(gauge.arcW, 10);
    QCOMPARE(gauge.percent, 150);
    QCOMPARE(gauge.size(), size);
    QVERIFY(!gauge.isVisible());
}

void TestGauge::arc_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("span");
    // Angles are in sixteenths of a degree, so the half circle is 180 * 16 = 2880. Start and span
    // are each cut to a whole number on their own: at 1 percent the share is 28.8, giving span 28
    // and start 2851 (from 2851.2), which add up to 2879.
    QTest::newRow("0") << 0 << 2880 << 0;
    QTest::newRow("1") << 1 << 2851 << 28;
    QTest::newRow("33") << 33 << 1929 << 950;
    QTest::newRow("50") << 50 << 1440 << 1440;
    QTest::newRow("97") << 97 << 86 << 2793;
    QTest::newRow("100") << 100 << 0 << 2880;
}

void TestGauge::arc()
{
    QFETCH(int, percent);
    QFETCH(int, start);
    QFETCH(int, span);
    const RoundProgress::Arc arc = RoundProgress::progressArc(percent);
    QCOMPARE(arc.start, start);
    QCOMPARE(arc.span, span);
}

void TestGauge::pixels_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QList<int>>("green_angles"); // on the arch, in degrees
    QTest::addColumn<QList<int>>("gray_angles");
    QTest::addColumn<bool>("right_foot_green");
    QTest::newRow("0: no green") << 0 << QList<int>() << QList<int> {175, 135, 90, 45, 5} << false;
    // The square cap reaches 12 pixels past the arc's end, about 4.6 degrees at radius 150. So 90
    // is safely green, and the first gray sample is at 80, well clear of the cap.
    QTest::newRow("50: green to the top")
        << 50 << QList<int> {175, 135, 95, 90} << QList<int> {80, 45, 5} << false;
    QTest::newRow("100: all green")
        << 100 << QList<int> {175, 135, 90, 45, 5} << QList<int>() << true;
}

void TestGauge::pixels()
{
    QFETCH(int, percent);
    QFETCH(QList<int>, green_angles);
    QFETCH(QList<int>, gray_angles);
    QFETCH(bool, right_foot_green);

    const QImage image = paint_at(percent);
    for (int degrees : green_angles)
        QVERIFY2(is_green(image.pixel(on_arch(degrees))), qPrintable(QString::number(degrees)));
    for (int degrees : gray_angles)
        QVERIFY2(is_gray(image.pixel(on_arch(degrees))), qPrintable(QString::number(degrees)));
    // The sampled angles could miss a stub left by a cap, so the whole image is searched.
    if (percent == 0)
        QCOMPARE(count_pixels(image, image.rect(), is_green), 0);
    // the square caps carry both feet 12 pixels below the centre's height
    QVERIFY(is_gray(image.pixel(312, 170)) || is_green(image.pixel(312, 170)));
    // Row 170 is 8 pixels below the centre and so within the caps; row 178 is 16 below and past
    // them.
    QCOMPARE(is_green(image.pixel(312, 170)), right_foot_green);
    QCOMPARE(is_green(image.pixel(12, 170)), percent > 0);
    QVERIFY(!is_green(image.pixel(12, 178)) && !is_gray(image.pixel(12, 178)));
    // nothing outside 360 x 230
    RoundProgress big;
    big.resize(500, 400);
    big.parameterUpdate(percent);
    const QImage wide = big.grab().toImage();
    const QRgb ground = wide.pixel(499, 399);
    // Rows above 230 are tested only from x = 360, to the right of the gauge; lower rows over the
    // full width. Every third pixel is enough and keeps this quick.
    for (int y = 0; y < 400; y += 3)
        for (int x = (y < 230 ? 360 : 0); x < 500; x += 3)
            QVERIFY(wide.pixel(x, y) == ground);
}

void TestGauge::percentage_and_caption_follow_the_language()
{
    const QRect number(kCentre - 40, kCentre - 15, 80, 30);
    const QRect caption(12, 72, 300, 30);
    const QRect marks[] = {QRect(0, 180, 60, 50), QRect(300, 180, 60, 50)};

    LANGUAGE = 0;
    const QImage chinese = paint_at(50);
    LANGUAGE = 1;
    const QImage english = paint_at(50);
    // Without this, later tests would run in English.
    LANGUAGE = 0;

    QVERIFY(count_pixels(chinese, number, is_dark) > 20); // "50%" in black
    QVERIFY(count_pixels(chinese, caption, is_gray) > 10);
    QVERIFY(chinese.copy(caption) != english.copy(caption));
    // Only the caption may change with the language; the number and the marks must match pixel for
    // pixel.
    QCOMPARE(chinese.copy(number), english.copy(number));
    for (const QRect &mark : marks) {
        QVERIFY(count_pixels(chinese, mark, is_gray) > 5);
        QCOMPARE(chinese.copy(mark), english.copy(mark));
    }
    // Shows that the number's area does depend on the value, so the equality above is not that of
    // two blank areas.
    QVERIFY(paint_at(51).copy(number) != chinese.copy(number));
}

void TestGauge::chinese_texts_have_glyphs()
{
    const QFont fonts[]
        = {QFont(QStringLiteral("微软雅黑"), 11), QFont(QStringLiteral("Arial"), 11)};
    QString chinese;
    // Index 0 is the Chinese text, the same value LANGUAGE has for Chinese.
    for (const CatalogueEntry *entry : {&infoUpgrade, &infoUpgrading, &infoNote, &infoStep1,
             &infoStep2, &infoStep3, &infoNotion, &infoFailed, &infoCompleted, &infoRetry})
        chinese += entry->text(0);
    chinese += QStringLiteral("简体中文");
    for (const QFont &font : fonts) {
        const QFontMetrics metrics(font);
        for (const QChar c : chinese)
            QVERIFY2(metrics.inFont(c), qPrintable(font.family() + QLatin1Char(' ') + c));
    }
}

void TestGauge::new_value_shows_while_visible_and_nothing_paints_while_hidden()
{
    RoundProgress gauge;
    gauge.resize(360, 230);
    PaintCounter counter(&gauge);
    gauge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gauge));
    // Being shown can itself cause a paint or so, hence more than two.
    QTRY_VERIFY(counter.painted.size() > 2); // it keeps repainting by itself
    gauge.parameterUpdate(77);
    QTRY_VERIFY(counter.painted.contains(77));

    gauge.hide();
    // Paints already under way get time to finish before the list is cleared; only then does the
    // silent stretch begin.
    QTest::qWait(50);
    counter.painted.clear();
    QTest::qWait(300);
    QCOMPARE(counter.painted.size(), 0);
}

void TestGauge::main_window_places_and_feeds_the_gauge()
{
    MainWindow window;
    RoundProgress *gauge = window.myProgressBar;
    QVERIFY(gauge);
    QCOMPARE(gauge->parentWidget(), window.widget);
    QCOMPARE(gauge->pos(), QPoint(0, 0));
    // The centre (162, 162) lands on (262, 312), so the holding widget sits at (100, 150) in the
    // window.
    QCOMPARE(window.widget->mapTo(&window, QPoint(kCentre, kCentre)), QPoint(262, 312));
    PaintCounter counter(gauge);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200);
    QCOMPARE(counter.painted.size(), 0); // the ready view hides it

    Q_EMIT window.percent_signal(42);
    // The value must arrive at once, even though the gauge is still hidden.
    QCOMPARE(gauge->percent, 42);
    // The flag is set before state_changed() is called to switch the view. The gauge then has to
    // paint the 42 it received while hidden, without being sent it again.
    window.st = false;
    window.state_changed();
    QTRY_VERIFY(counter.painted.contains(42));
    QVERIFY(gauge->isVisible());
}

QTEST_MAIN(TestGauge)
#include "tst_gauge.moc"
