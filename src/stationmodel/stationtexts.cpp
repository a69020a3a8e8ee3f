/*
 * Keeps the window's chosen language as a one-line state file holding its code.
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

std::optional<Language> remembered()
{
    const platform::BoundedRead file = platform::read_regular_file(language_file(), 64);
    if (!file.ok)
        return std::nullopt;
    // Trimming takes off the newline that remember() adds, so "de\n" is looked up as "de".
    return Language::of_code(QString::fromUtf8(file.bytes.trimmed()));
}

bool remember(const Language &language)
{
    return slotplan::replace_state_file(language_file(), language.code().toUtf8() + '\n');
}

} // namespace station_text
