/*
 * Builds just enough of a sysfs tree to lead from a device number to USB facts. The link in
 * dev/char leads to a tty folder, and the folders above that include the USB device with its id
 * files.
 */
#include "fakesysfs.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <sys/sysmacros.h>

bool FakeSysfs::add(const QString &device, const QString &slot, const QString &vendor,
    const QString &product, const QString &serial)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(device).constData(), &info) != 0)
        return false;
    const QString usb = QStringLiteral("devices/pci0000:00/0000:00:14.0/usb1/1-1/") + slot;
    // For slot 1-1.2 the first port ends in 1-1.2/1-1.2:1.0/tty/ttyACM0; count keeps later tty
    // names apart.
    const QString tty = usb + QStringLiteral("/%1:1.0/tty/ttyACM%2").arg(slot).arg(count++);
    QDir here(dir.path());
    if (!here.mkpath(tty) || !here.mkpath(QStringLiteral("dev/char")))
        return false;
    write(usb + QStringLiteral("/idVendor"), vendor);
    write(usb + QStringLiteral("/idProduct"), product);
    if (!serial.isEmpty())
        write(usb + QStringLiteral("/serial"), serial);
    // stat follows links, so a link to a port gives the numbers of the port itself.
    const QString entry
        = QStringLiteral("dev/char/%1:%2").arg(major(info.st_rdev)).arg(minor(info.st_rdev));
    // The target is relative to dev/char, hence two steps up to the root. Fails when that number
    // already has an entry.
    return QFile::link(QStringLiteral("../../") + tty, dir.filePath(entry));
}

QProcessEnvironment FakeSysfs::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TOVA_SYSFS_ROOT"), dir.path());
    return environment;
}

void FakeSysfs::write(const QString &name, const QString &text)
{
    QFile file(dir.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8() + '\n');
}
