#include "serialline.h"

#include "timeouts.h"

#include "deviceholders.h"

#include "pathnames.h"
#include "systemwords.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QSerialPort>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {
constexpr qint32 kBaudRate = 38400;
constexpr int kHoldersLookAgeMs = timeouts::kHoldersLookAgeMs;
constexpr int kWriteDeadlineMs = timeouts::kWriteDeadlineMs;

qint64 steady_ns()
{
    return qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
                      .count());
}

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
Failure lock_problem(const QString &device)
{
    const QString file = lock_file_of(device);
    if (file.isEmpty())
        return failure_of(Fault::NoLockFolder);
    if (QFile::encodeName(QFileInfo(file).fileName()).size() > NAME_MAX)
        return failure_of(Fault::LockNameTooLong);
    QLockFile lock(file);
    if (lock.tryLock(0)) {
        lock.unlock(); // held a moment ago, by a program that has let go of it since
        return failure_of(Fault::Busy);
    }
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return failure_of(Fault::Busy);
    case QLockFile::PermissionError:
        return failure_of(Fault::LockFileNotWritable, file);
    default:
        return failure_of(Fault::LockFileNotMade, file);
    }
}

// What a person must know about a port that would not open.
Failure open_problem(const QSerialPort &port, const QString &device)
{
    const QString text = port.errorString();
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        return failure_of(Fault::NoSuchDevice);
    case QSerialPort::PermissionError:
        // Qt reports a lock file it could not take, and a port opened
        // exclusively by another program, as permission errors of its own wording
        if (text.contains(QLatin1String("lock"), Qt::CaseInsensitive))
            return lock_problem(device);
        if (text.contains(QLatin1String("busy"), Qt::CaseInsensitive))
            return failure_of(Fault::Busy);
        return failure_of(Fault::NoPermission);
    default:
        return failure_of(Fault::CannotOpen, text);
    }
}

// A name that is not UTF-8 cannot reach the port through Qt: the device it
// leads to, by a name that can. Empty, with why, when there is none.
QString openable_name(const QString &given, Failure *why)
{
    // Qt would put /dev/ before a relative name
    QString device = pathnames::absolute(given);
    if (device.isEmpty()) {
        *why = failure_of(Fault::NoWorkingFolder);
        return QString();
    }
    if (!pathnames::has_raw_bytes(device))
        return device;
    char *real = ::realpath(pathnames::to_bytes(device).constData(), nullptr);
    if (!real) {
        *why = errno == ENOENT ? failure_of(Fault::NoSuchDevice)
                               : failure_of(Fault::CannotOpen, platform::system_error(errno));
        return QString();
    }
    QString target = pathnames::from_bytes(QByteArray(real));
    std::free(real);
    if (pathnames::has_raw_bytes(target)) {
        *why = failure_of(Fault::NameNotUtf8);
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
    why = Failure();
    const QString name = openable_name(device, &why);
    if (name.isEmpty())
        return false;
    // another program that holds it without a lock would read the box's replies
    if (holders_looked_for) {
        opened_device = platform::device_node(name);
        const QStringList holders = opened_device.exists()
            ? platform::programs_holding_device(opened_device, kHoldersLookAgeMs)
            : QStringList();
        if (!holders.isEmpty()) {
            why = failure_of(Fault::Busy, holders.join(QLatin1String("; ")));
            return false;
        }
    }
    port = std::make_unique<QSerialPort>();
    port->setPortName(name);
    port->setBaudRate(kBaudRate);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    if (!port->open(QIODevice::ReadWrite)) {
        why = open_problem(*port, name);
        port.reset();
        return false;
    }
    // The lock file is keyed by name, and root passes the exclusive open:
    // a lock on the device itself is shared by every name it has.
    if (::flock(int(port->handle()), LOCK_EX | LOCK_NB) != 0) {
        why = errno == EWOULDBLOCK ? failure_of(Fault::Busy)
                                   : failure_of(Fault::CannotLock, platform::system_error(errno));
        port->close();
        port.reset();
        return false;
    }
    failed = false;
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
    why = failure_of(
        port->error() == QSerialPort::TimeoutError ? Fault::PortStoppedSending : Fault::LineClosed);
    // a program that opened the port meanwhile may be what took the line
    if (holders_looked_for && why.fault == Fault::LineClosed && opened_device.exists())
        why.detail = Phrase::as_is(
            platform::programs_holding_device(opened_device).join(QLatin1String("; ")));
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

bool SerialLine::hung_up()
{
    if (failed || !is_open())
        return true;
    pollfd line {int(port->handle()), POLLIN, 0};
    if (::poll(&line, 1, 0) < 0 || (line.revents & (POLLHUP | POLLERR | POLLNVAL)) == 0)
        return false;
    fail();
    return true;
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
    // handed to the system at once: the wait below is then for a write
    // that could not take everything, not for every block
    if (!port->flush() && port->error() != QSerialPort::NoError) {
        fail();
        return false;
    }
    if (kept_times) {
        kept_times->push_back({steady_ns()});
        read_since_write = false;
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
    LineTime *time = nullptr;
    if (kept_times && !kept_times->empty() && !read_since_write) {
        time = &kept_times->back();
        read_since_write = true;
        time->read_began_ns = steady_ns();
        time->window_ms = window_ms;
    }
    const bool read = read_bytes(max_bytes, window_ms, out, complete);
    if (time) {
        time->read_ended_ns = steady_ns();
        time->taken = int(out->size());
    }
    return read;
}

bool SerialLine::read_bytes(int max_bytes, int window_ms, QByteArray *out,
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
