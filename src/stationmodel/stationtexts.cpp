/*
 * Turns the window's language into a short code and back, and keeps that code in a state file
 * between starts.
 */
#include "stationtexts.h"

#include "platform.h"
#include "slotplan.h"

namespace station_text {

namespace {
    QString language_file()
    {
        return slotplan::state_file(QStringLiteral("language"));
    }
} // namespace

Language for_locale(const QString &locale_name)
{
    return locale_name.startsWith(QLatin1String("zh")) ? Chinese : English;
}

QString code_of(Language language)
{
    return language == Chinese ? QStringLiteral("zh") : QStringLiteral("en");
}

std::optional<Language> language_of_code(const QString &code)
{
    // Only code_of spells the codes; the match is exact, so "ZH" or "zh_CN" gives none.
    for (const Language language : {Chinese, English}) {
        if (code == code_of(language))
            return language;
    }
    return std::nullopt;
}

std::optional<Language> remembered()
{
    // A code and its newline fit easily in 16 bytes; trimmed() drops the newline that remember()
    // adds.
    const platform::BoundedRead file = platform::read_regular_file(language_file(), 16);
    return file.ok ? language_of_code(QString::fromLatin1(file.bytes.trimmed())) : std::nullopt;
}

bool remember(Language language)
{
    return slotplan::replace_state_file(language_file(), code_of(language).toLatin1() + '\n');
}

} // namespace station_text
