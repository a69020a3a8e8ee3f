#pragma once

#include <QString>

// What tovaflash tells a person: which step failed and what to check, and
// the progress bar it draws while standard error is a terminal.
namespace flashreport {

// One line for the step whose stage message came last before ("ans", 0).
QString failure_line(const QString &last_tag);

// "[#########           ]  45%"
QString progress_bar(int percent, int width = 40);

} // namespace flashreport
