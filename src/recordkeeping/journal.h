#pragma once

#include "phrase.h"
#include <QByteArray>

#include <QString>
#include <QVector>

#include <memory>
#include <thread>

// The systemd journal as a place for records: one entry for each port
// tried (schema::journal_entry), so that a plant's log pipeline collects
// them from the station PC as it collects the rest.
namespace journal {

// Sends one entry, waiting as long as the journal makes it wait; false,
// with why, when no journal took it.
bool send(const QVector<QByteArray> &fields, Phrase *problem);

} // namespace journal

// Entries on their way to the journal, sent by a thread of their own: a
// journal that has stalled (its socket's queue full) holds up that thread
// alone, never the event loop. What does not fit is dropped and counted.
class JournalQueue
{
public:
    static constexpr int kCapacity = 4096;

    explicit JournalQueue(int capacity = kCapacity);
    // A thread stuck in a send is left behind; the process's end takes it.
    ~JournalQueue();
    JournalQueue(const JournalQueue &) = delete;
    JournalQueue &operator=(const JournalQueue &) = delete;

    // Never waits. False when the queue is full and the entry was dropped.
    bool post(QVector<QByteArray> fields);
    // Waits up to ms for every entry posted to be sent or refused; returns
    // how many still wait.
    int drain(int ms);
    // Why the journal took the last entry it refused, or empty.
    Phrase problem() const;
    int dropped() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
    std::thread thread; // started with the first entry
    bool start_failed = false;
};
