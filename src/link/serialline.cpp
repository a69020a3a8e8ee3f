#include "serialline.h"

#include <QDeadlineTimer>
#include <QSerialPort>
#include <QThread>

namespace {
constexpr qint32 kBaudRate = 38400;
// a 138-byte frame, fully stuffed, takes about 75 ms at 38400 baud
constexpr int kWriteDeadlineMs = 2000;

// What a person must know about a port that would not open.
QString open_problem(const QSerialPort &port)
{
    const QString text = port.errorString();
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        return QStringLiteral("no such device");
    case QSerialPort::PermissionError:
        // Qt reports a lock held by another program, and a port opened
        // exclusively by one, as a permission error of its own wording
        if (text.contains(QLatin1String("lock"), Qt::CaseInsensitive)
            || text.contains(QLatin1String("busy"), Qt::CaseInsensitive))
            return QStringLiteral("in use by another program (busy)");
        return QStringLiteral("permission denied (is the user in the dialout group?)");
    case QSerialPort::OpenError:
        return QStringLiteral("already open");
    default:
        return QStringLiteral("cannot be opened: %1").arg(text);
    }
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
    port = std::make_unique<QSerialPort>();
    port->setPortName(device);
    port->setBaudRate(kBaudRate);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    if (!port->open(QIODevice::ReadWrite)) {
        why = open_problem(*port);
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
            return false;
        }
        port->clearError();
        if (wait_ms == 0)
            break;
    }
    *out = port->read(max_bytes);
    return true;
}
