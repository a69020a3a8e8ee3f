/*
 * One table ties each step to its stage tag, percentage and record name; it is read by position
 * from a step and searched for the way back.
 */
#include "step.h"

namespace {
struct Names
{
    Step step;
    const char *tag;
    int value; // the percentage its stage message carries
    const char *name;
};

// Rows must follow the order of Step, because names_of() uses its value as the index: Write is 4
// and takes the fifth row.
constexpr Names kSteps[] = {
    {Step::Search, "found", 2, "search"},
    {Step::Boot, "boot", 4, "boot"},
    {Step::Info, "info", 6, "info"},
    {Step::Erase, "erase", 8, "erase"},
    {Step::Write, "write", 10, "write"},
    {Step::Check, "check", 97, "check"},
    {Step::Restart, "ok", 100, "restart"},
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

// "found" gives Search; "ans" matches no row and gives nullopt.
std::optional<Step> step_of_tag(const QString &tag)
{
    for (const Names &names : kSteps) {
        if (tag == QLatin1String(names.tag))
            return names.step;
    }
    return std::nullopt;
}

QString step_name(Step step)
{
    return QString::fromLatin1(names_of(step).name);
}

std::optional<Step> step_of_name(const QString &name)
{
    for (const Names &names : kSteps) {
        if (name == QLatin1String(names.name))
            return names.step;
    }
    return std::nullopt;
}
