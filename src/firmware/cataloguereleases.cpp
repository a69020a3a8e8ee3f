/*
 * Keeps a text file with the signing time of the newest catalogue used for each key, so that a
 * caller can tell when an older one is offered. newest_used() reads the file without a lock;
 * note_used() reads, compares and rewrites it under one. Both find it through state_file(), which
 * looks at the environment on each call.
 */
#include "cataloguereleases.h"

#include "pathnames.h"
#include "platform.h"
#include "systemwords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace catalogue_releases {
namespace {
    Phrase said(const char *source)
    {
        return Phrase("firmware", source);
    }

    constexpr char kFileName[] = "catalogue-releases";
    constexpr qint64 kMaxBytes = qint64(64) * 1024;

    // "KEYID SECONDS" a line
    QMap<QString, qint64> read_all()
    {
        QMap<QString, qint64> newest;
        const platform::BoundedRead file = platform::read_regular_file(state_file(), kMaxBytes);
        if (!file.ok)
            return newest;
        // A line that is not two fields, the second a whole number, is passed over, as is the
        // empty piece after the last newline. Of two lines for one key the later counts.
        for (const QByteArray &line : file.bytes.split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            bool number = false;
            const qint64 at = fields.value(1).toLongLong(&number);
            if (fields.size() == 2 && number)
                newest.insert(QString::fromLatin1(fields[0]), at);
        }
        return newest;
    }
} // namespace

QString state_file()
{
    // systemd parts several folders with colons: "/var/lib/a:/var/lib/b" gives /var/lib/a.
    const QString service = qEnvironmentVariable("STATE_DIRECTORY").section(QLatin1Char(':'), 0, 0);
    if (!service.isEmpty())
        return service + QLatin1Char('/') + QLatin1String(kFileName);
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/tovaupdate/") + QLatin1String(kFileName);
}

qint64 newest_used(const QString &key_id)
{
    return read_all().value(key_id, -1);
}

bool note_used(const QString &key_id, qint64 signed_at, Phrase *problem)
{
    const QString path = state_file();
    if (!QDir().mkpath(QFileInfo(path).path())) {
        *problem = said(QT_TRANSLATE_NOOP("firmware", "%1: its folder cannot be made"))
                       .arg(pathnames::printable(path));
        return false;
    }
    // stations that start together: one at a time, each keeping the newest
    const int lock = ::open(pathnames::to_bytes(path + QStringLiteral(".lock")).constData(),
        O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    // The lock is on a file of its own because commit() replaces the data file: a lock on the
    // replaced one would not hold back a station that opens the new.
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
        *problem = said(QT_TRANSLATE_NOOP("firmware", "%1: %2"))
                       .arg(pathnames::printable(path))
                       .arg(platform::system_error(errno));
        if (lock >= 0)
            ::close(lock);
        return false;
    }
    // Read only once the lock is held, or a time another station wrote meanwhile would be lost in
    // the rewrite.
    QMap<QString, qint64> newest = read_all();
    bool written = true;
    // An equal or older time leaves the file as it is and still succeeds. A signed_at of -1 is
    // never stored, since -1 is not below -1.
    if (newest.value(key_id, -1) < signed_at) {
        newest.insert(key_id, signed_at);
        QSaveFile file(path);
        QByteArray text;
        for (auto it = newest.cbegin(); it != newest.cend(); ++it)
            text += it.key().toLatin1() + ' ' + QByteArray::number(it.value()) + '\n';
        written
            = file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
        if (!written)
            *problem = said(QT_TRANSLATE_NOOP("firmware", "%1: %2"))
                           .arg(pathnames::printable(path))
                           .arg(file.errorString());
    }
    ::close(lock);
    return written;
}

} // namespace catalogue_releases
