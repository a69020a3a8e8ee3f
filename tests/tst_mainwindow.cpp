// The main window against virtual boxes, offscreen.

#include "ModLanguage.h"
#include "ModProgress.h"
#include "TovaUpdate.h"
#include "childprocess.h"
#include "dialogwatcher.h"
#include "page_login.h"
#include "platform.h"
#include "stagelog.h"
#include "testimage.h"
#include "virtualbox.h"
#include "windowchecks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {
// Upper bound for the waits on an upgrade or a child's start. The tests that run the event loop
// also arm it as a timer that exits with 1, so a hang shows up as a wrong exit code instead of a
// test that never returns.
constexpr int kUpgradeMs = 60000;

// One row serves both views: a widget marked true must be visible in the ready view and hidden
// during an upgrade, and one marked false the other way round. A widget shown in both views
// belongs in kAlwaysShown instead.
struct Visibility
{
    const char *name;
    bool ready;
};
// the widgets the view switch touches, and whether the ready view shows them
const Visibility kSwitched[] = {
    {"pushButton_start", true},
    {"label_note", true},
    {"label_s1", true},
    {"label_s2", true},
    {"label_s3", true},
    {"label_copyright", true},
    {"line_1", true},
    {"line_2", true},
    {"label_notion", false},
    {"widget", false},
};
// shown in both views
const char *const kAlwaysShown[] = {"label_background", "label_title", "label_title_copy",
    "pushButton_exit", "comboBox", "line_3", "verticalLayoutWidget", "centralwidget"};

// Looks each widget up by object name, so renaming one in the form fails here. isVisible() also
// needs every ancestor shown, so the window must be on show before the call. A failed QVERIFY2
// returns from this helper alone: the test is marked failed, but its caller runs on.
void verify_view(MainWindow &window, bool ready)
{
    for (const Visibility &v : kSwitched) {
        auto *w = window.findChild<QWidget *>(QLatin1String(v.name));
        QVERIFY2(w, v.name);
        // Comparing the two flags gives the expected visibility. For label_notion, marked false, a
        // call with ready false gives true, so it must be visible; a call with ready true gives
        // false, so it must be hidden.
        QVERIFY2(w->isVisible() == (v.ready == ready), v.name);
    }
    for (const char *name : kAlwaysShown) {
        auto *w = window.findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(w && w->isVisible(), name);
    }
}

// Whether the process has a handler installed for the signal.
bool catches_signal(qint64 pid, int signal_number)
{
    // The kernel lists the caught signals on the SigCgt line as a hexadecimal mask in which signal
    // n is bit n - 1. SIGTERM is 15, so its bit is 14, and a mask of 4000 means that SIGTERM alone
    // is caught.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    // Files under /proc report a size of 0, so the text is read in one go and then split, rather
    // than read line by line until an end judged by size.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal_number - 1)) & 1;
    }
    // No such line counts as not caught, as does a process that cannot be opened above. Callers
    // poll this function, so an early false just means another try.
    return false;
}

// The environment must be in place before start(), which hands it to the child. The rest of the
// parent's environment is kept, and offscreen lets the child open its windows without a display.
void start_offscreen(QProcess &process, const QString &program, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    QVERIFY(process.waitForStarted());
}

// A program killed while it held a serial port leaves the port's lock file,
// which another user could not take over.
void remove_port_locks_of(qint64 pid)
{
    // A lock file's first line holds the owner's process number, often padded with blanks, hence
    // the trimming before the comparison. Locks of other processes are left alone.
    const QDir locks(QStringLiteral("/run/lock"));
    for (const QString &name : locks.entryList({QStringLiteral("LCK..*")}, QDir::Files)) {
        QFile lock(locks.filePath(name));
        if (lock.open(QIODevice::ReadOnly) && lock.readLine().trimmed().toLongLong() == pid)
            lock.remove();
    }
}

// The spy keeps one argument list for each emission, in order of arrival. The first argument is
// the percentage, so the result can be compared with a whole expected sequence.
QList<int> values_of(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &args : spy)
        values << args.at(0).toInt();
    return values;
}
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs initTestCase once before the others, then the slots in the order declared here.
    // A slot ending in _data is not a test: it fills the table for the slot of the same name,
    // which then runs once for each row.
    void initTestCase();
    void form_widgets_data();
    void form_widgets();
    void form_stacking_and_focus_chain();
    void starts_in_the_ready_view();
    void click_starts_the_worker_before_the_view_switches();
    void every_stage_message_feeds_percent_signal_data();
    void every_stage_message_feeds_percent_signal();
    void close_during_upgrade_waits_for_the_final_message_data();
    void close_during_upgrade_waits_for_the_final_message();
    void program_ends_on_a_stop_signal_data();
    void program_ends_on_a_stop_signal();
    void demo_waits_for_its_upgrade_on_a_stop_signal();
    void stop_signal_closes_the_result_on_show_data();
    void stop_signal_closes_the_result_on_show();
    void escape_in_the_ready_view_ends_the_program();
    void screen_shows_the_whole_card_while_parts_change();

private:
    // Gives the caller a shown window that works with the small image and searches the given
    // ports. An empty list makes an upgrade end without a box.
    std::unique_ptr<MainWindow> window_for(const QStringList &ports);

    // Shared by all tests. The window gets its path and the virtual box gets its bytes, so both
    // sides of an upgrade work from the same image.
    SmallImageFile small;
};

// Must succeed before any other test runs, since QtTest skips the rest when initTestCase fails.
// Without the temporary directory there would be no image file to upgrade from.
void TestMainWindow::initTestCase()
{
    release_image(); // registers the resources
    QVERIFY(small.dir.isValid());
}

// The image and the ports are set before the window is shown, and so before any test can click the
// start button. The window is owned by the caller and goes away at the end of the test.
std::unique_ptr<MainWindow> TestMainWindow::window_for(const QStringList &ports)
{
    auto window = std::make_unique<MainWindow>();
    window->filename = small.path; // a small image keeps each upgrade to about two seconds
    window->set_worker_ports(ports);
    window->show();
    // Focus and shortcuts depend on an active window. If activation does not come in time there is
    // just a warning, and the tests that check the focus then fail on their own with a clearer
    // message.
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("main window not active");
    return window;
}

// Each row's tag is the object name of the widget it describes, which form_widgets() uses to find
// it. A widget added to the form needs a row of its own here to be covered.
void TestMainWindow::form_widgets_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry"); // null: placed by the layout
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("font"); // "family size bold", empty: the application's
    QTest::addColumn<QString>("sheet");

    const QString band = "background-color: rgb(85, 255, 0);\ncolor: rgb(255, 255, 255);\n"
                         "border-radius:20px; border:2px groove gray;";
    const QString action = "background-color: rgb(85, 255, 0);\ncolor: rgb(255, 255, 255);\n"
                           "border-radius:10px; border:2px groove gray;";
    const QString card = "background-color: rgb(255, 255, 255);\n"
                         "border-radius:20px; border:2px groove gray;";
    const QString step = "color: rgb(180, 180, 180);";
    const QString c = "centralwidget";
    const QString v = "verticalLayoutWidget";
    // The null text is a placeholder: a plain QWidget or QFrame has no text, and form_widgets()
    // compares text for labels, buttons and combo boxes alone.
    QTest::newRow("verticalLayoutWidget")
        << "QWidget" << c << QRect(50, 155, 431, 271) << QString() << ""
        << "";
    // The null rectangle makes form_widgets() skip the geometry, because the layout decides where
    // this label goes and the window is never shown in that test.
    QTest::newRow("label_note") << "QLabel" << v << QRect() << "Upgrade Step"
                                << "Arial 20 0"
                                << "";
    QTest::newRow("label_s1") << "QLabel" << v << QRect() << "Step 1"
                              << "Arial 11 0" << step;
    QTest::newRow("label_s2") << "QLabel" << v << QRect() << "Step 2"
                              << "Arial 11 0" << step;
    QTest::newRow("label_s3") << "QLabel" << v << QRect() << "Step 3"
                              << "Arial 11 0" << step;
    QTest::newRow("comboBox") << "QComboBox" << c << QRect(360, 95, 131, 31) << "简体中文"
                              << "Arial 11 0"
                              << "background-color: rgb(255, 255, 255);";
    QTest::newRow("pushButton_exit") << "QPushButton" << c << QRect(480, 28, 25, 25) << ""
                                     << ""
                                     << "";
    QTest::newRow("pushButton_start") << "QPushButton" << c << QRect(80, 515, 380, 51) << "升级"
                                      << "Arial 12 1" << action;
    QTest::newRow("label_background") << "QLabel" << c << QRect(20, 15, 500, 660) << ""
                                      << "" << card;
    QTest::newRow("label_title") << "QLabel" << c << QRect(20, 15, 500, 50) << "V1.0"
                                 << "Arial 13 1" << band;
    QTest::newRow("label_copyright") << "QLabel" << c << QRect(80, 580, 380, 31) << "copyright"
                                     << "Arial 11 0"
                                     << "color: rgb(212, 212, 212);";
    QTest::newRow("label_notion") << "QLabel" << c << QRect(80, 465, 380, 121) << "copyright"
                                  << "Arial 16 0"
                                  << "";
    QTest::newRow("line_1") << "QFrame" << c << QRect(50, 280, 440, 16) << QString() << ""
                            << "";
    QTest::newRow("line_2") << "QFrame" << c << QRect(50, 349, 440, 16) << QString() << ""
                            << "";
    QTest::newRow("line_3") << "QFrame" << c << QRect(50, 420, 440, 16) << QString() << ""
                            << "";
    QTest::newRow("label_title_copy") << "QLabel" << c << QRect(20, 40, 500, 25) << "V1.0-copy"
                                      << "Arial 13 0"
                                      << "background-color: rgb(85, 255, 0);";
    QTest::newRow("widget") << "QWidget" << c << QRect(100, 150, 380, 300) << QString() << ""
                            << "";
}

// Sets the form up on a plain QMainWindow, so what is checked is the form alone, before anything
// MainWindow changes in it, such as the shadows or the icon.
void TestMainWindow::form_widgets()
{
    QFETCH(QString, cls);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, font);
    QFETCH(QString, sheet);

    QMainWindow window;
    Ui_MainWindow form;
    form.setupUi(&window);
    auto *w = window.findChild<QWidget *>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(w);
    // The class name must match exactly, so replacing a widget by a subclass of the same type
    // needs a change in the table too.
    QCOMPARE(QLatin1String(w->metaObject()->className()), cls);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    if (!geometry.isNull())
        QCOMPARE(w->geometry(), geometry);
    // A cast to a type the widget does not have gives null, so at most one of these three
    // comparisons runs. A QFrame line passes none of them, since QLabel derives from QFrame and
    // not the reverse.
    if (auto *label = qobject_cast<QLabel *>(w))
        QCOMPARE(label->text(), text);
    if (auto *button = qobject_cast<QPushButton *>(w))
        QCOMPARE(button->text(), text);
    if (auto *combo = qobject_cast<QComboBox *>(w))
        QCOMPARE(combo->currentText(), text);
    // "Arial 20 0" splits into the family Arial, 20 points and not bold. A family name with a
    // space in it would shift the later fields and cannot be written in this form.
    if (!font.isEmpty()) {
        const QStringList f = font.split(' ');
        // QFont::family() returns the family asked for, not the one found on the machine, so the
        // test does not need Arial to be installed.
        QCOMPARE(w->font().family(), f[0]);
        QCOMPARE(w->font().pointSize(), f[1].toInt());
        QCOMPARE(int(w->font().bold()), f[2].toInt());
    }
    // The sheet is compared as a string, newlines included, so even a rewrite that looks the same
    // on screen has to be repeated in the table.
    QCOMPARE(w->styleSheet(), sheet);
}

// Checks what a table of single widgets cannot: the window's own properties, which widget lies
// over which, and the order of the focus chain.
void TestMainWindow::form_stacking_and_focus_chain()
{
    QMainWindow window;
    Ui_MainWindow form;
    form.setupUi(&window);

    QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(window.size(), QSize(540, 700));
    QCOMPARE(window.maximumSize(), QSize(540, 700));
    QCOMPARE(window.windowTitle(), QStringLiteral("KalvoTova"));
    QCOMPARE(window.centralWidget(), form.centralwidget);
    QCOMPARE(form.comboBox->count(), 2);
    QCOMPARE(form.comboBox->itemText(1), QStringLiteral("English (UK)"));
    QCOMPARE(form.comboBox->focusPolicy(), Qt::NoFocus);
    QVERIFY(form.comboBox->hasMouseTracking());
    QVERIFY(!form.comboBox->isEditable());
    QVERIFY(!form.comboBox->hasFrame());
    QCOMPARE(form.pushButton_exit->shortcut(), QKeySequence(Qt::Key_Escape));
    QCOMPARE(form.pushButton_exit->iconSize(), QSize(25, 25));
    QCOMPARE(form.label_copyright->alignment(), Qt::AlignCenter);
    QCOMPARE(form.line_2->frameShape(), QFrame::HLine);
    QCOMPARE(form.line_3->frameShadow(), QFrame::Sunken);
    QCOMPARE(form.verticalLayout->contentsMargins(), QMargins(0, 0, 0, 0));

    // Qt keeps sibling widgets in stacking order, the lowest first, so the list of children
    // doubles as the stacking. label_background must come first or it would cover the rest, and
    // pushButton_exit must come after label_title to stay clickable on top of it.
    QStringList stacking;
    for (QObject *child : form.centralwidget->children())
        if (child->isWidgetType())
            stacking << child->objectName();
    QCOMPARE(stacking,
        QStringList({"label_background", "verticalLayoutWidget", "pushButton_start", "comboBox",
            "label_copyright", "label_notion", "line_1", "line_2", "line_3", "label_title_copy",
            "label_title", "pushButton_exit", "widget"}));

    // the focus chain follows creation order; only the two buttons take focus
    QStringList chain;
    QStringList focusable;
    // The focus chain is a ring through all widgets of the window, so the walk ends when it is
    // back at the window. Unnamed widgets and those named qt_ are Qt's own helpers and are left
    // out, as they may change with the Qt version.
    for (QWidget *w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        chain << w->objectName();
        // TabFocus is one bit of the policy. StrongFocus contains it and counts; ClickFocus and
        // NoFocus do not.
        if (w->focusPolicy() & Qt::TabFocus)
            focusable << w->objectName();
    }
    // raise() and lower() change the stacking but not this chain, so the two lists differ:
    // label_background is lowest in the stacking, yet here it follows the two buttons.
    QCOMPARE(chain,
        QStringList({"centralwidget", "verticalLayoutWidget", "label_note", "label_s1", "label_s2",
            "label_s3", "comboBox", "pushButton_exit", "pushButton_start", "label_background",
            "label_title", "label_copyright", "label_notion", "line_1", "line_2", "line_3",
            "label_title_copy", "widget"}));
    QCOMPARE(focusable, QStringList({"pushButton_exit", "pushButton_start"}));
}

// The state a window has before any click: the view, the flags, the focus and the shadows. It ends
// by checking that using the language box does not take the focus away from the start button.
void TestMainWindow::starts_in_the_ready_view()
{
    auto window = window_for({});
    QCOMPARE(window->size(), QSize(540, 700));
    // The low bits of the flags hold the window type. Masking them out leaves the hints, and the
    // comparison allows no hint besides the frameless one.
    QCOMPARE(window->windowFlags() & ~Qt::WindowType_Mask, Qt::FramelessWindowHint);
    QVERIFY(window->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(window->st);
    QVERIFY(!window->serial_thread);
    QCOMPARE(window->filename, small.path);
    // window_for() has replaced the file name in the window under test, so the default is read
    // from a fresh window that is never shown.
    QCOMPARE(MainWindow().filename, QStringLiteral(":/bg/TovaApp.bin"));
    QCOMPARE(window->centralwidget->geometry(), QRect(0, 0, 540, 700));
    verify_view(*window, true);
    QCOMPARE(QApplication::focusWidget(), window->pushButton_start);
    QCOMPARE(window->comboBox->currentIndex(), 0);
    QVERIFY(!window->pushButton_exit->icon().isNull());
    QCOMPARE(window->windowTitle(), QStringLiteral("KalvoTova"));
    QCOMPARE(window->label_title_copy->text(), QStringLiteral("V1.0-copy"));
    // The list's type is spelled out because a label pointer and a button pointer have no common
    // type that the compiler would deduce.
    for (QWidget *shadowed :
        std::initializer_list<QWidget *> {window->label_background, window->pushButton_start}) {
        auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(shadowed->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->blurRadius(), 20.0);
        QCOMPARE(shadow->offset(), QPointF(0, 0));
        QCOMPARE(shadow->color(), QColor(Qt::gray));
    }

    // a click on the language box leaves the focus where it was
    QTest::mouseClick(window->comboBox, Qt::LeftButton);
    // The open list takes Esc and closes. Sent to the window while the list is open, the key would
    // be aimed at the exit button's shortcut instead, so the window gets it just when no popup is
    // there.
    QTest::keyClick(
        QApplication::activePopupWidget() ? QApplication::activePopupWidget() : window.get(),
        Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), window->pushButton_start);
}

// The order is observed from inside the switch: an event filter on a widget that the ready view
// hides notes, at the moment that widget is shown, whether the worker already exists. Looking
// after the click alone could not tell which came first.
void TestMainWindow::click_starts_the_worker_before_the_view_switches()
{
    auto window = window_for({}); // no ports: the upgrade ends at once with 0
    DialogWatcher dialogs;
    bool running_when_shown = false;
    bool checked = false;
    // A local class cannot carry Q_OBJECT, but overriding a virtual function does not need it.
    // Returning false passes the event on, so the view switch goes ahead undisturbed.
    struct ShowSpy : QObject
    {
        std::function<void()> on_show;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                on_show();
            return false;
        }
    } spy;
    spy.on_show = [&] {
        // Without this flag a Show event that never came could not be told from one that came
        // before the worker existed.
        checked = true;
        running_when_shown = window->serial_thread && !window->st;
    };
    // Installed once the ready view is up, where this widget is hidden, so the next Show event it
    // gets belongs to the view switch.
    window->widget->installEventFilter(&spy);

    QTest::mouseClick(window->pushButton_start, Qt::LeftButton);
    QVERIFY(checked);
    QVERIFY(running_when_shown);
    // right after the click, before any stage message is handled
    QVERIFY(window->serial_thread);
    verify_view(*window, false);
    // Lets the upgrade run to its end and its dialog close, so the window is not destroyed while
    // the worker is still at it.
    QVERIFY(wait_until_ready(*window, kUpgradeMs));
    window->widget->removeEventFilter(&spy);
    QCOMPARE(dialogs.seen.size(), 1);
}

void TestMainWindow::every_stage_message_feeds_percent_signal_data()
{
    QTest::addColumn<bool>("box");
    QTest::addColumn<QList<int>>("values");
    // The expected percentages come from the stage log of a clean run, not from numbers written
    // here. section(' ', 1) drops the first word of each line and leaves the number, so the list
    // follows when the image's block count changes.
    QList<int> success;
    for (const QString &line : clean_stages(SmallImageFile::kBlocks))
        success << line.section(' ', 1).toInt();
    QTest::newRow("success ends with 100") << true << success;
    // Without a port to search, the window still reports the start of the search with 2, then the
    // failure with 0.
    QTest::newRow("no box ends with 0") << false << QList<int> {2, 0};
}

// Runs two upgrades in the same window, since the second round fails if the first leaves a worker,
// a view or a dialog behind. The virtual box is started for both rows, but in the row without a
// box the window is not told its port.
void TestMainWindow::every_stage_message_feeds_percent_signal()
{
    QFETCH(bool, box);
    QFETCH(QList<int>, values);

    VirtualBox virtual_box(small.bytes);
    QVERIFY(virtual_box.start());
    auto window = window_for(box ? QStringList {virtual_box.device_path()} : QStringList());
    DialogWatcher dialogs;
    QSignalSpy percents(window.get(), &MainWindow::percent_signal);

    for (int round = 0; round < 2; ++round) {
        // The spy collects across rounds, so it is emptied before each click to compare one
        // upgrade's values at a time.
        percents.clear();
        QTest::mouseClick(window->pushButton_start, Qt::LeftButton);
        // A QPointer turns null when its object is deleted. It is taken right after the click,
        // while the worker lives, and so can show later that the worker was really destroyed and
        // not just forgotten.
        QPointer<MySerial> worker = window->serial_thread.get();
        QVERIFY(worker);
        QVERIFY(wait_until_ready(*window, kUpgradeMs));
        // Comparing the whole sequence catches a value that is lost, repeated or out of order,
        // which a look at the last value would miss.
        QCOMPARE(values_of(percents), values);
        QVERIFY(!worker); // released once the dialog closed
        verify_view(*window, true);
        // the window's own focus, which it gets back when it is active again
        QCOMPARE(window->focusWidget(), window->pushButton_exit);
        QCOMPARE(dialogs.seen.size(), round + 1);
    }
    // One restart for each of the two successful rounds, and none for a box that was never
    // contacted.
    QCOMPARE(virtual_box.restarts(), box ? 2 : 0);
}

void TestMainWindow::close_during_upgrade_waits_for_the_final_message_data()
{
    // The word is matched in the test's chain of comparisons, where anything unknown ends up as
    // SIGTERM, so a new way to close needs a branch there as well as a row here.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("success");
    QTest::newRow("exit button, success") << "button" << true;
    QTest::newRow("exit button, failure") << "button" << false;
    QTest::newRow("Esc, failure") << "escape" << false;
    QTest::newRow("window system, success") << "close" << true;
    QTest::newRow("SIGTERM, failure") << "SIGTERM" << false;
    QTest::newRow("SIGINT, success") << "SIGINT" << true;
}

// Five ways of asking the window to close, each made while the box is busy erasing. The request
// must be remembered, not obeyed at once and not lost: the view stays, the worker goes on, the
// result is shown, and then the program ends by itself.
void TestMainWindow::close_during_upgrade_waits_for_the_final_message()
{
    QFETCH(QString, how);
    QFETCH(bool, success);
    BoxFaults faults;
    faults.erase_delay_ms = 2000; // time enough for the close request to land mid-upgrade
    if (!success)
        faults.write_status_block = 2;
    VirtualBox box(small.bytes, faults);
    QVERIFY(box.start());
    auto window = window_for({box.device_path()});
    // as the program wires them
    StopSignals stop_signals;
    connect(&stop_signals, &StopSignals::received, window.get(), &MainWindow::close_by_signal);
    DialogWatcher dialogs;

    QTest::mouseClick(window->pushButton_start, Qt::LeftButton);
    // Waits until the box has counted the frame, so the request is known to arrive after the
    // worker has begun its exchange and not during the search for a port.
    QVERIFY(QTest::qWaitFor([&] { return box.frames_with_command(0xF1) > 0; }, kUpgradeMs));
    if (how == QLatin1String("button"))
        QTest::mouseClick(window->pushButton_exit, Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(window.get(), Qt::Key_Escape);
    else if (how == QLatin1String("close"))
        window->close();
    else
        ::kill(::getpid(), how == QLatin1String("SIGINT") ? SIGINT : SIGTERM);
    // Long enough for the request to take effect if it were going to, and short against the erase
    // delay of 2000 ms, so the three checks below still look at a running upgrade.
    QTest::qWait(300); // the Esc shortcut clicks after a short animation
    QVERIFY(window->isVisible());
    verify_view(*window, false);
    QVERIFY(window->serial_thread);

    // the result is shown, and the program ends once it is closed
    QTimer::singleShot(kUpgradeMs, qApp, [] { QCoreApplication::exit(1); });
    // The loop returns 0 when the last window has closed. The timer above makes it return 1
    // instead if the window stays open, which fails this comparison.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->isVisible());
    QVERIFY(!window->serial_thread);
    // The close request must not bring up a second dialog or swallow the first, and the box
    // restarts just when it was written successfully.
    QCOMPARE(dialogs.seen.size(), 1);
    QCOMPARE(dialogs.seen.first().state, success ? infoCompleted.text(0) : infoFailed.text(0));
    QCOMPARE(box.restarts(), success ? 1 : 0);
}

// The program itself and the demo, never upgrading: a stop signal in the
// ready view ends them as the exit button does.
void TestMainWindow::program_ends_on_a_stop_signal_data()
{
    // Both programs are run as separate processes, because what counts is the exit status that the
    // system sees, which a window inside this test cannot show.
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("signal_number");
    QTest::newRow("TovaUpdate, SIGTERM") << TOVAUPDATE_PATH << int(SIGTERM);
    QTest::newRow("TovaUpdate, SIGHUP") << TOVAUPDATE_PATH << int(SIGHUP);
    QTest::newRow("tova-demo, SIGTERM") << TOVA_DEMO_PATH << int(SIGTERM);
    QTest::newRow("tova-demo, SIGINT") << TOVA_DEMO_PATH << int(SIGINT);
}

void TestMainWindow::program_ends_on_a_stop_signal()
{
    QFETCH(QString, program);
    QFETCH(int, signal_number);
    ChildProcess process;
    start_offscreen(process, program, {});
    // The handler is installed some time after the process has started. A signal sent before that
    // would have its default effect and kill the child, so the test waits until the kernel lists
    // the signal as caught.
    QVERIFY(QTest::qWaitFor(
        [&] { return catches_signal(process.processId(), signal_number); }, kUpgradeMs));
    ::kill(pid_t(process.processId()), signal_number);
    QVERIFY(process.waitForFinished(10000));
    // QProcess reports a child killed by a signal as crashed. Both checks are needed: the exit
    // code means something just after a normal exit.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

// The demo upgrading its box on a 38400-baud line, which takes half a
// minute: a SIGTERM waits for the end, as in the window program.
void TestMainWindow::demo_waits_for_its_upgrade_on_a_stop_signal()
{
    // The upgrade is not followed to its end. Being still alive two seconds after the signal is
    // taken as waiting, and the demo is then killed to save the rest of the half minute.
    ChildProcess demo;
    start_offscreen(demo, TOVA_DEMO_PATH, {"--start"});
    QVERIFY(QTest::qWaitFor([&] { return catches_signal(demo.processId(), SIGTERM); }, kUpgradeMs));
    QTest::qWait(1000); // the button has been pressed: the box is being written
    ::kill(pid_t(demo.processId()), SIGTERM);
    // Here the timeout is the good case: waitForFinished() returns false when the demo is still
    // running.
    QVERIFY2(!demo.waitForFinished(2000), "the demo ended during its upgrade");
    // Taken before the kill, because the number is needed afterwards to find the lock files.
    const qint64 pid = demo.processId(); // 0 once it has ended
    // kill() sends SIGKILL, which leaves the demo no chance to clean up. The locks are removed
    // after it has ended, when nothing can create them again under that number.
    demo.kill();
    demo.waitForFinished(10000);
    remove_port_locks_of(pid);
}

// Once the result is on show nothing runs: a stop signal closes it and the
// program ends with 0, where a shutdown would otherwise wait for its timeout.
void TestMainWindow::stop_signal_closes_the_result_on_show_data()
{
    QTest::addColumn<int>("signal_number");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

// There is no DialogWatcher here, so nothing but the signal can close the dialog. If it did not,
// the loop would run until the timer ends it with 1.
void TestMainWindow::stop_signal_closes_the_result_on_show()
{
    QFETCH(int, signal_number);
    auto window = window_for({}); // no port: the search fails at once
    StopSignals stop_signals;
    connect(&stop_signals, &StopSignals::received, window.get(), &MainWindow::close_by_signal);
    // the dialog runs modally: signal from inside its loop, once it shows
    bool signalled = false;
    // The timer runs before the click and keeps firing in the dialog's own loop, where code after
    // the click might not get its turn. The flag limits it to one signal, though it goes on
    // polling every 20 ms.
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!signalled && window->LoginWindow && window->LoginWindow->isVisible()) {
            signalled = true;
            ::kill(::getpid(), signal_number);
        }
    });
    poll.start(20);
    QTest::mouseClick(window->pushButton_start, Qt::LeftButton);
    QTimer::singleShot(kUpgradeMs, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(signalled);
    QVERIFY(!window->isVisible());
    // The login window object outlives its closing, so it is asked for its visibility and not for
    // its existence.
    QVERIFY(!window->LoginWindow->isVisible());
    QVERIFY(!window->serial_thread);
}

void TestMainWindow::escape_in_the_ready_view_ends_the_program()
{
    auto window = window_for({});
    // A delay of 0 puts the key press into the running loop. Pressed before exec(), it could ask
    // the application to quit before there was a loop to end, and that request would be lost.
    QTimer::singleShot(0, window.get(), [&] { QTest::keyClick(window.get(), Qt::Key_Escape); });
    QTimer::singleShot(kUpgradeMs, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->isVisible());
}

// What reaches the screen must be what the window paints when asked for all
// of it, also after repaints of separate places at once (the gauge, a hovered
// button, a new language): the card's drop shadow must not blank anything.
void TestMainWindow::screen_shows_the_whole_card_while_parts_change()
{
    BoxFaults slow;
    slow.erase_delay_ms = 4000; // the gauge holds still at 8 meanwhile
    VirtualBox box(small.bytes, slow);
    QVERIFY(box.start());
    auto window = window_for({box.device_path()});
    DialogWatcher dialogs;

    // inside the card, away from its rounded corners: opaque everywhere
    const QRect inside(40, 15, 460, 645);
    auto differing = [&] { return pixels_unlike_full_render(*window, inside); };

    QTest::mouseMove(window->pushButton_exit);
    QTest::qWait(100);
    QTest::mouseMove(window->comboBox);
    QTest::qWait(100);
    QCOMPARE(differing(), 0); // ready view

    QTest::mouseClick(window->pushButton_start, Qt::LeftButton);
    // The gauge rests at 8 for the length of the erase delay, so the comparisons that follow are
    // not upset by a percentage that changes between the two pictures.
    QVERIFY(QTest::qWaitFor([&] { return window->myProgressBar->percent == 8; }, kUpgradeMs));
    QTest::qWait(100);
    QCOMPARE(differing(), 0); // the view switch
    QTest::mouseMove(window->pushButton_exit);
    QTest::qWait(100);
    QTest::mouseMove(window->comboBox);
    // The new language changes texts across the window in the same turn in which the button loses
    // its hover, so several separate places need repainting at once.
    window->comboBox->setCurrentIndex(1);
    QTest::qWait(100);
    QCOMPARE(differing(), 0); // hovering and a new language while the gauge repaints
    window->comboBox->setCurrentIndex(0);
    QVERIFY(wait_until_ready(*window, kUpgradeMs));
}

// Creates the QApplication that widgets need, then runs the slots. The moc file comes last because
// the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
