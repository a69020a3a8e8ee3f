// Lines appended to a shared log, and files replaced whole.

#include "platform.h"

#include "pathnames.h"
#include "systemwords.h"

#include <QElapsedTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

Phrase append_problem(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(pathnames::to_bytes(path).constData(), &info) == 0)
        return S_ISREG(info.st_mode)
            ? Phrase()
            : said(QT_TRANSLATE_NOOP("platform", "is %1, not a regular file"))
                  .arg(kind_of(info.st_mode));
    if (errno != ENOENT)
        return system_words(errno);
    const int fd = ::open(pathnames::to_bytes(path).constData(),
        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0)
        return system_words(errno);
    ::close(fd);
    return Phrase();
}

namespace {
    // Whether the regular file ends with a line end, or is empty.
    bool ends_a_line(int fd, off_t size)
    {
        char last = '\n';
        return size == 0 || (::pread(fd, &last, 1, size - 1) == 1 && last == '\n');
    }

    bool write_whole(int fd, const QByteArray &bytes)
    {
        ssize_t written = -1;
        do {
            written = ::write(fd, bytes.constData(), size_t(bytes.size()));
        } while (written < 0 && errno == EINTR);
        if (written >= 0 && written < bytes.size())
            errno = ENOSPC; // a short write: the disk, or a size limit, is full
        return written == bytes.size();
    }
} // namespace

namespace {
    // Every station that appends to a log takes its lock for the write, so
    // that undoing a short write removes only the bytes this one wrote.
    bool lock_for_append(int fd)
    {
        QElapsedTimer waited;
        waited.start();
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || waited.elapsed() >= kAppendLockMs)
                return false;
            ::usleep(5000);
        }
        return true;
    }
} // namespace

bool append_line(const QString &path, const QByteArray &line, Phrase *problem)
{
    const int fd = ::open(pathnames::to_bytes(path).constData(),
        O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        *problem = system_words(errno);
        return false;
    }
    struct stat info
    {
    };
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!ok)
        *problem = said(QT_TRANSLATE_NOOP("platform", "not a regular file"));
    if (ok && !lock_for_append(fd)) {
        *problem
            = said(QT_TRANSLATE_NOOP("platform", "another program has held its lock for %1 ms"))
                  .arg(kAppendLockMs);
        ok = false;
    }
    // the size once no other station can write: what a short write goes back to
    if (ok && ::fstat(fd, &info) != 0) {
        *problem = system_words(errno);
        ok = false;
    }
    const QByteArray bytes = ok && !ends_a_line(fd, info.st_size) ? '\n' + line : line;
    if (ok && !(write_whole(fd, bytes) && ::fsync(fd) == 0)) {
        *problem = system_words(errno);
        // whole or absent: the next record must not be glued to half of this one
        (void)!::ftruncate(fd, info.st_size);
        ok = false;
    }
    ::close(fd);
    return ok;
}

namespace {
    // The file a path names once its links are followed; empty, with why,
    // when that is no regular file or the folder it would be in is missing.
    QByteArray replaced_path(const QString &path, Phrase *problem)
    {
        QByteArray name = pathnames::to_bytes(path);
        struct stat info
        {
        };
        for (int links = 0; links < 8; ++links) {
            if (::lstat(name.constData(), &info) != 0) {
                if (errno != ENOENT) {
                    *problem = system_words(errno);
                    return QByteArray();
                }
                // made new: its folder must be one
                const int slash = name.lastIndexOf('/');
                const QByteArray folder = slash < 0 ? QByteArray(".")
                    : slash == 0                    ? QByteArray("/")
                                                    : name.left(slash);
                if (::stat(folder.constData(), &info) != 0) {
                    *problem = system_words(errno);
                    return QByteArray();
                }
                if (!S_ISDIR(info.st_mode)) {
                    *problem = said(QT_TRANSLATE_NOOP("platform", "its folder is not a directory"));
                    return QByteArray();
                }
                return name;
            }
            if (S_ISREG(info.st_mode))
                return name;
            if (!S_ISLNK(info.st_mode)) {
                *problem = said(QT_TRANSLATE_NOOP("platform", "is %1, not a regular file"))
                               .arg(kind_of(info.st_mode));
                return QByteArray();
            }
            // the file the link leads to is the one replaced, the link stays
            QByteArray target(PATH_MAX, '\0');
            const ssize_t length
                = ::readlink(name.constData(), target.data(), size_t(target.size()));
            if (length < 0) {
                *problem = system_words(errno);
                return QByteArray();
            }
            target.truncate(int(length));
            if (!target.startsWith('/') && name.contains('/'))
                target = name.left(name.lastIndexOf('/') + 1) + target;
            name = target;
        }
        *problem = system_words(ELOOP);
        return QByteArray();
    }
} // namespace

Phrase replace_problem(const QString &path)
{
    Phrase problem;
    replaced_path(path, &problem);
    return problem;
}

bool replace_file(const QString &path, const QByteArray &bytes, mode_t mode, Phrase *problem)
{
    const QByteArray name = replaced_path(path, problem);
    if (name.isEmpty())
        return false;
    const int slash = name.lastIndexOf('/');
    QByteArray temporary = name.left(slash + 1) + '.' + name.mid(slash + 1) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        *problem = system_words(errno);
        return false;
    }
    int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
    if (error == 0 && !write_all(fd, bytes))
        error = errno;
    // the disk may say it is full only now
    if (error == 0 && ::fdatasync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // looked at again: what was made meanwhile in its place may not be ours to replace
    struct stat info
    {
    };
    if (error == 0 && ::lstat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        *problem = said(QT_TRANSLATE_NOOP("platform", "is %1, not a regular file"))
                       .arg(kind_of(info.st_mode));
        ::unlink(temporary.constData());
        return false;
    }
    if (error == 0 && ::rename(temporary.constData(), name.constData()) != 0)
        error = errno;
    if (error != 0) {
        *problem = system_words(error);
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

} // namespace platform
