#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <utility>

// Standard output and standard error, written by a thread of their own, so
// that a reader who stops reading never holds up an upgrade, a record or a
// stop signal. What does not fit in the bounded queue is dropped and
// counted. One queue serves both streams when they lead to the same file,
// so that their lines keep their order on a terminal.
class OutputQueue
{
public:
    static constexpr int kCapacity = 256 * 1024;

    // The queue for standard output (1) or standard error (2). It lives as
    // long as the process: its thread may be stuck in a write at exit.
    static OutputQueue &of(int fd);

    // Never blocks.
    void put(int fd, const QByteArray &bytes);
    // Waits up to timeout_ms for everything queued to be written; what is
    // still queued then counts as lost. True when all was written.
    bool drain(int timeout_ms);
    // Lines dropped so far.
    int lost_lines() const;
    // Why writing to fd failed, or empty while it has not.
    QString failure(int fd) const;

private:
    OutputQueue();
    void serve();

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::pair<int, QByteArray>> pending;
    int pending_bytes = 0;
    int writing_lines = 0; // of what the thread is writing now
    int lost = 0;
    std::map<int, int> errors; // fd -> errno of its first failed write
    bool threaded = false;
};
