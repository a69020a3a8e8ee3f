/*
 * Examines this PC's setup and its serial ports for whatever would keep the station from its
 * boxes, and prints the result with an exit status. The flow is one way: run calls examine, which
 * settles the ports to look at, lets the setup checks speak for the PC as a whole, then takes the
 * ports one by one. The checks share no state but a findings list that they append to, so the
 * order of calls is the order of the printed lines. What is the same for all ports is gathered
 * once in a PortContext, which must be filled before the first port is looked at.
 */
#include "doctor.h"

#include "deviceholders.h"
#include "doctorsetup.h"
#include "exitstatus.h"
#include "pathnames.h"
#include "platform.h"
#include "portlist.h"
#include "servicesandbox.h"
#include "stageoutput.h"
#include "usbslot.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

#include <grp.h>
#include <sys/stat.h>

namespace doctor {
namespace {
    // Gives the free functions here a tr() without a QObject; the context tovaflash is the one
    // doctorsetup.cpp uses too, so both look their texts up in the same place.
    struct Say
    {
        Q_DECLARE_TR_FUNCTIONS(tovaflash)
    };

    using Kind = Finding::Kind;
    using setup::kExamples;
    using setup::kStationGroup;

    // "crw-rw---- root:dialout"
    QString owner_and_mode(const struct stat &info)
    {
        // getgrgid returns null for a group id with no name on this PC; the number is then shown
        // instead.
        const group *owner_group = ::getgrgid(info.st_gid);
        // The mask keeps the permission bits and drops the file type, so a character device of
        // mode 0660 in group dialout reads "0660, group dialout".
        return Say::tr("%1, group %2")
            .arg(QString::number(info.st_mode & 07777, 8).rightJustified(4, QLatin1Char('0')),
                owner_group ? QString::fromLocal8Bit(owner_group->gr_name)
                            : QString::number(info.st_gid));
    }

    // Whether a member of the station's group may read and write it.
    bool station_may_open(const struct stat &info)
    {
        // Both bits are needed, read and write: 0666 passes here, while 0664 leaves only 4 and
        // goes on to the group test.
        if ((info.st_mode & 0006) == 0006)
            return true;
        const group *station = ::getgrnam(kStationGroup);
        // A PC without the station's group gives null above, and the answer is then no. Otherwise
        // the device must belong to that very group and give it both bits, as 0660 does and 0640
        // does not.
        return station && info.st_gid == station->gr_gid && (info.st_mode & 0060) == 0060;
    }

    // Lists what the system has, for the finding that no port matched, so the user can compare it
    // with the options given. A port with no USB slot is shown by its path alone.
    QString system_ports_text(const QList<portlist::SystemPort> &ports)
    {
        QStringList seen;
        for (const portlist::SystemPort &port : ports) {
            const UsbSlot &usb = port.usb;
            QString line = pathnames::printable(port.device);
            if (usb.found())
                line += Say::tr(" (slot %1%2)")
                            .arg(pathnames::printable(usb.slot),
                                usb.usb_id.isEmpty() ? QString() : Say::tr(", usb ") + usb.usb_id);
            seen << line;
        }
        return seen.isEmpty() ? Say::tr("the system lists no serial port")
                              : Say::tr("the system lists ") + seen.join(QStringLiteral("; "));
    }

    // The station's own programs: the window, and tovaflash watching (the service)
    bool is_the_station(const platform::Holder &holder)
    {
        // A tovaflash running without --watch is not the station: it counts as another program
        // that holds the port.
        return holder.program == QLatin1String("tova-station")
            || (holder.program == QLatin1String("tovaflash")
                && holder.arguments.contains(QLatin1String("--watch")));
    }

    // What each port is looked at beside.
    struct PortContext
    {
        bool searching = false; // no --port and no glob: the station probes every port here
        bool modem_manager = false;
        bool udev = true;
        QStringList consoles;
        QList<portlist::SystemPort> system;
    };

    bool same_node(const QString &a, const QString &b)
    {
        // Equal paths settle it at once; only paths spelt differently have their identities
        // compared, so a port can be recognised under another name.
        return a == b || portlist::device_identity(a) == portlist::device_identity(b);
    }

    // " (driver serial8250)", as the kernel names the port's driver
    QString driver_text(const QString &device, const PortContext &context)
    {
        // Ports are matched with same_node, since the device may be given by another path than the
        // system's list has. With no match or no driver name the result is empty, and callers can
        // append it to the port's name as it is.
        for (const portlist::SystemPort &port : context.system)
            if (same_node(device, port.device) && !port.driver.isEmpty())
                return Say::tr(" (driver %1)").arg(pathnames::printable(port.driver));
        return QString();
    }

    // Shared by both findings of look_at_other_port; it ends without a full stop because the
    // console's finding adds words after it.
    QString boxes_only_fix()
    {
        return Say::tr("give the station --ports-glob naming the boxes' ports only, as the "
                       "service's '/dev/tovabox/*' with the example udev rule "
                       "(%1/60-tovaupdate.rules)")
            .arg(QLatin1String(kExamples));
    }

    // A port that is not a box's: a console, or a port not on USB. True
    // when nothing more is to be said of it.
    bool look_at_other_port(const QString &device, const UsbSlot &usb, const PortContext &context,
        QList<Finding> *findings)
    {
        const QString name = pathnames::printable(device);
        const bool console = std::any_of(context.consoles.cbegin(), context.consoles.cend(),
            [&](const QString &terminal) { return same_node(device, terminal); });
        // Tested before the USB question, so a console on a USB adapter is reported too, and also
        // when the port was named with --port or a glob.
        if (console) {
            findings->append(
                {Say::tr("%1 is this PC's console%2: %3")
                        .arg(name, driver_text(device, context),
                            context.searching ? Say::tr("a station with no --ports-glob "
                                                        "probes every serial port here, this "
                                                        "one too, and its probes reach the "
                                                        "console")
                                              : Say::tr("a station's probes would reach the "
                                                        "console")),
                    boxes_only_fix() + Say::tr("; never a console")});
            return true;
        }
        // A port not on USB is a problem only when the station would probe it unasked. One chosen
        // with --port or a glob goes on to the checks of access and holders.
        if (usb.found() || !context.searching)
            return false;
        findings->append({Say::tr("%1 is no USB port%2: a station with no --ports-glob "
                                  "probes every serial port here, this one too, and its "
                                  "probes reach whatever is wired to it")
                              .arg(name, driver_text(device, context)),
            boxes_only_fix()});
        return true;
    }

    // Whether the station's group may open the port, and how to let it.
    void look_at_access(const QString &device, const struct stat &info, const UsbSlot &usb,
        const PortContext &context, QList<Finding> *findings)
    {
        const QString name = pathnames::printable(device);
        if (station_may_open(info))
            return;
        // The port's name stands twice in the command, and arg fills both places marked %2.
        const QString by_hand
            = QStringLiteral("chgrp %1 %2; chmod 0660 %2").arg(QLatin1String(kStationGroup), name);
        // The advice follows what can work here: a port not on USB is outside the example rule,
        // and without udev no rule is read, so both get the commands to run by hand. Only a USB
        // port on a PC with udev is sent to the rule.
        QString fix;
        if (!usb.found())
            fix = by_hand + Say::tr(" (the example udev rule is for the boxes' USB ports)");
        else if (!context.udev)
            fix = by_hand + Say::tr(": udev does not run here, so do it for each box plugged in");
        else
            fix = Say::tr("the example udev rule (%1/60-tovaupdate.rules, copied to "
                          "/etc/udev/rules.d/) gives the boxes' ports to %2 with mode "
                          "0660; then: udevadm control --reload; udevadm trigger")
                      .arg(QLatin1String(kExamples), QLatin1String(kStationGroup));
        findings->append(
            {Say::tr("%1 cannot be opened by the station's user, in group %2 (mode %3)")
                    .arg(name, QLatin1String(kStationGroup), owner_and_mode(info)),
                fix});
    }

    // Who holds the port: the station, as it should, or another program.
    void look_at_holders(const QString &device, QList<Finding> *findings)
    {
        const QString name = pathnames::printable(device);
        QStringList station;
        QStringList others;
        // Each holder goes to exactly one of the two lists, so a port held by the station and by
        // another program gets both findings below, one fine and one a problem.
        for (const platform::Holder &holder : platform::holders_of(device))
            (is_the_station(holder) ? station : others) << holder.text();
        if (!station.isEmpty())
            findings->append({Say::tr("%1 is held by the station (%2), as it should be")
                                  .arg(name, station.join(QStringLiteral("; "))),
                QString(), Kind::Fine});
        if (!others.isEmpty())
            findings->append(
                {Say::tr("%1 is held by %2").arg(name, others.join(QStringLiteral("; "))),
                    Say::tr("end that program: a station never takes a port another program "
                            "holds, and a box shared by two is never upgraded right")});
    }

    // Goes from what rules a port out to what merely hinders it: a path that leads nowhere, is no
    // device or is not a box's port ends the look with one finding. The later checks are
    // independent, and one port can collect several findings from them.
    void look_at_port(const QString &device, const PortContext &context, QList<Finding> *findings)
    {
        const QString name = pathnames::printable(device);
        struct stat info
        {
        };
        // stat follows links, so a link whose port has gone fails here, and the mode and group
        // read further down are those of the device itself.
        if (::stat(pathnames::to_bytes(device).constData(), &info) != 0) {
            findings->append({Say::tr("%1 leads nowhere").arg(name),
                Say::tr("plug the box in again; a link to a port that has gone is left by "
                        "a box unplugged")});
            return;
        }
        if (!S_ISCHR(info.st_mode)) {
            findings->append({Say::tr("%1 is no device").arg(name),
                Say::tr("give --port or --ports-glob the boxes' serial ports only")});
            return;
        }
        const UsbSlot usb = usb_slot_of(device);
        if (look_at_other_port(device, usb, context, findings))
            return;
        // Concerns the service only, so it does not end the look: the port may still serve a
        // station run by hand.
        const QStringList sandbox = service_sandbox::why_not(device);
        if (!sandbox.isEmpty())
            findings->append({Say::tr("the service tovaflash-station could not open %1: %2")
                                  .arg(name, sandbox.join(QStringLiteral("; "))),
                Say::tr("the service is for the boxes' USB ports under /dev, as its "
                        "'/dev/tovabox/*'; a port elsewhere is for tovaflash or "
                        "tova-station run by hand")});
        look_at_access(device, info, usb, context, findings);
        look_at_holders(device, findings);
        // Only USB ports without the ignore mark are reported, and only while ModemManager runs.
        if (context.modem_manager && usb.found() && !usb.modem_manager_ignores)
            findings->append(
                {Say::tr("ModemManager runs and may probe %1%2: its bytes reach the box")
                        .arg(name,
                            usb.usb_id.isEmpty() ? QString()
                                                 : Say::tr(" (usb %1)").arg(usb.usb_id)),
                    Say::tr("the example udev rule sets ID_MM_DEVICE_IGNORE=1 on the "
                            "boxes' ids; or: systemctl disable --now ModemManager")});
    }
} // namespace

// Writes *ports before any check, so the pointer must not be null. The udev answer is asked once
// and handed on, which keeps the advice on setup and on each port in agreement.
QList<Finding> examine(const Options &options, QStringList *ports)
{
    QList<Finding> findings;
    PortContext context;
    context.system = portlist::system_ports();
    context.searching = options.ports.isEmpty() && options.glob.isEmpty();
    QStringList system_devices;
    for (const portlist::SystemPort &port : qAsConst(context.system))
        system_devices << port.device;
    *ports = options.usb.admitted(
        context.searching ? system_devices : portlist::candidates(options.ports, options.glob));
    // the ids of the serial ports here, and those asked for
    QStringList usb_ids = options.usb.usb_ids;
    // Starts from the ids asked for and adds those of the admitted USB ports, each once: two
    // adapters with the same id give one entry, and so one brltty finding per rules file. It goes
    // through all the system's ports, even when --port or a glob narrows *ports.
    for (const portlist::SystemPort &port : qAsConst(context.system)) {
        if (port.usb.found() && !port.usb.usb_id.isEmpty() && !usb_ids.contains(port.usb.usb_id)
            && options.usb.admits(port.device))
            usb_ids << port.usb.usb_id;
    }
    context.udev = setup::udev_runs();
    setup::look_at_init(options, context.udev, &findings);
    setup::look_at_brltty(usb_ids, &findings);
    // Without udev no rule is read, and look_at_init has already spoken of that. The third
    // argument says that nothing matched, which is when the rule's ids are worth comparing.
    if (context.udev)
        setup::look_at_udev_rule(options, usb_ids, ports->isEmpty(), &findings);
    setup::look_at_upload_key(&findings);
    setup::look_at_metrics(&findings);
    setup::look_at_cfx(options, &findings);
    // The setup has been looked at by now, so its findings stand beside this one and may explain
    // it.
    if (ports->isEmpty()) {
        const QString what = !options.glob.isEmpty()
            ? Say::tr("no path matches %1").arg(pathnames::printable(options.glob))
            : options.usb.active() ? Say::tr("no serial port has the USB id or serial given")
                                   : Say::tr("no serial port");
        findings.append({what + QStringLiteral(": ") + system_ports_text(context.system),
            Say::tr("is a box plugged in and powered? `journalctl -k` tells what the kernel "
                    "made of it. With the example udev rule (%1/60-tovaupdate.rules in "
                    "/etc/udev/rules.d/) each box's port is linked under /dev/tovabox/, "
                    "which the station's default glob names")
                .arg(QLatin1String(kExamples))});
        return findings;
    }
    // Asked once here, not per port, because it reads through all of /proc. The name is compared
    // with the kernel's short process name, which holds 15 characters at most; ModemManager has
    // 12.
    context.modem_manager = setup::running(QStringLiteral("ModemManager"));
    context.consoles = portlist::consoles();
    for (const QString &device : qAsConst(*ports))
        look_at_port(device, context, &findings);
    return findings;
}

int run(const Options &options, bool output_open)
{
    QStringList ports;
    const QList<Finding> findings = examine(options, &ports);
    StageOutput out(output_open);
    int problems = 0;
    for (const Finding &finding : findings) {
        // Fine and Note findings are printed without a fix, which they may leave empty, and are
        // not counted: one fine, two notes and one problem make problems 1.
        if (finding.kind != Kind::Problem) {
            out.line((finding.kind == Kind::Fine ? Say::tr("fine: ") : Say::tr("note: "))
                + finding.problem);
            continue;
        }
        ++problems;
        out.line(Say::tr("problem: ") + finding.problem);
        out.line(Say::tr("  fix: ") + finding.fix);
    }
    // Never printed for zero ports, as examine adds a problem when it has none. The number is
    // passed to tr so that a translation can choose its plural form.
    if (problems == 0)
        out.line(Say::tr("no problem found: %n ports, each one the station may open", nullptr,
            int(ports.size())));
    return problems == 0 ? exit_status::kSuccess : exit_status::kFailed;
}

} // namespace doctor
