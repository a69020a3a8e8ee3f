#pragma once

#include "usbslot.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;

// Which devices tovaflash looks at.
namespace portlist {

// The paths that match PATTERN, sorted. Wildcards (* ? [...]) may stand in
// the last part of the path only, as in /dev/serial/by-id/usb-*.
QStringList matching(const QString &pattern);

// The devices given with --port if any, else those matching the glob if
// one was given, else the system's serial ports.
QStringList candidates(const QStringList &given, const QString &glob);

// The candidates that exist now: a station's look at its hub.
QStringList present(const QStringList &given, const QString &glob);

// Whether the path leads to something now: a link whose device has gone
// is no port.
bool is_present(const QString &path);

// What tells devices apart: the device number a path leads to and the node
// that has it, or the path itself when it leads to no device. Two links to
// one box have the same; a node made anew for a box that came back under
// the same number (ttyACM0 again) has another.
QString device_identity(const QString &path);

// Why a --ports-glob pattern cannot be used, or empty when it can.
QString glob_problem(const QString &pattern);

// A serial port the kernel lists, with what it says of it.
struct SystemPort
{
    QString device; // "/dev/ttyACM0"
    QString driver; // "cdc_acm", "serial8250"; empty when none is bound
    QString description; // the USB product's name, else "driver serial8250"
    UsbSlot usb; // not found() for a port that is not on USB
};

// The system's serial ports, read from /sys: none is opened, and a legacy
// UART slot with no chip behind it is left out.
QList<SystemPort> system_ports();

// The terminals the kernel writes its console to ("/dev/ttyS0").
QStringList consoles();

// --list-ports: each port with what the system knows of it, opening none.
// With a glob, the matching paths and where their links lead. Returns how
// many it listed.
int list(QTextStream &out, const QString &glob);

} // namespace portlist
