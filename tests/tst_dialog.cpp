// The result dialog, alone and at the end of upgrades through the main window.

#include "ModLanguage.h"
#include "ModProgress.h"
#include "TovaUpdate.h"
#include "dialogwatcher.h"
#include "page_login.h"
#include "testimage.h"
#include "virtualbox.h"
#include "windowchecks.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QPointer>
#include <QTest>

// Builds the result dialog with a final value and checks its layout, texts and return codes, then
// drives the main window through whole upgrades and checks the dialog each one ends in. A
// DialogWatcher is made before exec() or the click on start, because exec() blocks until something
// closes the dialog; what it saw is compared afterwards. Most tests take their rows from the _data
// function of the same name, and the way of closing is one of those columns, which is why its enum
// is declared as a metatype. The global LANGUAGE is shared by all the tests.
Q_DECLARE_METATYPE(DialogWatcher::Close)

namespace {
constexpr int kUpgradeMs = 60000;

QImage picture(const char *path)
{
    // QImage's equality also compares the format, so the expected picture is brought to the format
    // that looks() converts the seen one to.
    return QImage(QLatin1String(path)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

class TestDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test runs this after every data row, failed ones included, so a language left behind by
    // looks() can't reach the next test.
    void cleanup() { LANGUAGE = 0; }
    void form_and_chrome();
    void screen_shows_the_whole_card_while_parts_change();
    void looks_data();
    void looks();
    void closing_data();
    void closing();
    void after_the_dialog_data();
    void after_the_dialog();
    void upgrade_ends_in_the_dialog_of_the_language_chosen_data();
    void upgrade_ends_in_the_dialog_of_the_language_chosen();

private:
    SmallImageFile small;
};

void TestDialog::initTestCase()
{
    release_image();
    // A failure here makes Qt Test skip all the test functions, so none runs without the image
    // file's directory.
    QVERIFY(small.dir.isValid());
}

void TestDialog::form_and_chrome()
{
    LoginWindow dialog(100);
    QCOMPARE(dialog.objectName(), QStringLiteral("Login"));
    QCOMPARE(dialog.size(), QSize(284, 396));
    QCOMPARE(dialog.maximumSize(), QSize(284, 396));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Info"));
    // The window type shares this value with the hints. It is masked out, and any hint besides the
    // frameless one fails the comparison.
    QCOMPARE(dialog.windowFlags() & ~Qt::WindowType_Mask, Qt::FramelessWindowHint);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(dialog.styleSheet().isEmpty());
    QVERIFY(!dialog.pushButton_exit->icon().isNull());
    QCOMPARE(dialog.pushButton_exit->iconSize(), QSize(25, 25));
    QCOMPARE(dialog.label_picture->alignment(), Qt::AlignCenter);
    QCOMPARE(dialog.pushButton_ok->font().family(), QStringLiteral("Arial"));
    QVERIFY(dialog.pushButton_ok->font().bold());

    const QList<QPair<QWidget *, QRect>> geometry {
        {dialog.pushButton_ok, QRect(82, 300, 120, 40)},
        {dialog.label_picture, QRect(80, 80, 124, 124)},
        {dialog.label_state, QRect(30, 230, 224, 40)},
        {dialog.label_title_copy, QRect(10, 30, 264, 20)},
        {dialog.label_title, QRect(10, 10, 264, 40)},
        {dialog.label_background, QRect(10, 10, 264, 376)},
        {dialog.pushButton_exit, QRect(230, 18, 25, 25)},
    };
    for (const auto &[widget, rect] : geometry)
        QCOMPARE(widget->geometry(), rect);

    // Children are listed from bottom to top. The exit button must come last: it covers x 230 to
    // 254 and y 18 to 42, inside label_title's 10 to 273 and 10 to 49, so a title above it would
    // be hit by the clicks instead.
    QStringList stacking;
    // The shadow effects are children of the dialog too, as checked below, and are left out here.
    for (QObject *child : dialog.children())
        if (child->isWidgetType())
            stacking << child->objectName();
    QCOMPARE(stacking,
        QStringList({"label_background", "pushButton_ok", "label_picture", "label_state",
            "label_title_copy", "label_title", "pushButton_exit"}));
    for (QWidget *shadowed :
        std::initializer_list<QWidget *> {dialog.label_background, dialog.pushButton_ok}) {
        auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(shadowed->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->blurRadius(), 20.0);
        QCOMPARE(shadow->parent(), &dialog);
    }
}

void TestDialog::screen_shows_the_whole_card_while_parts_change()
{
    LoginWindow dialog(0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Entering and leaving the buttons changes their hover state, and the waits let the event loop
    // repaint those parts before the comparison with a full render.
    QTest::mouseMove(dialog.pushButton_exit);
    QTest::qWait(100);
    QTest::mouseMove(dialog.pushButton_ok);
    QTest::qWait(100);
    // The card spans x 10 to 273 and y 10 to 385; this keeps x 30 to 253 and y 10 to 375. That
    // holds the whole OK button and all but the last column of the exit button.
    const QRect inside(30, 10, 224, 366); // opaque card, away from its rounded corners
    QCOMPARE(pixels_unlike_full_render(dialog, inside), 0);
}

void TestDialog::looks_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("button");
    QTest::newRow("100, Chinese") << 100 << 0 << true << u("升级成功！") << "OK";
    // The English success text ends in the full-width mark, unlike the failure text with its ASCII
    // one, so it needs u() as well.
    QTest::newRow("100, English") << 100 << 1 << true << u("Upgrade Completed！") << "OK";
    QTest::newRow("0, Chinese") << 0 << 0 << false << u("升级失败！") << u("重试");
    QTest::newRow("0, English") << 0 << 1 << false << "Upgrade Failed!"
                                << "Retry";
    // Values close to the end still count as failures; of the values tried, just 100 succeeds.
    QTest::newRow("97 fails") << 97 << 1 << false << "Upgrade Failed!"
                              << "Retry";
    QTest::newRow("99 fails") << 99 << 0 << false << u("升级失败！") << u("重试");
}

void TestDialog::looks()
{
    QFETCH(int, value);
    QFETCH(int, language);
    QFETCH(bool, success);
    QFETCH(QString, state);
    QFETCH(QString, button);

    LANGUAGE = language;
    LoginWindow dialog(value);
    // With language 0 this sets 1 before exec(), yet the Chinese text is expected: a dialog that
    // read LANGUAGE on being shown would fail.
    LANGUAGE = 1 - language; // read once, when it is made
    DialogWatcher watcher(DialogWatcher::Close::Ok);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(watcher.seen.size(), 1);
    const DialogWatcher::Seen &seen = watcher.seen.first();
    QCOMPARE(seen.picture.convertToFormat(QImage::Format_ARGB32_Premultiplied),
        picture(success ? ":/bg/ok.png" : ":/bg/err.png"));
    QCOMPARE(seen.state, state);
    QCOMPARE(seen.button, button);
    QCOMPARE(seen.title, QString());
    QCOMPARE(seen.focus, QStringLiteral("pushButton_ok"));
}

void TestDialog::closing_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<DialogWatcher::Close>("how");
    QTest::addColumn<int>("result");
    // The result follows from the way of closing, not from the value: the button accepts at both
    // 100 and 0.
    QTest::newRow("OK") << 100 << DialogWatcher::Close::Ok << int(QDialog::Accepted);
    QTest::newRow("Retry") << 0 << DialogWatcher::Close::Ok << int(QDialog::Accepted);
    QTest::newRow("exit button") << 0 << DialogWatcher::Close::ExitButton << int(QDialog::Rejected);
    QTest::newRow("Esc") << 100 << DialogWatcher::Close::Escape << int(QDialog::Rejected);
}

void TestDialog::closing()
{
    QFETCH(int, value);
    QFETCH(DialogWatcher::Close, how);
    QFETCH(int, result);
    LoginWindow dialog(value);
    DialogWatcher watcher(how);
    QCOMPARE(dialog.exec(), result);
    QVERIFY(!dialog.isVisible());
}

void TestDialog::after_the_dialog_data()
{
    QTest::addColumn<DialogWatcher::Close>("how");
    // Retry is held to the same checks as the other two: it closes the dialog and starts no
    // upgrade.
    QTest::newRow("Retry") << DialogWatcher::Close::Ok;
    QTest::newRow("exit button") << DialogWatcher::Close::ExitButton;
    QTest::newRow("Esc") << DialogWatcher::Close::Escape;
}

void TestDialog::after_the_dialog()
{
    QFETCH(DialogWatcher::Close, how);
    MainWindow window;
    window.set_worker_ports({}); // no box: a quick failure
    window.show();
    DialogWatcher watcher(how);

    QTest::mouseClick(window.pushButton_start, Qt::LeftButton);
    QVERIFY(wait_until_ready(window, kUpgradeMs));
    QCOMPARE(watcher.seen.size(), 1);
    // A QPointer turns null when its object is destroyed, so the last checks can tell a deleted
    // first dialog from a hidden one.
    QPointer<LoginWindow> first = window.LoginWindow.get();
    QVERIFY(first && !first->isVisible());
    QVERIFY(window.isVisible()); // the dialog's exit button closes the dialog only
    QCOMPARE(window.focusWidget(), window.pushButton_exit);
    QVERIFY(window.pushButton_start->isVisible());
    // Runs the event loop for a while, so that a start queued or put on a short timer would show
    // in the next check.
    QTest::qWait(200);
    QVERIFY(window.st && !window.serial_thread); // nothing starts by itself

    // the next upgrade's dialog takes the place of this one
    QTest::mouseClick(window.pushButton_start, Qt::LeftButton);
    QVERIFY(wait_until_ready(window, kUpgradeMs));
    QVERIFY(!first);
    QVERIFY(window.LoginWindow);
}

void TestDialog::upgrade_ends_in_the_dialog_of_the_language_chosen_data()
{
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("state");
    QTest::newRow("success in English") << false << 1 << u("Upgrade Completed！");
    QTest::newRow("failure in Chinese") << true << 0 << u("升级失败！");
}

void TestDialog::upgrade_ends_in_the_dialog_of_the_language_chosen()
{
    QFETCH(bool, silent);
    QFETCH(int, language);
    QFETCH(QString, state);

    BoxFaults faults;
    faults.silent = silent;
    VirtualBox box(small.bytes, faults);
    QVERIFY(box.start());
    MainWindow window;
    window.filename = small.path;
    window.set_worker_ports({box.device_path()});
    window.show();
    DialogWatcher watcher;

    // the percentage each paint of the gauge showed
    struct PaintLog : QObject
    {
        RoundProgress *gauge = nullptr;
        QList<int> painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // The filter sees the event before the gauge does. Repeats of the last value are
            // dropped, but a fall is kept: 40, 40, 30 is logged as 40, 30.
            if (event->type() == QEvent::Paint
                && (painted.isEmpty() || painted.last() != gauge->percent))
                painted << gauge->percent;
            // Returning true would swallow the event and the gauge would not be painted.
            return false;
        }
    } paints;
    // Set before the filter is installed, since eventFilter() dereferences it on the first paint.
    paints.gauge = window.myProgressBar;
    window.myProgressBar->installEventFilter(&paints);

    // Starts in the other language: for the English row the index is 0 at the click and 1
    // afterwards, and the dialog must follow the later choice.
    window.comboBox->setCurrentIndex(1 - language);
    QTest::mouseClick(window.pushButton_start, Qt::LeftButton);
    window.comboBox->setCurrentIndex(language); // switched while the upgrade runs
    QVERIFY(wait_until_ready(window, kUpgradeMs));
    window.myProgressBar->removeEventFilter(&paints);

    QCOMPARE(watcher.seen.size(), 1);
    QCOMPARE(watcher.seen.first().state, state);
    QCOMPARE(window.myProgressBar->percent, silent ? 0 : 100); // it keeps the final value
    if (silent)
        return;
    // the gauge climbed through the write step, never back
    QVERIFY2(paints.painted.size() >= 4, qPrintable(QString::number(paints.painted.size())));
    // Equal neighbours were never logged, so this fails just when the gauge falls.
    for (int i = 1; i < paints.painted.size(); ++i)
        QVERIFY(paints.painted[i] > paints.painted[i - 1]);
    // Four rising values alone don't prove that the write step was shown: 0, 4, 8, 100 would pass
    // the checks above and fail here.
    QVERIFY(std::any_of(
        paints.painted.begin(), paints.painted.end(), [](int p) { return p >= 13 && p <= 97; }));
}

// Widgets need the application object that this macro creates. The moc file is included because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestDialog)
#include "tst_dialog.moc"
