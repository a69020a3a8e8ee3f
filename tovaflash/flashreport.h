#pragma once

#include "boxcmd.h"
#include "records.h"

#include <QString>

// What tovaflash tells a person and a script about how a port ended.
namespace flashreport {

// "search" for "found", "restart" for "ok", the tag itself otherwise.
QString step_name(const QString &tag);

// The record of the port a worker ended on. final_value is its ("ans", v).
Record record_of(const MySerial &worker, int final_value, const QDateTime &start, double seconds);

// One record for each port the search passed over on its way.
QList<Record> passed_over(const MySerial &worker, const QDateTime &start, double seconds);

// "DEVICE ok 27.2", "DEVICE failed STEP: REASON" or "DEVICE no box".
QString result_line(const Record &record);

// The line for a person after a failed upgrade: the device, the step, the
// true reason and what to check.
QString failure_line(const Record &record);

// "[#########           ]  45%"
QString progress_bar(int percent, int width = 40);

} // namespace flashreport
