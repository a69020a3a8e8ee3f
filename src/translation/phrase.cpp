/*
 * Keeps a sentence as source and facts until in() is given a language, then looks up the pattern
 * and fills it in one pass. Facts are phrases too, so in() calls itself for each and a nested
 * sentence comes out in the same language.
 */
#include "phrase.h"

#include "language.h"

#include <cstring>

Phrase::Phrase(const char *context, const char *source)
    : context(context)
    , source(source)
{
}

Phrase Phrase::as_is(const QString &words)
{
    Phrase phrase;
    phrase.words = words;
    return phrase;
}

Phrase Phrase::arg(const Phrase &fact) const
{
    Phrase more = *this;
    more.facts.push_back(fact);
    return more;
}

QString Phrase::in(const Language &language) const
{
    if (source == nullptr)
        return words;
    const QString pattern = language.text(context, source);
    QString said;
    said.reserve(pattern.size());
    for (int i = 0; i < pattern.size(); ++i) {
        const int first = i + 1 < pattern.size() ? pattern[i + 1].digitValue() : -1;
        if (pattern[i] != QLatin1Char('%') || first < 1) {
            said += pattern[i];
            continue;
        }
        int number = first;
        int end = i + 2;
        // A second digit counts only if that many facts exist: with 3 facts "%12" is fact 1
        // followed by "2", with 12 facts it is fact 12.
        if (end < pattern.size() && pattern[end].digitValue() >= 0
            && number * 10 + pattern[end].digitValue() <= int(facts.size()))
            number = number * 10 + pattern[end++].digitValue();
        if (number > int(facts.size())) {
            said += pattern[i];
            continue;
        }
        said += facts[size_t(number - 1)].in(language);
        i = end - 1;
    }
    return said;
}

QString Phrase::english() const
{
    return in(Language::english());
}

bool Phrase::operator==(const Phrase &other) const
{
    // Equal literals can have different addresses, so differing pointers fall back to comparing
    // text; the null tests keep strcmp off as_is() phrases.
    const bool same_source = source == other.source
        || (source && other.source && std::strcmp(source, other.source) == 0
            && std::strcmp(context, other.context) == 0);
    return same_source && words == other.words && facts == other.facts;
}
