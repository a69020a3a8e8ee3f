/*
 * Turns the reports about ports, boxes and upgrades into the state of one slot per place on the
 * bench, and keeps the shift's tally beside them. set_plan() and recall() prepare the board before
 * any port appears. After that, port_seen() assigns a device to a slot, the progress calls find
 * that slot again by device name, and finished() or port_gone() closes it. Slots are only
 * appended, so an index once given out stays good. Most calls act only in certain states, because
 * reports can still arrive for a box that has been unplugged.
 */
#include "slotboard.h"

#include "faulttext.h"
#include "firmwareimage.h"
#include "pathnames.h"
#include "recordlog.h"
#include "usbslot.h"

double SlotBoard::Slot::shown_seconds() const
{
    // Restarting is left out on purpose: finished() has stored the time taken by then, so the
    // figure stands still while the box restarts. While running, a clock at 12500 ms shows as
    // 12.5.
    const bool running = state == State::Upgrading || state == State::Probing
        || state == State::WaitingForLine || state == State::WaitingForLabel
        || state == State::PortBusy;
    return running && clock.isValid() ? double(clock.elapsed()) / 1000.0 : seconds;
}

SlotBoard::SlotBoard(QObject *parent)
    : QObject(parent)
{
}

int SlotBoard::index_of(const QString &device) const
{
    for (size_t i = 0; i < ports.size(); ++i) {
        if (ports[i].device == device)
            return int(i);
    }
    return -1;
}

QString SlotBoard::label_of(const QString &device) const
{
    const int index = index_of(device);
    return index < 0 ? QString() : ports[size_t(index)].label;
}

// Appends to the slots already there, so a second call would add the places again. With a_box set
// from the start, a silent box in a planned slot ends as NoAnswer and not as NotABox.
void SlotBoard::set_plan(const QList<SlotPlace> &places, bool from_file)
{
    plan_from_file = from_file;
    for (const SlotPlace &planned : places) {
        Slot slot;
        slot.place = planned.place;
        slot.key = planned.place;
        slot.label = planned.label;
        slot.state = State::Empty;
        slot.a_box = true;
        slot.planned = true;
        ports.push_back(std::move(slot));
    }
    Q_EMIT reordered();
}

QList<SlotPlace> SlotBoard::places() const
{
    QList<SlotPlace> places;
    // Planned slots and, under a remembered plan, places that turned up later are both returned,
    // so the remembered bench grows by itself. Ports outside a plan from the operator's file are
    // not.
    for (const Slot &slot : ports) {
        // a second port of one USB device has no place of its own
        if (!slot.outside && slot.key == slot.place)
            places.append({slot.label, slot.place});
    }
    return places;
}

// The slot is looked for by device name first, then by place among slots that are free, and only
// then is a new one added. Whatever the last box left in the slot is reset, except runs_gone: an
// upgrade still running for the unplugged box must be able to report its end without touching the
// new one.
void SlotBoard::port_seen(const QString &device)
{
    int index = index_of(device);
    const UsbSlot usb = usb_slot_of(device);
    const QString place = place_of(device, usb);
    if (index < 0) {
        // its place on the bench, if a slot there has no port now
        for (size_t i = 0; i < ports.size() && index < 0; ++i) {
            const Slot &slot = ports[i];
            // a box an earlier station left there is not plugged in now
            const bool left
                = slot.state == State::Failed && slot.failure.fault == Fault::StationDied;
            const bool free = slot.state == State::Empty || slot.state == State::NoFirmware || left;
            if (slot.place == place && (slot.device.isEmpty() || free))
                index = int(i);
        }
    }
    if (index < 0) {
        Slot slot;
        slot.place = place;
        slot.key = place;
        // Keys must differ even where places do not. If one USB device at place P has ports X and
        // Y, the first slot gets key P and the second gets P, a newline and Y; places() recognises
        // the second by its key not being its place.
        for (const Slot &other : ports) {
            if (other.key == slot.key)
                slot.key = slot.place + QLatin1Char('\n') + device;
        }
        slot.outside = plan_from_file;
        ports.push_back(std::move(slot));
        index = int(ports.size()) - 1;
        // A directly connected listener runs here while the new slot still has no device;
        // changed() at the end follows once it is filled in.
        Q_EMIT reordered();
    }
    // Taken only after push_back(), which may move all slots to new storage and leave an earlier
    // reference dangling.
    Slot &slot = ports[size_t(index)];
    slot.device = device;
    slot.slot = usb.slot;
    slot.usb_serial = usb.has_serial ? usb.usb_serial : QString();
    slot.unit_label.clear();
    slot.state = State::Probing;
    slot.step = Step::Search;
    slot.percent = 0;
    slot.failure = Failure();
    slot.model.clear();
    slot.image.clear();
    slot.done_before = false;
    slot.last = State::Empty;
    // This clock also decides, in ScanTaker, whether a box was plugged in recently enough to be
    // given a label scanned just now.
    slot.clock.start();
    Q_EMIT changed(index);
}

void SlotBoard::port_gone(const QString &device)
{
    const int index = index_of(device);
    if (index < 0)
        return;
    Slot &slot = ports[size_t(index)];
    const bool running = slot.state == State::Probing || slot.state == State::Upgrading
        || slot.state == State::WaitingForLine || slot.state == State::PortBusy;
    if (running)
        ++slot.runs_gone; // its end, when it comes, is counted, and shown only as below
    // a box taken away without working firmware is not forgotten
    const bool unrepaired = slot.state == State::NoFirmware
        || (slot.state == State::Failed && slot.failure.without_firmware);
    // the empty slot still says how its last box ended
    if (slot.ended.isValid() && !running)
        slot.last = slot.state == State::Restarting ? State::Done : slot.state;
    // The device name stays in the slot, so that finished() can still find it when the upgrade of
    // the unplugged box ends.
    slot.state = unrepaired ? State::NoFirmware : State::Empty;
    Q_EMIT changed(index);
}

void SlotBoard::box_back(const QString &device, const QString &was)
{
    int index = index_of(was);
    // When no slot knows the old name, port_seen() makes or finds one for the new name, and the
    // Probing it sets is replaced by Done below.
    if (index < 0) {
        port_seen(device);
        index = index_of(device);
    }
    Slot &slot = ports[size_t(index)];
    slot.device = device;
    slot.state = State::Done;
    slot.a_box = true;
    slot.runs_gone = 0;
    Q_EMIT reordered(); // its name changed
    Q_EMIT changed(index);
}

void SlotBoard::box_settled(const QString &device)
{
    const int index = index_of(device);
    // Only a slot still Restarting becomes Done; if the box was unplugged meanwhile, the empty
    // slot stays empty.
    if (index < 0 || ports[size_t(index)].state != State::Restarting)
        return;
    ports[size_t(index)].state = State::Done;
    Q_EMIT changed(index);
}

// Changes the tile only. The tally is left alone, because earlier ends are counted from the log by
// recall().
void SlotBoard::box_done_before(const QString &device, const shiftlog::PastEnd &earlier)
{
    const int index = index_of(device);
    if (index < 0)
        return;
    Slot &slot = ports[size_t(index)];
    slot.state = State::Done;
    slot.done_before = true;
    slot.a_box = true;
    slot.ended = earlier.ended;
    slot.seconds = earlier.result.seconds;
    if (earlier.result.box_answered_info)
        slot.model = firmware::identity_text(earlier.result.box_identity);
    Q_EMIT changed(index);
}

void SlotBoard::take_streak(Slot &slot, const QString &slot_text)
{
    slot.failures_in_a_row = tally.failures_in_a_row(slot_text);
}

void SlotBoard::stage(const QString &device, const QString &tag, int value)
{
    const int index = index_of(device);
    if (index < 0 || tag == QLatin1String("ans"))
        return;
    Slot &slot = ports[size_t(index)];
    if (slot.state != State::Probing && slot.state != State::Upgrading
        && slot.state != State::WaitingForLine && slot.state != State::PortBusy)
        return; // a box unplugged: the tile shows the slot, not the old upgrade
    const std::optional<Step> step = step_of_tag(tag);
    if (!step)
        return;
    if (*step == Step::Search) {
        slot.state = State::Probing;
    } else {
        // A step past the search means that a box has answered, so the slot is marked as holding
        // one from here on. A message of the search itself proves nothing and leaves a_box as it
        // was.
        slot.state = State::Upgrading;
        slot.a_box = true;
        slot.step = *step;
        slot.percent = value;
    }
    Q_EMIT changed(index);
}

void SlotBoard::label_wanted(const QString &device)
{
    const int index = index_of(device);
    if (index < 0)
        return;
    ports[size_t(index)].state = State::WaitingForLabel;
    Q_EMIT changed(index);
}

void SlotBoard::labelled(const QString &device, const QString &label)
{
    const int index = index_of(device);
    if (index < 0)
        return;
    Slot &slot = ports[size_t(index)];
    // Stored in any state: where labels are asked for but not required, the box may already be
    // probing or upgrading when its label is scanned.
    slot.unit_label = label;
    // given its label, the box is taken
    if (slot.state == State::WaitingForLabel)
        slot.state = State::Probing;
    Q_EMIT changed(index);
}

void SlotBoard::line_waiting(const QString &device, const Phrase &why)
{
    const int index = index_of(device);
    if (index < 0)
        return;
    Slot &slot = ports[size_t(index)];
    // An empty reason counts as an answer only while the slot is waiting; for a slot already
    // Upgrading neither flag is set and nothing changes. A further reason during the wait replaces
    // the one shown.
    const bool answered = why.isEmpty() && slot.state == State::WaitingForLine;
    const bool waits
        = !why.isEmpty() && (slot.state == State::Upgrading || slot.state == State::WaitingForLine);
    if (!answered && !waits)
        return;
    slot.state = answered ? State::Upgrading : State::WaitingForLine;
    slot.failure = answered ? Failure() : failure_of(Fault::CheckInUnanswered, why);
    slot.failure.device = answered ? QString() : device;
    slot.failure.step = answered ? Step::Search : Step::Erase;
    Q_EMIT changed(index);
}

void SlotBoard::port_busy(const QString &device, const Failure &why)
{
    const int index = index_of(device);
    if (index < 0)
        return;
    Slot &slot = ports[size_t(index)];
    if (slot.state != State::Probing && slot.state != State::PortBusy)
        return;
    slot.state = State::PortBusy;
    slot.failure = why;
    // Since a_box is never cleared, a later end without an answer shows here as NoAnswer, not
    // NotABox.
    slot.a_box = true;
    Q_EMIT changed(index);
}

void SlotBoard::identified(
    const QString &device, const QByteArray &box_identity, const QString &image)
{
    const int index = index_of(device);
    if (index < 0)
        return;
    Slot &slot = ports[size_t(index)];
    // The identity of a box already unplugged must not fill in the tile of the empty slot.
    if (slot.state != State::Probing && slot.state != State::Upgrading)
        return;
    slot.model = firmware::identity_text(box_identity);
    slot.image = image;
    Q_EMIT changed(index);
}

namespace {
// When a port ended, as its record has it: the same live and read back
QDateTime ended_at(const Result &result)
{
    // A start at 08:00:00 with 95.5 seconds gives 95500 ms, so an end at 08:01:35.5 local time.
    // Without a valid start, the present moment stands in.
    return result.start.isValid()
        ? result.start.addMSecs(qint64(result.seconds * 1000)).toLocalTime()
        : QDateTime::currentDateTime();
}
} // namespace

void SlotBoard::finished(const Result &result)
{
    // Counted before any slot is looked up, so ports without a tile and boxes already unplugged
    // are in the figures too. It must also come before take_streak(), which reads the streak back
    // from the tally.
    for (const Result &port : ports_of(result))
        tally.count(port, ended_at(port));
    Q_EMIT counts_changed();
    if (result.failure.fault == Fault::StationDied) {
        left_open(result);
        return;
    }
    const int index = index_of(result.device);
    if (index < 0)
        return;
    Slot &slot = ports[size_t(index)];
    take_streak(slot, slot_text_of(result));
    // Pulled during its upgrade, a box leaves runs_gone at 1. If another is plugged in under the
    // same name, the slot is Probing when the old end arrives: the count drops to 0 and the new
    // box's state is untouched. The next end is then the new box's own.
    if (slot.runs_gone > 0) {
        --slot.runs_gone;
        // pulled while it wrote: the empty slot says what became of the box
        if (slot.state == State::Empty && result.failure.without_firmware) {
            slot.state = State::NoFirmware;
            slot.failure = result.failure;
            Q_EMIT changed(index);
        }
        return;
    }
    slot.seconds = result.seconds;
    slot.ended = ended_at(result);
    if (result.box_answered_info)
        slot.model = firmware::identity_text(result.box_identity);
    // A result that names no image leaves the one set by identified() in place.
    if (!result.image.name.isEmpty())
        slot.image = result.image.name;
    switch (result.outcome) {
    case Outcome::Upgraded:
        // done once it is back from its restart, or has stayed
        slot.state = State::Restarting;
        slot.a_box = true;
        break;
    case Outcome::NoBox:
        // a slot of the bench holds a box, however silent
        slot.state = slot.a_box ? State::NoAnswer : State::NotABox;
        break;
    case Outcome::Failed:
    case Outcome::Stopped:
        slot.state = State::Failed;
        slot.failure = result.failure;
        // a port that could not be searched is one to look at, box or not
        slot.a_box = true;
        break;
    }
    Q_EMIT changed(index);
}

void SlotBoard::left_open(const Result &result)
{
    // its slot, or a tile of its own; until a box is plugged in there
    const QString place = place_of(result.device, result.usb);
    int index = index_of(result.device);
    for (size_t i = 0; i < ports.size() && index < 0; ++i) {
        if (ports[i].place == place)
            index = int(i);
    }
    if (index < 0) {
        Slot slot;
        slot.place = place;
        // No slot has this place, so the plain place is free to serve as the key.
        slot.key = place;
        slot.outside = plan_from_file;
        ports.push_back(std::move(slot));
        index = int(ports.size()) - 1;
        Q_EMIT reordered();
    }
    Slot &slot = ports[size_t(index)];
    // The slot gets a device although nothing may be plugged in; port_seen() therefore treats
    // NoFirmware, and Failed with StationDied, as free for the next box.
    slot.device = result.device;
    slot.slot = result.usb.slot;
    slot.usb_serial = result.usb.has_serial ? result.usb.usb_serial : QString();
    // a box whose erase may not have begun is not said to be without firmware
    slot.state = result.failure.without_firmware ? State::NoFirmware : State::Failed;
    slot.failure = result.failure;
    slot.a_box = true;
    if (result.box_answered_info)
        slot.model = firmware::identity_text(result.box_identity);
    Q_EMIT changed(index);
}

void SlotBoard::recall(const QList<shiftlog::PastEnd> &ends)
{
    for (const shiftlog::PastEnd &end : ends) {
        tally.count(end.result, end.ended, end.reason);
        // an empty slot of the bench says how its last box ended, as before
        const QString place = place_of(end.result.device, end.result.usb);
        for (Slot &slot : ports) {
            // Only slots that have had no port are filled in. Ends are applied in list order, so
            // of several for one place the last is the one that stays.
            if (slot.place != place || slot.state != State::Empty || !slot.device.isEmpty())
                continue;
            slot.ended = end.ended;
            slot.seconds = end.result.seconds;
            slot.failure = end.result.failure;
            switch (end.result.outcome) {
            case Outcome::Upgraded:
                slot.last = State::Done;
                break;
            case Outcome::NoBox:
                slot.last = State::NoAnswer;
                break;
            case Outcome::Failed:
            case Outcome::Stopped:
                slot.last = State::Failed;
                break;
            }
        }
    }
    // Done after the whole log is counted, since a streak depends on all the ends before it. There
    // is no single Result to take the slot's text from here, so it is made from the place.
    for (size_t i = 0; i < ports.size(); ++i) {
        take_streak(ports[i], pathnames::as_text(ports[i].place));
        Q_EMIT changed(int(i));
    }
    Q_EMIT counts_changed();
}
