#include "watchedports.h"

#include "portlist.h"
#include "usbslot.h"

WatchedPorts::Look WatchedPorts::look(const QStringList &now)
{
    Look look;
    forget_gone(now, &look);
    take_new(now, &look);
    settle_upgraded(&look);
    return look;
}

void WatchedPorts::forget_gone(const QStringList &now, Look *look)
{
    const QSet<QString> here(now.begin(), now.end());
    // a port that has gone is forgotten at once, even while its worker
    // still runs, so that a new box under its name is tried; so is one whose
    // name leads to another device now: it went and came back between two looks
    QStringList gone;
    for (auto it = tried_ports.begin(); it != tried_ports.end();) {
        if (!here.contains(it.key()) || portlist::device_identity(it.key()) != it.value()) {
            // a box upgraded here may be restarting: known again if it comes
            // back, even in this same look
            if (!left_after_upgrade(it.key()))
                gone << it.key();
            look->forgotten << it.key();
            it = tried_ports.erase(it);
        } else {
            ++it;
        }
    }
    // said before any port is seen: a name may be gone and back in one look
    for (const QString &device : qAsConst(gone)) {
        if (taken_names.remove(device))
            look->events << Event {Event::Gone, device, QString(), QString()};
    }
}

void WatchedPorts::take_new(const QStringList &now, Look *look)
{
    // a device under a second name is the same box: tried once, under the first
    QSet<QString> taken;
    for (const QString &identity : qAsConst(tried_ports))
        taken.insert(identity);
    for (const QString &device : now) {
        if (tried_ports.contains(device))
            continue;
        const QString identity = portlist::device_identity(device);
        tried_ports.insert(device, identity);
        if (taken.contains(identity))
            continue;
        taken.insert(identity);
        taken_names.insert(device);
        if (!came_back(device, &look->events))
            look->events << Event {Event::Seen, device, QString(), QString()};
    }
}

void WatchedPorts::settle_upgraded(Look *look)
{
    // a box upgraded and gone for longer than a restart takes has been
    // unplugged; one still there as long has settled
    for (auto it = upgraded_at.begin(); it != upgraded_at.end();) {
        Upgraded &box = *it;
        if (box.probing) {
            ++it;
            continue;
        }
        if (box.gone && !box.gone_said && box.since_gone.elapsed() > restart_settle_ms) {
            if (taken_names.remove(box.device))
                look->events << Event {Event::Gone, box.device, QString(), QString()};
            // its serial number knows it however late it comes back
            box.gone_said = true;
            if (!box.has_serial) {
                it = upgraded_at.erase(it);
                continue;
            }
        }
        if (!box.gone && !box.settled && box.since_end.elapsed() > restart_settle_ms) {
            box.settled = true;
            look->events << Event {Event::Settled, box.device, QString(), QString()};
        }
        ++it;
    }
}

bool WatchedPorts::forget(const QString &device)
{
    tried_ports.remove(device);
    return taken_names.remove(device);
}

void WatchedPorts::ended(const Result &result, bool again)
{
    const bool checked = result.outcome == Outcome::Failed && result.failure.step == Step::Restart
        && !result.failure.without_firmware;
    if (result.outcome != Outcome::Upgraded && !checked)
        return;
    Upgraded &box = upgraded_at[place_of(result.device, result.usb)];
    box = Upgraded();
    box.device = result.device;
    box.serial = result.usb.usb_serial;
    box.has_serial = result.usb.has_serial;
    box.again = again;
    box.since_end.start();
    if (!tried(result.device))
        left_after_upgrade(result.device); // gone before its end was taken
}

bool WatchedPorts::left_after_upgrade(const QString &device)
{
    for (auto it = upgraded_at.begin(); it != upgraded_at.end(); ++it) {
        if (it->device != device || it->gone)
            continue;
        if (it->settled || it->probing) {
            upgraded_at.erase(it);
            return false;
        }
        it->gone = true;
        it->gone_said = false;
        it->since_gone.start();
        return true;
    }
    return false;
}

bool WatchedPorts::came_back(const QString &device, QList<Event> *events)
{
    const UsbSlot usb = usb_slot_of(device);
    const auto found = upgraded_at.find(place_of(device, usb));
    if (found == upgraded_at.end() || !found->gone)
        return false;
    // another box when its serial number says so; without one, when it came
    // back later than a box that restarts does. A serial the system has not
    // told yet says nothing: the probe decides.
    const bool other = found->has_serial ? usb.has_serial && usb.usb_serial != found->serial
                                         : found->since_gone.elapsed() > restart_settle_ms;
    if (other) {
        // the box upgraded has gone for good; a new one under its name is taken
        if (!found->gone_said && (found->device == device || taken_names.remove(found->device)))
            *events << Event {Event::Gone, found->device, QString(), QString()};
        upgraded_at.erase(found);
        return false;
    }
    // taken under its new name, which may be its old one
    const QString was = found->device;
    if (was != device && !found->gone_said)
        taken_names.remove(was);
    found->device = device;
    found->gone = false;
    found->probing = true;
    *events << Event {
        Event::Returned, device, was, found->has_serial ? found->serial : QString(), found->again};
    return true;
}

void WatchedPorts::returned(const QString &device, bool the_box_back)
{
    for (auto it = upgraded_at.begin(); it != upgraded_at.end(); ++it) {
        if (it->device != device || !it->probing)
            continue;
        if (the_box_back) {
            it->probing = false;
            it->settled = true;
        } else {
            upgraded_at.erase(it); // its leaving is a box pulled, as any other's
        }
        return;
    }
}
