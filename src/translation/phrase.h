#pragma once

#include <QMetaType>
#include <QString>

#include <vector>

class Language;

// Words the program says about something, kept as their English source and
// the facts put into them, so that the same words are said in English in a
// record and in the operator's language on the screen. Words from outside
// (the system's, the line's, a path) are kept as they came.
//
//   Phrase(QT_TRANSLATE_NOOP("checkin", "no answer within %1 s")).arg(seconds)
//
// The source must live as long as the program: a literal, marked for the
// translators in the context it is said in.
class Phrase
{
public:
    Phrase() = default;
    Phrase(const char *context, const char *source);
    static Phrase as_is(const QString &words);

    // %1 is the first fact put in, %2 the next; one pass, so a fact that
    // holds "%1" is said as it is.
    Phrase arg(const Phrase &fact) const;
    Phrase arg(const QString &fact) const { return arg(as_is(fact)); }
    Phrase arg(int fact) const { return arg(QString::number(fact)); }
    Phrase arg(qint64 fact) const { return arg(QString::number(fact)); }
    Phrase arg(double fact) const { return arg(QString::number(fact)); }

    QString in(const Language &language) const;
    QString english() const;
    bool isEmpty() const { return source == nullptr && words.isEmpty(); }
    bool operator==(const Phrase &other) const;
    bool operator!=(const Phrase &other) const { return !(*this == other); }

private:
    const char *context = nullptr;
    const char *source = nullptr; // none: words as they came
    QString words;
    std::vector<Phrase> facts;
};

Q_DECLARE_METATYPE(Phrase)
