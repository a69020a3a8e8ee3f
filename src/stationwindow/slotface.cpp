/*
 * Turns a SlotBoard::Slot into a SlotTile::Face, the texts and symbol of one tile in one language.
 * face_of() leads: it makes the name, lets state_words() set the symbol, headline and detail, adds
 * the box's identity and the technical line, and ends with instruction_words(). The order matters,
 * as later steps append to or replace what earlier ones set. Nothing is kept between calls, so
 * equal slots and languages are meant to be compared through their faces.
 */
#include "slottile.h"

#include "pathnames.h"

// What a tile says of its slot: the words, made from the slot's state and
// its box, apart from how they are painted.

namespace {
// The tile's symbol for each state, read from across the bench: each one
// DejaVu Sans draws, the font every station PC has
QString symbol_of(SlotBoard::State state)
{
    // Without a default, so that a compiler can warn when a state is added and has no symbol here.
    switch (state) {
    case SlotBoard::State::Empty:
        return QStringLiteral("○");
    case SlotBoard::State::Probing:
        return QStringLiteral("…");
    case SlotBoard::State::Upgrading:
        return QStringLiteral("↻");
    case SlotBoard::State::Restarting:
        return QStringLiteral("↻");
    case SlotBoard::State::Done:
        return QStringLiteral("✓");
    case SlotBoard::State::WaitingForLabel:
        return QStringLiteral("▥");
    case SlotBoard::State::WaitingForLine:
        return QStringLiteral("‖");
    case SlotBoard::State::PortBusy:
        return QStringLiteral("⊘");
    case SlotBoard::State::NoAnswer:
        return QStringLiteral("?");
    case SlotBoard::State::Failed:
        return QStringLiteral("✗");
    case SlotBoard::State::NoFirmware:
        return QStringLiteral("⚠");
    case SlotBoard::State::NotABox:
        return QStringLiteral("–");
    }
    // Reached only by a value that is none of the states above.
    return QString();
}
} // namespace

bool SlotTile::Face::operator==(const Face &other) const
{
    // A field added to Face has to be added here too, or two faces that differ only in it compare
    // as equal.
    return state == other.state && name == other.name && symbol == other.symbol
        && headline == other.headline && detail == other.detail && percent == other.percent
        && instruction == other.instruction && technical == other.technical;
}

SlotTile::Face SlotTile::face_of(const SlotBoard::Slot &slot, const Language &language)
{
    Face face;
    face.state = slot.state;
    // Without a device the place stands in for it. Only what follows the last slash is shown, so a
    // path ending in /ttyUSB0 reads ttyUSB0.
    face.name = pathnames::printable(slot.device.isEmpty() ? slot.place : slot.device)
                    .section(QLatin1Char('/'), -1);
    if (!slot.slot.isEmpty())
        face.name += QStringLiteral("  ·  ") + slot.slot;
    // The label goes in front of what is there: label "Left", device ttyUSB0 and slot "3" read
    // "Left  ·  ttyUSB0  ·  3".
    if (!slot.label.isEmpty())
        face.name = slot.label + QStringLiteral("  ·  ") + face.name;
    // Before the identity is added: most states that have a detail assign it outright, which would
    // wipe out an identity already there.
    state_words(slot, language, &face);
    // what the box is, where it said so, and the label it was given
    QString identity = box_words(slot);
    if (!slot.unit_label.isEmpty())
        identity = station_text::kUnitLabel.in(language).arg(slot.unit_label)
            + (identity.isEmpty() ? QString() : QStringLiteral("   ") + identity);
    // An empty slot's detail tells of its last box and a NotABox has no identity to show, so both
    // go without it. Elsewhere it follows the state's own detail, or stands alone where that is
    // empty.
    if (!identity.isEmpty() && slot.state != SlotBoard::State::Empty
        && slot.state != SlotBoard::State::NotABox)
        face.detail
            = face.detail.isEmpty() ? identity : face.detail + QStringLiteral("   ") + identity;
    // Depends on the failure alone, not on the state, so any slot whose failure is still set gets
    // this line.
    if (slot.failure.failed())
        face.technical = station_text::kFailedIn.in(language).arg(
            fault_text::step(slot.failure.step, language),
            fault_text::reason(slot.failure, language));
    // Last, because it may replace the symbol that state_words() chose.
    instruction_words(slot, language, &face);
    return face;
}

// The state's symbol, words and detail, as the slot's state has them.
void SlotTile::state_words(const SlotBoard::Slot &slot, const Language &language, Face *face_out)
{
    using namespace station_text;
    Face &face = *face_out;
    // The cast drops any fraction, so 12.9 would read "12 s".
    const QString seconds = QStringLiteral("%1 s").arg(int(slot.shown_seconds()));
    const QString at = slot.ended.toString(QStringLiteral("HH:mm"));
    face.symbol = symbol_of(slot.state);
    switch (slot.state) {
    case SlotBoard::State::Empty:
        face.headline = kEmpty.in(language);
        face.detail = last_words(slot, language);
        break;
    case SlotBoard::State::Probing:
        face.headline = kProbing.in(language);
        break;
    case SlotBoard::State::Upgrading:
        face.headline = step(slot.step, language);
        face.detail = seconds;
        // Only this state sets the percentage; in the others the face keeps its default.
        face.percent = slot.percent;
        break;
    case SlotBoard::State::Restarting:
        face.headline = kRestarting.in(language);
        face.detail = seconds;
        break;
    case SlotBoard::State::Done:
        face.headline = kDone.in(language);
        // upgraded by the station before this one: when, not how long
        face.detail = slot.done_before ? kUpgradedAt.in(language).arg(at) : seconds;
        break;
    case SlotBoard::State::WaitingForLabel:
        face.headline = kWaitingForLabel.in(language);
        break;
    case SlotBoard::State::WaitingForLine:
        face.headline = fault_text::headline(slot.failure, language, fault_text::Facts::Without);
        face.detail = seconds;
        break;
    case SlotBoard::State::PortBusy:
        face.headline = fault_text::headline(slot.failure, language, fault_text::Facts::Without);
        // Without a detail there is no holder to name, and the line is left to the box's identity.
        if (!slot.failure.detail.isEmpty())
            face.detail
                = kHeldBy.in(language).arg(pathnames::printable(slot.failure.detail.in(language)));
        break;
    case SlotBoard::State::NoAnswer:
        face.headline = kNoAnswer.in(language);
        break;
    case SlotBoard::State::Failed:
        // the model it reported is in the detail, below
        face.headline = fault_text::headline(slot.failure, language, fault_text::Facts::Without);
        break;
    case SlotBoard::State::NoFirmware:
        face.headline = kNoFirmware.in(language);
        // The headline already names the state, so the failure's words go in the detail, here with
        // the facts that the other states leave out.
        face.detail = fault_text::headline(slot.failure, language);
        break;
    case SlotBoard::State::NotABox:
        face.headline = kNoBox.in(language);
        break;
    }
}

// What the box said it is: its model, its image and its USB serial.
QString SlotTile::box_words(const SlotBoard::Slot &slot)
{
    // Empty parts are left out, so no stray separator appears: model "M1", image "dir/a.img" and
    // no serial give "M1 · a.img". With nothing known the result is empty, which face_of() tests
    // for.
    QStringList box;
    if (!slot.model.isEmpty())
        box << pathnames::printable(slot.model);
    if (!slot.image.isEmpty())
        box << pathnames::printable(slot.image).section(QLatin1Char('/'), -1);
    if (!slot.usb_serial.isEmpty())
        box << pathnames::printable(slot.usb_serial);
    return box.join(QStringLiteral(" · "));
}

// What the operator is to do with the box, in words.
void SlotTile::instruction_words(
    const SlotBoard::Slot &slot, const Language &language, Face *face_out)
{
    using namespace station_text;
    Face &face = *face_out;
    using fault_text::Action;
    // SlotBoard decides what is to be done; this only finds the words, and leaves the instruction
    // empty where the headline is enough.
    switch (SlotBoard::instruction(slot)) {
    case SlotBoard::Instruction::None:
    case SlotBoard::Instruction::Unplug: // the headline says it
        break;
    case SlotBoard::Instruction::PlugIn:
        face.instruction = kPlugHere.in(language);
        break;
    case SlotBoard::Instruction::LeaveIn:
        // a restart's headline says it
        if (slot.state != SlotBoard::State::Restarting)
            face.instruction = fault_text::action_words(Action::LeaveIn, language);
        break;
    case SlotBoard::Instruction::Repair:
        face.instruction = fault_text::action_words(Action::Repair, language);
        break;
    case SlotBoard::Instruction::PlugInAgain:
        face.instruction = fault_text::action_words(Action::PlugInAgain, language);
        break;
    case SlotBoard::Instruction::HoldKeyAndPlugIn:
        face.instruction = kHoldStorageKey.in(language);
        break;
    case SlotBoard::Instruction::SetAside:
        face.instruction = fault_text::action_words(Action::SetAside, language);
        break;
    case SlotBoard::Instruction::HoldAside:
        face.instruction = fault_text::action_words(Action::HoldAside, language);
        break;
    case SlotBoard::Instruction::ScanLabel:
        face.instruction = kScanItsLabel.in(language);
        break;
    // From the threshold on, the telephone replaces the state's symbol and the words are given the
    // number of failures; below it the symbol stays and the usual words for the action are used.
    case SlotBoard::Instruction::CallTechnician:
        // a slot whose boxes keep failing is the bench's fault, not theirs
        if (slot.failures_in_a_row >= FailureStreaks::kCallTechnician) {
            face.symbol = QStringLiteral("☎");
            face.instruction = kCallTechnician.in(language, slot.failures_in_a_row);
        } else {
            face.instruction = fault_text::action_words(Action::CallTechnician, language);
        }
        break;
    }
}

QString SlotTile::last_words(const SlotBoard::Slot &slot, const Language &language)
{
    using namespace station_text;
    // No valid end time means there is no last box to tell of, and the empty slot's detail stays
    // empty.
    if (!slot.ended.isValid())
        return QString();
    QString how;
    // Goes by the state kept in last, as the slot's own state is already Empty when state_words()
    // asks. A box last seen restarting counts as upgraded, and NotABox shares the words for no
    // answer.
    switch (slot.last) {
    case SlotBoard::State::Done:
    case SlotBoard::State::Restarting:
        how = kLastUpgraded.in(language);
        break;
    case SlotBoard::State::Failed:
        // Reads the failure the slot still holds from that box; were it cleared when the slot
        // empties, the reason would be lost here.
        how = fault_text::headline(slot.failure, language);
        break;
    case SlotBoard::State::NoAnswer:
    case SlotBoard::State::NotABox:
        how = kNoAnswer.in(language);
        break;
    // Any other last state gives no line, even with a valid end time.
    default:
        return QString();
    }
    return kLast.in(language).arg(how, slot.ended.toString(QStringLiteral("HH:mm")));
}
