/*
 * Runs a private systemd-journald for tests in a mount namespace made by unshare. Both unshare and
 * the shell replace themselves with the next program, so the process started here becomes
 * journald, and its id serves for signals and for the /proc paths to its socket and namespaces.
 * start returns once the socket accepts connections; the other calls need that process to be
 * alive. The journal can then be stalled, resumed or cut off from its socket, and its entries read
 * back.
 */
#include "ownjournal.h"
#include "childprocess.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Also limits the wait for the end in stop and for journalctl in entries.
constexpr int kStartMs = 10000;

// A fresh /run/systemd/journal and /run/log, and a fresh /var/log/journal
// where the machine keeps one: journald writes only into the namespace.
const char *const kNamespaceScript
    = "set -e; mkdir -p /run/systemd/journal /run/log; "
      "mount -t tmpfs tmpfs /run/systemd/journal; mount -t tmpfs tmpfs /run/log; "
      "if [ -d /var/log/journal ]; then mount -t tmpfs tmpfs /var/log/journal; fi; "
      "exec /lib/systemd/systemd-journald";

// The address starts zeroed and the last byte is never written, so the path ends in a zero; one
// that is too long is cut short.
sockaddr_un address_of(const QString &path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(
        address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path - 1);
    return address;
}
} // namespace

OwnJournal::~OwnJournal()
{
    stop();
}

// Writes to why only when it returns false.
bool OwnJournal::start(QString *why, const QString &host_name)
{
    if (::geteuid() != 0) {
        *why = QStringLiteral("needs root, for a mount namespace of its own");
        return false;
    }
    journald.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    own_host = !host_name.isEmpty();
    QStringList arguments {"--mount", "--propagation", "private"};
    QString script = QString::fromLatin1(kNamespaceScript);
    if (own_host) {
        arguments << QStringLiteral("--uts");
        // "$1": the name never reaches the shell as code
        script.prepend(QStringLiteral("hostname \"$1\"; "));
    }
    // The sh after the script becomes $0, which makes the host name $1. It is passed even when
    // empty, as the script then does not use it.
    journald.start(QStringLiteral("unshare"),
        arguments + QStringList {"--", "/bin/sh", "-c", script, "sh", host_name});
    // This shows only that unshare runs; the mounts and journald itself come later, which the next
    // wait covers.
    if (!journald.waitForStarted(kStartMs)) {
        *why = QStringLiteral("unshare cannot be started");
        return false;
    }
    if (!QTest::qWaitFor([this] { return takes_entries(); }, kStartMs)) {
        *why = QStringLiteral("systemd-journald did not start in its namespace");
        stop();
        return false;
    }
    return true;
}

void OwnJournal::stop()
{
    if (journald.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(journald.processId()), SIGCONT);
    // The wait lets the process be gone before stop returns. The mounts go with the namespace once
    // no program is left in it.
    journald.kill();
    journald.waitForFinished(kStartMs);
}

QString OwnJournal::socket_path() const
{
    // the namespace's own /run, seen through its process
    return QStringLiteral("/proc/%1/root/run/systemd/journal/socket").arg(journald.processId());
}

// Connecting succeeds only when a process holds the socket file open for receiving. Nothing is
// sent, so the probe leaves no entry in the journal.
bool OwnJournal::takes_entries() const
{
    if (journald.state() != QProcess::Running)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = address_of(socket_path());
    const bool up = fd >= 0
        && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return up;
}

// Leaves journald stopped, so resume or stop has to follow. The result is the number of entries
// queued, and 0 means that the queue was not filled.
int OwnJournal::stall_and_fill()
{
    ::kill(pid_t(journald.processId()), SIGSTOP);
    // Without SOCK_NONBLOCK the send to a full queue would wait forever for the stopped journald;
    // with it, the send fails with EAGAIN.
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const sockaddr_un address = address_of(socket_path());
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return 0;
    const QByteArray entry("MESSAGE=filling the queue\nSYSLOG_IDENTIFIER=tova-test\n");
    int taken = 0;
    // The cap ends the loop even if the queue never fills.
    while (taken < 100000 && ::send(fd, entry.constData(), size_t(entry.size()), 0) >= 0)
        ++taken;
    ::close(fd);
    return errno == EAGAIN ? taken : 0;
}

void OwnJournal::leave_dead_socket()
{
    // a socket file nobody reads from: connecting is refused
    QFile::remove(socket_path());
    // The old file had to go first, because bind refuses a path that exists. Closing the socket
    // does not remove its file, and that is what stays behind.
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = address_of(socket_path());
    if (fd < 0)
        return;
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        qWarning("the dead journal's socket could not be made: %s", std::strerror(errno));
    ::close(fd);
}

void OwnJournal::resume()
{
    ::kill(pid_t(journald.processId()), SIGCONT);
}

// Gives only the arguments for entering the namespaces; the -- keeps the program's own options
// from being taken as theirs.
QStringList OwnJournal::inside(const QString &program, const QStringList &arguments) const
{
    // entering a mount namespace moves a program to its root folder; it keeps
    // ours, as it would without the namespace (umockdev's preload takes a
    // relative path from the root folder as one under /dev or /sys)
    QStringList command {QStringLiteral("--mount=/proc/%1/ns/mnt").arg(journald.processId())};
    // Entered only when start made a host name namespace; otherwise the program already shares the
    // host name with journald.
    if (own_host)
        command << QStringLiteral("--uts=/proc/%1/ns/uts").arg(journald.processId());
    return command
        + QStringList {QStringLiteral("--wd=") + QDir::currentPath(), QStringLiteral("--"), program}
    + arguments;
}

QList<QJsonObject> OwnJournal::entries(const QStringList &matches) const
{
    ChildProcess journalctl;
    // The json format prints one object a line, and --all keeps long fields from being left out.
    journalctl.start(inside(),
        inside(QStringLiteral("journalctl"),
            QStringList {"--no-pager", "-o", "json", "--all"} + matches));
    journalctl.waitForFinished(kStartMs);
    QList<QJsonObject> found;
    for (const QByteArray &line : journalctl.readAllStandardOutput().split('\n')) {
        // The empty piece after the last newline, or a line that is not JSON, parses to an empty
        // object and is skipped. A journalctl that fails thus looks the same as one that finds no
        // match.
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        if (!entry.isEmpty())
            found << entry;
    }
    return found;
}
