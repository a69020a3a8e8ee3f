#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A sysfs tree of the test's own, where a port may lead to a USB device.
// Programs see it through TOVA_SYSFS_ROOT.
class FakeSysfs
{
public:
    QString root() const { return dir.path(); }

    // The device behind DEVICE is the USB device SLOT with these facts.
    bool add(const QString &device, const QString &slot, const QString &vendor,
        const QString &product, const QString &serial = QString());

    QProcessEnvironment environment() const;

private:
    void write(const QString &name, const QString &text);

    QTemporaryDir dir;
    int count = 0;
};
