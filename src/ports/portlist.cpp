/*
 * Finds serial ports from given paths, a wildcard pattern or the tty entries under /sys, and
 * prints them without opening one. candidates() picks a single source, and present() narrows given
 * or matched paths to those that lead somewhere now. Paths reach the system calls as bytes, so a
 * name that is not UTF-8 still works, and device text is escaped only when it is printed. Nothing
 * is kept between calls.
 */
#include "portlist.h"

#include "boxcmd.h"
#include "pathnames.h"
#include "usbslot.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <climits>
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace portlist {

bool is_present(const QString &path)
{
    struct stat info
    {
    };
    // stat() follows links, so a dangling link counts as absent, and so does a path in a folder
    // this process may not search.
    return ::stat(pathnames::to_bytes(path).constData(), &info) == 0;
}

QStringList matching(const QString &pattern)
{
    // by bytes: a name that is not UTF-8 is a port all the same
    const QByteArray whole = pathnames::to_bytes(pattern);
    // For "/dev/ttyACM*" the last slash is at 4: the folder is "/dev", the prefix "/dev/" and the
    // wanted name "ttyACM*". For "/tty*" it is at 0, and qMax keeps one character so that the
    // folder is "/" and not empty. Without a slash the current folder is read and the paths stay
    // relative.
    const int slash = whole.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : whole.left(qMax(slash, 1));
    const QByteArray prefix = slash < 0 ? QByteArray() : whole.left(slash + 1);
    const QByteArray wanted = whole.mid(slash + 1);
    QStringList paths;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return paths;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // With no flags, fnmatch() lets * match a leading dot, so "." and ".." are dropped by name
        // while other hidden names may match.
        if (name == "." || name == ".." || ::fnmatch(wanted.constData(), entry->d_name, 0) != 0)
            continue;
        const QByteArray path = prefix + name;
        struct stat info
        {
        };
        // Folders, and links to them, are left out. A name that stat() cannot follow stays in, so
        // a dangling link is listed here and dropped by present().
        if (::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode))
            continue;
        paths << pathnames::from_bytes(path);
    }
    ::closedir(dir);
    paths.sort();
    return paths;
}

QStringList candidates(const QStringList &given, const QString &glob)
{
    if (!given.isEmpty())
        return given;
    if (!glob.isEmpty())
        return matching(glob);
    return MySerial::system_ports();
}

QStringList present(const QStringList &given, const QString &glob)
{
    // The system's own list is returned as it is; only given or matched paths are checked below.
    if (given.isEmpty() && glob.isEmpty())
        return candidates(given, glob);
    // a link whose device has gone is no port
    QStringList devices;
    for (const QString &device : candidates(given, glob)) {
        if (is_present(device))
            devices << device;
    }
    return devices;
}

QString device_identity(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(pathnames::to_bytes(path).constData(), &info) != 0 || !S_ISCHR(info.st_mode))
        return path;
    // An inode number is unique only within its file system, so st_dev goes with it. A box seen as
    // "device 166:0 node 6:1042" that comes back as node 6:1077 is told apart, though its device
    // number is the same.
    return QStringLiteral("device %1:%2 node %3:%4")
        .arg(major(info.st_rdev))
        .arg(minor(info.st_rdev))
        .arg(info.st_dev)
        .arg(info.st_ino);
}

QString glob_problem(const QString &pattern)
{
    static const QRegularExpression wildcard(QStringLiteral("[*?\\[]"));
    if (pattern.isEmpty())
        return QStringLiteral("--ports-glob needs a pattern");
    const int last_slash = pattern.lastIndexOf(QLatin1Char('/'));
    if (pattern.left(last_slash + 1).contains(wildcard))
        return QStringLiteral("--ports-glob '%1': wildcards may stand in the last part of the "
                              "path only, as in /dev/serial/by-id/usb-*")
            .arg(pattern);
    return QString();
}

namespace {
    QString sysfs_value(const QDir &dir, const QString &name)
    {
        // A missing or unreadable attribute gives an empty string, so the "type" test in
        // system_ports() drops a port only when the kernel really says 0. Trimming takes off the
        // line end that sysfs adds.
        QFile file(dir.filePath(name));
        // a device's own strings, byte for byte: shown escaped
        return file.open(QIODevice::ReadOnly) ? pathnames::from_bytes(file.read(256).trimmed())
                                              : QString();
    }
} // namespace

// From what the kernel publishes under /sys: Qt's own list opens legacy
// UARTs to see whether a chip is there, and a listing must open nothing.
QList<SystemPort> system_ports()
{
    QList<SystemPort> ports;
    const QDir ttys(QStringLiteral("/sys/class/tty"));
    for (const QString &name :
        ttys.entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir tty(ttys.filePath(name));
        const QFileInfo device(tty.filePath(QStringLiteral("device")));
        if (!device.exists())
            continue; // a virtual terminal or a pseudo-terminal
        if (sysfs_value(tty, QStringLiteral("type")) == QLatin1String("0"))
            continue; // a UART slot with no chip behind it
        SystemPort port;
        port.device = QStringLiteral("/dev/") + name;
        // The driver's name is the last part of the path its link leads to, such as cdc_acm.
        port.driver = pathnames::followed(device.filePath() + QStringLiteral("/driver"))
                          .section(QLatin1Char('/'), -1);
        if (!port.driver.isEmpty())
            port.description = QStringLiteral("driver ") + port.driver;
        port.usb = usb_slot_of(port.device);
        if (!port.usb.product.isEmpty())
            port.description = port.usb.product;
        ports << port;
    }
    return ports;
}

QStringList consoles()
{
    QFile active(QStringLiteral("/sys/class/tty/console/active"));
    if (!active.open(QIODevice::ReadOnly))
        return {};
    QStringList devices;
    // simplified() makes the line end and any run of blanks single spaces, so "tty0 ttyS0" gives
    // /dev/tty0 and /dev/ttyS0. An empty file still splits into one empty name, which is skipped.
    for (const QByteArray &name : active.read(4096).simplified().split(' '))
        if (!name.isEmpty())
            devices << QStringLiteral("/dev/") + pathnames::from_bytes(name);
    return devices;
}

int list(QTextStream &out, const QString &glob)
{
    if (!glob.isEmpty()) {
        const QStringList paths = matching(glob);
        for (const QString &path : paths) {
            out << pathnames::printable(path);
            char target[PATH_MAX];
            const ssize_t size
                = ::readlink(pathnames::to_bytes(path).constData(), target, sizeof target);
            // readlink() writes no ending null byte, so the size must bound the text. It returns
            // -1 for a path that is no link, which then gets no arrow. The target is shown as
            // stored, one step only and perhaps relative.
            if (size > 0)
                out << " -> "
                    << pathnames::printable(pathnames::from_bytes(QByteArray(target, int(size))));
            const UsbSlot usb = usb_slot_of(path);
            if (usb.found()) {
                out << "  slot " << pathnames::printable(usb.slot);
                if (!usb.usb_id.isEmpty())
                    out << "  usb " << usb.usb_id;
                if (usb.has_serial)
                    out << "  serial " << pathnames::printable(usb.usb_serial);
            }
            out << "\n";
        }
        return int(paths.size());
    }
    const QList<SystemPort> ports = system_ports();
    // every string here comes from a device or a file: none may move the
    // cursor or forge a line
    using pathnames::printable;
    for (const SystemPort &port : ports) {
        out << printable(port.device);
        if (port.usb.found())
            out << "  slot " << printable(port.usb.slot);
        if (!port.description.isEmpty())
            out << "  " << printable(port.description);
        if (!port.usb.manufacturer.isEmpty())
            out << "  (" << printable(port.usb.manufacturer) << ")";
        // The id is printed unescaped because usb_slot_of() sets it only to hex digits and a
        // colon.
        if (port.usb.found() && !port.usb.usb_id.isEmpty())
            out << "  usb " << port.usb.usb_id;
        if (!port.usb.usb_serial.isEmpty())
            out << "  serial " << printable(port.usb.usb_serial);
        out << "\n";
    }
    return int(ports.size());
}

} // namespace portlist
