#pragma once

#include "phrase.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

// A station's messages to the line, each made durable in a folder before it
// is sent and removed only when the broker has accepted it. A station
// killed, a broker away or a network cut loses none: the next start, or
// the broker's return, sends them in the order they were made.
//
// Each message is a file of its own, named by its place in the order
// ("00000000000000000042.json"), written under a temporary name, synced,
// renamed and its folder synced. The folder is one station's: a lock in it
// is held for as long as the outbox is open.
//
// Any thread: put() from any number of threads (each box's worker puts its
// own), first(), after() and remove() from the one that sends them.
class Outbox
{
public:
    struct Limits
    {
        std::int64_t max_bytes = std::int64_t(1) << 30; // 1 GiB
        std::int64_t max_age_ms = std::int64_t(7) * 24 * 3600 * 1000; // a week
        // what may wait in memory while the folder takes nothing (a full disk)
        std::int64_t max_unwritten_bytes = std::int64_t(16) << 20;
    };

    // Opens the folder, made when missing, takes its lock and reads what a
    // station before left in it; none, with why, when that cannot be done.
    static std::unique_ptr<Outbox> open(const QString &folder, Limits limits, Phrase *problem);
    ~Outbox();
    Outbox(const Outbox &) = delete;
    Outbox &operator=(const Outbox &) = delete;

    enum class Put { Written, Unwritten, Full };
    // Written: in the folder, synced. Unwritten: the folder took nothing
    // (*problem says why, a full disk most often); the message waits in
    // memory, in its place in the order, and is written by the next put or
    // write_unwritten() that finds room. Full: at a bound, or too much
    // already waiting in memory; the message is not kept.
    Put put(const QByteArray &message, Phrase *problem);
    // Writes what waits in memory, in order, until the folder refuses again;
    // true when nothing waits any more. *problem: why it still waits.
    bool write_unwritten(Phrase *problem);

    struct Message
    {
        std::uint64_t number = 0;
        QByteArray bytes;
    };
    // The oldest message not yet removed, read from its file; none when
    // the outbox is empty. A file that cannot be read is set aside (renamed
    // with ".unreadable") and the next one is taken.
    std::optional<Message> first() { return after(0); }
    // The oldest message after number, likewise.
    std::optional<Message> after(std::uint64_t number);
    // The broker accepted it.
    void remove(std::uint64_t number);
    // The broker refused it for good: set aside (renamed with ".rejected").
    void reject(std::uint64_t number);

    struct Depth
    {
        int messages = 0;
        std::int64_t bytes = 0;
        std::int64_t oldest_ms = 0; // when the oldest was written, ms since the epoch; 0: none
        int unwritten = 0; // messages waiting in memory for room in the folder
    };
    Depth depth() const;
    // Messages not kept because the outbox was at a bound, since it opened.
    std::int64_t refused() const;

    QString folder() const { return dir; }

    static constexpr const char *kLockName = "outbox.lock";
    static constexpr const char *kUnreadableSuffix = ".unreadable";
    static constexpr const char *kRejectedSuffix = ".rejected";

private:
    Outbox() = default;
    bool at_bound(std::int64_t more_bytes, std::int64_t now_ms) const;
    // Under put_lock: the message as the next file, or why not.
    bool write(const QByteArray &message, std::int64_t made_ms, Phrase *problem);
    // Under put_lock: what waits in memory, in order; true when none is left.
    bool write_waiting(Phrase *problem);
    // Takes the message out of the order, its file renamed with suffix.
    void set_aside(std::uint64_t number, const char *suffix);

    struct Entry
    {
        std::uint64_t number;
        std::int64_t bytes;
        std::int64_t written_ms;
    };

    QString dir;
    int dir_fd = -1;
    int lock_fd = -1;
    Limits limits;
    mutable std::mutex lock; // the entries
    // One put at a time, from its number to its entry: the entries stay in
    // the order of their numbers, and a sender that has taken a number
    // never finds a lower one after it. Held across the put's syncs, which
    // the sender never waits for.
    std::mutex put_lock;
    std::deque<Entry> entries; // in order
    struct Unwritten
    {
        QByteArray bytes;
        std::int64_t made_ms;
    };
    std::deque<Unwritten> unwritten; // under put_lock; after every entry in the order
    std::atomic<int> unwritten_count {0};
    std::int64_t unwritten_bytes = 0; // under put_lock
    std::uint64_t next_number = 1;
    std::int64_t total_bytes = 0;
    std::int64_t refused_count = 0;
};
