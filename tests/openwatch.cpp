/*
 * Records which of the given paths were opened, from an inotify queue that the kernel fills and
 * which() drains. Reading removes events, so opened keeps the findings from one call to the next.
 */
#include "openwatch.h"

#include <QFile>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

OpenWatch::OpenWatch(const QStringList &paths)
    : descriptor(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    watching = descriptor >= 0;
    for (const QString &path : paths) {
        const int watch
            = ::inotify_add_watch(descriptor, QFile::encodeName(path).constData(), IN_OPEN);
        if (watch <= 0) {
            watching = false;
            continue;
        }
        // Watch descriptors start at 1, hence the shift by one. Two paths that lead to the same
        // node share a descriptor, and the later path takes the entry.
        while (watched.size() < watch)
            watched << QString();
        watched[watch - 1] = path;
    }
}

OpenWatch::~OpenWatch()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

QStringList OpenWatch::which() const
{
    alignas(inotify_event) char events[4096];
    for (;;) {
        // The descriptor does not block: an empty queue gives -1, which ends the loop.
        const ssize_t size = ::read(descriptor, events, sizeof events);
        if (size <= 0)
            break;
        for (ssize_t at = 0; at < size;) {
            const auto *event = reinterpret_cast<const inotify_event *>(events + at);
            const QString path = watched.value(event->wd - 1);
            if ((event->mask & IN_OPEN) && !opened.contains(path))
                opened << path;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return opened;
}
