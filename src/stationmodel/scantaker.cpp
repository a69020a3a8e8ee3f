#include "scantaker.h"

#include "slotboard.h"
#include "stationview.h"

namespace {
// Whether the box in this slot may be the one a label just scanned is for
bool waits_for_label(const SlotBoard::Slot &slot, UnitLabels::Mode mode)
{
    if (slot.device.isEmpty() || !slot.unit_label.isEmpty())
        return false;
    if (slot.state == SlotBoard::State::WaitingForLabel)
        return true;
    // asked, not required: a box plugged in a moment ago, still on its way
    const bool on_its_way = slot.state == SlotBoard::State::Probing
        || slot.state == SlotBoard::State::Upgrading
        || slot.state == SlotBoard::State::WaitingForLine;
    return mode == UnitLabels::Mode::Ask && on_its_way && slot.clock.isValid()
        && slot.clock.elapsed() <= ScanTaker::kLabelWindowMs;
}

QString slot_words(const SlotBoard::Slot &slot)
{
    return slot.label.isEmpty() ? slot.place : slot.label;
}
} // namespace

ScanTaker::ScanTaker(StationView &station, const SlotBoard &board, Rules rules)
    : station(station)
    , board(board)
    , rules(std::move(rules))
{
}

bool ScanTaker::is_badge(const QString &code) const
{
    if (rules.labels == UnitLabels::Mode::Off)
        return true;
    if (!rules.badge.pattern().isEmpty())
        return UnitLabels::matches_whole(rules.badge, code);
    // nothing tells them apart: the first code while nobody is at the station
    // is who is there, and a code misread later never takes their place
    return station.operator_name().isEmpty();
}

ScanTaker::Taken ScanTaker::take(const QString &code)
{
    Taken taken;
    taken.code = code;
    if (is_badge(code)) {
        station.set_operator(code);
        taken.what = Taken::What::Operator;
        return taken;
    }
    // refused on any box: said at once, not after the operator chose one
    taken.refusal = station.check_label(code);
    if (taken.refusal.refused()) {
        taken.what = Taken::What::Refused;
        return taken;
    }
    QStringList waiting;
    for (const SlotBoard::Slot &slot : board.all()) {
        if (waits_for_label(slot, rules.labels))
            waiting << slot.device;
    }
    if (waiting.size() == 1)
        return give(code, waiting.first());
    held = code;
    held_since.start();
    taken.what = waiting.isEmpty() ? Taken::What::Held : Taken::What::ChooseTile;
    taken.boxes = int(waiting.size());
    return taken;
}

ScanTaker::Taken ScanTaker::give_held_to(const QString &device)
{
    const QString label = held;
    held.clear();
    return give(label, device);
}

std::optional<ScanTaker::Taken> ScanTaker::box_seen(const QString &device)
{
    if (held.isEmpty() || !held_since.isValid() || held_since.elapsed() > kLabelWindowMs)
        return std::nullopt;
    return give_held_to(device);
}

ScanTaker::Taken ScanTaker::give(const QString &code, const QString &device)
{
    Taken taken;
    taken.code = code;
    taken.device = device;
    const int index = board.index_of(device);
    if (index >= 0)
        taken.slot = slot_words(board.all()[size_t(index)]);
    taken.refusal = station.give_label(device, code);
    taken.what = taken.refusal.refused() ? Taken::What::Refused : Taken::What::Labelled;
    return taken;
}
