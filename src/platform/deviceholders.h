#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// Which other programs hold a device open, as fuser finds them through
// /proc. Only the processes this one may look into are seen.
namespace platform {

// A program that holds a device open.
struct Holder
{
    long pid = 0;
    QString program; // its name, as /proc/PID/comm has it
    QStringList arguments; // its command line, the program first; empty when unseen
    QString text() const; // "minicom, pid 4242"
};

// Each program that holds the device at path open, in the order of their pids.
QList<Holder> holders_of(const QString &path);
// The same as text: "minicom, pid 4242" each.
QStringList programs_holding(const QString &path);

// A device as the system knows it: its number, and the file system its
// node lies on. Pseudo-terminals of another devpts instance (a container,
// another test run) have the same numbers as ours and are other devices.
struct DeviceNode
{
    dev_t file_system = 0;
    dev_t device = 0;
    bool exists() const { return device != 0; }
};

// The same for a device known by its node, which may be gone meanwhile: a
// holder of a removed node still counts. A look at /proc no
// older than max_age_ms may answer: a station opening hundreds of ports
// at once then walks /proc once, not once per port; a holder found in an
// older look is looked for afresh. 0 looks afresh.
QStringList programs_holding_device(const DeviceNode &node, int max_age_ms = 0);

// The device a path leads to; none when it leads to no character device.
DeviceNode device_node(const QString &path);

} // namespace platform
