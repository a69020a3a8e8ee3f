/*
 * Wraps system calls for bounded file reads, input streams, the process's descriptors, signals and
 * limits, and delivers stop signals as Qt signals. The functions that open a file by path check
 * its type before opening and again on the descriptor, since the path may lead elsewhere by then.
 * A stop signal goes from its handler through a socket pair to a notifier, and is emitted from the
 * event loop. The pair and the notifier are shared by the whole process, so only one StopSignals
 * may live at a time.
 */
#include "platform.h"

#include "pathnames.h"
#include "systemwords.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstring>

#include <QSocketNotifier>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
    // The rest of a bounded read, from a descriptor opened already: closed here.
    BoundedRead read_opened(int fd, qint64 max_bytes)
    {
        BoundedRead result;
        struct stat opened
        {
        };
        // Asked of the descriptor, which keeps to one file whatever happens to the path.
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            result.problem = said(QT_TRANSLATE_NOOP("platform", "changed while it was opened"));
            return result;
        }
        if (opened.st_size > max_bytes) {
            ::close(fd);
            result.problem = said(QT_TRANSLATE_NOOP("platform", "has %1 bytes, more than %2"))
                                 .arg(qint64(opened.st_size))
                                 .arg(max_bytes);
            result.too_large = true;
            return result;
        }
        // one byte more than the bound shows a file that grew meanwhile
        result.bytes.resize(int(max_bytes + 1));
        qint64 done = 0;
        // With a bound of 100 the buffer has 101 bytes: a file of 100 ends the loop with a read of
        // 0, one grown to 150 fills all 101 and is refused below. The bound plus one has to fit an
        // int. A file that shrank is no error, just shorter.
        while (done < result.bytes.size()) {
            const ssize_t n
                = ::read(fd, result.bytes.data() + done, size_t(result.bytes.size() - done));
            if (n == 0)
                break;
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                result.problem = system_words(errno);
                ::close(fd);
                // Half a file is never handed out: bytes are left in the result only together with
                // ok.
                result.bytes.clear();
                return result;
            }
            done += n;
        }
        ::close(fd);
        result.bytes.truncate(int(done));
        if (done > max_bytes) {
            result.problem
                = said(QT_TRANSLATE_NOOP("platform", "has more than %1 bytes")).arg(max_bytes);
            result.too_large = true;
            result.bytes.clear();
            return result;
        }
        result.ok = true;
        return result;
    }
} // namespace

BoundedRead read_regular_file(const QString &path, qint64 max_bytes)
{
    BoundedRead result;
    const QByteArray name = pathnames::to_bytes(path);
    // look before opening: opening a FIFO or a serial port has effects of its own
    struct stat before
    {
    };
    if (::stat(name.constData(), &before) != 0) {
        result.problem = system_words(errno);
        return result;
    }
    if (!S_ISREG(before.st_mode)) {
        result.problem = said(QT_TRANSLATE_NOOP("platform", "is %1, not a regular file"))
                             .arg(kind_of(before.st_mode));
        return result;
    }
    // Should a FIFO or a terminal have taken the file's place since the look, O_NONBLOCK keeps
    // open() from waiting for a writer and O_NOCTTY keeps the terminal from becoming the
    // controlling one; read_opened then refuses it.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.problem = system_words(errno);
        return result;
    }
    return read_opened(fd, max_bytes);
}

// The name is taken from the folder dir_fd, which stays open. A link as its last part is refused
// twice: by the look, and by O_NOFOLLOW if it was put there afterwards.
BoundedRead read_own_file(int dir_fd, const QByteArray &name, qint64 max_bytes)
{
    BoundedRead result;
    struct stat before
    {
    };
    if (::fstatat(dir_fd, name.constData(), &before, AT_SYMLINK_NOFOLLOW) != 0) {
        result.problem = system_words(errno);
        return result;
    }
    if (!S_ISREG(before.st_mode)) {
        result.problem = S_ISLNK(before.st_mode)
            ? said(QT_TRANSLATE_NOOP("platform", "is a symbolic link"))
            : said(QT_TRANSLATE_NOOP("platform", "is %1, not a regular file"))
                  .arg(kind_of(before.st_mode));
        return result;
    }
    const int fd = ::openat(
        dir_fd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.problem = system_words(errno);
        return result;
    }
    return read_opened(fd, max_bytes);
}

// The caller owns the descriptor returned. On -1 the problem is set; on success it is left
// untouched.
int open_stream(const QString &path, Phrase *problem)
{
    const QByteArray name = pathnames::to_bytes(path);
    struct stat info
    {
    };
    const auto stream = [](mode_t mode) { return S_ISREG(mode) || S_ISFIFO(mode); };
    if (::stat(name.constData(), &info) != 0) {
        *problem = system_words(errno);
        return -1;
    }
    if (!stream(info.st_mode)) {
        *problem = said(QT_TRANSLATE_NOOP("platform", "is %1, not a file or a pipe"))
                       .arg(kind_of(info.st_mode));
        return -1;
    }
    // Without O_NONBLOCK, opening a FIFO waits here until a writer opens it, and later reads wait
    // for data.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *problem = system_words(errno);
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !stream(info.st_mode)) {
        ::close(fd);
        *problem = said(QT_TRANSLATE_NOOP("platform", "changed while it was opened"));
        return -1;
    }
    return fd;
}

// To be called before anything else opens a descriptor: a file that got number 1 or 2 would
// receive the program's output. Tells whether standard output was open on entry.
bool keep_standard_streams()
{
    bool output_open = true;
    // Upwards, so that all lower numbers are taken when a gap is filled.
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (fd == 1)
            output_open = false;
        // open() takes the lowest free number, which is this one
        const int null = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (null != fd && null >= 0)
            ::close(null);
    }
    return output_open;
}

void ignore_write_signals()
{
    // By default either signal ends the process. Ignored, they let the write fail with EPIPE or
    // EFBIG, which the writer can report.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

int terminal_columns(int fd)
{
    constexpr int kDefaultColumns = 80;
    winsize size {};
    // The call fails on a pipe or a file, and a terminal that does not know its size reports 0
    // columns.
    if (::ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return kDefaultColumns;
    return size.ws_col;
}

bool is_terminal(int stream)
{
    return ::isatty(stream) == 1;
}

// Goes on after short writes: if 4 of 10 bytes are taken, the next call offers the other 6. On
// false, errno has the reason and part of the bytes may be written already. A full non-blocking
// descriptor counts as a failure, with EAGAIN.
bool write_all(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, and callers would report a stale one.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

void raise_open_file_limit()
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        // A process may raise its soft limit up to the hard one without privileges. If that fails
        // the old limit stays, and open_file_limit() tells what holds.
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// Has an effect only before the GUI application object is made, as Qt's xcb plugin reads the
// variable when it loads. A value already set wins, even an empty one.
void skip_gl_integration()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

int open_file_limit()
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<int>::max();
    // Compared in the wider type first, so that a huge limit does not wrap in the cast.
    return int(qMin<rlim_t>(limit.rlim_cur, rlim_t(std::numeric_limits<int>::max())));
}

int open_descriptors()
{
    // what the process holds now, its look at /proc/self/fd aside
    int count = -1;
    // The listing includes the descriptor opendir() itself opened, hence the start at -1: with 0,
    // 1 and 2 open it shows four numbers, and the count is 3.
    DIR *dir = ::opendir("/proc/self/fd");
    if (!dir)
        return 0;
    while (const dirent *entry = ::readdir(dir))
        count += entry->d_name[0] != '.';
    ::closedir(dir);
    return qMax(count, 0);
}

} // namespace platform

namespace {
// The handler writes to the first end, the notifier watches the second. Global, because a signal
// handler is given nothing but the number.
int signal_pair[2] = {-1, -1};
QSocketNotifier *signal_notifier = nullptr;
const int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// May interrupt any code at any point, so it does no more than write(), which is allowed in a
// handler, and puts errno back for the code it interrupted.
void on_stop_signal(int signal_number)
{
    const int saved = errno;
    const char byte = char(signal_number);
    (void)!::write(signal_pair[0], &byte, 1);
    errno = saved;
}
} // namespace

StopSignals::StopSignals(QObject *parent)
    : QObject(parent)
{
    // On failure no handler is installed, and the stop signals keep the action they had.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signal_pair) != 0) {
        qWarning("StopSignals: socketpair: %s", std::strerror(errno));
        return;
    }
    // Non-blocking at both ends: the handler must not hang on a full buffer, and the loop in
    // read_pending_signal ends only when a read finds nothing.
    for (int fd : signal_pair)
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
    signal_notifier = new QSocketNotifier(signal_pair[1], QSocketNotifier::Read, this);
    connect(signal_notifier, &QSocketNotifier::activated, this, &StopSignals::read_pending_signal);
    struct sigaction action
    {
    };
    // The handlers come last, when the pair they write to is ready.
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    // System calls that can be resumed go on after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int number : kStopSignals)
        ::sigaction(number, &action, nullptr);
}

StopSignals::~StopSignals()
{
    // Handlers go first, so that none writes to a closed descriptor; the notifier goes next,
    // before the descriptor it watches is closed.
    for (int number : kStopSignals)
        std::signal(number, SIG_DFL);
    delete signal_notifier;
    signal_notifier = nullptr;
    for (int &fd : signal_pair) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void StopSignals::read_pending_signal()
{
    char byte = 0;
    // One activation may stand for several signals, so the pair is read until empty, one byte for
    // each signal.
    while (::read(signal_pair[1], &byte, 1) == 1)
        Q_EMIT received(int(quint8(byte)));
}

QString StopSignals::name(int signal_number)
{
    switch (signal_number) {
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("signal %1").arg(signal_number);
    }
}
