#pragma once

#include "records.h"
#include "result.h"

#include <QString>

// The systemd journal as a place for records: one entry for each port
// tried, with the record's facts as fields, so that a plant's log pipeline
// collects them from the station PC as it collects the rest.
namespace journal {

// The fixed MESSAGE_ID of each outcome, 32 hex digits.
QString message_id(Outcome outcome);
// 6 upgraded, 5 no box, 4 stopped, 3 failed.
int priority(Outcome outcome);

// Sends one entry; false, with why, when no journal took it.
bool send(
    const Result &result, const ImageFacts &image, const QString &identifier, QString *problem);

} // namespace journal
