#include "step.h"

namespace {
struct Names
{
    Step step;
    const char *tag;
    const char *name;
};

constexpr Names kSteps[] = {
    {Step::Search, "found", "search"},
    {Step::Boot, "boot", "boot"},
    {Step::Info, "info", "info"},
    {Step::Erase, "erase", "erase"},
    {Step::Write, "write", "write"},
    {Step::Check, "check", "check"},
    {Step::Restart, "ok", "restart"},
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
