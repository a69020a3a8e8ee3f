// A watching station's look at its ports: a scan, udev's word that one has
// come or gone, the boxes the shift's log knows already, and the box that
// comes back from its restart.

#include "station.h"

#include "pathnames.h"
#include "recordlog.h"

#include <algorithm>

void Station::watch(const std::function<QStringList()> &candidates, int scan_ms)
{
    mode = Mode::Watch;
    probes = kStationProbes;
    this->candidates = candidates;
    QTimer::singleShot(0, this, &Station::rescan_ports);
    scan.start(scan_ms);
}

namespace {
// A box with a USB serial in its slot, as its record names both.
QString slot_and_serial(const Result &result)
{
    return slot_text_of(result) + QLatin1Char('\n') + pathnames::as_text(result.usb.usb_serial);
}
} // namespace

void Station::recall_shift(const QList<shiftlog::PastEnd> &ends, bool upgrade_again)
{
    for (const shiftlog::PastEnd &end : ends) {
        shift_slots.insert(slot_text_of(end.result));
        if (!upgrade_again && end.result.outcome == Outcome::Upgraded && end.result.usb.has_serial)
            shift_upgraded.insert(slot_and_serial(end.result), end);
    }
}

bool Station::done_before(const QString &device)
{
    if (shift_slots.isEmpty())
        return false;
    Result here;
    here.device = device;
    here.usb = usb_slot_of(device);
    if (here.usb.found() && here.usb.has_serial) {
        // as the log has it: once; plugged in again, it is upgraded again
        const auto found = shift_upgraded.find(slot_and_serial(here));
        if (found == shift_upgraded.end())
            return false;
        const shiftlog::PastEnd earlier = *found;
        shift_upgraded.erase(found);
        Q_EMIT box_done_before(device, earlier);
        return true;
    }
    if (!looked && shift_slots.contains(slot_text_of(here)))
        same_box_ports.insert(device);
    return false;
}

void Station::take_returned(const QString &device)
{
    Returning &back = returning[device];
    if (back.taken)
        return;
    back.taken = true;
    watched.returned(device, false);
    // the restarting box's tile is let go, and the one that answered takes its slot
    Q_EMIT port_gone(back.was);
    Q_EMIT port_seen(device);
}

void Station::look_soon()
{
    if (look_pending || !watching())
        return;
    look_pending = true;
    // udev's words come in bursts (the USB device, its interface, its tty):
    // one look after the burst
    QTimer::singleShot(kEventSettleMs, this, &Station::rescan_ports);
}

void Station::rescan_ports()
{
    look_pending = false;
    if (!watching() || stops > 0)
        return;
    const QStringList now = candidates();
    const QSet<QString> here(now.begin(), now.end());
    const WatchedPorts::Look look = watched.look(now);
    for (const QString &device : look.forgotten)
        held_ports.erase(device);
    queue.erase(std::remove_if(queue.begin(), queue.end(),
                    [&](const std::optional<QStringList> &ports) {
                        return ports && !here.contains(ports->value(0));
                    }),
        queue.end());
    for (auto it = busy.begin(); it != busy.end();) {
        if (!here.contains(it.key())) {
            busy_retries.remove(it.key());
            it = busy.erase(it);
        } else {
            ++it;
        }
    }
    for (const WatchedPorts::Event &event : look.events) {
        switch (event.kind) {
        case WatchedPorts::Event::Gone:
            // a box pulled while it waited for its label: a label given to it
            // is free again (a box that began keeps its own for its record)
            if (label_waits.remove(event.device))
                labels.forget(event.device);
            Q_EMIT port_gone(event.device);
            break;
        case WatchedPorts::Event::Returned:
            // its tile says restarting until the probe tells what came back
            returning.insert(event.device, {event.was, event.serial, event.again, false});
            start(QStringList {event.device});
            break;
        case WatchedPorts::Event::Settled:
            Q_EMIT box_settled(event.device);
            break;
        case WatchedPorts::Event::Seen:
            Q_EMIT port_seen(event.device);
            if (!done_before(event.device))
                take_new(event.device);
            break;
        }
    }
    looked = true;
}
