#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

// Which other programs hold a device open, as fuser finds them through
// /proc. Only the processes this one may look into are seen.
namespace platform {

// "minicom, pid 4242" for each program that holds the device at path open,
// in the order of their pids.
QStringList programs_holding(const QString &path);

// The same for a device known by its number, whose node may be gone
// meanwhile: a holder of a removed node still counts. A look at /proc no
// older than max_age_ms may answer: a station opening hundreds of ports
// at once then walks /proc once, not once per port; a holder found in an
// older look is looked for afresh. 0 looks afresh.
QStringList programs_holding_device(dev_t device, int max_age_ms = 0);

// The number of the device a path leads to; 0 when it is none.
dev_t device_number(const QString &path);

} // namespace platform
