#include "deviceholders.h"

#include "pathnames.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {
    // The pseudo-terminal whose master a process holds as descriptor fd; -1
    // when the system does not say.
    int pty_master_index(long pid, const char *fd)
    {
        QFile info(QStringLiteral("/proc/%1/fdinfo/%2").arg(pid).arg(QLatin1String(fd)));
        if (!info.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : info.readAll().split('\n')) {
            if (line.startsWith("tty-index:"))
                return line.mid(10).trimmed().toInt();
        }
        return -1;
    }

    // The index of a pseudo-terminal's slave by its device number, or -1.
    int pty_index_of(dev_t device)
    {
        constexpr unsigned kFirstSlaveMajor = 136; // to 143, 256 minors each
        const unsigned number = major(device);
        if (number < kFirstSlaveMajor || number > kFirstSlaveMajor + 7)
            return -1;
        return int((number - kFirstSlaveMajor) * 256 + minor(device));
    }

    // The devices every other process held open at one moment.
    struct OpenDevices
    {
        struct Held
        {
            long pid;
            DeviceNode node;
        };
        struct Master
        {
            long pid;
            int pty_index;
        };
        std::vector<Held> held; // by pid
        std::vector<Master> masters; // the pseudo-terminal masters among them
    };

    std::shared_ptr<const OpenDevices> look_at_proc()
    {
        auto seen = std::make_shared<OpenDevices>();
        DIR *processes = ::opendir("/proc");
        if (!processes)
            return seen;
        const long self = long(::getpid());
        const dev_t pty_master = makedev(5, 2);
        std::vector<long> pids;
        while (const dirent *entry = ::readdir(processes)) {
            char *end = nullptr;
            const long pid = std::strtol(entry->d_name, &end, 10);
            if (end && *end == '\0' && pid > 0 && pid != self)
                pids.push_back(pid);
        }
        ::closedir(processes);
        std::sort(pids.begin(), pids.end());
        for (const long pid : pids) {
            const QByteArray folder = "/proc/" + QByteArray::number(qlonglong(pid)) + "/fd";
            DIR *fds = ::opendir(folder.constData());
            if (!fds)
                continue; // gone, or not ours to look into
            // by the device each descriptor leads to: a name may be a link,
            // and a node removed meanwhile still has its number
            while (const dirent *entry = ::readdir(fds)) {
                if (entry->d_name[0] == '.')
                    continue;
                struct stat info
                {
                };
                if (::fstatat(::dirfd(fds), entry->d_name, &info, 0) != 0 || !S_ISCHR(info.st_mode))
                    continue;
                seen->held.push_back({pid, {info.st_dev, info.st_rdev}});
                if (info.st_rdev == pty_master)
                    seen->masters.push_back({pid, pty_master_index(pid, entry->d_name)});
            }
            ::closedir(fds);
        }
        return seen;
    }

    // One look shared by every thread that asks within its age.
    std::shared_ptr<const OpenDevices> open_devices(int max_age_ms)
    {
        static std::mutex guard;
        static std::shared_ptr<const OpenDevices> last;
        static QElapsedTimer taken;
        const std::lock_guard<std::mutex> lock(guard);
        if (!last || max_age_ms <= 0 || taken.elapsed() > max_age_ms) {
            last = look_at_proc();
            taken.start();
        }
        return last;
    }

    QString program_name(long pid)
    {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                                              : QStringLiteral("a program");
    }

    // A device number names one device, except a pseudo-terminal's: each
    // devpts instance numbers its own from 0, so the file system tells.
    bool same_device(const DeviceNode &held, const DeviceNode &wanted)
    {
        return held.device == wanted.device
            && (pty_index_of(wanted.device) < 0 || held.file_system == wanted.file_system);
    }

    QStringList arguments_of(long pid)
    {
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!file.open(QIODevice::ReadOnly))
            return QStringList();
        QStringList arguments;
        for (const QByteArray &argument : file.readAll().split('\0'))
            arguments << QString::fromLocal8Bit(argument);
        if (!arguments.isEmpty() && arguments.last().isEmpty())
            arguments.removeLast();
        return arguments;
    }

    QList<Holder> holders_in(const OpenDevices &seen, const DeviceNode &node)
    {
        const int pty_index = pty_index_of(node.device);
        QList<Holder> holders;
        long last = 0;
        for (const OpenDevices::Held &held : seen.held) {
            if (!same_device(held.node, node) || held.pid == last)
                continue;
            last = held.pid;
            // the master of a pseudo-terminal is the far end of the line, not a holder
            const bool box_side = pty_index >= 0
                && std::any_of(seen.masters.begin(), seen.masters.end(),
                    [&](const OpenDevices::Master &master) {
                        return master.pid == held.pid && master.pty_index == pty_index;
                    });
            if (!box_side)
                holders.append({held.pid, program_name(held.pid), arguments_of(held.pid)});
        }
        return holders;
    }
} // namespace

DeviceNode device_node(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(pathnames::to_bytes(path).constData(), &info) != 0 || !S_ISCHR(info.st_mode))
        return DeviceNode();
    return {info.st_dev, info.st_rdev};
}

QString Holder::text() const
{
    return QStringLiteral("%1, pid %2").arg(program).arg(pid);
}

namespace {
    QStringList texts_of(const QList<Holder> &holders)
    {
        QStringList texts;
        for (const Holder &holder : holders)
            texts << holder.text();
        return texts;
    }
} // namespace

QList<Holder> holders_of(const QString &path)
{
    const DeviceNode node = device_node(path);
    return node.exists() ? holders_in(*open_devices(0), node) : QList<Holder>();
}

QStringList programs_holding(const QString &path)
{
    return texts_of(holders_of(path));
}

QStringList programs_holding_device(const DeviceNode &node, int max_age_ms)
{
    QList<Holder> holders = holders_in(*open_devices(max_age_ms), node);
    // a look kept a while may name a program that has let go since, and held
    // another device that had this number then: only a fresh look refuses
    if (!holders.isEmpty() && max_age_ms > 0)
        holders = holders_in(*open_devices(0), node);
    return texts_of(holders);
}

} // namespace platform
