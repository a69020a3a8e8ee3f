#pragma once

#include "virtualbox.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

struct _UMockdevTestbed; // NOLINT(bugprone-reserved-identifier): umockdev's own name

// What a USB box says of itself.
struct UsbDevice
{
    QString vendor = QStringLiteral("1a86");
    QString product = QStringLiteral("55d3");
    QString serial; // none when empty
    QString product_name = QStringLiteral("Tova box");
    QString manufacturer = QStringLiteral("Kalvo");
    // what udev's hardware database knows of the ids, for a device that
    // has no strings of its own
    QString vendor_from_database;
    QString model_from_database;
    QStringList udev_properties; // more of udev's on its port: "ID_MM_DEVICE_IGNORE=1"
};

// A box with these ids and serial number, and the usual strings.
UsbDevice usb_device(const QString &vendor, const QString &product, const QString &serial);

// A station PC with a hub of USB boxes, mocked (umockdev): each box a CDC ACM
// device in the slot given, with its vendor and product ids, serial number,
// interface, driver and /dev/ttyACMn node, and a virtual box on the other
// end of that node; plugging and unplugging are uevents. The machine's own
// devices are hidden from every program started with environment().
//
// The test program runs under umockdev-wrapper. A program it starts sees the
// testbed only through UMOCKDEV_DIR in its environment, which exists once
// the station does: take environment() from the station, never from a copy
// made before it.
class UsbStation
{
public:
    UsbStation();
    ~UsbStation();
    UsbStation(const UsbStation &) = delete;
    UsbStation &operator=(const UsbStation &) = delete;

    // False, with why, when no mocked station can be made here.
    bool valid(QString *why) const;

    // A box in SLOT ("1-1.3") under the next free ttyACM number; its node.
    // With image empty, a CDC ACM device that is no box: it answers nothing.
    QString plug(const QString &slot, const QByteArray &image,
        const UsbDevice &device = UsbDevice(), const BoxFaults &faults = BoxFaults(),
        const LineModel &line = LineModel());
    void unplug(const QString &slot);
    // A built-in serial port, not on USB: /dev/ttyAMA<number> of a UART
    // driver, the kernel's console when said so. Its node is a pseudo-
    // terminal whose other end nobody reads. The names are those of an ARM
    // board's ports, so that no program here could ever reach a real one.
    QString add_uart(int number, bool console);
    // Makes the box in SLOT come back as a new device (the next ttyACM
    // number, the same slot and facts) MS after it leaves the bus at its
    // restart (BoxFaults::reenumerate_ms). The box that comes back stays on
    // the bus at its own restart.
    void follow_restart(const QString &slot, int ms);
    int comebacks(const QString &slot) const;
    VirtualBox *box(const QString &slot) const;
    QString node(const QString &slot) const;
    QStringList nodes() const; // of every device plugged in, by ttyACM number, then the UARTs

    // This process's environment now, the testbed in it.
    QProcessEnvironment environment() const;
    // Runs `tovaflash --list-ports` in environment() and checks that it lists
    // exactly the mocked ports; else false, with what it listed.
    bool lists_only_mocked_ports(const QString &tovaflash, QString *listing) const;

private:
    struct Plugged
    {
        QByteArray image;
        UsbDevice device;
        BoxFaults faults;
        LineModel line;
        int comebacks = 0;
        QString node;
        QStringList syspaths; // the device, its interface, its tty: removed last to first
        std::unique_ptr<VirtualBox> box;
    };

    // The mocked ports have a PC's names (ttyACM0, ...), and the serial
    // library's lock files for them are the machine's own, in /var/lock: two
    // test runs at once would find each other's ports busy. One mocked
    // station on this machine at a time, in whichever process; taken first.
    int bench_lock = -1;
    _UMockdevTestbed *testbed = nullptr; // NOLINT(bugprone-reserved-identifier)
    int next_number = 0;
    QStringList uarts; // their nodes
    std::map<QString, Plugged> plugged; // by slot
    std::unique_ptr<QObject> timers; // the context of its timers
};
