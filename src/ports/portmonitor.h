#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;
struct udev;
struct udev_monitor;

// Hot-plug: udev's word that a serial port has come or gone, read in the
// event loop, so that a station looks at its ports at once instead of at its
// next scan. Without udev (no netlink allowed, no udev running) it is not
// active and the station's scan is all there is.
class PortMonitor : public QObject
{
    Q_OBJECT

public:
    explicit PortMonitor(QObject *parent = nullptr);
    ~PortMonitor() override;

    bool active() const { return monitor != nullptr; }

    // Whether udev announces these ports: devices under /dev, and the links
    // its rules make there. Links elsewhere change without a word.
    static bool announces(const QStringList &ports, const QString &glob);

Q_SIGNALS:
    // A tty device was added or removed.
    void ports_changed();

private:
    void read_events();

    udev *context = nullptr;
    udev_monitor *monitor = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;
};
