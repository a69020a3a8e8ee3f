/*
 * Keeps messages as numbered files in one folder, so that what is written outlives the process and
 * goes out in the order it was made. open() rebuilds the list of entries from the file names;
 * put() adds to its end through write(), or queues in memory when the folder takes nothing;
 * after() reads forward by number, and remove() and reject() take entries out. Two mutexes split
 * the work: put_lock makes writers take turns through the slow disk calls, while lock covers the
 * entries and totals. Where both are needed, put_lock is taken first.
 */
#include "outbox.h"

#include "pathnames.h"
#include "platform.h"
#include "systemwords.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Twenty digits hold the largest 64-bit number (18446744073709551615), and padding to one width
// makes the names sort as the numbers do.
constexpr int kNumberDigits = 20;
constexpr const char *kMessageSuffix = ".json";

QByteArray message_name(std::uint64_t number)
{
    return QByteArray::number(qulonglong(number)).rightJustified(kNumberDigits, '0')
        + kMessageSuffix;
}

// The number of a message's file; 0 for every other name
std::uint64_t number_of(const char *name)
{
    // The length is tested first, so the comparison at offset 20 stays inside the name. A file set
    // aside as "00000000000000000042.json.rejected" is 34 characters, not 25, and so is not loaded
    // again.
    const std::size_t length = std::strlen(name);
    const std::size_t suffix = std::strlen(kMessageSuffix);
    if (length != kNumberDigits + suffix || std::strcmp(name + kNumberDigits, kMessageSuffix) != 0)
        return 0;
    std::uint64_t number = 0;
    for (int i = 0; i < kNumberDigits; ++i) {
        if (name[i] < '0' || name[i] > '9')
            return 0;
        // For a name ending in "0042.json" the zeros leave 0, then 4 gives 4 and 2 gives 4 * 10 +
        // 2 = 42.
        number = number * 10 + std::uint64_t(name[i] - '0');
    }
    return number;
}

bool is_temporary(const char *name)
{
    const std::size_t length = std::strlen(name);
    return name[0] == '.' && length > 4 && std::strcmp(name + length - 4, ".tmp") == 0;
}

std::int64_t now_ms()
{
    return QDateTime::currentMSecsSinceEpoch();
}

Phrase said(const char *source)
{
    return Phrase("cfx", source);
}
} // namespace

std::unique_ptr<Outbox> Outbox::open(const QString &folder, Limits limits, Phrase *problem)
{
    const QByteArray path = pathnames::to_bytes(folder);
    if (!QDir().mkpath(folder)) {
        *problem = said(QT_TRANSLATE_NOOP("cfx", "%1: the folder cannot be made"))
                       .arg(pathnames::printable(folder));
        return nullptr;
    }
    // From here an early return destroys the box, and its destructor closes whichever descriptors
    // were opened by then.
    std::unique_ptr<Outbox> box(new Outbox);
    box->dir = folder;
    box->limits = limits;
    box->dir_fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (box->dir_fd < 0) {
        *problem = said(QT_TRANSLATE_NOOP("cfx", "%1: %2"))
                       .arg(pathnames::printable(folder))
                       .arg(platform::system_error(errno));
        return nullptr;
    }
    box->lock_fd = ::openat(box->dir_fd, kLockName, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // The lock belongs to the open descriptor, so the system drops it when the process dies; a
    // leftover lock file alone keeps nobody out. It is taken before the listing because the loop
    // below deletes temporary files, which could be another station's write in progress.
    if (box->lock_fd < 0 || ::flock(box->lock_fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        *problem = error == EWOULDBLOCK
            ? said(QT_TRANSLATE_NOOP(
                       "cfx", "%1: another station sends from this outbox (it holds %2)"))
                  .arg(pathnames::printable(folder))
                  .arg(QLatin1String(kLockName))
            : said(QT_TRANSLATE_NOOP("cfx", "%1/%2: %3"))
                  .arg(pathnames::printable(folder))
                  .arg(QLatin1String(kLockName))
                  .arg(platform::system_error(error));
        return nullptr;
    }
    // closedir() closes the descriptor it was given, so the listing gets a duplicate and dir_fd
    // stays open for the *at() calls.
    DIR *listing = ::fdopendir(::dup(box->dir_fd));
    if (listing == nullptr) {
        *problem = said(QT_TRANSLATE_NOOP("cfx", "%1: %2"))
                       .arg(pathnames::printable(folder))
                       .arg(platform::system_error(errno));
        return nullptr;
    }
    while (const dirent *entry = ::readdir(listing)) {
        // what a station killed while writing left half done
        if (is_temporary(entry->d_name)) {
            ::unlinkat(box->dir_fd, entry->d_name, 0);
            continue;
        }
        const std::uint64_t number = number_of(entry->d_name);
        struct stat info
        {
        };
        if (number == 0 || ::fstatat(box->dir_fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(info.st_mode))
            continue;
        // The age of a message from an earlier run comes from its file's modification time: 5 s
        // and 250000000 ns become 5250 ms.
        box->entries.push_back({number, std::int64_t(info.st_size),
            std::int64_t(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000});
        box->total_bytes += info.st_size;
    }
    ::closedir(listing);
    // readdir() gives no order, while after() searches by halves and the age bound looks at the
    // front entry.
    std::sort(box->entries.begin(), box->entries.end(),
        [](const Entry &a, const Entry &b) { return a.number < b.number; });
    if (!box->entries.empty())
        box->next_number = box->entries.back().number + 1;
    return box;
}

Outbox::~Outbox()
{
    if (lock_fd >= 0)
        ::close(lock_fd);
    if (dir_fd >= 0)
        ::close(dir_fd);
}

// Reaching max_bytes exactly is still allowed; one byte more is not. The age test looks at the
// oldest entry alone: once that has waited longer than max_age_ms, new messages are refused
// however small the total is. An empty outbox has no age.
bool Outbox::at_bound(std::int64_t more_bytes, std::int64_t now) const
{
    if (total_bytes + more_bytes > limits.max_bytes)
        return true;
    return !entries.empty() && now - entries.front().written_ms > limits.max_age_ms;
}

Outbox::Put Outbox::put(const QByteArray &message, Phrase *problem)
{
    const std::lock_guard<std::mutex> one_at_a_time(put_lock);
    // Taken after put_lock, so the time does not include the wait for other writers.
    const std::int64_t now = now_ms();
    {
        const std::lock_guard<std::mutex> held(lock);
        if (at_bound(message.size(), now)) {
            ++refused_count;
            return Put::Full;
        }
    }
    // never before one made earlier that still waits for room
    if (write_waiting(problem) && write(message, now, problem))
        return Put::Written;
    // Reached when the folder failed, either for an older waiting message or for this one. The
    // memory queue has its own bound, apart from the one on files.
    if (unwritten_bytes + message.size() > limits.max_unwritten_bytes) {
        const std::lock_guard<std::mutex> held(lock);
        ++refused_count;
        return Put::Full;
    }
    // The time it was made is kept with it, so that its age counts from then and not from the
    // later write.
    unwritten.push_back({message, now});
    unwritten_bytes += message.size();
    ++unwritten_count;
    return Put::Unwritten;
}

bool Outbox::write_unwritten(Phrase *problem)
{
    const std::lock_guard<std::mutex> one_at_a_time(put_lock);
    return write_waiting(problem);
}

bool Outbox::write_waiting(Phrase *problem)
{
    while (!unwritten.empty()) {
        const Unwritten &next = unwritten.front();
        if (!write(next.bytes, next.made_ms, problem))
            return false;
        // next refers into the queue, so its size is taken off before pop_front() destroys it.
        unwritten_bytes -= next.bytes.size();
        --unwritten_count;
        unwritten.pop_front();
    }
    return true;
}

// Writes under a temporary name, syncs, renames, then syncs the folder. error keeps the first
// failure, and each later step but close() is skipped once it is set.
bool Outbox::write(const QByteArray &message, std::int64_t made_ms, Phrase *problem)
{
    std::uint64_t number = 0;
    {
        // lock is released again before the disk work, so the sender can go on reading. The number
        // stays valid meanwhile because put_lock keeps out the other writers, and nothing else
        // changes next_number once the outbox is open.
        const std::lock_guard<std::mutex> held(lock);
        number = next_number;
    }
    const QByteArray name = message_name(number);
    const QByteArray temporary = '.' + name + ".tmp";
    const int fd
        = ::openat(dir_fd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0640);
    int error = fd < 0 ? errno : 0;
    if (error == 0 && !platform::write_all(fd, message))
        error = errno;
    // The data must be on disk before the rename, or a power cut could leave a final name on a
    // file with missing content.
    if (error == 0 && ::fdatasync(fd) != 0)
        error = errno;
    if (fd >= 0 && ::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::renameat(dir_fd, temporary.constData(), dir_fd, name.constData()) != 0)
        error = errno;
    // the name is durable only once the folder is
    if (error == 0 && ::fsync(dir_fd) != 0)
        error = errno;
    // Which of the two names exists depends on the step that failed, so both are unlinked.
    // next_number has not moved, and the next attempt uses the same number.
    if (error != 0) {
        ::unlinkat(dir_fd, temporary.constData(), 0);
        ::unlinkat(dir_fd, name.constData(), 0);
        *problem = said(QT_TRANSLATE_NOOP("cfx", "%1/%2: %3"))
                       .arg(pathnames::printable(dir))
                       .arg(QString::fromLatin1(name))
                       .arg(platform::system_error(error));
        return false;
    }
    const std::lock_guard<std::mutex> held(lock);
    // the number is taken only by a file written: the order has no gaps to wait on
    next_number = number + 1;
    // The sender can see the message from here on, when its file is complete and synced.
    entries.push_back({number, std::int64_t(message.size()), made_ms});
    total_bytes += message.size();
    return true;
}

std::optional<Outbox::Message> Outbox::after(std::uint64_t number)
{
    const std::lock_guard<std::mutex> held(lock);
    // Finds the first entry with a greater number: with 3, 5 and 8 held, after(5) gives 8 and
    // after(0) gives 3. The number passed need not be in the list any more.
    auto next = std::upper_bound(entries.begin(), entries.end(), number,
        [](std::uint64_t wanted, const Entry &entry) { return wanted < entry.number; });
    while (next != entries.end()) {
        // A copy, because erase() below invalidates the iterator while the entry's size is still
        // needed.
        const Entry entry = *next;
        const QByteArray name = message_name(entry.number);
        const platform::BoundedRead read = platform::read_own_file(dir_fd, name, entry.bytes);
        if (read.ok && read.bytes.size() == entry.bytes)
            return Message {entry.number, read.bytes};
        // never sent half, and never in the way of those after it
        ::renameat(dir_fd, name.constData(), dir_fd, (name + kUnreadableSuffix).constData());
        total_bytes -= entry.bytes;
        next = entries.erase(next);
    }
    return std::nullopt;
}

void Outbox::remove(std::uint64_t number)
{
    // not synced: a removal lost in a power cut sends the message again,
    // with its UniqueID, and the receiver counts it once
    set_aside(number, nullptr);
}

void Outbox::reject(std::uint64_t number)
{
    set_aside(number, kRejectedSuffix);
}

// Does nothing for a number not in the list, so a second call for the same message leaves the
// total right. Without a suffix the file is deleted.
void Outbox::set_aside(std::uint64_t number, const char *suffix)
{
    const std::lock_guard<std::mutex> held(lock);
    const auto found = std::find_if(entries.begin(), entries.end(),
        [number](const Entry &entry) { return entry.number == number; });
    if (found == entries.end())
        return;
    const QByteArray name = message_name(number);
    if (suffix == nullptr)
        ::unlinkat(dir_fd, name.constData(), 0);
    else
        ::renameat(dir_fd, name.constData(), dir_fd, (name + suffix).constData());
    total_bytes -= found->bytes;
    entries.erase(found);
}

// Bytes and age cover the files only; messages in memory are counted apart, in an atomic, so that
// reading it need not wait for a writer holding put_lock.
Outbox::Depth Outbox::depth() const
{
    const std::lock_guard<std::mutex> held(lock);
    return {int(entries.size()), total_bytes, entries.empty() ? 0 : entries.front().written_ms,
        unwritten_count.load()};
}

std::int64_t Outbox::refused() const
{
    const std::lock_guard<std::mutex> held(lock);
    return refused_count;
}
