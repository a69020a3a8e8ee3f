#pragma once

#include "usbslot.h"

#include <QHash>
#include <QString>

// The bench's names for its slots ("A1"), by place: the USB path a box is
// plugged in at, else the port's path, as a bench plan gives them.
class SlotLabels
{
public:
    void name(const QString &place, const QString &label) { by_place.insert(place, label); }
    // Empty when the plan names no slot there.
    QString of(const QString &device, const UsbSlot &usb) const
    {
        return by_place.value(place_of(device, usb));
    }
    bool empty() const { return by_place.isEmpty(); }

private:
    QHash<QString, QString> by_place;
};
