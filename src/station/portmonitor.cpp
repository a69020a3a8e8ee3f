/*
 * Turns the tty events of libudev into one ports_changed signal for each batch read. The
 * constructor builds a context, a monitor and a socket notifier, each needing the one before;
 * where a step fails, the later ones stay null and the object stays silent.
 */
#include "portmonitor.h"

#include <QSocketNotifier>
#include <QStringList>

#include <libudev.h>

PortMonitor::PortMonitor(QObject *parent)
    : QObject(parent)
    , context(udev_new())
{
    if (!context)
        return;
    // after udev's rules have run: the links they make are there
    monitor = udev_monitor_new_from_netlink(context, "udev");
    if (!monitor || udev_monitor_filter_add_match_subsystem_devtype(monitor, "tty", nullptr) < 0
        || udev_monitor_enable_receiving(monitor) < 0) {
        if (monitor)
            udev_monitor_unref(monitor);
        monitor = nullptr;
        return;
    }
    notifier
        = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(monitor), QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, &PortMonitor::read_events);
}

PortMonitor::~PortMonitor()
{
    // The notifier watches a descriptor that belongs to the monitor, so it goes before the monitor
    // is released.
    notifier.reset();
    if (monitor)
        udev_monitor_unref(monitor);
    if (context)
        udev_unref(context);
}

bool PortMonitor::announces(const QStringList &ports, const QString &glob)
{
    const QString dev = QStringLiteral("/dev/");
    for (const QString &port : ports) {
        if (!port.startsWith(dev))
            return false;
    }
    return glob.isEmpty() || glob.startsWith(dev);
}

void PortMonitor::read_events()
{
    bool changed = false;
    // Reads until nothing is queued, so several ports arriving together give one signal. Actions
    // other than add and remove are read and dropped.
    while (udev_device *device = udev_monitor_receive_device(monitor)) {
        const char *action = udev_device_get_action(device);
        changed = changed
            || (action && (qstrcmp(action, "add") == 0 || qstrcmp(action, "remove") == 0));
        udev_device_unref(device);
    }
    if (changed)
        Q_EMIT ports_changed();
}
