/*
 * Asks udev which USB device stands behind a port, and filters ports by the answer. usb_slot_of()
 * goes from the path to its device number, to the tty and up to the USB parent; when one of these
 * steps fails it returns an empty UsbSlot, whose found() is false. An active UsbFilter asks anew
 * for each port, so its answer holds only for that moment.
 */
#include "usbslot.h"

#include "pathnames.h"

#include <QRegularExpression>

#include <libudev.h>
#include <sys/stat.h>

namespace {
// a device's own strings, byte for byte: shown escaped, never decoded
QString text_of(const char *value)
{
    return value ? pathnames::from_bytes(QByteArray(value).trimmed()) : QString();
}

QString attribute(udev_device *device, const char *name, bool *present = nullptr)
{
    // A missing attribute and an empty one both come back as an empty string; only present tells
    // them apart.
    const char *value = udev_device_get_sysattr_value(device, name);
    if (present)
        *present = value != nullptr;
    return text_of(value);
}

QString property(udev_device *device, const char *name)
{
    return text_of(udev_device_get_property_value(device, name));
}

struct Udev
{
    udev *context = udev_new();
    udev_device *tty = nullptr;
    ~Udev()
    {
        if (tty)
            udev_device_unref(tty);
        if (context)
            udev_unref(context);
    }
};
} // namespace

UsbSlot usb_slot_of(const QString &device)
{
    UsbSlot usb;
    struct stat info
    {
    };
    // stat() follows links, so a link under /dev/serial/by-id gives the same answer as the node it
    // leads to.
    if (::stat(pathnames::to_bytes(device).constData(), &info) != 0 || !S_ISCHR(info.st_mode))
        return usb;
    // a context of its own: workers ask from their threads
    Udev udev;
    if (!udev.context)
        return usb;
    udev.tty = udev_device_new_from_devnum(udev.context, 'c', info.st_rdev);
    if (!udev.tty)
        return usb;
    // owned by the tty's device
    udev_device *parent
        = udev_device_get_parent_with_subsystem_devtype(udev.tty, "usb", "usb_device");
    if (!parent)
        return usb;
    usb.slot = text_of(udev_device_get_sysname(parent));
    usb.modem_manager_ignores = property(udev.tty, "ID_MM_DEVICE_IGNORE") == QLatin1String("1");
    QString vendor = property(udev.tty, "ID_VENDOR_ID");
    QString product = property(udev.tty, "ID_MODEL_ID");
    // Vendor and product are replaced together, so the id never joins one half from udev's rules
    // with the other from /sys.
    if (vendor.isEmpty() || product.isEmpty()) {
        vendor = attribute(parent, "idVendor");
        product = attribute(parent, "idProduct");
    }
    // Lower case, to match the ids a UsbFilter holds. When neither source has the numbers this is
    // just ":", which fails the check below and leaves usb_id empty.
    const QString id = (vendor + QLatin1Char(':') + product).toLower();
    // anything but 4 + 4 hex digits is not known, and reaches no record
    if (usb_id_problem(id).isEmpty())
        usb.usb_id = id;
    usb.usb_serial = attribute(parent, "serial", &usb.has_serial);
    usb.manufacturer = attribute(parent, "manufacturer");
    if (usb.manufacturer.isEmpty())
        usb.manufacturer = property(udev.tty, "ID_VENDOR_FROM_DATABASE");
    usb.product = attribute(parent, "product");
    if (usb.product.isEmpty())
        usb.product = property(udev.tty, "ID_MODEL_FROM_DATABASE");
    return usb;
}

QString place_of(const QString &device, const UsbSlot &usb)
{
    return usb.found() ? usb.slot : device;
}

bool UsbFilter::admits(const QString &device) const
{
    if (!active())
        return true;
    const UsbSlot usb = usb_slot_of(device);
    // With a filter active, a port that has no USB parent is refused.
    if (!usb.found())
        return false;
    // An empty usb_id, from a device whose id is not known, matches no well-formed id in the list.
    if (!usb_ids.isEmpty() && !usb_ids.contains(usb.usb_id))
        return false;
    // A filter with both parts set needs both to match; the serial is compared exactly, case
    // included.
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
    // Either case passes: "1A2b:00ff" is accepted, "1a2b:ff" is not.
    static const QRegularExpression form(QStringLiteral("^[0-9a-fA-F]{4}:[0-9a-fA-F]{4}$"));
    return form.match(value).hasMatch()
        ? QString()
        : QStringLiteral("--usb-id '%1': give it as VVVV:PPPP, four hex digits each, as "
                         "tovaflash --list-ports shows it")
              .arg(value);
}
