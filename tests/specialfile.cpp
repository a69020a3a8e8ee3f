/*
 * Makes file system nodes with the plain system call for each, picked by comparing the kind's
 * text. A branch gives back the path on success and an empty string on failure, and an unknown
 * kind ends empty too, so a test needs to check only for emptiness.
 */
#include "specialfile.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

QString special_file(const QTemporaryDir &dir, const QString &kind)
{
    const QString path = dir.filePath(kind);
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0600) == 0 ? path : QString();
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path) ? path : QString();
    if (kind == QLatin1String("device")) // a node of the null device, which nothing may replace
        return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0 ? path : QString();
    if (kind == QLatin1String("socket")) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
            return QString();
        qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
        // bind() is what makes the node, and closing the descriptor leaves it on disk with nobody
        // listening.
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::close(fd);
        return bound ? path : QString();
    }
    if (kind == QLatin1String("link to a device")) {
        // Makes the device in the same folder first, so one dir cannot serve both this kind and
        // "device": the second mknod would find the name taken.
        const QString device = special_file(dir, QStringLiteral("device"));
        return !device.isEmpty() && QFile::link(device, path) ? path : QString();
    }
    return QString();
}
