/*
 * Turns udev's messages about tty devices into a Qt signal in the event loop. The constructor
 * filters the monitor and hangs a notifier on its descriptor; the notifier calls read_events(),
 * which drains what waits and emits ports_changed() at most once per call, however many devices
 * moved.
 */
#include "portmonitor.h"

#include <QSocketNotifier>
#include <QStringList>

#include <fcntl.h>
#include <libudev.h>
#include <poll.h>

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
        // Null makes active() false and keeps the destructor from releasing the monitor a second
        // time.
        monitor = nullptr;
        return;
    }
    // never a read that waits: the event loop must not hang on udev
    const int fd = udev_monitor_get_fd(monitor);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, &PortMonitor::read_events);
}

PortMonitor::~PortMonitor()
{
    // The notifier goes first, since it watches a descriptor that closes with the monitor.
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
        // One port outside /dev is enough for false, whatever the others are.
        if (!port.startsWith(dev))
            return false;
    }
    return glob.isEmpty() || glob.startsWith(dev);
}

void PortMonitor::read_events()
{
    // only what is there now, a message at a time
    bool changed = false;
    pollfd waiting {udev_monitor_get_fd(monitor), POLLIN, 0};
    while (::poll(&waiting, 1, 0) > 0 && (waiting.revents & POLLIN)) {
        udev_device *device = udev_monitor_receive_device(monitor);
        if (!device)
            break;
        const char *action = udev_device_get_action(device);
        // Other actions, such as "change", are read off the queue but raise no signal.
        changed = changed
            || (action && (qstrcmp(action, "add") == 0 || qstrcmp(action, "remove") == 0));
        udev_device_unref(device);
    }
    if (changed)
        Q_EMIT ports_changed();
}
