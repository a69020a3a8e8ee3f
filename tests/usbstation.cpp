/*
 * Mocks a PC's serial ports with umockdev and runs a VirtualBox behind the node of each USB
 * device. description() writes a device as text, plug() loads that text into the testbed, starts a
 * box on the far end of the new node and files both under the slot, and unplug() takes them away
 * again. follow_restart() joins the two with timers, so it needs a running event loop. The map of
 * slots is the state they share; UARTs are kept in a list apart and stay until the station ends.
 * lists_only_mocked_ports() compares the result with what a real program sees.
 */
#include "usbstation.h"
#include "childprocess.h"

#include <QMap>
#include <QProcess>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// glib names a field "signals", a keyword to Qt
#undef signals
#include <umockdev.h>

namespace {
constexpr int kListMs = 30000;
// The depth of this path is built into description(): the interface lies seven levels below /sys
// (devices, pci0000:00, 0000:00:14.0, usb1, 1-1, slot, interface), so its driver link climbs seven
// times. A deeper hub needs a longer link.
const char *const kHub = "/devices/pci0000:00/0000:00:14.0/usb1/1-1";
constexpr int kAcmMajor = 166;
constexpr int kAmbaMajor = 204;
constexpr int kAmbaFirstMinor = 64;
constexpr int kPl011Type = 84; // the kernel's PORT_AMBA

// True when the text fits on one description line: a line break in a value would end its line and
// start another. Empty text passes, as do letters beyond ASCII; callers that must leave out empty
// values test for that themselves.
bool plain(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

// The device, its interface and its tty in umockdev's description format.
// The device's own strings, which may hold anything, are set apart.
QByteArray description(
    const QString &slot, int number, const UsbDevice &device, QStringList *syspaths)
{
    const QString usb = QStringLiteral("%1/%2").arg(QLatin1String(kHub), slot);
    const QString interface = QStringLiteral("%1/%2:1.0").arg(usb, slot);
    const QString tty = QStringLiteral("%1/tty/ttyACM%2").arg(interface).arg(number);
    *syspaths = QStringList {QStringLiteral("/sys") + usb, QStringLiteral("/sys") + interface,
        QStringLiteral("/sys") + tty};
    QString ids;
    // The two ids are tested as one string, so a control character in either leaves out both.
    if (plain(device.vendor + device.product))
        ids += QStringLiteral("E: ID_VENDOR_ID=%1\nE: ID_MODEL_ID=%2\n")
                   .arg(device.vendor, device.product);
    // udev's copy of the serial has its spaces rewritten
    if (!device.serial.isEmpty() && plain(device.serial))
        ids += QStringLiteral("E: ID_SERIAL_SHORT=%1\n")
                   .arg(QString(device.serial).replace(QLatin1Char(' '), QLatin1Char('_')));
    if (!device.vendor_from_database.isEmpty())
        ids += QStringLiteral("E: ID_VENDOR_FROM_DATABASE=%1\n").arg(device.vendor_from_database);
    if (!device.model_from_database.isEmpty())
        ids += QStringLiteral("E: ID_MODEL_FROM_DATABASE=%1\n").arg(device.model_from_database);
    QString text;
    text += QStringLiteral("P: %1\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nE: DRIVER=usb\n")
                .arg(usb);
    // The ids are written here and again under the tty, so that a program looking only at the
    // port's own properties finds them too.
    text += ids;
    // the kernel has a device's attributes in place before it announces it
    const auto attribute = [&](const char *name, const QString &value) {
        // What is skipped here as not plain is set by plug() once the device exists. The two
        // conditions must stay opposites, or a value is set twice or not at all.
        if (!value.isEmpty() && plain(value))
            text += QStringLiteral("A: %1=%2\n").arg(QLatin1String(name), value);
    };
    attribute("idVendor", device.vendor);
    attribute("idProduct", device.product);
    attribute("product", device.product_name);
    attribute("manufacturer", device.manufacturer);
    attribute("serial", device.serial);
    text
        += QStringLiteral("\nP: %1\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nE: DRIVER=cdc_acm\n"
                          "A: bInterfaceClass=02\nA: bInterfaceNumber=00\n"
                          "L: driver=../../../../../../../bus/usb/drivers/cdc_acm\n")
               .arg(interface);
    // The number serves as both name and minor: number 3 gives ttyACM3 with dev=166:3. The device
    // link climbs from ttyACM3 past tty and the interface to the USB device, then goes down into
    // the interface again.
    text += QStringLiteral("\nP: %1\nN: ttyACM%2\nE: SUBSYSTEM=tty\nE: DEVNAME=/dev/ttyACM%2\n"
                           "E: MAJOR=%3\nE: MINOR=%2\nA: dev=%3:%2\nL: device=../../../%4:1.0\n")
                .arg(tty)
                .arg(number)
                .arg(kAcmMajor)
                .arg(slot);
    text += ids;
    // These go in as they are, without a test by plain(): each must be a single KEY=value with no
    // line break.
    for (const QString &property : device.udev_properties)
        text += QStringLiteral("E: %1\n").arg(property);
    return text.toUtf8();
}
} // namespace

UsbDevice usb_device(const QString &vendor, const QString &product, const QString &serial)
{
    UsbDevice device;
    device.vendor = vendor;
    device.product = product;
    device.serial = serial;
    return device;
}

namespace {
// The lock belongs to this opening of the file, not to the process, so a second station made while
// the first still lives waits as well; in the same thread it would wait forever. O_CLOEXEC keeps
// programs started by a test from inheriting the descriptor and holding the lock after the station
// is gone. If the file cannot be opened the result is -1, and the destructor then has nothing to
// close.
int take_the_bench()
{
    const int fd
        = ::open("/var/lock/tovaupdate-test-usbstation.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // waits for another run's station to end; a test that cannot lock goes on alone
    while (fd >= 0 && ::flock(fd, LOCK_EX) != 0 && errno == EINTR) { }
    return fd;
}
} // namespace

// Members are initialised in the order the class declares them, so the lock is held before the
// testbed is made.
UsbStation::UsbStation()
    : bench_lock(take_the_bench())
    , testbed(umockdev_testbed_new())
    , timers(std::make_unique<QObject>())
{
}

// The order matters: unplug() needs the testbed, and the lock goes last so that the next station
// starts only after this one has let go of its testbed. The timers are destroyed after this body,
// and their pending callbacks go with them.
UsbStation::~UsbStation()
{
    while (!plugged.empty())
        unplug(plugged.begin()->first);
    g_object_unref(testbed);
    if (bench_lock >= 0)
        ::close(bench_lock);
}

bool UsbStation::valid(QString *why) const
{
    if (!umockdev_in_mock_environment()) {
        *why = QStringLiteral("not run under umockdev-wrapper: the machine's own ports would "
                              "be seen");
        return false;
    }
    if (qEnvironmentVariableIsEmpty("UMOCKDEV_DIR")) {
        *why = QStringLiteral("the testbed is not in the environment");
        return false;
    }
    return true;
}

QString UsbStation::plug(const QString &slot, const QByteArray &image, const UsbDevice &device,
    const BoxFaults &faults, const LineModel &line)
{
    Plugged entry;
    // A number is spent even when the plug fails and is never given out again: a box on ttyACM0
    // that is unplugged and plugged in again becomes ttyACM1.
    const int number = next_number++;
    GError *error = nullptr;
    if (!umockdev_testbed_add_from_string(
            testbed, description(slot, number, device, &entry.syspaths).constData(), &error)) {
        qWarning("umockdev: %s", error->message);
        g_error_free(error);
        return QString();
    }
    const QByteArray usb = entry.syspaths.first().toUtf8();
    // strings no description line can hold: set apart (a test of what a
    // listing makes of them, not of hot-plug)
    const auto attribute = [&](const char *name, const QString &value) {
        // The device must already be in the testbed, since these attributes are set on its path.
        if (!value.isEmpty() && !plain(value))
            umockdev_testbed_set_attribute(
                testbed, usb.constData(), name, value.toUtf8().constData());
    };
    attribute("idVendor", device.vendor);
    attribute("idProduct", device.product);
    attribute("product", device.product_name);
    attribute("manufacturer", device.manufacturer);
    attribute("serial", device.serial);
    entry.node = QStringLiteral("/dev/ttyACM%1").arg(number);
    const int master = umockdev_testbed_get_dev_fd(testbed, entry.node.toUtf8().constData());
    // a device that is no box: its line is open, and says nothing
    const BoxFaults silent = BoxFaults::silent_box();
    // An empty image gets one filler byte and the silent faults in place of the caller's. The
    // entry still keeps the image as given, so that a comeback through plug() is silent again.
    entry.box = std::make_unique<VirtualBox>(
        image.isEmpty() ? QByteArray(1, '\0') : image, image.isEmpty() ? silent : faults, line);
    if (master < 0 || !entry.box->start_on(master, entry.node))
        return QString();
    entry.image = image;
    entry.device = device;
    entry.faults = faults;
    entry.line = line;
    // Copied out first, because the entry is moved into the map on the next line.
    QString node = entry.node;
    plugged[slot] = std::move(entry);
    return node;
}

// Number 0 becomes ttyAMA0 with dev=204:64, number 1 ttyAMA1 with dev=204:65. Unlike plug(), this
// keeps no paths, so unplug() cannot remove a UART.
QString UsbStation::add_uart(int number, bool console)
{
    const QString name = QStringLiteral("ttyAMA%1").arg(number);
    QString text = QStringLiteral("P: /devices/platform/%1.uart\nE: SUBSYSTEM=amba\n"
                                  "E: DRIVER=uart-pl011\n"
                                  "L: driver=../../../bus/amba/drivers/uart-pl011\n\n"
                                  "P: /devices/platform/%1.uart/tty/%2\nN: %2\n"
                                  "E: SUBSYSTEM=tty\nE: DEVNAME=/dev/%2\nE: MAJOR=%3\n"
                                  "E: MINOR=%4\nA: dev=%3:%4\nA: type=%5\n"
                                  "L: device=../../../%1.uart\n")
                       .arg(9000000 + number * 1000, 0, 16)
                       .arg(name)
                       .arg(kAmbaMajor)
                       .arg(kAmbaFirstMinor + number)
                       .arg(kPl011Type);
    // The attribute lists console names separated by spaces, and the UART comes second, after
    // tty0: a program that reads only the first name misses it.
    if (console)
        text += QStringLiteral("\nP: /devices/virtual/tty/console\nE: SUBSYSTEM=tty\n"
                               "A: active=tty0 %1\n")
                    .arg(name);
    GError *error = nullptr;
    if (!umockdev_testbed_add_from_string(testbed, text.toUtf8().constData(), &error)) {
        qWarning("umockdev: %s", error->message);
        g_error_free(error);
        return QString();
    }
    QString node = QStringLiteral("/dev/") + name;
    // umockdev keeps the other end open; nothing is read from it
    if (umockdev_testbed_get_dev_fd(testbed, node.toUtf8().constData()) < 0)
        return QString();
    uarts << node;
    return node;
}

void UsbStation::unplug(const QString &slot)
{
    const auto found = plugged.find(slot);
    if (found == plugged.end())
        return;
    // announced while it is there, as umockdev needs it, and removed at once
    const QStringList &paths = found->second.syspaths;
    umockdev_testbed_uevent(testbed, paths.last().toUtf8().constData(), "remove");
    // Children go before their parents: tty, interface, device. The remove event above is sent for
    // the tty alone.
    for (auto path = paths.crbegin(); path != paths.crend(); ++path)
        umockdev_testbed_remove_device(testbed, path->toUtf8().constData());
    found->second.box->stop();
    // The slot may be a reference to this entry's own key, as in the destructor, so neither it nor
    // the paths may be used after this.
    plugged.erase(found);
}

void UsbStation::follow_restart(const QString &slot, int ms)
{
    // The watch polls every 5 ms and goes on while the slot is empty, so it may be set before the
    // box is plugged in. Each call follows one departure only.
    auto *watch = new QTimer(timers.get());
    QObject::connect(watch, &QTimer::timeout, timers.get(), [this, slot, ms, watch] {
        // the box may leave the bus any moment: looked at often
        const auto found = plugged.find(slot);
        if (found == plugged.end() || found->second.box->left_bus() == 0)
            return;
        watch->stop();
        const Plugged &was = found->second;
        // Copied, not referred to: unplug() destroys the entry, and the second timer needs these
        // facts after that.
        const QByteArray image = was.image;
        const UsbDevice device = was.device;
        BoxFaults faults = was.faults;
        faults.reenumerate_ms = -1;
        // back running its new firmware, unless it stays in its loader
        faults.firmware_running = !faults.back_in_loader;
        const LineModel line = was.line;
        const int comebacks = was.comebacks + 1;
        unplug(slot);
        QTimer::singleShot(ms, timers.get(), [=] {
            plug(slot, image, device, faults, line);
            // plug() files a fresh entry whose count is 0, so the count is carried over
            // afterwards: a first return gives 1. While the box is away, comebacks() answers 0.
            plugged[slot].comebacks = comebacks;
        });
    });
    watch->start(5);
}

int UsbStation::comebacks(const QString &slot) const
{
    const auto found = plugged.find(slot);
    return found == plugged.end() ? 0 : found->second.comebacks;
}

// The station owns the box. The pointer is dead after unplug() or a comeback, so ask again rather
// than keep it.
VirtualBox *UsbStation::box(const QString &slot) const
{
    const auto found = plugged.find(slot);
    return found == plugged.end() ? nullptr : found->second.box.get();
}

QString UsbStation::node(const QString &slot) const
{
    const auto found = plugged.find(slot);
    return found == plugged.end() ? QString() : found->second.node;
}

QStringList UsbStation::nodes() const
{
    // The map is in slot order and text order would put ttyACM10 before ttyACM2, hence the sort by
    // number. "/dev/ttyACM" has 11 characters, so "/dev/ttyACM12" gives 12.
    QMap<int, QString> by_number;
    for (const auto &entry : plugged)
        by_number.insert(entry.second.node.mid(11).toInt(), entry.second.node);
    QStringList uart_nodes = uarts;
    uart_nodes.sort();
    return by_number.values() + uart_nodes;
}

QProcessEnvironment UsbStation::environment() const
{
    return QProcessEnvironment::systemEnvironment();
}

bool UsbStation::lists_only_mocked_ports(const QString &tovaflash, QString *listing) const
{
    ChildProcess list;
    list.setProcessEnvironment(environment());
    list.start(tovaflash, {QStringLiteral("--list-ports")});
    // On a timeout the listing is left as the caller had it.
    if (!list.waitForFinished(kListMs))
        return false;
    *listing = QString::fromUtf8(list.readAllStandardOutput());
    QStringList listed;
    // The node is what stands before the first space of a line. The comparison below is of whole
    // lists, so the order of the ports counts as well as their names.
    for (const QString &line : listing->split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        listed << line.section(QLatin1Char(' '), 0, 0);
    // none at all: said on standard error, and status 1
    return list.exitCode() == (listed.isEmpty() ? 1 : 0) && listed == nodes();
}
