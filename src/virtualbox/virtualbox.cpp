#include "virtualbox.h"

#include "wireformat.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <termios.h>
#include <unistd.h>

namespace {
using wire::u32_at;
constexpr int kInfoPointer = 52;
constexpr int kIdentityOffset = 4;
constexpr int kIdentitySize = 13;
// a stop wakes the thread at once; the poll only bounds a lost wake
constexpr std::chrono::milliseconds kIdlePoll(1000);
constexpr std::chrono::milliseconds kStallWatchTick(1);
// a box resets this long after its reply to the restart has gone out
constexpr std::chrono::milliseconds kResetTime(20);
// above every ordinary thread, below the kernel's own real-time threads
constexpr int kRealTimePriority = 10;

double in_ms(std::chrono::steady_clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

void write_all(int fd, const QByteArray &bytes)
{
    int done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += int(n);
        } else if (n < 0 && errno == EAGAIN) {
            pollfd out {fd, POLLOUT, 0};
            ::poll(&out, 1, 100);
        } else if (n < 0 && errno != EINTR) {
            return; // the other side is gone
        }
    }
}
} // namespace

VirtualBox::VirtualBox(const QByteArray &image, const BoxFaults &faults, const LineModel &line)
    : faults(faults)
    , line(line)
    , identity_bytes(faults.identity.isEmpty() ? identity_of(image) : faults.identity)
{
}

VirtualBox::~VirtualBox()
{
    stop();
}

QByteArray VirtualBox::identity_of(const QByteArray &image)
{
    if (image.size() < kInfoPointer + 4)
        return QByteArray();
    const qint64 block = qint64(u32_at(image, kInfoPointer)) - kFlashBase;
    if (block < 0 || block + kIdentityOffset + kIdentitySize > image.size())
        return QByteArray();
    return image.mid(int(block) + kIdentityOffset, kIdentitySize);
}

namespace {
bool fail_with(QString *error, const char *what)
{
    if (error)
        *error = QStringLiteral("%1: %2").arg(
            QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}
} // namespace

bool VirtualBox::start(QString *error)
{
    own_pty = true;
    // close-on-exec: a program the test starts must not hold the line open
    master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0)
        return fail_with(error, "posix_openpt");
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0)
        return fail_with(error, "unlockpt");
    return serve_pty(QString(), error);
}

QString VirtualBox::device_path() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return path;
}

bool VirtualBox::start_on(int pty_master, const QString &node, QString *error)
{
    master = ::fcntl(pty_master, F_DUPFD_CLOEXEC, 0);
    if (master < 0)
        return fail_with(error, "dup");
    return serve_pty(node, error);
}

bool VirtualBox::serve_pty(const QString &node, QString *error)
{
    // raw at once, before anyone opens the other side: no echo, no line editing
    termios tio {};
    if (::tcgetattr(master, &tio) != 0)
        return fail_with(error, "tcgetattr");
    ::cfmakeraw(&tio);
    if (::tcsetattr(master, TCSANOW, &tio) != 0)
        return fail_with(error, "tcsetattr");
    char name[128];
    if (::ptsname_r(master, name, sizeof name) != 0)
        return fail_with(error, "ptsname");
    {
        std::lock_guard<std::mutex> lock(mutex);
        path = node.isEmpty() ? QString::fromLocal8Bit(name) : node;
    }
    slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0)
        return fail_with(error, "open slave");
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    if (wake[0] >= 0)
        return true; // back on the bus: the thread serves on
    if (::pipe2(wake, O_CLOEXEC) != 0)
        return fail_with(error, "pipe");
    worker = std::thread([this] { serve(); });
    ask_for_real_time();
    return true;
}

// Hardware answers on time whatever the PC is doing. Where the system allows
// it (root, or a real-time limit), the box's thread gets ahead of every
// ordinary thread; elsewhere it runs as it is and its record shows stalls.
void VirtualBox::ask_for_real_time()
{
    sched_param param {};
    param.sched_priority = kRealTimePriority;
    real_time_granted = ::pthread_setschedparam(worker.native_handle(), SCHED_FIFO, &param) == 0;
}

void VirtualBox::stop()
{
    if (worker.joinable()) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = ::write(wake[1], &byte, 1);
        worker.join();
    }
    for (int *fd : {&master, &slave, &left_slave, &wake[0], &wake[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void VirtualBox::hang_up()
{
    if (on_hang_up)
        on_hang_up();
    ::close(master);
    ::close(slave);
    master = slave = -1;
    hangup_done = true;
}

void VirtualBox::leave_bus()
{
    // the master closed: the device node goes and the line hangs up, as a
    // USB device's does; the slave kept keeps the pty's number taken
    ::close(master);
    left_slave = slave;
    master = slave = -1;
    hangup_done = true;
    ++departures;
}

bool VirtualBox::come_back()
{
    // off the bus, but a stop still ends the wait at once
    pollfd stop {wake[0], POLLIN, 0};
    if (::poll(&stop, 1, faults.reenumerate_ms) != 0)
        return false;
    master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0
        || !serve_pty(QString(), nullptr))
        return false;
    // a new device: nothing of the old line is left
    reader = wire::FrameReader();
    pending.clear();
    hangup_done = false;
    in_firmware = !faults.back_in_loader;
    if (on_back)
        on_back(device_path());
    // counted once its owner has been told, so that a look at the count
    // finds the new device already in place
    ++returns;
    // the link leads to the new line now: the old number may go to anyone
    ::close(left_slave);
    left_slave = -1;
    return true;
}

void VirtualBox::serve()
{
    for (;;) {
        serve_line();
        if (!(own_pty && departures.load() > returns.load() && come_back()))
            return;
    }
}

void VirtualBox::serve_line()
{
    char buffer[4096];
    last_look = Clock::now();
    while (master >= 0) {
        // sleep until the next reply or frame is due, to the microsecond
        auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(kIdlePoll);
        for (const PendingWrite &write : pending)
            wait = std::min(wait, std::chrono::nanoseconds(write.due - Clock::now()));
        if (stall_watch)
            wait = std::min(wait, std::chrono::nanoseconds(kStallWatchTick));
        if (leave_at)
            wait = std::min(wait, std::chrono::nanoseconds(*leave_at - Clock::now()));
        wait = std::max(wait, std::chrono::nanoseconds(0));
        const timespec timeout {time_t(wait.count() / 1000000000), long(wait.count() % 1000000000)};
        pollfd fds[2] = {{master, POLLIN, 0}, {wake[0], POLLIN, 0}};
        if (::ppoll(fds, 2, &timeout, nullptr) < 0 && errno != EINTR)
            return;
        // Bytes that came since the thread last looked could have been seen
        // after the wait it asked for: any longer, and the machine held it up.
        const auto woke = Clock::now();
        wake_stall = std::max(Clock::duration::zero(),
            woke - last_look - std::chrono::duration_cast<Clock::duration>(wait));
        last_look = woke;
        if (fds[1].revents)
            return;
        if (fds[0].revents & POLLIN) {
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0) {
                // the bytes start crossing the line now, one after the other
                rx_free = std::max(rx_free, Clock::now());
                feed(buffer, int(n));
            }
        }
        if (master >= 0)
            flush_due();
        if (leave_at && Clock::now() >= *leave_at) {
            leave_at.reset();
            leave_bus();
        }
    }
}

void VirtualBox::feed(const char *data, int size)
{
    for (int i = 0; i < size && master >= 0; ++i) {
        rx_free += line_time(1);
        switch (reader.take(quint8(data[i]))) {
        case wire::FrameReader::Took::Byte:
            break;
        case wire::FrameReader::Took::Started:
            current_read_stall = wake_stall;
            break;
        case wire::FrameReader::Took::Ended:
            current_read_stall = std::max(current_read_stall, wake_stall);
            received(reader.frame());
            break;
        }
    }
}

void VirtualBox::received(const wire::Frame &frame)
{
    ReceivedFrame current {frame.wire, frame.bytes, frame.checksum_ok, 0};
    {
        std::lock_guard<std::mutex> lock(mutex);
        current.number = qint64(log.size()) + dropped;
        ++command_counts[current.command()];
        log.push_back(current);
        if (log.size() > size_t(kLogFrames)) {
            log.pop_front();
            ++dropped;
        }
    }
    if (on_frame)
        on_frame(current);
    // handled now, answered once its last byte has crossed the line: one
    // wake of this thread for the frame and one for its reply
    frame_wire_bytes = current.wire.size();
    frame_due = rx_free;
    frame_number = current.number;
    frame_read_stall = current_read_stall;
    handle(current);
}

VirtualBox::Clock::duration VirtualBox::line_time(qint64 bytes) const
{
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(double(bytes) * line.byte_seconds()));
}

void VirtualBox::reply(quint8 command, const QByteArray &payload, int delay_ms, bool bad_checksum)
{
    QByteArray wire = wire::stuffed(
        wire::reply_frame(command, payload, faults.overlong_command == command, bad_checksum));
    if (faults.stray_command == command)
        wire.prepend(faults.stray_bytes);
    // held back on its way, as by a slow USB bridge: later replies overtake it
    const auto lag = std::chrono::milliseconds(faults.late_command == command ? faults.late_ms : 0);
    // held up where the box cannot see it: its record says on time
    const bool unseen = faults.unseen_lag_command == command && !lag_unseen;
    lag_unseen = lag_unseen || unseen;
    const auto unseen_lag = std::chrono::milliseconds(unseen ? faults.unseen_lag_ms : 0);
    const auto work = std::chrono::milliseconds(delay_ms + line.busy_ms);
    const bool split = faults.split_command == command;
    const auto pause = std::chrono::milliseconds(split ? faults.split_pause_ms : 0);
    ReplyTiming timing;
    timing.frame = frame_number;
    timing.command = command;
    if (command == 0xF2 && payload.size() >= 5)
        timing.address = u32_at(payload, 1);
    timing.on_line_ms
        = in_ms(line_time(frame_wire_bytes) + work + pause + line_time(wire.size()) + lag);
    timing.late_ms = in_ms(frame_read_stall);
    timing.bytes = int(wire.size());
    int entry = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++answered_count;
        answered_bytes += frame_wire_bytes + wire.size();
        entry = int(timings.size());
        timings.push_back(timing);
    }

    // the work starts when the frame has arrived, even if the box's thread
    // got to it late: its lateness then shows in the record
    const auto ready = frame_due + work;
    if (split) {
        const int half = wire.size() / 2;
        send_over_line(ready, wire.left(half), lag + unseen_lag, entry, false);
        send_over_line(ready + pause, wire.mid(half), lag + unseen_lag, entry, true);
    } else {
        send_over_line(ready, wire, lag + unseen_lag, entry, true);
    }
}

// Each piece reaches the PC once its last byte has crossed the line.
void VirtualBox::send_over_line(Clock::time_point ready, const QByteArray &bytes,
    Clock::duration lag, int timing, bool ends_reply)
{
    constexpr int kPiece = 16;
    tx_free = std::max(tx_free, ready);
    for (int at = 0; at < bytes.size(); at += kPiece) {
        const QByteArray piece = bytes.mid(at, kPiece);
        tx_free += line_time(piece.size());
        pending.push_back({tx_free + lag, piece, timing, ends_reply && at + kPiece >= bytes.size(),
            frame_read_stall});
    }
    flush_due();
}

void VirtualBox::flush_due()
{
    const auto now = Clock::now();
    // oldest first, so that two parts of one reply keep their order
    std::stable_sort(pending.begin(), pending.end(),
        [](const PendingWrite &a, const PendingWrite &b) { return a.due < b.due; });
    while (!pending.empty() && pending.front().due <= now && master >= 0) {
        const PendingWrite write = pending.front();
        pending.erase(pending.begin());
        write_all(master, write.bytes);
        if (write.timing >= 0)
            note_piece_left(write);
        // it resets as a USB device does, once its reply has gone out
        if (write.last && faults.reenumerate_ms >= 0 && answers_restart(write.timing))
            leave_at = Clock::now() + kResetTime;
    }
}

bool VirtualBox::answers_restart(int timing) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return timing >= 0 && timings[size_t(timing)].command == 0xF4;
}

void VirtualBox::note_piece_left(const PendingWrite &write)
{
    ReplyTiming timing;
    {
        std::lock_guard<std::mutex> lock(mutex);
        ReplyTiming &entry = timings[size_t(write.timing)];
        const auto late
            = write.read_stall + std::max(Clock::duration::zero(), Clock::now() - write.due);
        entry.late_ms = std::max(entry.late_ms, in_ms(late));
        timing = entry;
    }
    if (write.last && on_reply_sent)
        on_reply_sent(timing);
}
