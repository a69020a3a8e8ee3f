#pragma once

#include "faulttext.h"

#include <QString>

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

inline constexpr Entry kTitle {{"Tova 生产工位", "Tova station"}};
inline constexpr Entry kLanguage {{"语言", "Language"}};
inline constexpr Entry kImage {{"镜像", "Image"}};
inline constexpr Entry kUpgraded {{"已升级", "upgraded"}};
inline constexpr Entry kFailed {{"失败", "failed"}};
inline constexpr Entry kNoBox {{"无设备", "no box"}};
inline constexpr Entry kStopped {{"已停止", "stopped"}};
inline constexpr Entry kYield {{"良率", "yield"}};
inline constexpr Entry kLastHour {{"近一小时", "last hour"}};
inline constexpr Entry kFailures {{"最近的失败", "Last failures"}};
inline constexpr Entry kChart {{"每 10 分钟（近 2 小时）", "Per 10 minutes (last 2 hours)"}};
inline constexpr Entry kChartOk {{"成功", "ok"}};
inline constexpr Entry kWaitingForBoxes {
    {"请插入设备（按住存储键）", "Plug in boxes (storage key held)"}};

// tile states
inline constexpr Entry kEmpty {{"空", "empty"}};
inline constexpr Entry kProbing {{"探测中", "probing"}};
inline constexpr Entry kDone {{"成功，请拔下", "OK, unplug"}};
// %1: the step, %2: the reason
inline constexpr Entry kFailedIn {{"%1 失败：%2", "%1 failed: %2"}};
inline constexpr Entry kNoFirmware {{"无固件", "No firmware"}};

// %1: how many
inline constexpr Entry kFinishing {{"正在完成 %1 个升级", "finishing %1 upgrades"}};
inline constexpr Entry kFinishingOne {{"正在完成 1 个升级", "finishing 1 upgrade"}};
inline constexpr Entry kCloseAgain {{"再次关闭将放弃它们", "close again to abandon them"}};
inline constexpr Entry kAbandonedTitle {{"升级已放弃", "Upgrades abandoned"}};
inline constexpr Entry kAbandoned {{"以下设备没有完整的固件，请重新升级：",
    "These boxes are left without complete firmware; upgrade them again:"}};

} // namespace station_text
