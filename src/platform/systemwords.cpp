/*
 * Turns an errno value and a file's mode bits into the short phrases that messages about files are
 * built from.
 */
#include "systemwords.h"

#include <cstring>
#include <sys/stat.h>

namespace platform {

QString system_error(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

Phrase kind_of(mode_t mode)
{
    if (S_ISDIR(mode))
        return said(QT_TRANSLATE_NOOP("platform", "a directory"));
    if (S_ISFIFO(mode))
        return said(QT_TRANSLATE_NOOP("platform", "a FIFO"));
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return said(QT_TRANSLATE_NOOP("platform", "a device"));
    if (S_ISSOCK(mode))
        return said(QT_TRANSLATE_NOOP("platform", "a socket"));
    // A regular file would get these words too, since S_ISREG is not tested here.
    return said(QT_TRANSLATE_NOOP("platform", "not a regular file"));
}

} // namespace platform
