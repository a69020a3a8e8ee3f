/*
 * Takes output without making the caller wait for a slow reader: put() queues the bytes, and a
 * thread running serve() writes them in order. What finds no room is dropped and counted, and each
 * stream's first error is kept. The mutex guards the queue, counts and errors; drain() gives the
 * thread a limited time to finish.
 */
#include "outputqueue.h"

#include "platform.h"
#include "systemwords.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {
// Bytes without a line end still count as one line: "a\nb\n" gives 2, "abc" gives 1.
int lines_in(const QByteArray &bytes)
{
    return qMax(1, int(bytes.count('\n')));
}

bool same_file(int a, int b)
{
    struct stat first
    {
    };
    struct stat second
    {
    };
    return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}
} // namespace

OutputQueue &OutputQueue::of(int fd)
{
    // never destroyed: a thread blocked in a write ends with the process
    static OutputQueue *const out = new OutputQueue;
    // When both streams lead to the same file, as after 2>&1, they share one queue, which keeps
    // their lines in the order they were put.
    static OutputQueue *const err = same_file(1, 2) ? out : new OutputQueue;
    return fd == 2 ? *err : *out;
}

OutputQueue::OutputQueue()
{
    try {
        std::thread([this] { serve(); }).detach();
        threaded = true;
    } catch (const std::system_error &) {
        // no thread to spare: each line is written as it comes, as it would be without a queue
    }
}

void OutputQueue::put(int fd, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    // Without the thread the write happens here, under the lock, and the caller waits for it.
    if (!threaded) {
        std::lock_guard<std::mutex> lock(mutex);
        if (errors.count(fd) == 0 && !platform::write_all(fd, bytes))
            errors.emplace(fd, errno == 0 ? ENOSPC : errno);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The limit covers waiting bytes only; those being written have already been subtracted.
        if (pending_bytes + bytes.size() > kCapacity) {
            lost += lines_in(bytes);
            return;
        }
        pending.emplace_back(fd, bytes);
        pending_bytes += bytes.size();
    }
    wake.notify_one();
}

bool OutputQueue::drain(int timeout_ms)
{
    std::unique_lock<std::mutex> lock(mutex);
    // An empty queue is not enough, as serve() takes an item out before writing it; writing_lines
    // shows that one is still under way.
    if (idle.wait_for(lock, std::chrono::milliseconds(timeout_ms),
            [this] { return pending.empty() && writing_lines == 0; }))
        return true;
    lost += writing_lines; // stuck in a write that may never end
    // Set to zero so that a second drain() does not count these lines again.
    writing_lines = 0;
    for (const auto &item : pending)
        lost += lines_in(item.second);
    pending.clear();
    pending_bytes = 0;
    return false;
}

int OutputQueue::lost_lines() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return lost;
}

QString OutputQueue::failure(int fd) const
{
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = errors.find(fd);
    return found == errors.end() ? QString() : platform::system_error(found->second);
}

void OutputQueue::serve()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return !pending.empty(); });
        const std::pair<int, QByteArray> item = pending.front();
        pending.pop_front();
        pending_bytes -= item.second.size();
        writing_lines = lines_in(item.second);
        const bool failed_before = errors.count(item.first) > 0;
        // Unlocked while writing, so a blocked write holds up neither put() nor the time limit of
        // drain().
        lock.unlock();
        // a stream that failed once (a closed pipe, a full disk) is not tried again
        const bool written = !failed_before && platform::write_all(item.first, item.second);
        // Saved at once, since taking the lock again may change errno.
        const int error = errno;
        lock.lock();
        if (!written && !failed_before)
            errors.emplace(item.first, error == 0 ? ENOSPC : error);
        writing_lines = 0;
        if (pending.empty())
            idle.notify_all();
    }
}
