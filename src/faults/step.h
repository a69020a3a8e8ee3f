#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

// The seven steps of an upgrade, in their order.
enum class Step { Search, Boot, Info, Erase, Write, Check, Restart };

// The stage tags the worker sends for them ("found", "boot" ... "ok"), and
// back; the final tag "ans" is no step.
QString tag_of(Step step);
// The percentage of the message that announces the step: 2, 4, 6, 8, 10,
// 97, 100.
int stage_value(Step step);
std::optional<Step> step_of_tag(const QString &tag);

// "search", "boot" ... "restart": the names in result lines and records.
QString step_name(Step step);
// The same, as the source of the step's words in each language (context "step").
const char *step_name_source(Step step);
std::optional<Step> step_of_name(const QString &name);

Q_DECLARE_METATYPE(Step)
