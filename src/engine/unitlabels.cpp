#include "unitlabels.h"

#include "recordlog.h"

std::optional<UnitLabels::Mode> UnitLabels::mode_of_word(const QString &word)
{
    if (word == QLatin1String("off"))
        return Mode::Off;
    if (word == QLatin1String("ask"))
        return Mode::Ask;
    if (word == QLatin1String("require"))
        return Mode::Require;
    return std::nullopt;
}

bool UnitLabels::matches_whole(const QRegularExpression &pattern, const QString &code)
{
    // anchored, so that "A|AB" takes "AB": the first match found is not the only one
    const QRegularExpression whole(
        QRegularExpression::anchoredPattern(pattern.pattern()), pattern.patternOptions());
    return whole.match(code).hasMatch();
}

UnitLabels::UnitLabels(Rules rules)
    : rules(std::move(rules))
{
}

void UnitLabels::remember(const Result &ended, const QDateTime &when)
{
    if (ended.outcome == Outcome::Upgraded && !ended.label.isEmpty())
        upgraded.insert(ended.label, {slot_of(ended), when});
}

UnitLabels::Refusal UnitLabels::check(const QString &label, const QString &device) const
{
    Refusal refusal;
    if (!rules.pattern.pattern().isEmpty() && !matches_whole(rules.pattern, label)) {
        refusal.why = Refusal::Why::Pattern;
        return refusal;
    }
    const auto done = upgraded.constFind(label);
    if (done != upgraded.constEnd()) {
        refusal.why = Refusal::Why::UpgradedBefore;
        refusal.slot = done->slot;
        refusal.when = done->when;
        return refusal;
    }
    for (auto it = given.cbegin(); it != given.cend(); ++it) {
        if (it.key() != device && it->label == label) {
            refusal.why = Refusal::Why::OnAnotherBox;
            refusal.slot = it->slot;
            return refusal;
        }
    }
    return refusal;
}

UnitLabels::Refusal UnitLabels::give(
    const QString &label, const QString &device, const QString &slot)
{
    Refusal refusal = check(label, device);
    if (!refusal.refused())
        given.insert(device, {label, slot});
    return refusal;
}

void UnitLabels::ended(const Result &result, const QDateTime &when)
{
    remember(result, when);
    given.remove(result.device);
}
