/*
 * Turns the end of a port into a structured systemd journal entry and sends it from a worker
 * thread, so that a slow journal does not hold up the caller. The fields are built first, then
 * queued by post, which starts the thread on first use; the thread sends them in the order they
 * came. The queue is bounded, and what does not fit is dropped and counted. Whoever wants the
 * queued entries sent must call drain before destroying the queue, because the destructor throws
 * away what still waits.
 */
#include "journal.h"

#include "faulttext.h"
#include "pathnames.h"
#include "version.h"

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

// A fixed ID per outcome lets journalctl select entries by how the port ended; a filter built on
// one stops matching if the ID changes.
QString message_id(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Upgraded:
        return QStringLiteral("5c0e9a4a1f3b4d6e8a27c1d09b3f6e01");
    case Outcome::Failed:
        return QStringLiteral("5c0e9a4a1f3b4d6e8a27c1d09b3f6e02");
    case Outcome::NoBox:
        return QStringLiteral("5c0e9a4a1f3b4d6e8a27c1d09b3f6e03");
    case Outcome::Stopped:
        return QStringLiteral("5c0e9a4a1f3b4d6e8a27c1d09b3f6e04");
    }
    return QString();
}

// Syslog levels, where a lower number is more severe: 3 is an error, 4 a warning, 5 a notice, 6
// information. A filter for warnings and worse shows Stopped and Failed only.
int priority(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Upgraded:
        return 6;
    case Outcome::NoBox:
        return 5;
    case Outcome::Stopped:
        return 4;
    case Outcome::Failed:
        return 3;
    }
    return 6;
}

QVector<QByteArray> entry(const Result &result, const ImageFacts &image, const QString &identifier)
{
    QVector<QByteArray> fields;
    // An empty value leaves its field out of the entry, so a box without a USB serial has no
    // TOVA_USB_SERIAL at all. Otherwise name and value are joined, as in PRIORITY=3.
    const auto field = [&](const char *name, const QString &value) {
        if (!value.isEmpty())
            fields << QByteArray(name) + '=' + value.toUtf8();
    };
    field("MESSAGE", result_line(result));
    field("PRIORITY", QString::number(priority(result.outcome)));
    field("MESSAGE_ID", message_id(result.outcome));
    field("SYSLOG_IDENTIFIER", identifier);
    // the record's own time, when the port began: the entry's timestamp is
    // when it was sent, and a record read from both is known by this
    field("TOVA_TIME", result.start.toUTC().toString(Qt::ISODateWithMs));
    field("TOVA_DEVICE", pathnames::as_text(result.device));
    field("TOVA_SLOT", pathnames::as_text(result.usb.slot));
    field("TOVA_USB_ID", result.usb.usb_id);
    field("TOVA_USB_SERIAL",
        result.usb.has_serial ? pathnames::as_text(result.usb.usb_serial) : QString());
    field("TOVA_RESULT", outcome_word(result.outcome));
    field("TOVA_STEP", ended_in(result));
    field("TOVA_FAULT", fault_text::code(result.failure.fault));
    field("TOVA_REASON", pathnames::as_text(reason_of(result)));
    field("TOVA_SECONDS", QString::number(result.seconds, 'f', 3));
    field("TOVA_IMAGE", image.name);
    field("TOVA_IMAGE_SHA256", image.sha256);
    field("TOVA_IDENTITY", image.identity);
    field("TOVA_VERSION", QStringLiteral(TOVA_VERSION));
    return fields;
}

bool send(const QVector<QByteArray> &fields, QString *problem)
{
    // The parts point into the byte arrays without copying them, so fields must stay unchanged
    // until the call returns. The cast is there only because iovec has no const pointer.
    QVector<iovec> parts;
    for (const QByteArray &bytes : fields)
        parts.append({const_cast<char *>(bytes.constData()), size_t(bytes.size())});
    const int sent = sd_journal_sendv(parts.data(), int(parts.size()));
    // A failure comes back as a negative errno, hence the sign change before strerror.
    if (sent < 0) {
        *problem = QString::fromLocal8Bit(std::strerror(-sent));
        return false;
    }
    return true;
}

} // namespace journal

// Owned jointly by the queue and its thread, so that a thread still sending can outlive the queue.
// The mutex guards everything that changes here.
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
            wake.wait(lock, [this] { return quit || !waiting.empty(); });
            if (waiting.empty())
                return;
            // The entry is taken out under the lock but sent without it, so post never waits for
            // the journal.
            const QVector<QByteArray> fields = std::move(waiting.front());
            waiting.pop_front();
            // Set before the lock is released: drain would otherwise see an empty queue while this
            // entry is still on its way.
            sending = true;
            lock.unlock();
            QString why;
            const bool sent = journal::send(fields, &why);
            lock.lock();
            sending = false;
            // A failed entry is not tried again and not counted as dropped; only the reason is
            // kept, and a later success does not clear it.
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
    QString last_problem;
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
    // With quit set and nothing waiting, an idle thread can only return, so joining it is quick.
    // One in the middle of a send could take long and is let go instead.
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
                // The thread captures the shared state and not this, which may be destroyed before
                // it ends.
                std::shared_ptr<Shared> state = shared;
                thread = std::thread([state] { state->run(); });
            } catch (const std::system_error &) {
                // never sent from here: the journal could hold up the caller
                start_failed = true;
                shared->last_problem = QStringLiteral("no thread could be started to send to it");
            }
        }
        // The entry being sent has already left the queue, so a capacity of 2 allows two waiting
        // and one on its way.
        if (start_failed || int(shared->waiting.size()) >= shared->capacity) {
            ++shared->dropped;
            return false;
        }
        shared->waiting.push_back(std::move(fields));
    }
    shared->wake.notify_one();
    return true;
}

// Waits at most ms for the queue to empty and returns how many entries are still unsent: two
// waiting and one being sent give 3. Zero means each was tried, not that each succeeded.
int JournalQueue::drain(int ms)
{
    std::unique_lock<std::mutex> lock(shared->mutex);
    shared->settled.wait_for(lock, std::chrono::milliseconds(ms),
        [this] { return shared->waiting.empty() && !shared->sending; });
    return int(shared->waiting.size()) + (shared->sending ? 1 : 0);
}

QString JournalQueue::problem() const
{
    std::lock_guard<std::mutex> lock(shared->mutex);
    return shared->last_problem;
}

int JournalQueue::dropped() const
{
    std::lock_guard<std::mutex> lock(shared->mutex);
    return shared->dropped;
}
