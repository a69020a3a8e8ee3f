/*
 * Puts a Result into the forms that records, counts and screens need: words for outcomes and
 * steps, and one result for each port.
 */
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

std::vector<Result> ports_of(const Result &result)
{
    std::vector<Result> ports = result.passed_over;
    // A search that passed over two ports and upgraded a third gives three results, the last
    // without its own list.
    if (!result.device.isEmpty()) {
        ports.push_back(result);
        ports.back().passed_over.clear();
    }
    return ports;
}

QString step_name(const QString &tag)
{
    if (tag == QLatin1String("found"))
        return QStringLiteral("search");
    if (tag == QLatin1String("ok"))
        return QStringLiteral("restart");
    return tag;
}
