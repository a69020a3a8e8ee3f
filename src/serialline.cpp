/*
 * Holds one serial port, set to 38400 baud, 8 data bits, no parity and one stop bit, with blocking
 * writes and reads limited in time. A port error in write_all() or read_window() sets failed, and
 * from then on both refuse until open() succeeds again. Silence within a read window is not such
 * an error.
 */
#include "serialline.h"

#include <QDeadlineTimer>
#include <QSerialPort>
#include <QThread>

namespace {
constexpr qint32 kBaudRate = 38400;
// a 138-byte frame, fully stuffed, takes about 75 ms at 38400 baud
constexpr int kWriteDeadlineMs = 2000;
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
        // Dropped so that is_open() and the calls that test it see no port.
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
        failed = true;
        return false;
    }
    // One deadline covers the whole write: bytes that trickle out do not extend it.
    QDeadlineTimer deadline(kWriteDeadlineMs);
    while (port->bytesToWrite() > 0) {
        if (!port->waitForBytesWritten(int(deadline.remainingTime()))) {
            failed = true;
            return false;
        }
    }
    return true;
}

// True means the port worked, even if nothing came, so the caller must look at what is in out.
// Bytes beyond max_bytes stay buffered for the next call.
bool SerialLine::read_window(int max_bytes, int window_ms, QByteArray *out,
    const std::function<bool(const QByteArray &)> &complete)
{
    out->clear();
    if (!is_open() || failed)
        return false;
    // read response
    QDeadlineTimer deadline(window_ms, Qt::PreciseTimer);
    while (port->bytesAvailable() < max_bytes) {
        // peek() leaves the bytes in place, so complete sees the answer from its start each time.
        if (complete && port->bytesAvailable() > 0 && complete(port->peek(max_bytes)))
            break;
        const qint64 remaining_ns = deadline.remainingTimeNSecs();
        if (remaining_ns <= 0)
            break;
        // waits count whole milliseconds: sleep out the last fraction, then take what came
        const int wait_ms = int(remaining_ns / 1000000);
        // With 2.6 ms left the wait is 2 ms; the last 0.6 ms is slept here, and the wait of 0 ms
        // below then picks up what arrived.
        if (wait_ms == 0)
            QThread::usleep(quint64(remaining_ns / 1000));
        if (port->waitForReadyRead(wait_ms))
            continue;
        if (port->error() != QSerialPort::TimeoutError) {
            failed = true;
            return false;
        }
        // A timeout stays set as the port's error until cleared.
        port->clearError();
        if (wait_ms == 0)
            break;
    }
    *out = port->read(max_bytes);
    return true;
}
