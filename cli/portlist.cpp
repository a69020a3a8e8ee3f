/*
 * Decides which serial devices to try, and prints them for a person. The devices come from the
 * first source that applies: those given by name, then the files that match a pattern, then the
 * ports the system lists.
 */
#include "portlist.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QTextStream>

namespace portlist {

// Wildcards work in the last part of the path only: "/dev/ttyUSB*" looks in /dev for names like
// ttyUSB*, while the folder is taken literally.
QStringList matching(const QString &pattern)
{
    const QFileInfo where(pattern);
    const QDir dir = where.dir();
    QStringList paths;
    // Device nodes are not regular files, and Qt lists them only with QDir::System. The order is
    // by character, so ttyUSB10 comes before ttyUSB2.
    const QFileInfoList entries = dir.entryInfoList({where.fileName()},
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (!entry.isDir())
            paths << dir.filePath(entry.fileName());
    }
    return paths;
}

QStringList system_ports()
{
    QStringList devices;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        devices << info.systemLocation();
    return devices;
}

QStringList candidates(const QStringList &given, const QString &glob)
{
    if (!given.isEmpty())
        return given;
    // A pattern that matches nothing gives an empty list; it does not fall back to the system's
    // ports.
    if (!glob.isEmpty())
        return matching(glob);
    return system_ports();
}

void list(QTextStream &out, const QString &glob)
{
    if (!glob.isEmpty()) {
        for (const QString &path : matching(glob)) {
            const QFileInfo info(path);
            out << path;
            if (info.isSymLink())
                out << " -> " << info.symLinkTarget();
            out << "\n";
        }
        return;
    }
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    if (ports.isEmpty())
        out << "no serial ports\n";
    for (const QSerialPortInfo &port : ports) {
        out << port.systemLocation();
        if (!port.description().isEmpty())
            out << "  " << port.description();
        if (!port.manufacturer().isEmpty())
            out << "  (" << port.manufacturer() << ")";
        // Both numbers are padded to four hex digits, so 0x403 prints as 0403.
        if (port.hasVendorIdentifier() && port.hasProductIdentifier())
            out << QStringLiteral("  usb %1:%2")
                       .arg(port.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                       .arg(port.productIdentifier(), 4, 16, QLatin1Char('0'));
        if (!port.serialNumber().isEmpty())
            out << "  serial " << port.serialNumber();
        out << "\n";
    }
}

} // namespace portlist
