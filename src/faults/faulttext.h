#pragma once

#include "fault.h"
#include "language.h"
#include "step.h"

#include <QString>

#include <optional>

// What a failure means, in words for a person, made from its code and its
// facts alone, in the language asked for: Language::english() for records
// and the journal, whatever the person reads.
namespace fault_text {

// "busy", "wrong_identity": the fault's code in records (field "fault") and
// in the journal (TOVA_FAULT). Stable: scripts count by it.
QString code(Fault fault);
// The fault a code names, as a record has it; none for an unknown code.
std::optional<Fault> fault_of_code(const QString &code);

// Why it failed: "the box refused block 3 of 368 (address 0x08004180) with
// status 0x02". Facts the box or the system gave (bytes, paths, the
// system's words) stay as they came.
QString reason(const Failure &failure, const Language &language);

// What to do about it, one sentence.
QString hint(const Failure &failure, const Language &language);

// A step by its name in the language: "写入", "write".
QString step(Step step, const Language &language);

// For the operator at the bench: the cause in a few words ("Wrong model:
// KalvoTovaV1.6", "Unplugged while writing"), and what to do with the box.
// Without its facts, for a tile that shows them apart: "Wrong model".
enum class Facts { With, Without };
QString headline(const Failure &failure, const Language &language, Facts facts = Facts::With);
// HoldAside: the line refused it; SetAside: no image here is for it;
// LeaveIn: the station asks the line again, the box untouched
enum class Action { SetAside, HoldAside, Repair, PlugInAgain, CallTechnician, LeaveIn };
Action action(const Failure &failure);
// Whether a box that ended so is to be set aside, whatever its facts.
bool set_aside(Fault fault);
QString action_words(Action action, const Language &language);

} // namespace fault_text
