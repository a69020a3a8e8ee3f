/*
 * Puts English step names and failure reasons into Chinese by looking at their text. A step is
 * looked up by its name, a reason is matched against a list of patterns whose captured details are
 * carried over into the Chinese sentence. English is returned as it came, and so is a text that
 * nothing here knows, so an unknown failure is still shown in words.
 */
#include "stationtexts.h"

#include <QHash>
#include <QRegularExpression>
#include <QVector>

namespace station_text {

namespace {
    struct ReasonRule
    {
        // Anchored at both ends in each rule, so a reason must match as a whole. Changing the
        // wording of a reason where it is made means changing its pattern here, or it stays
        // English.
        QRegularExpression english;
        const char *chinese; // \1 ... for the captured detail
    };

    const QVector<ReasonRule> &reason_rules()
    {
        // Built at the first call and kept, so the patterns are not made anew for each reason.
        static const QVector<ReasonRule> rules = [] {
            const auto rule = [](const char *pattern, const char *chinese) {
                return ReasonRule {QRegularExpression(QString::fromLatin1(pattern)), chinese};
            };
            return QVector<ReasonRule> {
                rule("^no such device$", "设备不存在"),
                rule("^in use by another program \\(busy\\)$", "端口被其他程序占用"),
                rule("^permission denied.*$", "无权打开端口（用户是否在 dialout 组？）"),
                rule("^did not answer the probe$", "探测无应答"),
                rule("^answered the probe unlike a box: (.*)$", "探测应答不像设备：\\1"),
                rule("^wrong identity: the box reports (.*), the image is for (.*)$",
                    "型号不符：设备报告 \\1，镜像适用于 \\2"),
                rule("^the line closed \\(hang-up\\) at block (\\d+) of (\\d+) \\(address (.*)\\)$",
                    "线路断开：第 \\1/\\2 块（地址 \\3）"),
                rule("^the line closed \\(hang-up\\)$", "线路断开"),
                rule("^the port stopped sending(.*)$", "端口停止发送\\1"),
                rule("^the box refused block (\\d+) of (\\d+) \\(address (.*)\\) with status (.*)$",
                    "设备拒绝第 \\1/\\2 块（地址 \\3），状态 \\4"),
                rule("^the box refused the erase with status (.*)$", "设备拒绝擦除，状态 \\1"),
                rule("^checksum mismatch.*\\((\\d+) of (\\d+) blocks.*$",
                    "校验和不符（写入时 \\1/\\2 块无有效应答）"),
                rule("^no reply to the test command in three attempts$", "测试命令三次无应答"),
                rule("^no reply to the info request in three attempts$", "信息请求三次无应答"),
                rule("^no reply to the erase command in three attempts$", "擦除命令三次无应答"),
                rule("^no reply to the check command in three attempts$", "校验命令三次无应答"),
                rule("^no reply to the restart command in three attempts$",
                    "重启命令三次无应答（镜像已写入并校验）"),
                rule("^no valid reply to (.*) in three attempts; the last was (.*)$",
                    "三次无有效应答（\\1），最后一次：\\2"),
                rule("^stopped on request$", "按要求停止"),
                rule("^no thread could be started for it$", "无法为其启动线程"),
                rule("^its name is too long for a lock file$", "端口名称过长，无法建立锁文件"),
                rule("^its lock file (.*) may not be written$", "无权写入锁文件 \\1"),
                rule("^the image cannot be (read|used): (.*)$", "镜像无法使用：\\2"),
                rule("^too few open files allowed \\((\\d+)\\).*$", "允许打开的文件过少（\\1）"),
            };
        }();
        return rules;
    }
} // namespace

Language for_locale(const QString &locale_name)
{
    return locale_name.startsWith(QLatin1String("zh")) ? Chinese : English;
}

QString step(const QString &name, Language language)
{
    if (language == English)
        return name;
    static const QHash<QString, const char *> chinese {{QStringLiteral("search"), "搜索"},
        {QStringLiteral("boot"), "引导"}, {QStringLiteral("info"), "信息"},
        {QStringLiteral("erase"), "擦除"}, {QStringLiteral("write"), "写入"},
        {QStringLiteral("check"), "校验"}, {QStringLiteral("restart"), "重启"}};
    const auto found = chinese.find(name);
    return found == chinese.end() ? name : QString::fromUtf8(found.value());
}

QString reason(const QString &english, Language language)
{
    if (language == English)
        return english;
    // The first rule that matches decides.
    for (const ReasonRule &rule : reason_rules()) {
        const QRegularExpressionMatch match = rule.english.match(english);
        if (!match.hasMatch())
            continue;
        QString text = QString::fromUtf8(rule.chinese);
        // Each \N gives way to what group N captured: "the box refused block 3 of 64 (address
        // 0x1000) with status 5" fills \1 to \4 with 3, 64, 0x1000 and 5. Going down from the
        // highest group keeps \1 from taking the front of a \10. A group the Chinese text does not
        // name, such as (read|used), is simply dropped.
        for (int group = rule.english.captureCount(); group >= 1; --group)
            text.replace(QStringLiteral("\\%1").arg(group), match.captured(group));
        return text;
    }
    return english;
}

} // namespace station_text
