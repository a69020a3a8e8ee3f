#pragma once

#include <QString>
#include <QStringList>

// The USB device behind a port: which physical slot of which hub a box is
// in, and what it is.
struct UsbSlot
{
    QString slot; // the kernel's USB path, e.g. "1-1.3"; empty: no USB parent
    QString usb_id; // "vvvv:pppp", lower-case hex; empty when the device says otherwise
    QString usb_serial; // the device's serial number, byte for byte, if it has one
    bool has_serial = false;
    QString manufacturer; // the device's own string, else udev's hardware database
    QString product;
    bool modem_manager_ignores = false; // udev's ID_MM_DEVICE_IGNORE is set on the port

    bool found() const { return !slot.isEmpty(); }
};

// From the port's device number, through udev: the vendor and product as
// udev's rules set them, else as the kernel publishes them under /sys; the
// serial number always from /sys, since udev rewrites spaces and odd bytes in
// its copy and --usb-serial takes the box's own. A pseudo-terminal or a
// built-in UART has no USB parent. Opens nothing but files under /sys and
// udev's database.
UsbSlot usb_slot_of(const QString &device);

// Where a port is on the bench: its USB slot, or its name where it has none.
QString place_of(const QString &device, const UsbSlot &usb);

// Which ports a station takes: --usb-id (any of them) and --usb-serial.
struct UsbFilter
{
    QStringList usb_ids; // "vvvv:pppp", lower-case
    QString usb_serial;

    bool active() const { return !usb_ids.isEmpty() || !usb_serial.isEmpty(); }
    bool admits(const QString &device) const;
    QStringList admitted(const QStringList &devices) const;
};

// Why a --usb-id value cannot be used, or empty.
QString usb_id_problem(const QString &value);
