#pragma once

#include <QString>

// The current language for the whole process: 0 Simplified Chinese, 1 English.
// Written only by the main window's language switch.
extern int LANGUAGE;

// One entry of the message catalogue: its text in each language, UTF-8.
struct CatalogueEntry
{
    const char *texts[2];

    QString text(int language) const { return QString::fromUtf8(texts[language]); }
    QString text() const { return text(LANGUAGE); }
};

inline constexpr CatalogueEntry infoUpgrade {{"升级", "Upgrade"}};
inline constexpr CatalogueEntry infoUpgrading {{"升级中", "Upgrading"}};
inline constexpr CatalogueEntry infoTitle {{"  Kalvo Tova V1.7", "  Kalvo Tova V1.7"}};
inline constexpr CatalogueEntry infoNote {{"升级步骤：", "Upgrade Operation Steps:"}};
inline constexpr CatalogueEntry infoStep1 {{"1. 按住存储键", "1. Confirm STORAGE"}};
inline constexpr CatalogueEntry infoStep2 {
    {"2. 连接TypeC 至 PC", "2. Use the cuble connect from usb to PC"}};
inline constexpr CatalogueEntry infoStep3 {{"3. 点击升级按钮", "3. Click Upgrade below"}};
inline constexpr CatalogueEntry infoNotion {{"升级过程中请勿断电！",
    "Do not disconnect usb cable\n"
    "or the power during the\n"
    "software upgrade! "}};
inline constexpr CatalogueEntry infoCopyright {{"Copyright © 2026 Kalvo Tova. All rights reserved.",
    "Copyright © 2026 Kalvo Tova. All rights reserved."}};
inline constexpr CatalogueEntry infoFailed {{"升级失败！", "Upgrade Failed!"}};
inline constexpr CatalogueEntry infoCompleted {{"升级成功！", "Upgrade Completed！"}};
inline constexpr CatalogueEntry infoOk {{"OK", "OK"}};
inline constexpr CatalogueEntry infoRetry {{"重试", "Retry"}};
