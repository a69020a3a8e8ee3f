#pragma once

#include "result.h"

#include <QString>

// What tovaflash tells a person about how a port ended, in their language.
namespace flashreport {

// The line for a person after a failed upgrade: the device, the step, the
// true reason, what became of the box, and what to check.
QString failure_line(const Result &result);

// "upgraded 3, failed 1, no box 2, stopped 0"
QString totals_line(int upgraded, int failed, int no_box, int stopped);

// What the first stop signal does while upgrades go on: one wording for
// every mode. "the upgrade" for one box, else "N upgrades"; erasing: how
// many of them have begun their erase, which only those would regret.
QString going_on_notice(const QString &signal_name, int going_on, int erasing, bool one_box);

// What a person must be told of the records (one not written, a journal
// that took none, an erase note set aside), on standard error.
void say_record_trouble(const Phrase &line);
void say_record_troubles(const QList<Phrase> &lines);

// "[#########           ]  45%"
QString progress_bar(int percent, int width = 40);

} // namespace flashreport
