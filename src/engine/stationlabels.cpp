// A station's units by their labels: the line's rules, each label given to
// the box in a slot, and, labels required, the boxes that wait for theirs.

#include "station.h"

#include "recordlog.h"
#include "usbslot.h"

void Station::set_label_rules(const UnitLabels::Rules &rules, const QList<shiftlog::PastEnd> &ends)
{
    labels = UnitLabels(rules);
    for (const shiftlog::PastEnd &end : ends)
        labels.remember(end.result, end.ended);
}

UnitLabels::Refusal Station::give_label(const QString &device, const QString &label)
{
    Result here;
    here.device = device;
    here.usb = usb_slot_of(device);
    here.slot_label = job.slot_labels.of(device, here.usb);
    UnitLabels::Refusal refusal = labels.give(label, device, slot_of(here));
    if (!refusal.refused() && label_waits.remove(device))
        start(QStringList {device});
    return refusal;
}

void Station::take_new(const QString &device)
{
    if (labels.mode() == UnitLabels::Mode::Require && labels.of(device).isEmpty()) {
        label_waits.insert(device);
        Q_EMIT label_wanted(device);
        return;
    }
    start(QStringList {device});
}
