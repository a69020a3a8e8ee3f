// Every fault's words, in both languages, from its code and facts alone.

#include "faulttext.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Checks the words fault_text gives for a Failure: reason, hint, headline, action and code, in
// each language that Language::codes() lists. Two of the tests are table driven, and those share
// one sample Failure, built by with_facts, whose distinctive values are then looked for in the
// produced text. The other two walk the codes by number and check the reason for a search over
// several ports. Fault is declared as a metatype here because QTest stores it in a typed table
// column.
Q_DECLARE_METATYPE(Fault)

namespace {
// Facts a failure may carry, each one easy to find in a text.
Failure with_facts(Fault fault)
{
    // Unrelated facts are filled in together whatever the fault, so one builder serves each row.
    // The tables below repeat these values as literal text, so a change here must be made there
    // too.
    Failure failure;
    failure.fault = fault;
    failure.step = Step::Write;
    failure.device = QStringLiteral("/dev/ttyACM3");
    failure.block = 12;
    failure.blocks = 368;
    failure.address = 0x08004600;
    failure.status = 0x02;
    // The two identities differ from their first character on, so a text that mixed them up or
    // gave only one would not hold both.
    failure.box_identity = QByteArrayLiteral("SOMEONE-ELSE!");
    failure.image_identity = QByteArrayLiteral("IDENT-0123456");
    // Bytes, not text: the tables expect them as lower-case hex pairs with spaces, "a5 21 07".
    failure.reply = QByteArrayLiteral("\xa5\x21\x07");
    failure.detail = Phrase::as_is(QStringLiteral("DETAIL-TEXT"));
    failure.count = 7;
    // A nested failure for one port, with a device name unlike the outer one, so a text that names
    // /dev/ttyUSB9 must have read it from the ports list.
    Failure port;
    port.fault = Fault::NoProbeAnswer;
    port.device = QStringLiteral("/dev/ttyUSB9");
    failure.ports.push_back(port);
    return failure;
}

// One character from U+4E00 to U+9FFF is enough. Chinese text may therefore still hold Latin
// device names and hex, while English text must hold no such character at all. Full-width
// punctuation such as U+FF1A lies outside the range and does not count.
bool has_han(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff)
            return true;
    }
    return false;
}
} // namespace

// QTest finds the private slots through the meta-object and runs each one as a test. A slot whose
// name ends in _data is not a test itself: it fills the table for the slot of the same name, which
// then runs once per row.
class TestFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void every_fault_has_its_words_data();
    void every_fault_has_its_words();
    void operator_actions_data();
    void operator_actions();
    void codes_are_distinct_words();
    void a_search_names_each_port_in_the_language();
};

void TestFaults::every_fault_has_its_words_data()
{
    // Cells are streamed in the order the columns are added, and QFETCH looks them up by these
    // names, so order, type and name must stay in step with the test.
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QStringList>("facts"); // in the reason, in every language
    const QStringList block {"12", "368", "0x08004600"};
    const QStringList detail {"DETAIL-TEXT"};
    const QStringList reply {"a5 21 07"};
    QTest::newRow("no such device") << Fault::NoSuchDevice << QStringList();
    QTest::newRow("busy") << Fault::Busy << QStringList();
    QTest::newRow("no permission") << Fault::NoPermission << QStringList();
    QTest::newRow("cannot open") << Fault::CannotOpen << detail;
    QTest::newRow("no working folder") << Fault::NoWorkingFolder << QStringList();
    QTest::newRow("name not UTF-8") << Fault::NameNotUtf8 << QStringList();
    QTest::newRow("cannot lock") << Fault::CannotLock << detail;
    QTest::newRow("no lock folder") << Fault::NoLockFolder << QStringList();
    QTest::newRow("lock name too long") << Fault::LockNameTooLong << QStringList();
    QTest::newRow("lock file not writable") << Fault::LockFileNotWritable << detail;
    QTest::newRow("lock file not made") << Fault::LockFileNotMade << detail;
    QTest::newRow("line closed") << Fault::LineClosed << block;
    QTest::newRow("port stopped sending") << Fault::PortStoppedSending << block;
    QTest::newRow("no ports") << Fault::NoPorts << QStringList();
    QTest::newRow("no probe answer") << Fault::NoProbeAnswer << QStringList();
    QTest::newRow("not a box") << Fault::NotABox << reply;
    // This name comes from the nested port, not from the failure's own device, /dev/ttyACM3.
    QTest::newRow("no box answered") << Fault::NoBoxAnswered << QStringList {"/dev/ttyUSB9"};
    QTest::newRow("no reply") << Fault::NoReply << QStringList();
    QTest::newRow("bad reply") << Fault::BadReply << reply;
    // Each identity is wanted twice: quoted as text, and as hex bytes. 53 4f 4d 45 is the start of
    // SOMEONE-ELSE! and 49 44 45 4e the start of IDENT-0123456.
    QTest::newRow("wrong identity")
        << Fault::WrongIdentity
        << QStringList {"'SOMEONE-ELSE!'", "'IDENT-0123456'", "53 4f 4d 45", "49 44 45 4e"};
    QTest::newRow("erase refused") << Fault::EraseRefused << QStringList {"0x02"};
    // The + binds tighter than <<, so the lists join into one cell: 12, 368, 0x08004600 and 0x02.
    QTest::newRow("block refused") << Fault::BlockRefused << block + QStringList {"0x02"};
    QTest::newRow("checksum mismatch") << Fault::ChecksumMismatch << QStringList {"7", "368"};
    QTest::newRow("no restart reply") << Fault::NoRestartReply << reply;
    QTest::newRow("image unreadable") << Fault::ImageUnreadable << detail;
    QTest::newRow("image unusable") << Fault::ImageUnusable << detail;
    QTest::newRow("stopped") << Fault::Stopped << QStringList();
    QTest::newRow("abandoned") << Fault::Abandoned << QStringList();
    QTest::newRow("no thread") << Fault::NoThread << QStringList();
    QTest::newRow("too few files") << Fault::TooFewFiles << QStringList {"7"};
    QTest::newRow("unknown") << Fault::Unknown << QStringList();
}

// A reason and a hint in each language, holding the fault's facts, with no
// placeholder left, and the operator's words: each language's own, none left
// in English; the Chinese ones in Chinese.
void TestFaults::every_fault_has_its_words()
{
    QFETCH(Fault, fault);
    QFETCH(QStringList, facts);
    // Matches a marker such as %1, which QString::arg leaves in the text when no argument fills
    // it. None of the sample facts contains one.
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    const Failure failure = with_facts(fault);
    const Language &english = Language::english();
    for (const QString &code : Language::codes()) {
        const Language language = *Language::of_code(code);
        const bool chinese = code == QLatin1String("zh");
        const QString reason = fault_text::reason(failure, language);
        const QString hint = fault_text::hint(failure, language);
        QVERIFY(!reason.isEmpty() && !hint.isEmpty());
        QVERIFY2(!reason.contains(placeholder) && !hint.contains(placeholder),
            qPrintable(reason + " / " + hint));
        // A plain substring search, so the wording around a fact is free to change but its format
        // is not.
        for (const QString &fact : facts)
            QVERIFY2(reason.contains(fact), qPrintable(reason + " lacks " + fact));
        // An equality, so it works both ways: Chinese must have Han characters and the other
        // languages must have none. The sample facts are all ASCII and cannot tip the result.
        QCOMPARE(has_han(reason), chinese);
        QCOMPARE(has_han(hint), chinese);
        // the operator's words: short, and in the language
        const QString headline = fault_text::headline(failure, language);
        const QString action = fault_text::action_words(fault_text::action(failure), language);
        QVERIFY(!headline.isEmpty() && !headline.contains(placeholder));
        QCOMPARE(has_han(headline), chinese);
        QCOMPARE(has_han(action), chinese);
        // English compared with itself would always be equal and fail the checks below.
        if (code == english.code())
            continue;
        QVERIFY2(reason != fault_text::reason(failure, english), qPrintable(code + ": " + reason));
        QVERIFY2(hint != fault_text::hint(failure, english), qPrintable(code + ": " + hint));
        QVERIFY2(
            headline != fault_text::headline(failure, english), qPrintable(code + ": " + headline));
        QVERIFY2(action != fault_text::action_words(fault_text::action(failure), english),
            qPrintable(code + ": " + action));
    }
    QVERIFY(!fault_text::code(fault).isEmpty());
    // a failure with no fault has no words at all
    QVERIFY(fault_text::reason(Failure(), english).isEmpty());
}

void TestFaults::operator_actions_data()
{
    // The action travels as an int, a type QTest can already store, so Action needs no metatype
    // declaration of its own.
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("without_firmware");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("headline");
    using fault_text::Action;
    // The headline names the identity the box gave, not the one in the image.
    QTest::newRow("a box for another image")
        << Fault::WrongIdentity << false << int(Action::SetAside) << "Wrong model: SOMEONE-ELSE!";
    QTest::newRow("refused by the line's check-in")
        << Fault::CheckInRefused << false << int(Action::HoldAside)
        << "Refused by the line: DETAIL-TEXT";
    QTest::newRow("pulled while writing")
        << Fault::LineClosed << true << int(Action::Repair) << "Unplugged while writing";
    QTest::newRow("the check failed")
        << Fault::ChecksumMismatch << true << int(Action::Repair) << "Check failed";
    QTest::newRow("no answer") << Fault::NoProbeAnswer << false << int(Action::PlugInAgain)
                               << "No answer";
    QTest::newRow("another program has the port")
        << Fault::Busy << false << int(Action::CallTechnician) << "Port busy";
}

// What the operator does with the box follows from the cause and from the
// state the box is left in.
void TestFaults::operator_actions()
{
    QFETCH(Fault, fault);
    QFETCH(bool, without_firmware);
    QFETCH(int, action);
    QFETCH(QString, headline);
    Failure failure = with_facts(fault);
    // with_facts leaves this flag alone, so the row's value is set before either text is asked
    // for.
    failure.without_firmware = without_firmware;
    QCOMPARE(int(fault_text::action(failure)), action);
    QCOMPARE(fault_text::headline(failure, Language::english()), headline);
}

// Scripts count faults by their codes: one word each, none shared.
void TestFaults::codes_are_distinct_words()
{
    // The + demands at least one character, so a fault with an empty code fails here too.
    static const QRegularExpression word(QStringLiteral("^[a-z0-9_]+$"));
    QSet<QString> seen;
    // Walks the enum by number, so it relies on the values from NoSuchDevice to Unknown having no
    // gaps. A fault added after Unknown would not be visited.
    for (int value = int(Fault::NoSuchDevice); value <= int(Fault::Unknown); ++value) {
        const QString code = fault_text::code(Fault(value));
        QVERIFY2(word.match(code).hasMatch(), qPrintable(code));
        QVERIFY2(!seen.contains(code), qPrintable(code));
        seen.insert(code);
    }
    QVERIFY(fault_text::code(Fault::None).isEmpty());
}

// A search that found no box gives each port's own reason, in the language.
void TestFaults::a_search_names_each_port_in_the_language()
{
    Failure none = with_facts(Fault::NoBoxAnswered);
    Failure busy;
    busy.fault = Fault::Busy;
    busy.device = QStringLiteral("/dev/ttyACM0");
    // Appended after the /dev/ttyUSB9 entry that with_facts put in, and the English text below
    // expects the ports in that order.
    none.ports.push_back(busy);
    // The whole sentence is compared, which also fixes the separators and brackets.
    QCOMPARE(fault_text::reason(none, Language::english()),
        QStringLiteral("no box answered (/dev/ttyUSB9: did not answer the probe; /dev/ttyACM0: "
                       "in use by another program (busy))"));
    const QString chinese = fault_text::reason(none, *Language::of_code(QStringLiteral("zh")));
    // Only the fragment for each port is looked for, with the full-width colon that Chinese uses
    // between name and reason.
    QVERIFY2(chinese.contains(QString::fromUtf8("/dev/ttyUSB9：探测无应答")), qPrintable(chinese));
    QVERIFY2(chinese.contains(QString::fromUtf8("/dev/ttyACM0：端口被其他程序占用")),
        qPrintable(chinese));
}

// Runs under a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestFaults)
#include "tst_faults.moc"
