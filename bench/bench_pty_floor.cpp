// What the system itself costs for a station's exchanges, with no station:
// pseudo-terminals, each with a process of its own that answers every
// 140-byte frame with 10 bytes after a pause (the box's time on the line),
// and 373 exchanges a port, as the built-in image takes. Two ways to wait:
// a thread per port (write, ppoll, read: what tovaflash's workers do), and
// one thread for every port (epoll). Prints the processor time of the
// side that sends, per port and per exchange, beside the wall time; set it
// beside bench_station's figures for tovaflash.
//
//   bench_pty_floor [PORTS [PAUSE_MS]]   (default: 1, 64 and 256 ports; 40 ms)

#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {
constexpr int kFrameBytes = 140; // a block's frame, stuffed
constexpr int kReplyBytes = 10;
constexpr int kExchanges = 373;
constexpr int kWaitMs = 1000; // far beyond any reply here

[[noreturn]] void fail(const char *what)
{
    std::perror(what);
    std::exit(1);
}

// The far end of one port: answers each whole frame after pause_ms.
[[noreturn]] void answer_frames(int master, int pause_ms)
{
    char frames[4 * kFrameBytes];
    int held = 0;
    const char reply[kReplyBytes] = {};
    for (;;) {
        const ssize_t got = read(master, frames + held, sizeof frames - size_t(held));
        if (got <= 0)
            _exit(0);
        held += int(got);
        while (held >= kFrameBytes) {
            std::memmove(frames, frames + kFrameBytes, size_t(held - kFrameBytes));
            held -= kFrameBytes;
            std::this_thread::sleep_for(std::chrono::milliseconds(pause_ms));
            if (write(master, reply, kReplyBytes) != kReplyBytes)
                _exit(0);
        }
    }
}

int open_raw(const std::string &path)
{
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios settings {};
    if (fd < 0 || tcgetattr(fd, &settings) != 0)
        fail(path.c_str());
    cfmakeraw(&settings);
    cfsetspeed(&settings, B38400);
    tcsetattr(fd, TCSANOW, &settings);
    return fd;
}

void send_frame(int fd)
{
    static const char frame[kFrameBytes] = {};
    if (write(fd, frame, kFrameBytes) != kFrameBytes)
        fail("write");
}

// One port's exchanges in a thread of its own.
void exchange_alone(const std::string &path)
{
    const int fd = open_raw(path);
    char in[64];
    for (int i = 0; i < kExchanges; ++i) {
        send_frame(fd);
        for (int got = 0; got < kReplyBytes;) {
            pollfd ready {fd, POLLIN, 0};
            const timespec wait {kWaitMs / 1000, 0};
            if (ppoll(&ready, 1, &wait, nullptr) <= 0)
                fail("ppoll");
            const ssize_t read_now = read(fd, in, sizeof in);
            got += read_now > 0 ? int(read_now) : 0;
        }
    }
    close(fd);
}

// Every port's exchanges in this one thread.
void exchange_together(const std::vector<std::string> &paths)
{
    const int poller = epoll_create1(0);
    const int count = int(paths.size());
    std::vector<int> fds(size_t(count), -1), sent(size_t(count), 0), got(size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        fds[size_t(i)] = open_raw(paths[size_t(i)]);
        epoll_event event {};
        event.events = EPOLLIN;
        event.data.u32 = uint32_t(i);
        epoll_ctl(poller, EPOLL_CTL_ADD, fds[size_t(i)], &event);
        send_frame(fds[size_t(i)]);
        sent[size_t(i)] = 1;
    }
    std::vector<epoll_event> events(static_cast<size_t>(count));
    char in[64];
    for (int left = count; left > 0;) {
        const int ready = epoll_wait(poller, events.data(), count, kWaitMs);
        if (ready <= 0)
            fail("epoll_wait");
        for (int k = 0; k < ready; ++k) {
            const size_t i = events[size_t(k)].data.u32;
            const ssize_t read_now = read(fds[i], in, sizeof in);
            got[i] += read_now > 0 ? int(read_now) : 0;
            if (got[i] < kReplyBytes)
                continue;
            got[i] -= kReplyBytes;
            if (sent[i] < kExchanges) {
                send_frame(fds[i]);
                ++sent[i];
            } else {
                close(fds[i]);
                --left;
            }
        }
    }
    close(poller);
}

double cpu_seconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void measure(int ports, int pause_ms, bool together)
{
    std::vector<std::string> paths;
    std::vector<pid_t> far_ends;
    paths.reserve(size_t(ports));
    far_ends.reserve(size_t(ports));
    for (int i = 0; i < ports; ++i) {
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        termios settings {};
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0
            || tcgetattr(master, &settings) != 0)
            fail("posix_openpt");
        cfmakeraw(&settings); // before the other side opens it
        tcsetattr(master, TCSANOW, &settings);
        paths.emplace_back(ptsname(master));
        const pid_t far_end = fork();
        if (far_end == 0)
            answer_frames(master, pause_ms);
        close(master);
        far_ends.push_back(far_end);
    }
    const double cpu_before = cpu_seconds();
    const auto wall_before = std::chrono::steady_clock::now();
    if (together) {
        exchange_together(paths);
    } else {
        std::vector<std::thread> threads;
        threads.reserve(paths.size());
        for (const std::string &path : paths)
            threads.emplace_back(exchange_alone, path);
        for (std::thread &thread : threads)
            thread.join();
    }
    const double cpu = cpu_seconds() - cpu_before;
    const double wall
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_before).count();
    std::printf("%-22s %4d ports  %7.2f s wall  %6.2f ms a port  %6.1f µs an exchange\n",
        together ? "one thread (epoll)" : "a thread a port", ports, wall, cpu * 1e3 / ports,
        cpu * 1e6 / ports / kExchanges);
    std::fflush(stdout);
    for (const pid_t far_end : far_ends)
        kill(far_end, SIGTERM);
    while (wait(nullptr) > 0) { }
}
} // namespace

int main(int argc, char *argv[])
{
    const int pause_ms = argc > 2 ? std::atoi(argv[2]) : 40;
    std::vector<int> sizes {1, 64, 256};
    if (argc > 1)
        sizes = {std::atoi(argv[1])};
    for (const int ports : sizes)
        for (const bool together : {false, true})
            measure(ports, pause_ms, together);
    return 0;
}
