#include "systemwords.h"

#include <cstring>
#include <sys/stat.h>

namespace platform {

QString system_error(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString kind_of(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a directory");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

} // namespace platform
