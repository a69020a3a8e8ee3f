#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QStandardPaths>
#include <QTranslator>

#include <mutex>

// outside any namespace: the resource's function is a global one
static void init_built_in()
{
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(translations); });
}

namespace {
constexpr const char *kBuiltIn = ":/tova/translations";
constexpr const char *kPrefix = "tova_";
constexpr const char *kSuffix = ".qm";

// The name each language gives itself: the one text every file translates
// that no program shows but the language menu.
constexpr const char *kNameContext = "language";
//: the name of the language you translate into, as its speakers write it
//: ("Tiếng Việt", "Español"): the station's language menu lists it
constexpr const char *kName = QT_TRANSLATE_NOOP("language", "English");

// Qt's own words in the programs' help and usage errors, translated here
// too: Qt's own translations lack some of these languages.
[[maybe_unused]] constexpr const char *kQtWords[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

// The file of each code: the built-in one, else a site's, the first folder first.
QHash<QString, QString> files()
{
    init_built_in();
    QHash<QString, QString> found;
    const QStringList folders
        = QStringList {QLatin1String(kBuiltIn)} + Language::languages_folders();
    for (const QString &folder : folders) {
        const QStringList names = QDir(folder).entryList(
            {QLatin1String(kPrefix) + '*' + QLatin1String(kSuffix)}, QDir::Files, QDir::Name);
        for (const QString &name : names) {
            const QString code = name.mid(
                int(qstrlen(kPrefix)), name.size() - int(qstrlen(kPrefix)) - int(qstrlen(kSuffix)));
            if (!code.isEmpty() && !found.contains(code))
                found.insert(code, QDir(folder).filePath(name));
        }
    }
    return found;
}

// "vi_VN.UTF-8@euro" → "vi_VN"
QString locale_part(const QString &value)
{
    return value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
}

// "vi_VN": vi_VN, else vi, when present
std::optional<Language> present(const QString &locale)
{
    if (locale.isEmpty())
        return std::nullopt;
    if (std::optional<Language> exact = Language::of_code(locale))
        return exact;
    return Language::of_code(locale.section(QLatin1Char('_'), 0, 0));
}
} // namespace

Language::Language(QString code, std::shared_ptr<QTranslator> words)
    : language_code(std::move(code))
    , words(std::move(words))
{
}

QStringList Language::languages_folders()
{
    QStringList folders;
    const QStringList roots
        = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &root : roots)
        folders << QDir(root).filePath(QStringLiteral("tovaupdate/translations"));
    return folders;
}

QStringList Language::codes()
{
    QStringList others = files().keys();
    others.removeAll(QStringLiteral("en"));
    others.sort();
    return QStringList {QStringLiteral("en")} + others;
}

std::optional<Language> Language::of_code(const QString &code)
{
    // each file is read once; a Language is then a code and a shared pointer
    static std::mutex guard;
    static QHash<QString, std::shared_ptr<QTranslator>> loaded;
    const std::lock_guard<std::mutex> lock(guard);
    const auto known = loaded.constFind(code);
    if (known != loaded.constEnd())
        return Language(code, *known);
    const QString file = files().value(code);
    std::shared_ptr<QTranslator> words;
    if (!file.isEmpty()) {
        words = std::make_shared<QTranslator>();
        if (!words->load(file))
            words.reset();
    }
    if (!words && code != QLatin1String("en"))
        return std::nullopt;
    loaded.insert(code, words);
    return Language(code, words);
}

const Language &Language::english()
{
    static const Language english = *of_code(QStringLiteral("en"));
    return english;
}

Language Language::of_environment(const QProcessEnvironment &environment)
{
    QString locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(name));
        if (!locale.isEmpty())
            break;
    }
    locale = locale_part(locale);
    if (locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return english();
    const QStringList asked
        = environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &entry : asked) {
        if (std::optional<Language> language = present(locale_part(entry)))
            return *language;
    }
    return present(locale).value_or(english());
}

Language Language::of_arguments(
    const QStringList &arguments, const QProcessEnvironment &environment)
{
    static const QString option = QStringLiteral("--language");
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--"))
            break;
        QString code;
        if (arguments[i] == option && i + 1 < arguments.size())
            code = arguments[i + 1];
        else if (arguments[i].startsWith(option + QLatin1Char('=')))
            code = arguments[i].mid(option.size() + 1);
        if (code.isEmpty())
            continue;
        if (std::optional<Language> chosen = of_code(code))
            return *chosen;
    }
    return of_environment(environment);
}

QString Language::name() const
{
    return text(kNameContext, kName);
}

QString Language::text(
    const char *context, const char *source, const char *disambiguation, int n) const
{
    QString words_for;
    if (words)
        words_for = words->translate(context, source, disambiguation, n);
    if (words_for.isEmpty())
        words_for = QString::fromUtf8(source);
    if (n >= 0)
        words_for.replace(QLatin1String("%n"), QString::number(n));
    return words_for;
}

namespace {
// The application's language; its translator lives as long as the program,
// as the application holds a pointer to it.
std::mutex installed_guard;
std::optional<Language> installed_language;
} // namespace

void Language::install() const
{
    const std::lock_guard<std::mutex> lock(installed_guard);
    if (installed_language && installed_language->words)
        QCoreApplication::removeTranslator(installed_language->words.get());
    installed_language = *this;
    if (words)
        QCoreApplication::installTranslator(words.get());
}

Language Language::installed()
{
    const std::lock_guard<std::mutex> lock(installed_guard);
    return installed_language.value_or(english());
}
