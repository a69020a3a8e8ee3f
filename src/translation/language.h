#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QTranslator;

// One language the station's programs speak: its code ("vi", as its file
// tova_vi.qm is named and --language takes it), its name in itself, and its
// words. English is the source of every text; its own file holds only the
// plural forms. The build's languages are built in; a site adds one as a
// .qm file, without building anything (languages_folders()).
class Language
{
public:
    // The languages present, English first, then the built-in ones and those
    // a site added, by code.
    static QStringList codes();
    // None when no file has it.
    static std::optional<Language> of_code(const QString &code);
    // Records, the journal and the metrics speak it, whatever the person reads.
    static const Language &english();
    // The one the environment asks for: LANGUAGE (a list, the first present
    // wins; not while the locale is C), then LC_ALL, LC_MESSAGES, LANG.
    // "vi_VN.UTF-8" is vi; one not present, or C, is English.
    static Language of_environment(const QProcessEnvironment &environment);
    // A program's: the one its --language CODE names, where that is present,
    // else the environment's. Read before the options are, so that their own
    // help and errors are in it; the options refuse a code not present.
    static Language of_arguments(
        const QStringList &arguments, const QProcessEnvironment &environment);
    // The one install() made the application's; English before any.
    static Language installed();
    // Where a site's own tova_CODE.qm files are looked for: tovaupdate/translations
    // in each of the XDG data folders (/usr/local/share/tovaupdate/translations).
    static QStringList languages_folders();

    QString code() const { return language_code; }
    // "Tiếng Việt", as the language calls itself
    QString name() const;
    // The words for source (UTF-8) in context, %n replaced by n when n >= 0;
    // the source itself where the language has none.
    QString text(const char *context, const char *source, const char *disambiguation = nullptr,
        int n = -1) const;
    // For Qt's own texts (QCommandLineParser's "Usage:") and QObject::tr():
    // this language, and only it, is the application's.
    void install() const;

private:
    Language(QString code, std::shared_ptr<QTranslator> words);

    QString language_code;
    std::shared_ptr<QTranslator> words; // none for English without its file
};
