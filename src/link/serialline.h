#pragma once

#include "deviceholders.h"
#include "fault.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <functional>
#include <memory>
#include <vector>

class QSerialPort;

// A box's port kept locked after its line has closed, so that no other
// program (and no other name of it) opens the box; let go when destroyed.
class PortHold
{
public:
    PortHold() = default;
    explicit PortHold(int descriptor)
        : fd(descriptor)
    {
    }
    ~PortHold() { release(); }
    PortHold(PortHold &&other) noexcept;
    PortHold &operator=(PortHold &&other) noexcept;
    PortHold(const PortHold &) = delete;
    PortHold &operator=(const PortHold &) = delete;

    bool holds() const { return fd >= 0; }
    void release();

private:
    int fd = -1;
};

// When the program sent a frame and read what came back, on the steady
// clock that a virtual box keeps its own record by: a read cut short by the
// program is told from a reply that the machine held up on its way.
struct LineTime
{
    qint64 sent_ns = 0; // the frame handed to the system
    qint64 read_began_ns = -1; // the first read after it; -1: none
    qint64 read_ended_ns = -1;
    int window_ms = 0;
    int taken = 0; // bytes that read returned
};

// One serial port as the device link uses it: 38400 baud, 8N1, no flow
// control, every wait bounded. Create and use it in one thread only.
// Any failure of the port is final: later calls fail at once instead of
// waiting on a port that is gone.
class SerialLine
{
public:
    SerialLine();
    ~SerialLine();
    SerialLine(const SerialLine &) = delete;
    SerialLine &operator=(const SerialLine &) = delete;

    bool open(const QString &device);
    // Looks for other programs that hold the device open, as fuser does,
    // before each open and when the line closes: such a port is busy,
    // and a line closed names them. For a station; the window does not.
    void look_for_holders(bool look) { holders_looked_for = look; }
    // Appends a LineTime for every write, its first read filled in. For
    // tests; none given: nothing kept.
    void keep_times(std::vector<LineTime> *times) { kept_times = times; }
    void close();
    bool is_open() const;
    // Whether the port has failed since it was opened (a hang-up, a device
    // that went away).
    bool has_failed() const { return failed; }
    // Whether the system says the line has hung up (the box left the bus),
    // without reading or writing; the port then fails as a hang-up does.
    bool hung_up();
    // The open port's lock, to outlive the line; empty when it is not open.
    PortHold hold() const;
    // Whether the last open failed because another program holds the port.
    bool was_busy() const { return why.fault == Fault::Busy; }
    // Why the last open failed, or how the port failed.
    const Failure &failure() const { return why; }

    // Writes all bytes, waiting until they have left the program.
    bool write_all(const QByteArray &bytes);

    // Reads up to max_bytes: returns as soon as that many have arrived, or
    // when window_ms have passed since the call, with whatever arrived; or,
    // when `complete` is given, as soon as it holds for the bytes so far.
    // False when the port failed with nothing received: bytes that came
    // before it failed are returned, and the next call fails.
    bool read_window(int max_bytes, int window_ms, QByteArray *out,
        const std::function<bool(const QByteArray &)> &complete = nullptr);

private:
    bool read_bytes(int max_bytes, int window_ms, QByteArray *out,
        const std::function<bool(const QByteArray &)> &complete);
    void fail();

    std::unique_ptr<QSerialPort> port;
    bool failed = false;
    bool holders_looked_for = false;
    std::vector<LineTime> *kept_times = nullptr;
    bool read_since_write = false;
    platform::DeviceNode opened_device; // for the holders of a line closed
    Failure why;
};
