#include "doctor.h"

#include "boxcmd.h"
#include "exitstatus.h"
#include "pathnames.h"
#include "platform.h"
#include "portlist.h"
#include "stageoutput.h"
#include "usbslot.h"

#include <QDir>
#include <QFile>

#include <grp.h>
#include <sys/stat.h>

namespace doctor {
namespace {
    constexpr char kExamples[] = "/usr/share/doc/tovaupdate/examples";
    constexpr char kStationGroup[] = "dialout"; // the service's SupplementaryGroups

    // "crw-rw---- root:dialout"
    QString owner_and_mode(const struct stat &info)
    {
        const group *owner_group = ::getgrgid(info.st_gid);
        return QStringLiteral("%1, group %2")
            .arg(QString::number(info.st_mode & 07777, 8).rightJustified(4, QLatin1Char('0')),
                owner_group ? QString::fromLocal8Bit(owner_group->gr_name)
                            : QString::number(info.st_gid));
    }

    // Whether a member of the station's group may read and write it.
    bool station_may_open(const struct stat &info)
    {
        if ((info.st_mode & 0006) == 0006)
            return true;
        const group *station = ::getgrnam(kStationGroup);
        return station && info.st_gid == station->gr_gid && (info.st_mode & 0060) == 0060;
    }

    // Whether a process of this name runs, as /proc tells.
    bool running(const QString &name)
    {
        const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
        for (const QString &pid : pids) {
            bool number = false;
            pid.toLong(&number);
            if (!number)
                continue;
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name.toUtf8())
                return true;
        }
        return false;
    }

    QString system_ports_text()
    {
        QStringList seen;
        for (const QString &device : MySerial::system_ports()) {
            const UsbSlot usb = usb_slot_of(device);
            QString line = pathnames::printable(device);
            if (usb.found())
                line += QStringLiteral(" (slot %1%2)")
                            .arg(pathnames::printable(usb.slot),
                                usb.usb_id.isEmpty() ? QString()
                                                     : QStringLiteral(", usb ") + usb.usb_id);
            seen << line;
        }
        return seen.isEmpty()
            ? QStringLiteral("the system lists no serial port")
            : QStringLiteral("the system lists ") + seen.join(QStringLiteral("; "));
    }

    void look_at_port(const QString &device, bool modem_manager, QList<Finding> *findings)
    {
        const QString name = pathnames::printable(device);
        struct stat info
        {
        };
        if (::stat(pathnames::to_bytes(device).constData(), &info) != 0) {
            findings->append({QStringLiteral("%1 leads nowhere").arg(name),
                QStringLiteral("plug the box in again; a link to a port that has gone is left by "
                               "a box unplugged")});
            return;
        }
        if (!S_ISCHR(info.st_mode)) {
            findings->append({QStringLiteral("%1 is no device").arg(name),
                QStringLiteral("give --port or --ports-glob the boxes' serial ports only")});
            return;
        }
        if (!station_may_open(info))
            findings->append(
                {QStringLiteral("%1 cannot be opened by the station's user, in group %2 (mode %3)")
                        .arg(name, QLatin1String(kStationGroup), owner_and_mode(info)),
                    QStringLiteral("the example udev rule (%1/60-tovaupdate.rules, copied to "
                                   "/etc/udev/rules.d/) gives the boxes' ports to %2 with mode "
                                   "0660; then: udevadm control --reload; udevadm trigger")
                        .arg(QLatin1String(kExamples), QLatin1String(kStationGroup))});
        const QStringList holders = platform::programs_holding(device);
        if (!holders.isEmpty())
            findings->append(
                {QStringLiteral("%1 is held by %2").arg(name, holders.join(QStringLiteral("; "))),
                    QStringLiteral("end that program: a station never takes a port another program "
                                   "holds, and a box shared by two is never upgraded right")});
        const UsbSlot usb = usb_slot_of(device);
        if (modem_manager && usb.found() && !usb.modem_manager_ignores)
            findings->append(
                {QStringLiteral("ModemManager runs and may probe %1%2: its bytes reach the box")
                        .arg(name,
                            usb.usb_id.isEmpty() ? QString()
                                                 : QStringLiteral(" (usb %1)").arg(usb.usb_id)),
                    QStringLiteral("the example udev rule sets ID_MM_DEVICE_IGNORE=1 on the "
                                   "boxes' ids; or: systemctl disable --now ModemManager")});
    }
} // namespace

QList<Finding> examine(const Options &options, QStringList *ports)
{
    QList<Finding> findings;
    *ports = options.usb.admitted(portlist::candidates(options.ports, options.glob));
    if (ports->isEmpty()) {
        const QString what = !options.glob.isEmpty()
            ? QStringLiteral("no path matches %1").arg(pathnames::printable(options.glob))
            : options.usb.active() ? QStringLiteral("no serial port has the USB id or serial given")
                                   : QStringLiteral("no serial port");
        findings.append({what + QStringLiteral(": ") + system_ports_text(),
            QStringLiteral("is a box plugged in and powered? `journalctl -k` tells what the kernel "
                           "made of it. With the example udev rule (%1/60-tovaupdate.rules in "
                           "/etc/udev/rules.d/) each box's port is linked under /dev/tovabox/, "
                           "which the station's default glob names")
                .arg(QLatin1String(kExamples))});
        return findings;
    }
    const bool modem_manager = running(QStringLiteral("ModemManager"));
    for (const QString &device : qAsConst(*ports))
        look_at_port(device, modem_manager, &findings);
    return findings;
}

int run(const Options &options, bool output_open)
{
    QStringList ports;
    const QList<Finding> findings = examine(options, &ports);
    StageOutput out(output_open);
    for (const Finding &finding : findings) {
        out.line(QStringLiteral("problem: ") + finding.problem);
        out.line(QStringLiteral("  fix: ") + finding.fix);
    }
    if (findings.isEmpty())
        out.line(QStringLiteral("no problem found: %1 port%2, each one the station may open")
                     .arg(ports.size())
                     .arg(ports.size() == 1 ? QString() : QStringLiteral("s")));
    return findings.isEmpty() ? exit_status::kSuccess : exit_status::kFailed;
}

} // namespace doctor
