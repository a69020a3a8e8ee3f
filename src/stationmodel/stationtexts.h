#pragma once

#include "faulttext.h"

#include <QString>

#include <optional>

// The station window's own catalogue: each text in Simplified Chinese and
// in English, UTF-8. A failure's words come from its code (fault_text).
namespace station_text {

using fault_text::Chinese;
using fault_text::English;
using fault_text::Language;
using fault_text::reason;
using fault_text::step;

struct Entry
{
    const char *texts[2];

    QString in(Language language) const { return QString::fromUtf8(texts[language]); }
};

// A zh* locale gives Chinese, any other English.
Language for_locale(const QString &locale_name);
// "zh" or "en", as --language takes it and the station keeps it.
QString code_of(Language language);
std::optional<Language> language_of_code(const QString &code);
// The language chosen last in the window, kept from one start to the next
// in $XDG_STATE_HOME/tova-station/language; none before any.
std::optional<Language> remembered();
bool remember(Language language);

inline constexpr Entry kTitle {{"Tova 生产工位", "Tova station"}};
inline constexpr Entry kLanguage {{"语言", "Language"}};
inline constexpr Entry kImage {{"固件", "Image"}};
// %1: how many, one for each model
inline constexpr Entry kImages {{"固件（%1 种型号）", "Images for %1 models"}};
// the header's counts: boxes, as the line report counts them
inline constexpr Entry kBoxes {{"设备", "boxes"}};
inline constexpr Entry kUpgraded {{"已升级", "upgraded"}};
// %1: upgraded at the first attempt, %2: after a repair
inline constexpr Entry kUpgradedSplit {{"首次 %1，修复后 %2", "%1 first time, %2 after repair"}};
inline constexpr Entry kFailed {{"失败", "failed"}};
inline constexpr Entry kNoAnswerCount {{"无应答", "no answer"}};
inline constexpr Entry kStopped {{"已停止", "stopped"}};
inline constexpr Entry kFirstPassYield {{"直通率", "first-pass yield"}};
inline constexpr Entry kAttempts {{"尝试", "attempts"}};
inline constexpr Entry kLastHour {{"近一小时尝试", "attempts last hour"}};
inline constexpr Entry kFailures {{"最近的失败", "Last failures"}};
inline constexpr Entry kChart {{"每 10 分钟（近 2 小时）", "Per 10 minutes (last 2 hours)"}};
inline constexpr Entry kChartOk {{"成功", "ok"}};
inline constexpr Entry kChartStart {{"-2 小时", "-2 h"}};
inline constexpr Entry kChartMiddle {{"-1 小时", "-1 h"}};
inline constexpr Entry kWaitingForBoxes {
    {"请插入设备（按住存储键）", "Plug in boxes (storage key held)"}};

// tile states
inline constexpr Entry kEmpty {{"空", "empty"}};
inline constexpr Entry kProbing {{"探测中", "probing"}};
inline constexpr Entry kDone {{"成功，请拔下", "OK, unplug"}};
inline constexpr Entry kRestarting {{"正在重启，请勿拔出", "Restarting, leave it in"}};
inline constexpr Entry kNoAnswer {{"无应答", "No answer"}};
inline constexpr Entry kHoldStorageKey {
    {"按住存储键，重新插入", "Hold the storage key and plug it in again"}};
inline constexpr Entry kNoBox {{"无设备", "no box"}};
inline constexpr Entry kPlugHere {{"请在此插入设备", "Plug a box here"}};
// another program holds the port; %1: which ("minicom, pid 4242")
inline constexpr Entry kHeldBy {{"被 %1 占用", "held by %1"}};
// %1: when, "10:42"
inline constexpr Entry kUpgradedAt {{"%1 已升级", "upgraded at %1"}};
// an empty slot's last box; %1: how it ended, %2: when
inline constexpr Entry kLast {{"上次：%1 %2", "last: %1 %2"}};
inline constexpr Entry kLastUpgraded {{"已升级", "upgraded"}};
// %1: how many attempts failed there in a row (a box tried again counts again)
inline constexpr Entry kCallTechnician {{"请联系技术员：此槽位已连续失败 %1 次",
    "Call the technician: this slot failed %1 times in a row"}};
// %1: the step, %2: the reason
inline constexpr Entry kFailedIn {{"%1失败：%2", "%1 failed: %2"}};
inline constexpr Entry kNoFirmware {{"无固件", "No firmware"}};
// labels required: the box waits for its label
inline constexpr Entry kWaitingForLabel {{"等待标签", "Waiting for its label"}};
inline constexpr Entry kScanItsLabel {{"请扫描它的标签", "Scan its label"}};
// the label a box was given; %1: the label
inline constexpr Entry kUnitLabel {{"标签 %1", "label %1"}};
// who is at the station; %1: the name their badge gives
inline constexpr Entry kOperator {{"操作员：%1", "Operator: %1"}};
inline constexpr Entry kScanBadge {{"请扫描您的工牌", "Scan your badge"}};
inline constexpr Entry kTypeBadge {{"或输入工牌号后按回车", "or type it and press Enter"}};
// a label scanned; %1: the label, %2: a slot (or how many boxes), %3: when
inline constexpr Entry kLabelNotOfLine {{"%1 不是本产线的标签：请扫描设备上的标签",
    "%1 is not a label of this line: scan the label on the box"}};
inline constexpr Entry kLabelUpgradedBefore {
    {"%1 已于 %3 在槽位 %2 升级：请将此设备放到一边，交给技术员",
        "%1 was upgraded in slot %2 at %3: set this box aside for the technician"}};
inline constexpr Entry kLabelOnAnotherBox {{"%1 已用于槽位 %2 的设备：请扫描此设备自己的标签",
    "%1 is on the box in slot %2: scan this box's own label"}};
inline constexpr Entry kLabelForNextBox {{"%1：请插入它的设备", "%1: plug in its box"}};
inline constexpr Entry kChooseTile {{"%2 个设备在等待标签：请点击 %1 所属设备的槽位",
    "%2 boxes wait for a label: touch the tile %1 is for"}};

// %1: how many
inline constexpr Entry kFinishing {{"正在完成 %1 个升级", "finishing %1 upgrades"}};
inline constexpr Entry kFinishingOne {{"正在完成 1 个升级", "finishing 1 upgrade"}};
inline constexpr Entry kCloseAgain {{"再次关闭将放弃它们", "close again to abandon them"}};
// every slot of the bench has ended, each group as its tiles say what to
// do; %1: how many, %2: upgraded
inline constexpr Entry kSummary {{"%1 个已完成：%2 个成功", "%1 done: %2 OK"}};
// %1: how many of the group, each part after kSummary and kSummaryAnd
inline constexpr Entry kSummaryRepair {{"%1 个插回此处修复", "%1 to plug back in here"}};
inline constexpr Entry kSummaryPlugIn {{"%1 个重新插入", "%1 to plug in again"}};
inline constexpr Entry kSummarySetAside {{"%1 个放到一边", "%1 set aside"}};
inline constexpr Entry kSummaryTechnician {{"%1 个请技术员处理", "%1 for the technician"}};
inline constexpr Entry kSummaryAnd {{"，", ", "}};
// boxes wait, untouched, for the line's check-in; %1: how many
inline constexpr Entry kLineSilent {{"产线无响应：%1 个设备在槽位中等待，请勿拔出",
    "The line does not answer: %1 boxes wait in their slots — leave them in"}};
inline constexpr Entry kAbandonedTitle {{"升级已放弃", "Upgrades abandoned"}};
inline constexpr Entry kAbandoned {{"以下设备没有完整的固件，请重新升级：",
    "These boxes are left without complete firmware; upgrade them again:"}};

} // namespace station_text
