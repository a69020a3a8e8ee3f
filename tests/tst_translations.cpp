// The languages: each shipped .ts whole and current with the sources, each
// translation with its source's placeholders, the language the environment
// asks for, and a language a site adds as a .qm file alone.

#include "checkin.h"
#include "faulttext.h"
#include "language.h"
#include "phrase.h"
#include "toolrun.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {
// The folder of the .ts files as they lie in the source tree; tests read from it and work on
// copies when a tool has to write.
const QString kTranslations = QStringLiteral(TRANSLATIONS_DIR);

// One message element of a .ts file, with the name of the context around it. The same source text
// may occur in several contexts, so both are needed to tell where a text belongs.
struct Message
{
    QString context;
    QString source;
    QString disambiguation;
    QString type; // the translation's: empty when finished
    QStringList translations; // one, or each plural form
    // Decides where the translations come from: the numerusform elements when true, the
    // translation element's own text when false.
    bool numerus = false;
};

// Reads the file in one pass, filling one Message as its child elements come by and adding it to
// the list at its end tag. If the file cannot be opened the list is empty; if the XML breaks off,
// it holds the messages completed until then. Both set problem, which is left untouched when all
// goes well.
QList<Message> messages_of(const QString &ts, QString *problem)
{
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = file.errorString();
        return {};
    }
    QList<Message> messages;
    QString context;
    Message message;
    QXmlStreamReader xml(&file);
    // readNextStartElement() also returns false at an end tag, which is not yet the end of the
    // file; asking atEnd() as well keeps the loop going. After an XML error atEnd() is true, so
    // broken input ends it too.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isEndElement()) {
            // Here all children have been read. The end tags of source, comment and the like do
            // not arrive here when readElementText() has already consumed them.
            if (xml.name() == QLatin1String("message"))
                messages << message;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        // Only a reference into the reader's own data, so the comparisons below are made before a
        // branch reads on.
        const QStringRef name = xml.name();
        // A context's name stands before its messages, so it applies to all that follow until the
        // next one.
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting afresh keeps a comment or translation of the message before from staying on
            // one that has none.
            message = Message();
            message.context = context;
            message.numerus
                = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.disambiguation = xml.readElementText();
        } else if (name == QLatin1String("extracomment")) {
            // Notes for translators, with no part in telling messages apart; skipping moves the
            // reader past the whole element.
            xml.skipCurrentElement();
        } else if (name == QLatin1String("translation")) {
            // Attributes belong to the start tag the reader stands on, so they are taken before
            // the text is read. In a plural message the translation holds numerusform elements,
            // and readElementText() would report those as an error; so it is left alone and the
            // loop goes down into them.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.numerus)
                message.translations << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            message.translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        *problem = xml.errorString();
    return messages;
}

// "%1", "%2", "%n": each once, whatever their order
QStringList placeholders(const QString &text)
{
    // Matches one digit only, so "%10" counts as "%1". The object is static so that the pattern is
    // compiled once for the many texts checked.
    static const QRegularExpression placeholder(QStringLiteral("%(?:[1-9]|n)"));
    QStringList found;
    QRegularExpressionMatchIterator it = placeholder.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    // Sorting makes the order irrelevant: "%2 before %1" and "%1 after %2" both give "%1", "%2".
    // Removing duplicates lets a translation repeat a fact where its grammar needs that.
    found.sort();
    found.removeDuplicates();
    return found;
}

// Bare file names sorted by name, so the rows come in the same order on any machine. A folder that
// is missing gives an empty list and no error.
QStringList shipped_files()
{
    return QDir(kTranslations).entryList({QStringLiteral("tova_*.ts")}, QDir::Files, QDir::Name);
}

// Starts from an empty environment, not from the one the tests run in. Each setting is cut at its
// first equals sign: "LANG=vi_VN.UTF-8" gives LANG and vi_VN.UTF-8, and a value with an equals
// sign inside stays whole.
QProcessEnvironment environment_of(const QStringList &settings)
{
    QProcessEnvironment environment;
    for (const QString &setting : settings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    return environment;
}
} // namespace

// Checks the languages at three levels: the .ts files as data, the Language and Phrase classes
// within this process, and the built programs run with a chosen environment. The class keeps no
// fields, but installing a language and setting an environment variable act on the whole process,
// so the tests that do so put things back for those after them.
class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void each_language_is_whole_data();
    void each_language_is_whole();
    void each_language_is_current_with_the_sources_data();
    void each_language_is_current_with_the_sources();
    void the_environment_chooses_the_language_data();
    void the_environment_chooses_the_language();
    void records_speak_english_whatever_the_person_reads();
    void a_site_adds_a_language_as_a_file();
    void the_programs_speak_the_language_data();
    void the_programs_speak_the_language();
    void the_records_stay_english();
    void a_phrase_puts_its_facts_in_once_data();
    void a_phrase_puts_its_facts_in_once();
    void what_the_program_found_is_said_in_each_language_data();
    void what_the_program_found_is_said_in_each_language();
};

void TestTranslations::each_language_is_whole_data()
{
    QTest::addColumn<QString>("ts");
    const QStringList files = shipped_files();
    // The rows come from the folder's content, so without this check a missing language would just
    // mean one row fewer and no failure. Further languages are welcome and get rows of their own.
    QVERIFY(files.contains(QStringLiteral("tova_zh.ts")) && files.contains("tova_vi.ts")
        && files.contains("tova_es.ts") && files.contains("tova_en.ts"));
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << QDir(kTranslations).filePath(file);
}

// No text unfinished or left from an older source, and each translation
// says what its source's %1 and %n stand for, every one of them.
void TestTranslations::each_language_is_whole()
{
    QFETCH(QString, ts);
    QString problem;
    const QList<Message> messages = messages_of(ts, &problem);
    // A file without messages would pass the loop below without a single check, so it has to fail
    // here.
    QVERIFY2(!messages.isEmpty(), qPrintable(problem));
    for (const Message &message : messages) {
        const QString where = message.context + QStringLiteral(": ") + message.source;
        // The type attribute stands only on translations that are not in order, such as
        // "unfinished", "vanished" or "obsolete".
        QVERIFY2(message.type.isEmpty(), qPrintable(message.type + QStringLiteral(" ") + where));
        // Plural forms are checked one by one: a singular form that writes out the word for one in
        // place of %n fails, because the source has %n.
        for (const QString &translation : message.translations) {
            QVERIFY2(!translation.isEmpty(), qPrintable(where));
            QVERIFY2(placeholders(translation) == placeholders(message.source),
                qPrintable(where + QStringLiteral(" -> ") + translation));
        }
    }
}

void TestTranslations::each_language_is_current_with_the_sources_data()
{
    each_language_is_whole_data();
}

// lupdate over the sources finds every text the .ts has, and no other: a
// text added, changed or dropped in the code without its .ts fails here
// (`make update_translations`, then translate).
void TestTranslations::each_language_is_current_with_the_sources()
{
    QFETCH(QString, ts);
    QTemporaryDir dir;
    // lupdate rewrites the file it is given, so it gets a copy and the shipped file stays as it
    // is, whatever the outcome.
    const QString copy = dir.filePath(QFileInfo(ts).fileName());
    QVERIFY(QFile::copy(ts, copy));
    // -no-obsolete makes lupdate drop texts that the sources no longer have. The count then falls,
    // which the comparison at the end notices.
    QStringList arguments {"-locations", "none", "-no-obsolete", "-extensions", "cpp,h"};
    // The source texts are English already, so the English file needs entries only where a number
    // calls for plural forms.
    if (ts.endsWith(QLatin1String("_en.ts")))
        arguments << "-pluralonly";
    // The build passes the sources as one string joined by '|'; each becomes an argument of its
    // own, and -ts ends the list of sources.
    arguments << QStringLiteral(TRANSLATED_SOURCES).split('|') << "-ts" << copy;
    const ToolRun run = run_tool(QStringLiteral(LUPDATE_PATH), arguments);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QString problem;
    const QList<Message> now = messages_of(copy, &problem);
    const QList<Message> shipped = messages_of(ts, &problem);
    QVERIFY2(!shipped.isEmpty(), qPrintable(problem));
    // A text that was added or reworded in the code comes out of lupdate without a finished
    // translation, so it is caught here and named.
    for (const Message &message : now)
        QVERIFY2(message.type.isEmpty(),
            qPrintable(
                QStringLiteral("not translated yet: ") + message.context + ": " + message.source));
    // Catches what the loop cannot: if the .ts has ten texts and the code uses nine of them, the
    // nine are all finished, but 9 is not 10.
    QCOMPARE(now.size(), shipped.size());
}

void TestTranslations::the_environment_chooses_the_language_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    QTest::newRow("LANG vi") << QStringList {"LANG=vi_VN.UTF-8"} << "vi";
    QTest::newRow("LANG es") << QStringList {"LANG=es_ES.UTF-8"} << "es";
    QTest::newRow("LANG zh") << QStringList {"LANG=zh_CN.UTF-8"} << "zh";
    QTest::newRow("LANG C") << QStringList {"LANG=C"} << "en";
    QTest::newRow("C.UTF-8") << QStringList {"LANG=C.UTF-8"} << "en";
    QTest::newRow("nothing set") << QStringList() << "en";
    QTest::newRow("a language not present") << QStringList {"LANG=pt_BR.UTF-8"} << "en";
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList {"LANG=es_ES.UTF-8", "LC_MESSAGES=vi_VN.UTF-8"} << "vi";
    QTest::newRow("LC_ALL before LC_MESSAGES")
        << QStringList {"LC_ALL=es_ES.UTF-8", "LC_MESSAGES=vi_VN.UTF-8"} << "es";
    // fr is not shipped and is passed over; es_MX has no file of its own and falls back to es,
    // which comes before vi in the list and also beats LANG.
    QTest::newRow("LANGUAGE's first present")
        << QStringList {"LANGUAGE=fr:es_MX:vi", "LANG=vi_VN.UTF-8"} << "es";
    // When nothing in the list can be had, the choice goes on to the locale, not straight to
    // English.
    QTest::newRow("LANGUAGE none present")
        << QStringList {"LANGUAGE=fr:de", "LANG=vi_VN.UTF-8"} << "vi";
    // LC_ALL=C asks for the untranslated program, and the list in LANGUAGE does not override that.
    QTest::newRow("LANGUAGE not under C") << QStringList {"LANGUAGE=vi", "LC_ALL=C"} << "en";
}

void TestTranslations::the_environment_chooses_the_language()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    // The environment is handed over as a value, so the settings of the machine that runs the
    // tests have no say in the result.
    QCOMPARE(Language::of_environment(environment_of(environment)).code(), language);
}

// The person's language and English side by side in one program: the
// records' words never follow the screen's.
void TestTranslations::records_speak_english_whatever_the_person_reads()
{
    const std::optional<Language> vietnamese = Language::of_code(QStringLiteral("vi"));
    QVERIFY(vietnamese);
    // From here QCoreApplication::translate() answers in Vietnamese. The next two checks ask the
    // Language objects directly, and each must keep to its own language whichever is installed.
    vietnamese->install();
    QCOMPARE(Language::english().text("station", "Last failures"), QStringLiteral("Last failures"));
    QCOMPARE(vietnamese->text("station", "Last failures"), QStringLiteral("Lỗi gần đây"));
    // Qt's own words follow the installed language too
    QCOMPARE(
        QCoreApplication::translate("station", "Last failures"), QStringLiteral("Lỗi gần đây"));
    // Shows that installing again replaces the language before it, and leaves the process in
    // English for the tests that follow.
    Language::english().install();
    QCOMPARE(
        QCoreApplication::translate("station", "Last failures"), QStringLiteral("Last failures"));
    // plural forms, English's own among them
    QCOMPARE(Language::english().text("station", "finishing %n upgrades", nullptr, 1),
        QStringLiteral("finishing 1 upgrade"));
    // The number both chooses the form and takes the place of %n, so 3 gives "finishing 3
    // upgrades" where 1 gave "finishing 1 upgrade".
    QCOMPARE(Language::english().text("station", "finishing %n upgrades", nullptr, 3),
        QStringLiteral("finishing 3 upgrades"));
    const Language spanish = *Language::of_code(QStringLiteral("es"));
    QCOMPARE(spanish.text("station", "finishing %n upgrades", nullptr, 1),
        QStringLiteral("terminando 1 actualización"));
    QCOMPARE(spanish.text("station", "finishing %n upgrades", nullptr, 2),
        QStringLiteral("terminando 2 actualizaciones"));
}

// A site's translator makes tova_fr.qm with Qt Linguist's lrelease and puts
// it in a tovaupdate/translations folder of the XDG data folders: the
// programs speak French, with nothing built.
void TestTranslations::a_site_adds_a_language_as_a_file()
{
    QTemporaryDir data;
    // XDG_DATA_DIRS lists root folders, and the programs look in this subfolder of each; so the
    // variable is later set to data's path, not to this one.
    const QString folder = data.filePath(QStringLiteral("tovaupdate/translations"));
    QVERIFY(QDir().mkpath(folder));
    const QString ts = data.filePath(QStringLiteral("tova_fr.ts"));
    QFile file(ts);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Only two texts are translated. "English" in the context "language" is where a language
    // states its own name, so its translation is what name() returns; the other serves to compare
    // an ordinary text. All the rest is left out to show what happens to it.
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context><name>language</name>
<message><source>English</source><translation>Français</translation></message>
</context>
<context><name>station</name>
<message><source>Last failures</source><translation>Derniers échecs</translation></message>
</context>
</TS>
)");
    // Closing writes out the buffered text, which lrelease, another process, could otherwise miss.
    file.close();
    // Only the .qm goes into the searched folder; the .ts stays outside it, so the language is
    // found by its compiled file alone.
    const ToolRun made = run_tool(QStringLiteral(LRELEASE_PATH),
        {"-silent", ts, "-qm", QDir(folder).filePath(QStringLiteral("tova_fr.qm"))});
    QVERIFY2(made.status == 0, qPrintable(made.err));

    // The variable is set back right after the two lookups and before the checks, because a failed
    // QVERIFY leaves the function at once and would leave the changed value to later tests.
    const QByteArray saved = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", data.path().toUtf8());
    const QStringList codes = Language::codes();
    const std::optional<Language> french = Language::of_code(QStringLiteral("fr"));
    qputenv("XDG_DATA_DIRS", saved);
    QVERIFY2(codes.contains(QStringLiteral("fr")), qPrintable(codes.join(',')));
    // English stays in front although the added language has joined the list.
    QCOMPARE(codes.first(), QStringLiteral("en"));
    QVERIFY(french);
    QCOMPARE(french->name(), QStringLiteral("Français"));
    QCOMPARE(french->text("station", "Last failures"), QStringLiteral("Derniers échecs"));
    // what the site did not translate is said in English
    QCOMPARE(french->text("station", "Scan its label"), QStringLiteral("Scan its label"));
    // and the programs offer it, by its own name
    QProcessEnvironment site = QProcessEnvironment::systemEnvironment();
    // Set for the child process only, through its own environment, so this process needs no
    // putting back.
    site.insert(QStringLiteral("XDG_DATA_DIRS"), data.path());
    const ToolRun help = run_tool_in(site, QStringLiteral(TOVAFLASH_PATH), {"--help"});
    // The help may break its lines within the list of languages; joining them and squeezing the
    // white space makes the words findable wherever the break falls.
    QVERIFY2(help.out.join(' ').simplified().contains(QStringLiteral("fr (Français)")),
        qPrintable(help.out.join('\n')));
}

void TestTranslations::the_programs_speak_the_language_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("said"); // in what it writes, each of them
    const QString flash = QStringLiteral(TOVAFLASH_PATH);
    const QStringList help {"--help"};
    // A port that does not exist gives a true failure line without any box, so these rows need no
    // simulator.
    const QStringList failure {"--port", "/nowhere/ttyTOVA"};
    QTest::newRow("tovaflash --help, vi")
        << flash << help << QStringList {"LANG=vi_VN.UTF-8"}
        << QStringList {"Cách dùng:", "Hiện trợ giúp này.", "Tùy chọn:", "Chỉ dùng DEVICE"};
    QTest::newRow("tovaflash --help, es")
        << flash << help << QStringList {"LANG=es_ES.UTF-8"}
        << QStringList {"Uso:", "Muestra esta ayuda.", "Opciones:", "Usa solo DEVICE"};
    QTest::newRow("tovaflash --help, C") << flash << help << QStringList {"LANG=C"}
                                         << QStringList {"Usage:", "Show this help.", "Options:"};
    // Two sources disagree here: the option asks for Chinese and the locale for Spanish, and the
    // option wins.
    QTest::newRow("tovaflash --help --language over LANG")
        << flash << QStringList {"--help", "--language", "zh"} << QStringList {"LANG=es_ES.UTF-8"}
        << QStringList {"用法：", "显示本帮助。"};
    QTest::newRow("a failure line, vi") << flash << failure << QStringList {"LANG=vi_VN.UTF-8"}
                                        << QStringList {"/nowhere/ttyTOVA: tìm kiếm thất bại: "
                                                        "không có thiết bị này. Thiết bị còn "
                                                        "được cắm không?",
                                               "ans 0"};
    QTest::newRow("a failure line, es")
        << flash << failure << QStringList {"LANG=es_ES.UTF-8"}
        << QStringList {"/nowhere/ttyTOVA: Fallo en búsqueda: no existe el dispositivo. ¿Sigue "
                        "conectado el equipo?",
               "ans 0"};
    QTest::newRow("a failure line, zh, no gap between its sentences")
        << flash << QStringList {"--language", "zh", "--port", "/nowhere/ttyTOVA"}
        << QStringList {"LANG=C"}
        << QStringList {"/nowhere/ttyTOVA: 搜索失败：设备不存在。设备是否仍然连接？"};
    // The same rule as for the library alone, now seen in a whole program: under LANG=C the
    // LANGUAGE list is not followed.
    QTest::newRow("a failure line, C")
        << flash << failure << QStringList {"LANG=C", "LANGUAGE=vi"}
        << QStringList {"/nowhere/ttyTOVA: search failed: no such device. Is the box still "
                        "connected?"};
    QTest::newRow("a usage error, vi")
        << flash << QStringList {"--all", "--watch"} << QStringList {"LANG=vi_VN.UTF-8"}
        << QStringList {"--all và --watch loại trừ nhau", "Hãy thử 'tovaflash --help'."};
    // The refusal lists the codes that can be had, so this row has to change when a language is
    // shipped in addition.
    QTest::newRow("a language not present")
        << flash << QStringList {"--language", "fr", "--port", "/nowhere/ttyTOVA"}
        << QStringList {"LANG=C"} << QStringList {"--language 'fr': give one of en, es, vi, zh"};
    QTest::newRow("tovaflash --doctor, es")
        << flash << QStringList {"--doctor", "--ports-glob", "/nowhere/tova-*"}
        << QStringList {"LANG=es_ES.UTF-8"}
        << QStringList {"problema: ninguna ruta coincide con /nowhere/tova-*", "  solución: "};
    QTest::newRow("tova-station --help, es")
        << QStringLiteral(TOVA_STATION_PATH)
        << QStringList {"--help", "--ports-glob", "/nowhere/tova-*"}
        << QStringList {"LANG=es_ES.UTF-8"}
        << QStringList {
               "Una ventana para el operario", "Muestra esta ayuda.", "El idioma de la ventana"};
    // An image that cannot be used is reported under the program's name, not the port's, as the
    // fault is found before the port is tried.
    QTest::newRow("an image that cannot be read, vi")
        << flash << QStringList {"--image", "/nowhere/image.bin", "--port", "/nowhere/ttyTOVA"}
        << QStringList {"LANG=vi_VN.UTF-8"}
        << QStringList {"tovaflash: /nowhere/image.bin: không đọc được: "};
    QTest::newRow("an image that is a folder, es")
        << flash << QStringList {"--image", "/", "--port", "/nowhere/ttyTOVA"}
        << QStringList {"LANG=es_ES.UTF-8"}
        << QStringList {"tovaflash: /: no se puede leer: es una carpeta, no un archivo normal"};
    QTest::newRow("a catalogue not there, zh")
        << flash << QStringList {"--catalogue", "/nowhere/images.sha256", "--port", "/nowhere/x"}
        << QStringList {"LANG=zh_CN.UTF-8"}
        << QStringList {"tovaflash: --catalogue /nowhere/images.sha256：没有此文件"};
    QTest::newRow("a log that is a folder, vi")
        << flash << QStringList {"--log", "/", "--port", "/nowhere/ttyTOVA"}
        << QStringList {"LANG=vi_VN.UTF-8"}
        << QStringList {"tovaflash: /: không mở được tệp bản ghi: là thư mục, không phải tệp "
                        "thông thường"};
    QTest::newRow("a bench plan that is a folder, es")
        << QStringLiteral(TOVA_STATION_PATH)
        << QStringList {"--slots", "/", "--ports-glob", "/nowhere/tova-*"}
        << QStringList {"LANG=es_ES.UTF-8"}
        << QStringList {"--slots /: es una carpeta, no un archivo normal"};
    QTest::newRow("tova-report --help, vi")
        << QStringLiteral(TOVA_REPORT_PATH) << help << QStringList {"LANG=vi_VN.UTF-8"}
        << QStringList {"Cách dùng:", "Đếm các bản ghi của một hoặc nhiều trạm"};
}

// Each program's help, a failure line and a usage error as the locale or
// --language asks; what scripts read (the stage lines) the same in each.
void TestTranslations::the_programs_speak_the_language()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QStringList, said);
    // Starts from the real environment, as the programs may need its other variables to run. The
    // four that choose a language are taken out, so that only the row's settings decide.
    QProcessEnvironment run_in = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        run_in.remove(QLatin1String(name));
    const QProcessEnvironment settings = environment_of(environment);
    // Laid over the cleaned environment; a row without one of the four leaves it unset.
    for (const QString &name : settings.keys())
        run_in.insert(name, settings.value(name));
    const ToolRun run = run_tool_in(run_in, program, arguments);
    // The rows end with different codes, help with success and the others with a failure or a
    // refusal, so any status from 0 up will do here.
    QVERIFY2(run.status >= 0, qPrintable(run.err));
    // Help comes on standard output and failures on standard error; joining both lets a row ask
    // for words from either, such as a translated failure and the "ans 0" line.
    const QString all = run.out.join('\n') + '\n' + run.err;
    for (const QString &words : said)
        QVERIFY2(all.contains(words), qPrintable(words + QStringLiteral(" not in:\n") + all));
}

// A failure told in Vietnamese: its record, and the report's CSV of it, in
// English; the report's text in Spanish as --language asks, in the
// locale's Vietnamese without it.
void TestTranslations::the_records_stay_english()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("day.jsonl"));
    QProcessEnvironment vietnamese = QProcessEnvironment::systemEnvironment();
    // These three come before LANG, so one left over from the machine could overrule the
    // Vietnamese set next.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        vietnamese.remove(QLatin1String(name));
    vietnamese.insert(QStringLiteral("LANG"), QStringLiteral("vi_VN.UTF-8"));
    // The missing device gives one failed attempt, and so one record, without a box; the reports
    // below all count this one.
    const ToolRun flash = run_tool_in(vietnamese, QStringLiteral(TOVAFLASH_PATH),
        {"--port", "/nowhere/ttyTOVA", "--log", log, "--station", "st-1"});
    QCOMPARE(flash.status, 1);
    QVERIFY2(flash.err.contains(QStringLiteral("không có thiết bị này")), qPrintable(flash.err));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray record = file.readAll();
    // The same run that spoke Vietnamese on standard error writes the reason in English and,
    // beside it, a fixed code that does not depend on wording.
    QVERIFY2(record.contains("\"reason\":\"no such device\""), record.constData());
    QVERIFY2(record.contains("\"fault\":\"no_such_device\""), record.constData());

    const QString report = QStringLiteral(TOVA_REPORT_PATH);
    const ToolRun text = run_tool_in(vietnamese, report, {log});
    QCOMPARE(text.status, 0);
    QVERIFY2(text.out.join('\n').contains(QStringLiteral("1 bản ghi từ")),
        qPrintable(text.out.join('\n')));
    QVERIFY2(text.out.join('\n').contains(QStringLiteral("Lỗi, nhiều nhất trước")),
        qPrintable(text.out.join('\n')));
    // The environment still says Vietnamese, so Spanish here can only come from the option.
    const ToolRun spanish = run_tool_in(vietnamese, report, {"--language", "es", log});
    QVERIFY2(spanish.out.join('\n').contains(QStringLiteral("1 registro del")),
        qPrintable(spanish.out.join('\n')));
    QVERIFY2(spanish.out.join('\n').contains(QStringLiteral("Fallos, los más frecuentes primero")),
        qPrintable(spanish.out.join('\n')));
    // A copy, so that changing LANG leaves the Vietnamese environment as it is for the CSV run at
    // the end.
    QProcessEnvironment locale = vietnamese;
    locale.insert(QStringLiteral("LANG"), QStringLiteral("es_ES.UTF-8"));
    const ToolRun spanish_locale = run_tool_in(locale, report, {log});
    QVERIFY2(spanish_locale.out.join('\n').contains(QStringLiteral("1 registro del")),
        qPrintable(spanish_locale.out.join('\n')));
    locale.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    const ToolRun english = run_tool_in(locale, report, {log});
    QVERIFY2(english.out.join('\n').contains(QStringLiteral("Faults, most first")),
        qPrintable(english.out.join('\n')));
    // Run under the Vietnamese locale on purpose: the table is read by other programs, so its
    // headings and words must not follow the locale.
    const ToolRun csv = run_tool_in(vietnamese, report, {"--csv", "--table", "faults", log});
    QCOMPARE(csv.status, 0);
    // value(0) gives an empty string when there was no output, which fails the comparison instead
    // of crashing; trimmed() takes off a carriage return if the line ends with one.
    QCOMPARE(
        csv.out.value(0).trimmed(), QStringLiteral("attempts,what,fault,most in,there,reason"));
    QVERIFY2(csv.out.value(1).contains(QStringLiteral(",Unplugged,no_such_device,")),
        qPrintable(csv.out.join('\n')));
}

void TestTranslations::a_phrase_puts_its_facts_in_once_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("facts");
    QTest::addColumn<QString>("said");
    // The numbers say which fact goes where, so a translation may turn the order round: %2 takes
    // "b" although it comes first in the text.
    QTest::newRow("in their places") << "%2 before %1" << QStringList {"a", "b"} << "b before a";
    // Chained QString::arg() calls would go wrong here: after the first, the text is "/srv/50%2:
    // %2", and the second would replace both places and give "/srv/50no: no".
    QTest::newRow("a fact that holds a placeholder")
        << "%1: %2" << QStringList {"/srv/50%2", "no"} << "/srv/50%2: no";
    // A percent sign followed by neither a digit nor n is ordinary text and stays.
    QTest::newRow("a percent sign of its own") << "%1% done" << QStringList {"40"} << "40% done";
    // A number without a fact stays visible in the text and is not replaced by nothing.
    QTest::newRow("a fact missing") << "%1 of %2" << QStringList {"3"} << "3 of %2";
    // With ten facts at hand "%10" is the tenth, so the result is "a" followed by "j", not "a"
    // twice with a zero.
    QTest::newRow("the tenth fact")
        << "%1%10" << QStringList {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"} << "aj";
    // The same characters as in the row before, but with a single fact there is no tenth: "%1"
    // takes the fact and the 0 remains as text.
    QTest::newRow("%1 then a digit, with one fact") << "%10" << QStringList {"a"} << "a0";
}

// The facts go into the words once, each where its number says: a path or
// a program's words that hold "%2" are said as they are.
void TestTranslations::a_phrase_puts_its_facts_in_once()
{
    QFETCH(QString, source);
    QFETCH(QStringList, facts);
    QFETCH(QString, said);
    // Phrase is given a plain pointer, so the bytes are held in a variable that lives as long as
    // the phrase is used; a temporary would be gone after that statement.
    const QByteArray source_bytes = source.toUtf8();
    Phrase phrase("tests", source_bytes.constData());
    for (const QString &fact : facts)
        phrase = phrase.arg(fact);
    QCOMPARE(phrase.english(), said);
    // Words taken as they are get no facts put in: the "%1" in them stays although an argument
    // follows.
    QCOMPARE(Phrase::as_is(source).arg(QStringLiteral("x")).english(), source);
}

void TestTranslations::what_the_program_found_is_said_in_each_language_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("said");
    // "MES down" is what the line's own program wrote, so it stands unchanged in all four rows
    // while the words around it change.
    QTest::newRow("en") << "en"
                        << "the check-in could not reach the line: MES down";
    QTest::newRow("vi") << "vi"
                        << "việc đăng ký không liên lạc được với dây chuyền: MES down";
    QTest::newRow("es") << "es"
                        << "el registro no pudo comunicar con la línea: MES down";
    // The colon is the full-width one that Chinese text uses, so the punctuation belongs to the
    // translation too and is not added by the code.
    QTest::newRow("zh") << "zh"
                        << "登记无法连接产线：MES down";
}

// Why the line could not be asked, as the check-in found it, in the
// operator's words on the tile; the line's own words as it wrote them; the
// record's reason in English whatever the screen shows.
void TestTranslations::what_the_program_found_is_said_in_each_language()
{
    QFETCH(QString, code);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString client = dir.filePath(QStringLiteral("mes-client"));
    QFile script(client);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Stands in for a site's check-in program: one line of output as the explanation, and an exit
    // code that must come back as Unanswered, not as a yes or a no.
    script.write("echo 'MES down'\nexit 75\n");
    // The shell reads the script as another process, so the text must be written out before ask()
    // starts it.
    script.close();
    CheckIn check_in;
    // Program and arguments are separate entries. As the shell gets the script as an argument, the
    // file needs no execute permission.
    check_in.command = QStringList {QStringLiteral("/bin/sh"), client};
    const CheckIn::Answer answer = check_in.ask(QJsonObject {{"port", "/dev/ttyACM0"}});
    // Compared as integers, so that a mismatch prints both numbers.
    QCOMPARE(int(answer.verdict), int(CheckIn::Verdict::Unanswered));
    // The failure is built once, without a language; the words are chosen only when it is told,
    // which is what lets the screen and the record differ.
    Failure failure = failure_of(Fault::CheckInUnanswered, answer.reason);
    failure.step = Step::Erase;
    const std::optional<Language> language = Language::of_code(code);
    QVERIFY(language);
    // Asks only that the words are contained, as the reason may say more around them; on a
    // mismatch the whole text is printed.
    QVERIFY2(fault_text::reason(failure, *language).contains(said),
        qPrintable(fault_text::reason(failure, *language)));
    // The same failure object, told in English straight after the other language, so the first
    // telling must not have changed it.
    QVERIFY2(fault_text::reason(failure, Language::english())
                 .contains(QStringLiteral("the check-in could not reach the line: MES down")),
        qPrintable(fault_text::reason(failure, Language::english())));
}

// A QCoreApplication is enough here, as no window is shown, and QCoreApplication::translate()
// needs one for its installed language.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
