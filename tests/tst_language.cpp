// The message catalogue and the language switch of the main window.

#include "ModLanguage.h"
#include "ModProgress.h"
#include "TovaUpdate.h"
#include "testimage.h"

#include <QSignalSpy>
#include <QTest>

// Checks the message catalogue's texts in both languages, then drives a MainWindow through its
// combo box and compares its widgets with the catalogue. The catalogue and the window share the
// global LANGUAGE, 0 for Chinese and 1 for English. Tests run in declaration order within one
// process, so a test that changes LANGUAGE sets it back to 0 before it ends; starts_in_chinese
// depends on that.
Q_DECLARE_METATYPE(const CatalogueEntry *)

namespace {
QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// the eight texts the switch sets, widget by widget
QStringList window_texts(MainWindow &w)
{
    return {w.pushButton_start->text(), w.label_title->text(), w.label_note->text(),
        w.label_s1->text(), w.label_s2->text(), w.label_s3->text(), w.label_notion->text(),
        w.label_copyright->text()};
}

QStringList catalogue_texts(int language)
{
    QStringList texts;
    // Same order as window_texts, since the two lists are compared position by position. The start
    // button is matched with infoUpgrade, also while the upgrading view is shown.
    for (const CatalogueEntry *entry : {&infoUpgrade, &infoTitle, &infoNote, &infoStep1, &infoStep2,
             &infoStep3, &infoNotion, &infoCopyright})
        texts << entry->text(language);
    return texts;
}

// what must never change with the language
QStringList fixed_texts(MainWindow &w)
{
    // The shortcut is included because setText on a Qt button replaces or clears it, so a switch
    // that set the exit button's text again would show up here.
    return {w.windowTitle(), w.comboBox->itemText(0), w.comboBox->itemText(1),
        w.label_title_copy->text(), w.pushButton_exit->shortcut().toString()};
}
} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void catalogue_data();
    void catalogue();
    void punctuation_and_layout_of_texts();
    void starts_in_chinese();
    void switching_data();
    void switching();
    void choosing_the_current_item_changes_nothing();
};

void TestLanguage::initTestCase()
{
    release_image();
}

void TestLanguage::catalogue_data()
{
    // The pointer type needs the metatype declaration above to be stored in a test row and fetched
    // again.
    QTest::addColumn<const CatalogueEntry *>("entry");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("english");
    QTest::newRow("infoUpgrade") << &infoUpgrade << u("升级") << "Upgrade";
    QTest::newRow("infoUpgrading") << &infoUpgrading << u("升级中") << "Upgrading";
    QTest::newRow("infoTitle") << &infoTitle << "  Kalvo Tova V1.7"
                               << "  Kalvo Tova V1.7";
    QTest::newRow("infoNote") << &infoNote << u("升级步骤：") << "Upgrade Operation Steps:";
    QTest::newRow("infoStep1") << &infoStep1 << u("1. 按住存储键") << "1. Confirm STORAGE";
    QTest::newRow("infoStep2") << &infoStep2 << u("2. 连接TypeC 至 PC")
                               << "2. Use the cuble connect from usb to PC";
    QTest::newRow("infoStep3") << &infoStep3 << u("3. 点击升级按钮") << "3. Click Upgrade below";
    QTest::newRow("infoNotion")
        << &infoNotion << u("升级过程中请勿断电！")
        << "Do not disconnect usb cable\nor the power during the\nsoftware upgrade! ";
    QTest::newRow("infoFailed") << &infoFailed << u("升级失败！") << "Upgrade Failed!";
    QTest::newRow("infoCompleted") << &infoCompleted << u("升级成功！") << u("Upgrade Completed！");
    QTest::newRow("infoOk") << &infoOk << "OK"
                            << "OK";
    QTest::newRow("infoRetry") << &infoRetry << u("重试") << "Retry";
}

void TestLanguage::catalogue()
{
    QFETCH(const CatalogueEntry *, entry);
    QFETCH(QString, chinese);
    QFETCH(QString, english);
    // An explicit index must work whatever LANGUAGE holds; the calls without an argument below
    // must follow LANGUAGE at the time of the call.
    QCOMPARE(entry->text(0), chinese);
    QCOMPARE(entry->text(1), english);
    LANGUAGE = 1;
    QCOMPARE(entry->text(), english);
    // Chinese comes last so that the next row and the later tests start from 0. A failed
    // comparison returns early and can leave LANGUAGE at 1, which then fails starts_in_chinese as
    // well.
    LANGUAGE = 0;
    QCOMPARE(entry->text(), chinese);
}

void TestLanguage::punctuation_and_layout_of_texts()
{
    const QString notion = infoNotion.text(1);
    // 27 + 23 + 18 characters in the three lines, the trailing space counted, plus two line feeds
    // make 70.
    QCOMPARE(notion.size(), 70);
    QCOMPARE(notion.count(QLatin1Char('\n')), 2);
    QVERIFY(notion.endsWith(QLatin1String("! ")));
    QVERIFY(!notion.endsWith(QLatin1Char('\n')));
    QCOMPARE(notion.split('\n'),
        QStringList(
            {"Do not disconnect usb cable", "or the power during the", "software upgrade! "}));

    // U+FF1A is the fullwidth colon and U+FF01 below the fullwidth exclamation mark; their ASCII
    // look-alikes would not compare equal.
    QCOMPARE(infoNote.text(0).back(), QChar(0xFF1A));
    for (const CatalogueEntry *fullwidth : {&infoNotion, &infoFailed, &infoCompleted})
        QCOMPARE(fullwidth->text(0).back(), QChar(0xFF01));
    // The English success text also ends in the fullwidth mark, while the English failure text
    // ends in the ASCII one.
    QCOMPARE(infoCompleted.text(1).back(), QChar(0xFF01));
    QCOMPARE(infoFailed.text(1).back(), QChar('!'));
    QCOMPARE(infoTitle.text(0).left(3), QStringLiteral("  K"));
    // Skips "2. " and takes seven characters, two Chinese and five Latin, so no space may stand
    // between them.
    QCOMPARE(infoStep2.text(0).mid(3, 7), u("连接TypeC"));

    // infoCopyright has no row in catalogue_data; its wording is left open, but it must be one
    // non-empty line, equal in both languages.
    const QString copyright = infoCopyright.text(0);
    QVERIFY(!copyright.isEmpty());
    QVERIFY(!copyright.contains(QLatin1Char('\n')));
    QCOMPARE(infoCopyright.text(1), copyright);
}

void TestLanguage::starts_in_chinese()
{
    // Read before and after the window is built, to show that the constructor leaves the language
    // alone.
    QCOMPARE(LANGUAGE, 0);
    MainWindow window;
    QCOMPARE(LANGUAGE, 0);
    QCOMPARE(window.comboBox->currentText(), u("简体中文"));
    QCOMPARE(window_texts(window), catalogue_texts(0));
    QVERIFY(!window.label_notion->wordWrap()); // the English notice breaks at its line feeds only
}

void TestLanguage::switching_data()
{
    QTest::addColumn<bool>("upgrading");
    QTest::newRow("ready view") << false;
    QTest::newRow("upgrading view") << true;
}

void TestLanguage::switching()
{
    QFETCH(bool, upgrading);
    MainWindow window;
    // isVisible() is false for a child of a window that is not shown, so without this the
    // upgrading row would fail its first visibility check.
    window.show();
    // st is true for the ready view and false for the upgrading view; state_changed() then applies
    // it, and the notice shows in the latter.
    window.st = !upgrading;
    window.state_changed();
    const QStringList fixed = fixed_texts(window);
    QWidget *notice = window.label_notion;
    QCOMPARE(notice->isVisible(), upgrading);

    // No event loop runs before the checks, so the switch must be complete when setCurrentIndex
    // returns.
    window.comboBox->setCurrentIndex(1);
    QCOMPARE(LANGUAGE, 1);
    QCOMPARE(window_texts(window), catalogue_texts(1));
    QCOMPARE(window.label_title->text(), infoTitle.text(0));
    QCOMPARE(window.label_copyright->text(), infoCopyright.text(0));
    QCOMPARE(fixed_texts(window), fixed);
    QCOMPARE(notice->isVisible(), upgrading); // no visibility changes

    window.comboBox->setCurrentIndex(0);
    QCOMPARE(LANGUAGE, 0);
    QCOMPARE(window_texts(window), catalogue_texts(0));
    QCOMPARE(fixed_texts(window), fixed);
}

void TestLanguage::choosing_the_current_item_changes_nothing()
{
    MainWindow window;
    window.comboBox->setCurrentIndex(1);
    // A text outside the catalogue: if the switch ran again, it would overwrite the marker with
    // infoNote. It is set after the first switch, and the spy is attached after that too, so that
    // neither sees the real change.
    window.label_note->setText(QStringLiteral("marker"));
    QSignalSpy changes(window.comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged));
    window.comboBox->setCurrentIndex(1);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(window.label_note->text(), QStringLiteral("marker"));
    QCOMPARE(LANGUAGE, 1);
    // Puts LANGUAGE back to 0 through the combo box.
    window.comboBox->setCurrentIndex(0);
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
