/*
 * Finds the USB device behind a serial port through sysfs, and filters ports by its ID and serial
 * number. usb_slot_of() goes from the device node's numbers to a folder under /sys and climbs to
 * the nearest one with an idVendor file. An active UsbFilter asks it afresh for each port, so its
 * answers follow what is plugged in now.
 */
#include "usbslot.h"

#include "pathnames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {
const char *const kSysfs = "/sys";

// Reads at most 256 bytes and trims the newline; present tells an empty file from one that did not
// open.
QString value_in(const QDir &dir, const char *name, bool *present = nullptr)
{
    QFile file(dir.filePath(QLatin1String(name)));
    const bool opened = file.open(QIODevice::ReadOnly);
    if (present)
        *present = opened;
    // byte for byte: a device's own strings are shown escaped, never decoded
    return opened ? pathnames::from_bytes(file.read(256).trimmed()) : QString();
}
} // namespace

UsbSlot usb_slot_of(const QString &device)
{
    UsbSlot usb;
    struct stat info
    {
    };
    // stat follows links, so a link in /dev gives the same slot as the tty it points to.
    if (::stat(pathnames::to_bytes(device).constData(), &info) != 0 || !S_ISCHR(info.st_mode))
        return usb;
    const QString root = QFileInfo(QLatin1String(kSysfs)).canonicalFilePath();
    // A tty numbered 188:0 is looked up as /sys/dev/char/188:0, a link into the device tree.
    const QString entry = QStringLiteral("%1/dev/char/%2:%3")
                              .arg(QLatin1String(kSysfs))
                              .arg(major(info.st_rdev))
                              .arg(minor(info.st_rdev));
    QString path = QFileInfo(entry).canonicalFilePath();
    // up from the tty to its USB device, never out of the tree
    while (!path.isEmpty() && path.startsWith(root + QLatin1Char('/'))) {
        const QDir dir(path);
        if (dir.exists(QStringLiteral("idVendor"))) {
            usb.slot = dir.dirName();
            usb.folder = path;
            const QString id
                = (value_in(dir, "idVendor") + QLatin1Char(':') + value_in(dir, "idProduct"))
                      .toLower();
            // anything but 4 + 4 hex digits is not known, and reaches no record
            if (usb_id_problem(id).isEmpty())
                usb.usb_id = id;
            usb.usb_serial = value_in(dir, "serial", &usb.has_serial);
            return usb;
        }
        // Each turn drops the last folder; the root itself has no slash after it and ends the
        // loop.
        path = QFileInfo(path).path();
    }
    return usb;
}

bool UsbFilter::admits(const QString &device) const
{
    if (!active())
        return true;
    const UsbSlot usb = usb_slot_of(device);
    // Once a filter is active, a port with no USB device behind it is refused.
    if (!usb.found())
        return false;
    // usb_id is lower case, or empty when not known, so the filter's IDs must be lower case to
    // match.
    if (!usb_ids.isEmpty() && !usb_ids.contains(usb.usb_id))
        return false;
    return usb_serial.isEmpty() || (usb.has_serial && usb.usb_serial == usb_serial);
}

QStringList UsbFilter::admitted(const QStringList &devices) const
{
    if (!active())
        return devices;
    QStringList kept;
    for (const QString &device : devices) {
        if (admits(device))
            kept << device;
    }
    return kept;
}

QString usb_id_problem(const QString &value)
{
    static const QRegularExpression form(QStringLiteral("^[0-9a-fA-F]{4}:[0-9a-fA-F]{4}$"));
    return form.match(value).hasMatch()
        ? QString()
        : QStringLiteral("--usb-id '%1': give it as VVVV:PPPP, four hex digits each, as "
                         "tovaflash --list-ports shows it")
              .arg(value);
}
