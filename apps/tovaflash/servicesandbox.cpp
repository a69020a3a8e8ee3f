/*
 * Tests a port's path and device number against the service's sandbox settings and returns the
 * reasons in words. The path is matched by folder prefix in two forms, the cleaned absolute one
 * and what pathnames::followed gives; the device number comes from stat. The three tests are
 * independent, so one port can collect several reasons.
 */
#include "servicesandbox.h"

#include "pathnames.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <iterator>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace service_sandbox {
namespace {
    struct Say
    {
        Q_DECLARE_TR_FUNCTIONS(tovaflash)
    };

    // The numbers the cdc_acm and usbserial drivers always register
    // (the kernel's devices.txt): what char-ttyACM and char-ttyUSB allow.
    constexpr unsigned kAcmMajor = 166;
    constexpr unsigned kUsbSerialMajor = 188;
    // Unix98 pseudo-terminals' slaves
    constexpr unsigned kFirstPtyMajor = 136;
    constexpr unsigned kLastPtyMajor = 143;

    const char *const kPrivateTmpFolders[] {"/tmp/", "/var/tmp/"};
    const char *const kHomeFolders[] {"/home/", "/root/", "/run/user/"};

    // The folders end in a slash, so /tmp/tty0 matches but /tmpfiles/tty0 does not; N is deduced
    // from the array's length.
    template<std::size_t N> bool under(const QString &path, const char *const (&folders)[N])
    {
        return std::any_of(std::begin(folders), std::end(folders),
            [&](const char *folder) { return path.startsWith(QLatin1String(folder)); });
    }

    QString device_kind(dev_t number)
    {
        const unsigned kind = major(number);
        if (kind >= kFirstPtyMajor && kind <= kLastPtyMajor)
            return Say::tr("a pseudo-terminal");
        return Say::tr("device %1:%2").arg(kind).arg(minor(number));
    }
} // namespace

QStringList why_not(const QString &device)
{
    const QString absolute = QDir::cleanPath(pathnames::absolute(device));
    const QString target = pathnames::followed(device);
    QStringList why;
    if (under(absolute, kPrivateTmpFolders) || under(target, kPrivateTmpFolders))
        why << Say::tr("its /tmp and /var/tmp are its own (%1)").arg(QLatin1String(kPrivateTmp));
    if (under(absolute, kHomeFolders) || under(target, kHomeFolders))
        why << Say::tr("it sees no home folder (%1)").arg(QLatin1String(kProtectHome));
    struct stat info
    {
    };
    // stat follows links, so a link in /dev is judged by the device it leads to. A path that stat
    // fails on, or that is no character device, adds no reason here.
    if (::stat(pathnames::to_bytes(device).constData(), &info) == 0 && S_ISCHR(info.st_mode)
        && major(info.st_rdev) != kAcmMajor && major(info.st_rdev) != kUsbSerialMajor)
        why << Say::tr("it may open USB serial ports only (%1), and this is %2")
                   .arg(QLatin1String(kDeviceAllow), device_kind(info.st_rdev));
    return why;
}

} // namespace service_sandbox
