#include "serialline.h"

#include "pathnames.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QSerialPort>
#include <QThread>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {
constexpr qint32 kBaudRate = 38400;
// a 138-byte frame, fully stuffed, takes about 75 ms at 38400 baud
constexpr int kWriteDeadlineMs = 2000;

const QString kBusy = QStringLiteral("in use by another program (busy)");

// The folders Qt looks in for a port's lock file, in its order: the first
// that may be read and either holds the file or may be written.
QString lock_file_of(const QString &device)
{
    static const char *const folders[] = {"/var/lock", "/etc/locks", "/var/spool/locks",
        "/var/spool/uucp", "/tmp", "/var/tmp", "/var/lock/lockdev", "/run/lock"};
    QString name = device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device;
    name = QStringLiteral("LCK..") + name.replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const char *folder : folders) {
        const QFileInfo where(QString::fromLatin1(folder));
        QString file = where.filePath() + QLatin1Char('/') + name;
        if (where.isReadable() && (QFileInfo::exists(file) || where.isWritable()))
            return file;
    }
    return QString();
}

// Why the port's lock file could not be taken. Qt says "busy" for every
// cause; only a lock held by a running program is one.
QString lock_problem(const QString &device, bool *busy)
{
    *busy = false;
    const QString file = lock_file_of(device);
    if (file.isEmpty())
        return QStringLiteral("no folder for its lock file may be written");
    if (QFile::encodeName(QFileInfo(file).fileName()).size() > NAME_MAX)
        return QStringLiteral("its name is too long for a lock file");
    QLockFile lock(file);
    if (lock.tryLock(0)) {
        lock.unlock(); // held a moment ago, by a program that has let go of it since
        *busy = true;
        return kBusy;
    }
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        *busy = true;
        return kBusy;
    case QLockFile::PermissionError:
        return QStringLiteral("its lock file %1 may not be written").arg(file);
    default:
        return QStringLiteral("its lock file %1 cannot be made").arg(file);
    }
}

// What a person must know about a port that would not open.
QString open_problem(const QSerialPort &port, const QString &device, bool *busy)
{
    *busy = false;
    const QString text = port.errorString();
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        return QStringLiteral("no such device");
    case QSerialPort::PermissionError:
        // Qt reports a lock file it could not take, and a port opened
        // exclusively by another program, as permission errors of its own wording
        if (text.contains(QLatin1String("lock"), Qt::CaseInsensitive))
            return lock_problem(device, busy);
        if (text.contains(QLatin1String("busy"), Qt::CaseInsensitive)) {
            *busy = true;
            return kBusy;
        }
        return QStringLiteral("permission denied (is the user in the dialout group?)");
    case QSerialPort::OpenError:
        return QStringLiteral("already open");
    default:
        return QStringLiteral("cannot be opened: %1").arg(text);
    }
}

// A name that is not UTF-8 cannot reach the port through Qt: the device it
// leads to, by a name that can. Empty, with why, when there is none.
QString openable_name(const QString &given, QString *why)
{
    // Qt would put /dev/ before a relative name
    QString device = pathnames::absolute(given);
    if (device.isEmpty()) {
        *why = QStringLiteral("cannot be opened: the working folder cannot be read");
        return QString();
    }
    if (!pathnames::has_raw_bytes(device))
        return device;
    char *real = ::realpath(pathnames::to_bytes(device).constData(), nullptr);
    if (!real) {
        *why = errno == ENOENT ? QStringLiteral("no such device")
                               : QStringLiteral("cannot be opened: %1")
                                     .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return QString();
    }
    QString target = pathnames::from_bytes(QByteArray(real));
    std::free(real);
    if (pathnames::has_raw_bytes(target)) {
        *why = QStringLiteral("cannot be opened: neither its name nor its device's is UTF-8");
        return QString();
    }
    return target;
}
} // namespace

SerialLine::SerialLine() = default;

SerialLine::~SerialLine()
{
    close();
}

bool SerialLine::open(const QString &device)
{
    close();
    busy = false;
    const QString name = openable_name(device, &why);
    if (name.isEmpty())
        return false;
    port = std::make_unique<QSerialPort>();
    port->setPortName(name);
    port->setBaudRate(kBaudRate);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    if (!port->open(QIODevice::ReadWrite)) {
        why = open_problem(*port, name, &busy);
        port.reset();
        return false;
    }
    // The lock file is keyed by name, and root passes the exclusive open:
    // a lock on the device itself is shared by every name it has.
    if (::flock(int(port->handle()), LOCK_EX | LOCK_NB) != 0) {
        busy = errno == EWOULDBLOCK;
        why = busy ? kBusy
                   : QStringLiteral("cannot be locked: %1")
                         .arg(QString::fromLocal8Bit(std::strerror(errno)));
        port->close();
        port.reset();
        return false;
    }
    failed = false;
    why.clear();
    return true;
}

void SerialLine::close()
{
    if (port) {
        port->close();
        port.reset();
    }
}

void SerialLine::fail()
{
    failed = true;
    // after a hang-up Qt names whatever the next call ran into ("Inappropriate
    // ioctl for device", "Resource error"): it is the line that has gone
    why = port->error() == QSerialPort::TimeoutError ? QStringLiteral("the port stopped sending")
                                                     : QStringLiteral("the line closed (hang-up)");
}

PortHold SerialLine::hold() const
{
    if (!is_open())
        return PortHold();
    return PortHold(::fcntl(int(port->handle()), F_DUPFD_CLOEXEC, 0));
}

PortHold::PortHold(PortHold &&other) noexcept
    : fd(std::exchange(other.fd, -1))
{
}

PortHold &PortHold::operator=(PortHold &&other) noexcept
{
    if (this != &other) {
        release();
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

void PortHold::release()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

bool SerialLine::is_open() const
{
    return port && port->isOpen();
}

bool SerialLine::write_all(const QByteArray &bytes)
{
    if (!is_open() || failed)
        return false;
    // write request
    if (port->write(bytes) != bytes.size()) {
        fail();
        return false;
    }
    QDeadlineTimer deadline(kWriteDeadlineMs);
    while (port->bytesToWrite() > 0) {
        if (!port->waitForBytesWritten(int(deadline.remainingTime()))) {
            fail();
            return false;
        }
    }
    return true;
}

bool SerialLine::read_window(int max_bytes, int window_ms, QByteArray *out,
    const std::function<bool(const QByteArray &)> &complete)
{
    out->clear();
    if (!is_open() || failed)
        return false;
    // read response
    QDeadlineTimer deadline(window_ms, Qt::PreciseTimer);
    while (port->bytesAvailable() < max_bytes) {
        if (complete && port->bytesAvailable() > 0 && complete(port->peek(max_bytes)))
            break;
        const qint64 remaining_ns = deadline.remainingTimeNSecs();
        // waits count whole milliseconds: sleep out the last fraction, then take what
        // came; a thread that wakes after the deadline still takes what had arrived
        const int wait_ms = int(qMax<qint64>(remaining_ns, 0) / 1000000);
        if (wait_ms == 0 && remaining_ns > 0)
            QThread::usleep(quint64(remaining_ns / 1000));
        if (port->waitForReadyRead(wait_ms)) {
            if (remaining_ns <= 0)
                break;
            continue;
        }
        if (port->error() != QSerialPort::TimeoutError) {
            fail();
            // what had come before the line failed is the box's all the same,
            // as a reply to the restart from a box that resets at once
            *out = port->read(max_bytes);
            return !out->isEmpty();
        }
        port->clearError();
        if (wait_ms == 0)
            break;
    }
    *out = port->read(max_bytes);
    return true;
}
