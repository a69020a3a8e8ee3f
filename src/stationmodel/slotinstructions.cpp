// What the operator is told to do with each slot's box, and how the bench
// stands once every box on it has ended.

#include "slotboard.h"

#include "faulttext.h"

// Turns a slot's state into one order for the operator, and adds those orders up once the bench
// has ended. A state still under way maps straight to its order, while a box that failed is judged
// by its fault's action. A long enough run of failures in the slot overrides that for the ended
// states other than done. all_ended() sorts by these same orders, so its groups agree with what
// the slots say.
SlotBoard::Instruction SlotBoard::instruction(const Slot &slot)
{
    // a slot whose boxes keep failing is the bench's fault, not theirs
    const bool streak = slot.failures_in_a_row >= FailureStreaks::kCallTechnician;
    switch (slot.state) {
    case State::NotABox:
        return Instruction::None;
    case State::Empty:
        return Instruction::PlugIn;
    case State::Probing:
    case State::Upgrading:
    case State::Restarting:
    case State::WaitingForLine:
        return Instruction::LeaveIn;
    case State::WaitingForLabel:
        return Instruction::ScanLabel;
    case State::PortBusy:
        return Instruction::CallTechnician;
    case State::Done:
        return Instruction::Unplug;
    case State::NoAnswer:
        return streak ? Instruction::CallTechnician : Instruction::HoldKeyAndPlugIn;
    case State::NoFirmware:
        return streak ? Instruction::CallTechnician : Instruction::Repair;
    case State::Failed:
        break;
    }
    if (streak)
        return Instruction::CallTechnician;
    switch (fault_text::action(slot.failure)) {
    case fault_text::Action::SetAside:
        return Instruction::SetAside;
    case fault_text::Action::HoldAside:
        return Instruction::HoldAside;
    case fault_text::Action::Repair:
        return Instruction::Repair;
    case fault_text::Action::PlugInAgain:
        return Instruction::PlugInAgain;
    case fault_text::Action::CallTechnician:
        return Instruction::CallTechnician;
    case fault_text::Action::LeaveIn:
        return Instruction::LeaveIn;
    }
    return Instruction::None;
}

std::optional<SlotBoard::Summary> SlotBoard::all_ended() const
{
    Summary summary;
    for (const Slot &slot : ports) {
        // A planned slot counts even while empty, so it holds the summary back until a box has
        // ended there. An unplanned one counts only without a plan from a file, when it is not
        // outside and has a box.
        if (!slot.planned && (plan_from_file || slot.outside || !slot.a_box))
            continue;
        switch (slot.state) {
        case State::Done:
        case State::Failed:
        case State::NoAnswer:
        case State::NoFirmware:
            break;
        default:
            // One slot still at work voids the whole summary, and the counts gathered so far are
            // dropped.
            return std::nullopt;
        }
        ++summary.ended;
        switch (instruction(slot)) {
        case Instruction::Unplug:
            ++summary.upgraded;
            break;
        case Instruction::Repair:
            ++summary.repair;
            break;
        case Instruction::PlugInAgain:
        case Instruction::HoldKeyAndPlugIn:
            ++summary.plug_in_again;
            break;
        case Instruction::SetAside:
        case Instruction::HoldAside:
            ++summary.set_aside;
            break;
        case Instruction::CallTechnician:
            ++summary.technician;
            break;
        // A failed box whose fault says to leave it in gets here: its state has ended, but the
        // bench has not. Returning keeps the groups adding up to ended.
        case Instruction::None:
        case Instruction::PlugIn:
        case Instruction::LeaveIn:
        case Instruction::ScanLabel:
            return std::nullopt;
        }
    }
    return summary.ended > 0 ? std::optional<Summary>(summary) : std::nullopt;
}
