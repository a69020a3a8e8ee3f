/*
 * Sends journal entries from a separate thread, so that whoever posts one does not wait for the
 * send. post() queues an entry and starts the thread when needed; run() takes entries from the
 * front and sends them with the mutex released. drain() waits until the queue is empty and no send
 * is under way. The object and its thread share ownership of the state, so a thread stuck in a
 * send can outlive the object.
 */
#include "journal.h"

#include "systemwords.h"

#include <QByteArray>
#include <QVector>

#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <sys/uio.h>
#include <system_error>
#include <systemd/sd-journal.h>
#include <thread>

namespace journal {

bool send(const QVector<QByteArray> &fields, Phrase *problem)
{
    // The parts point into the bytes of fields, which must stay alive and unchanged until the call
    // returns.
    QVector<iovec> parts;
    for (const QByteArray &bytes : fields)
        parts.append({const_cast<char *>(bytes.constData()), size_t(bytes.size())});
    const int sent = sd_journal_sendv(parts.data(), int(parts.size()));
    if (sent < 0) {
        *problem = platform::system_words(-sent);
        return false;
    }
    return true;
}

} // namespace journal

struct JournalQueue::Shared
{
    explicit Shared(int capacity)
        : capacity(capacity)
    {
    }

    void run()
    {
        // stop signals belong to the event loop's thread
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, nullptr);
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            // The condition is tested before the first wait, so an entry queued before the thread
            // got here is not missed.
            wake.wait(lock, [this] { return quit || !waiting.empty(); });
            if (waiting.empty())
                return;
            const QVector<QByteArray> fields = std::move(waiting.front());
            waiting.pop_front();
            // This entry is no longer in the queue; the flag lets drain() still count it and the
            // destructor see that a send is under way.
            sending = true;
            lock.unlock();
            Phrase why;
            const bool sent = journal::send(fields, &why);
            lock.lock();
            sending = false;
            // A later success does not clear the reason.
            if (!sent)
                last_problem = why;
            settled.notify_all();
        }
    }

    const int capacity;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable settled;
    std::deque<QVector<QByteArray>> waiting;
    bool sending = false;
    bool quit = false;
    Phrase last_problem;
    int dropped = 0;
};

JournalQueue::JournalQueue(int capacity)
    : shared(std::make_shared<Shared>(capacity))
{
}

JournalQueue::~JournalQueue()
{
    std::unique_lock<std::mutex> lock(shared->mutex);
    shared->quit = true;
    shared->waiting.clear();
    // Read under the lock that set quit: with no send under way the thread finds an empty queue
    // and returns, so the join is short.
    const bool idle = !shared->sending;
    lock.unlock();
    shared->wake.notify_all();
    if (!thread.joinable())
        return;
    if (idle)
        thread.join();
    else
        thread.detach(); // it holds its own share of the state
}

bool JournalQueue::post(QVector<QByteArray> fields)
{
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        if (!thread.joinable() && !start_failed) {
            try {
                std::shared_ptr<Shared> state = shared;
                // The thread captures the shared state, not this, which may be gone before it
                // ends.
                thread = std::thread([state] { state->run(); });
            } catch (const std::system_error &) {
                // never sent from here: the journal could hold up the caller
                start_failed = true;
                shared->last_problem = Phrase("records",
                    QT_TRANSLATE_NOOP("records", "no thread could be started to send to it"));
            }
        }
        if (start_failed || int(shared->waiting.size()) >= shared->capacity) {
            ++shared->dropped;
            return false;
        }
        shared->waiting.push_back(std::move(fields));
    }
    shared->wake.notify_one();
    return true;
}

int JournalQueue::drain(int ms)
{
    std::unique_lock<std::mutex> lock(shared->mutex);
    shared->settled.wait_for(lock, std::chrono::milliseconds(ms),
        [this] { return shared->waiting.empty() && !shared->sending; });
    // With 3 queued and 1 being sent when time runs out, this gives 4.
    return int(shared->waiting.size()) + (shared->sending ? 1 : 0);
}

Phrase JournalQueue::problem() const
{
    std::lock_guard<std::mutex> lock(shared->mutex);
    return shared->last_problem;
}

int JournalQueue::dropped() const
{
    std::lock_guard<std::mutex> lock(shared->mutex);
    return shared->dropped;
}
