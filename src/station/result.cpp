#include "result.h"

QString outcome_word(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Upgraded:
        return QStringLiteral("ok");
    case Outcome::Failed:
        return QStringLiteral("failed");
    case Outcome::NoBox:
        return QStringLiteral("no box");
    case Outcome::Stopped:
        return QStringLiteral("stopped");
    }
    return QString();
}

QString step_name(const QString &tag)
{
    if (tag == QLatin1String("found"))
        return QStringLiteral("search");
    if (tag == QLatin1String("ok"))
        return QStringLiteral("restart");
    return tag;
}
