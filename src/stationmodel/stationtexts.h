#pragma once

#include "faulttext.h"
#include "language.h"

#include <QString>

#include <optional>

// The station window's own texts, in English, each marked for the
// translators in the context "station"; their other languages are in
// translations/. A failure's words come from its code (fault_text). A
// comment starting "//:" is for the translators: what a text is and what
// its %1, %2 stand for.
namespace station_text {

using fault_text::reason;
using fault_text::step;

struct Entry
{
    const char *source;
    const char *disambiguation;

    QString in(const Language &language) const
    {
        return language.text("station", source, disambiguation);
    }
};

// A text that says a count, its forms as each language has them: "%n boxes"
struct CountEntry
{
    const char *source;
    const char *disambiguation;

    QString in(const Language &language, int n) const
    {
        return language.text("station", source, disambiguation, n);
    }
};

// The language chosen last in the window, kept from one start to the next
// in $XDG_STATE_HOME/tova-station/language; none before any, or when the
// language kept is no longer present.
std::optional<Language> remembered();
bool remember(const Language &language);

inline constexpr Entry kTitle = QT_TRANSLATE_NOOP3("station", "Tova station", "");
inline constexpr Entry kLanguage = QT_TRANSLATE_NOOP3("station", "Language", "");
inline constexpr Entry kImage = QT_TRANSLATE_NOOP3("station", "Image", "");
//: the header: the images the station has, one for each model
inline constexpr CountEntry kImages = QT_TRANSLATE_N_NOOP3("station", "Images for %n models", "");
//: the header's counts: boxes, as the line report counts them
inline constexpr Entry kBoxes = QT_TRANSLATE_NOOP3("station", "boxes", "");
inline constexpr Entry kUpgraded = QT_TRANSLATE_NOOP3("station", "upgraded", "");
//: %1: upgraded at the first attempt, %2: after a repair
inline constexpr Entry kUpgradedSplit
    = QT_TRANSLATE_NOOP3("station", "%1 first time, %2 after repair", "");
inline constexpr Entry kFailed = QT_TRANSLATE_NOOP3("station", "failed", "");
inline constexpr Entry kNoAnswerCount = QT_TRANSLATE_NOOP3("station", "no answer", "");
inline constexpr Entry kStopped = QT_TRANSLATE_NOOP3("station", "stopped", "");
inline constexpr Entry kFirstPassYield = QT_TRANSLATE_NOOP3("station", "first-pass yield", "");
inline constexpr Entry kAttempts = QT_TRANSLATE_NOOP3("station", "attempts", "");
inline constexpr Entry kLastHour = QT_TRANSLATE_NOOP3("station", "attempts last hour", "");
inline constexpr Entry kFailures = QT_TRANSLATE_NOOP3("station", "Last failures", "");
inline constexpr Entry kChart = QT_TRANSLATE_NOOP3("station", "Per 10 minutes (last 2 hours)", "");
inline constexpr Entry kChartOk = QT_TRANSLATE_NOOP3("station", "ok", "");
inline constexpr Entry kChartStart = QT_TRANSLATE_NOOP3("station", "-2 h", "");
inline constexpr Entry kChartMiddle = QT_TRANSLATE_NOOP3("station", "-1 h", "");
inline constexpr Entry kWaitingForBoxes
    = QT_TRANSLATE_NOOP3("station", "Plug in boxes (storage key held)", "");

// a tile's state
inline constexpr Entry kEmpty = QT_TRANSLATE_NOOP3("station", "empty", "");
inline constexpr Entry kProbing = QT_TRANSLATE_NOOP3("station", "probing", "");
inline constexpr Entry kDone = QT_TRANSLATE_NOOP3("station", "OK, unplug", "");
inline constexpr Entry kRestarting = QT_TRANSLATE_NOOP3("station", "Restarting, leave it in", "");
inline constexpr Entry kNoAnswer = QT_TRANSLATE_NOOP3("station", "No answer", "");
inline constexpr Entry kHoldStorageKey
    = QT_TRANSLATE_NOOP3("station", "Hold the storage key and plug it in again", "");
inline constexpr Entry kNoBox = QT_TRANSLATE_NOOP3("station", "no box", "");
inline constexpr Entry kPlugHere = QT_TRANSLATE_NOOP3("station", "Plug a box here", "");
//: another program holds the port; %1: which ("minicom, pid 4242")
inline constexpr Entry kHeldBy = QT_TRANSLATE_NOOP3("station", "held by %1", "");
//: %1: when, "10:42"
inline constexpr Entry kUpgradedAt = QT_TRANSLATE_NOOP3("station", "upgraded at %1", "");
//: an empty slot's last box; %1: how it ended, %2: when
inline constexpr Entry kLast = QT_TRANSLATE_NOOP3("station", "last: %1 %2", "");
inline constexpr Entry kLastUpgraded = QT_TRANSLATE_NOOP3("station", "upgraded", "last box");
//: a tile's instruction; %n: how many attempts failed there in a row (a box tried again counts
//: again)
inline constexpr CountEntry kCallTechnician = QT_TRANSLATE_N_NOOP3(
    "station", "Call the technician: this slot failed %n times in a row", "");
//: %1: the step, %2: the reason
inline constexpr Entry kFailedIn = QT_TRANSLATE_NOOP3("station", "%1 failed: %2", "");
inline constexpr Entry kNoFirmware = QT_TRANSLATE_NOOP3("station", "No firmware", "");
//: labels required: the box waits for its label
inline constexpr Entry kWaitingForLabel
    = QT_TRANSLATE_NOOP3("station", "Waiting for its label", "");
inline constexpr Entry kScanItsLabel = QT_TRANSLATE_NOOP3("station", "Scan its label", "");
//: the label a box was given; %1: the label
inline constexpr Entry kUnitLabel = QT_TRANSLATE_NOOP3("station", "label %1", "");
//: who is at the station; %1: the name their badge gives
inline constexpr Entry kOperator = QT_TRANSLATE_NOOP3("station", "Operator: %1", "");
inline constexpr Entry kScanBadge = QT_TRANSLATE_NOOP3("station", "Scan your badge", "");
inline constexpr Entry kTypeBadge = QT_TRANSLATE_NOOP3("station", "or type it and press Enter", "");
// a label scanned, refused or waiting
//: %1: the label scanned
inline constexpr Entry kLabelNotOfLine = QT_TRANSLATE_NOOP3(
    "station", "%1 is not a label of this line: scan the label on the box", "");
//: %1: the label, %2: the slot it was upgraded in ("A3"), %3: when ("2027-01-05 10:42")
inline constexpr Entry kLabelUpgradedBefore = QT_TRANSLATE_NOOP3(
    "station", "%1 was upgraded in slot %2 at %3: set this box aside for the technician", "");
//: %1: the label, %2: the slot of the box that has it ("A3")
inline constexpr Entry kLabelOnAnotherBox
    = QT_TRANSLATE_NOOP3("station", "%1 is on the box in slot %2: scan this box's own label", "");
//: a label scanned before its box; %1: the label
inline constexpr Entry kLabelForNextBox = QT_TRANSLATE_NOOP3("station", "%1: plug in its box", "");
//: %n: how many boxes wait for a label, %1: the label scanned
inline constexpr CountEntry kChooseTile
    = QT_TRANSLATE_N_NOOP3("station", "%n boxes wait for a label: touch the tile %1 is for", "");

// the banner as the station stops
//: %n: how many upgrades still run
inline constexpr CountEntry kFinishing
    = QT_TRANSLATE_N_NOOP3("station", "finishing %n upgrades", "");
inline constexpr Entry kCloseAgain
    = QT_TRANSLATE_NOOP3("station", "close again to abandon them", "");
//: every slot of the bench has ended; %n: how many boxes, %1: how many of them upgraded.
//: The groups of what to do with the others follow, joined by ", ".
inline constexpr CountEntry kSummary = QT_TRANSLATE_N_NOOP3("station", "%n done: %1 OK", "");
//: a group of the summary; %n: how many boxes
inline constexpr CountEntry kSummaryRepair
    = QT_TRANSLATE_N_NOOP3("station", "%n to plug back in here", "");
//: a group of the summary; %n: how many boxes
inline constexpr CountEntry kSummaryPlugIn
    = QT_TRANSLATE_N_NOOP3("station", "%n to plug in again", "");
//: a group of the summary; %n: how many boxes
inline constexpr CountEntry kSummarySetAside = QT_TRANSLATE_N_NOOP3("station", "%n set aside", "");
//: a group of the summary; %n: how many boxes
inline constexpr CountEntry kSummaryTechnician
    = QT_TRANSLATE_N_NOOP3("station", "%n for the technician", "");
//: what joins the summary's groups
inline constexpr Entry kSummaryAnd = QT_TRANSLATE_NOOP3("station", ", ", "");
//: boxes wait, untouched, for the line's check-in; %n: how many
inline constexpr CountEntry kLineSilent = QT_TRANSLATE_N_NOOP3(
    "station", "The line does not answer: %n boxes wait in their slots — leave them in", "");
inline constexpr Entry kAbandonedTitle = QT_TRANSLATE_NOOP3("station", "Upgrades abandoned", "");
inline constexpr Entry kAbandoned = QT_TRANSLATE_NOOP3(
    "station", "These boxes are left without complete firmware; upgrade them again:", "");

} // namespace station_text
