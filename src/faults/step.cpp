/*
 * Holds the tag, percentage and name of each step in one table and translates in both directions.
 * Going from a step, the row is found by the enum's value; going from a text, the rows are
 * compared one by one.
 */
#include "step.h"

#include <QtGlobal>

namespace {
struct Names
{
    Step step;
    const char *tag;
    int value; // the percentage its stage message carries
    const char *name;
};

// The rows must stand in the order of the enum, because names_of() uses the step's value as the
// index: Step::Write is 4 and finds the fifth row. A row out of place would give a step another's
// tag.
constexpr Names kSteps[] = {
    {Step::Search, "found", 2, QT_TRANSLATE_NOOP("step", "search")},
    {Step::Boot, "boot", 4, QT_TRANSLATE_NOOP("step", "boot")},
    {Step::Info, "info", 6, QT_TRANSLATE_NOOP("step", "info")},
    {Step::Erase, "erase", 8, QT_TRANSLATE_NOOP("step", "erase")},
    {Step::Write, "write", 10, QT_TRANSLATE_NOOP("step", "write")},
    {Step::Check, "check", 97, QT_TRANSLATE_NOOP("step", "check")},
    {Step::Restart, "ok", 100, QT_TRANSLATE_NOOP("step", "restart")},
};

const Names &names_of(Step step)
{
    return kSteps[int(step)];
}
} // namespace

QString tag_of(Step step)
{
    return QString::fromLatin1(names_of(step).tag);
}

int stage_value(Step step)
{
    return names_of(step).value;
}

std::optional<Step> step_of_tag(const QString &tag)
{
    for (const Names &names : kSteps) {
        if (tag == QLatin1String(names.tag))
            return names.step;
    }
    // Reached by a text without a row, such as the final "ans".
    return std::nullopt;
}

QString step_name(Step step)
{
    return QString::fromLatin1(names_of(step).name);
}

const char *step_name_source(Step step)
{
    return names_of(step).name;
}

std::optional<Step> step_of_name(const QString &name)
{
    for (const Names &names : kSteps) {
        if (name == QLatin1String(names.name))
            return names.step;
    }
    return std::nullopt;
}
