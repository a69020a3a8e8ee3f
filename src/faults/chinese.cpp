/*
 * Words failures, headlines, actions and steps in Simplified Chinese. For a failure, chinese()
 * gives a reason and a hint, built from the small helpers where several faults share a phrase,
 * while chinese_headline() gives a short form chosen by headline_of(). The switches have no
 * default, so a compiler can warn of an enumerator left out; a value outside them gets the general
 * failure text or an empty string.
 */
#include "firmwareimage.h"
#include "pathnames.h"
#include "tables.h"

#include <QStringList>

// Simplified Chinese, UTF-8. Bytes, addresses, paths and the system's own
// words stay as they came.
namespace fault_text::table {

namespace {
    QString zh(const char *text)
    {
        // Decodes as UTF-8 whatever the system's locale, so the literals here must be saved as
        // UTF-8.
        return QString::fromUtf8(text);
    }

    // Search and Boot share one name here, though chinese_step() tells them apart. The name opens
    // the sentences of no_reply() and bad_reply(), so it has to read as their subject.
    QString command(Step step)
    {
        switch (step) {
        case Step::Search:
        case Step::Boot:
            return zh("测试命令");
        case Step::Info:
            return zh("信息请求");
        case Step::Erase:
            return zh("擦除命令");
        case Step::Write:
            return zh("写入命令");
        case Step::Check:
            return zh("校验命令");
        case Step::Restart:
            return zh("重启命令");
        }
        return QString();
    }

    QString no_reply(const Failure &failure)
    {
        // The three tries are part of the text, not counted from the failure. With Step::Erase it
        // reads 擦除命令三次无应答.
        return zh("%1三次无应答").arg(command(failure.step));
    }

    QString bad_reply(const Failure &failure)
    {
        // Both values go into one arg() call, which fills the places together, so a percent sign
        // in one cannot be taken for a place of the other.
        return zh("%1三次无有效应答，最后一次：%2").arg(command(failure.step), hex(failure.reply));
    }

    // Begins with its own colon, so a caller can append it straight to a reason. Block 3 of 120
    // gives ：第 3/120 块 and the address; a negative block means that none was in hand and adds
    // nothing.
    QString at_block(const Failure &failure)
    {
        if (failure.block < 0)
            return QString();
        return zh("：第 %1/%2 块（地址 %3）")
            .arg(failure.block)
            .arg(failure.blocks)
            .arg(address(failure.address));
    }

    QString box_hint(const Failure &failure)
    {
        // Tested before the step, because a box left without firmware needs writing again wherever
        // its upgrade ended.
        if (failure.without_firmware)
            return zh("请用正确的固件重新升级以修复设备。");
        if (failure.step == Step::Search)
            return zh("设备是否已通过 USB 连接，并按住存储键？");
        return zh("请按住存储键重新连接设备后重试。");
    }

    QString lock_folder_hint()
    {
        return zh("请让用户可写入端口锁文件的目录（/var/lock）。");
    }

    QString cable_hint()
    {
        return zh("请检查线缆和集线器，然后重新升级设备。");
    }
} // namespace

// The caller gets the reason first and the hint second. Fault::None gives both empty.
Words chinese(const Failure &f)
{
    switch (f.fault) {
    case Fault::None:
        return {};
    case Fault::NoSuchDevice:
        return {zh("设备不存在"), zh("设备是否仍然连接？")};
    case Fault::Busy:
        // The colon and the holder appear only when detail is known. The port's name goes into the
        // hint, as part of a command to type.
        return {
            zh("端口被其他程序占用") + (f.detail.isEmpty() ? QString() : zh("：%1").arg(f.detail)),
            zh("用 'fuser -v %1' 查看占用端口的程序。").arg(pathnames::printable(f.device))};
    case Fault::NoPermission:
        return {zh("无权打开端口（用户是否在 dialout 组？）"),
            zh("请将用户加入 dialout 组（usermod -aG dialout USER）并重新登录。")};
    case Fault::CannotOpen:
        return {zh("无法打开端口：%1").arg(f.detail), box_hint(f)};
    case Fault::NoWorkingFolder:
        return {zh("无法打开端口：工作目录不可读"), zh("请用从根目录起的名称，如 /dev/ttyACM0。")};
    case Fault::NameNotUtf8:
        return {zh("无法打开端口：其名称与设备名称都不是 UTF-8"),
            zh("请通过名称为 UTF-8 的链接打开端口。")};
    case Fault::CannotLock:
        return {zh("无法锁定端口：%1").arg(f.detail), box_hint(f)};
    case Fault::NoLockFolder:
        return {zh("没有可写入锁文件的目录"), lock_folder_hint()};
    case Fault::LockNameTooLong:
        return {
            zh("端口名称过长，无法建立锁文件"), zh("请用较短的名称打开端口，例如为其建立链接。")};
    case Fault::LockFileNotWritable:
        return {zh("无权写入锁文件 %1").arg(f.detail), lock_folder_hint()};
    case Fault::LockFileNotMade:
        return {zh("无法建立锁文件 %1").arg(f.detail), lock_folder_hint()};
    case Fault::LineClosed:
        // Up to three parts: the break, the block it came at, and another program that opened the
        // port meanwhile. Broken at block 5 of 80 with no detail, it reads 线路断开：第 5/80 块 and the
        // address.
        return {zh("线路断开") + at_block(f)
                + (f.detail.isEmpty() ? QString()
                                      : zh("；其间另一程序打开了端口：%1").arg(f.detail)),
            cable_hint()};
    case Fault::PortStoppedSending:
        return {zh("端口停止发送") + at_block(f), cable_hint()};
    case Fault::NoPorts:
        return {zh("没有可搜索的串口"), box_hint(f)};
    case Fault::NoProbeAnswer:
        return {zh("探测无应答"), box_hint(f)};
    case Fault::NotABox:
        return {zh("探测应答不像设备：%1").arg(hex(f.reply)), box_hint(f)};
    case Fault::NoBoxAnswered: {
        // Calls chinese() again for each port and keeps only the reason, since one hint serves
        // them together. Two ports give a list such as /dev/ttyACM0：探测无应答；/dev/ttyACM1：设备不存在
        // inside the brackets.
        QStringList each;
        for (const Failure &port : f.ports)
            each << zh("%1：%2").arg(port.device, chinese(port).reason);
        return {zh("没有设备应答（%1）").arg(each.join(zh("；"))), box_hint(f)};
    }
    case Fault::NoReply:
        return {no_reply(f), box_hint(f)};
    case Fault::BadReply:
        return {bad_reply(f), box_hint(f)};
    case Fault::WrongIdentity:
        // An empty image identity means that no image suited the box, so there is no second model
        // to name, and the hint asks about the station instead of the firmware.
        if (f.image_identity.isEmpty())
            return {zh("型号不符：设备报告 %1，没有适用于它的固件").arg(identity(f.box_identity)),
                zh("此设备是否属于本工位升级的型号？")};
        return {zh("型号不符：设备报告 %1，固件适用于 %2")
                    .arg(identity(f.box_identity), identity(f.image_identity)),
            zh("固件是否适用于此设备？")};
    case Fault::EraseRefused:
        return {zh("设备拒绝擦除，状态 %1").arg(status(f.status)), box_hint(f)};
    case Fault::BlockRefused:
        // Each arg() fills the lowest places left: block takes %1, blocks %2, and the last call
        // puts the address in %3 and the status in %4.
        return {zh("设备拒绝第 %1/%2 块（地址 %3），状态 %4")
                    .arg(f.block)
                    .arg(f.blocks)
                    .arg(address(f.address), status(f.status)),
            box_hint(f)};
    case Fault::ChecksumMismatch:
        // count is the number of blocks without a valid reply while writing: 2 of 120 shows as
        // 2/120.
        return {
            zh("校验和不符（写入时 %1/%2 块无有效应答）").arg(f.count).arg(f.blocks), box_hint(f)};
    case Fault::NoRestartReply:
        // An empty reply means silence, any other a reply that was not valid. The image is already
        // written and checked by then, so the hint asks for a reconnection, not for another
        // upgrade.
        return {(f.reply.isEmpty() ? no_reply(f) : bad_reply(f)) + zh("（固件已写入并校验）"),
            zh("固件已写入并校验；请重新连接设备以启动新固件。")};
    case Fault::ImageUnreadable:
        return {zh("固件无法读取：%1").arg(f.detail), zh("请检查固件文件。")};
    case Fault::ImageUnusable:
        return {zh("固件无法使用：%1").arg(f.detail), zh("请检查固件文件。")};
    case Fault::Stopped:
        return {zh("按要求停止"), box_hint(f)};
    case Fault::Abandoned:
        return {zh("按要求放弃"), box_hint(f)};
    case Fault::NoThread:
        return {
            zh("无法为其启动线程"), zh("系统没有空闲线程：请关闭其他程序，或减少同时升级的设备。")};
    case Fault::TooFewFiles:
        // Here count holds the limit on open files, not blocks.
        return {zh("允许打开的文件过少（%1），无法开始升级").arg(f.count),
            zh("请提高打开文件数上限（ulimit -n，或服务的 LimitNOFILE=）。")};
    case Fault::StationDied:
        // Without the flag it is not known whether the erase began, and the text says so. With it
        // the erase had begun, and box_hint() gives its repair advice.
        if (!f.without_firmware)
            return {zh("工位在记录此设备的升级结果之前中断，当时正要擦除；擦除是否已开始不得而知"),
                zh("请在此重新升级：其闪存可能已被擦除。")};
        return {zh("工位在记录此设备的升级结果之前中断；擦除已开始"), box_hint(f)};
    case Fault::CheckInRefused:
        return {zh("产线登记拒绝了此设备（%1）；设备未被改动").arg(f.detail),
            zh("请将设备放在一边，并询问产线负责人为何被扣留。")};
    case Fault::FirmwareNotStarted:
        return {zh("设备重启后仍停留在引导程序中：新固件没有启动；不会再次写入"),
            zh("请拔下设备，不按存储键重新插入。若它再次停留在引导程序中，请放到一边送修。")};
    // The hint's two literals join into one string, and the break falls inside 负责人: a space at
    // either end would show in the text.
    case Fault::CheckInUnanswered:
        return {zh("无法向产线登记（%1）；设备未被改动").arg(f.detail),
            zh("请将设备留在槽位中：工位每隔几秒会再次询问产线。若产线一直没有回应，请告知产线负责"
               "人 MES 无响应。")};
    case Fault::NoteUnwritten:
        return {zh("擦除开始前无法记下擦除（%1）；设备未被改动").arg(f.detail),
            zh("请为工位的擦除记录目录腾出空间，或允许工位写入该目录。")};
    case Fault::Unknown:
        return {zh("失败"), box_hint(f)};
    }
    return {zh("失败"), box_hint(f)};
}

// Facts::Without leaves out the value that two headlines can carry, the box's identity and the
// line's reason, and keeps the bare words.
QString chinese_headline(const Failure &f, Facts facts)
{
    switch (headline_of(f)) {
    case Headline::Unplugged:
        return zh("已拔出");
    case Headline::UnpluggedWhileWriting:
        return zh("写入时被拔出");
    case Headline::ConnectionLost:
        return zh("连接中断");
    case Headline::PortBusy:
        return zh("端口被占用");
    case Headline::NoPermission:
        return zh("无权限");
    case Headline::PortUnusable:
        return zh("端口不可用");
    case Headline::NoPorts:
        return zh("没有端口");
    case Headline::NoAnswer:
        return zh("无应答");
    case Headline::GarbledAnswer:
        return zh("应答有误");
    case Headline::NotABox:
        return zh("不是设备");
    case Headline::WrongModel:
        return facts == Facts::Without
            ? zh("型号不符")
            : zh("型号不符：%1").arg(firmware::identity_text(f.box_identity));
    case Headline::RefusedImage:
        return zh("设备拒绝固件");
    case Headline::CheckFailed:
        return zh("校验失败");
    case Headline::NotRestarted:
        return zh("已写入，未重启");
    case Headline::ImageUnusable:
        return zh("固件不可用");
    case Headline::Stopped:
        return zh("已停止");
    case Headline::Abandoned:
        return zh("已放弃");
    case Headline::StationOverloaded:
        return zh("工位过载");
    case Headline::StationDied:
        return zh("写入时工位中断");
    case Headline::StationFault:
        return zh("工位无法记录");
    case Headline::CheckInRefused:
        // With detail X this reads 产线拒绝：X, and without facts just 产线拒绝.
        return facts == Facts::Without ? zh("产线拒绝") : zh("产线拒绝：%1").arg(f.detail);
    case Headline::FirmwareNotStarted:
        return zh("新固件未启动");
    case Headline::LineNotAnswering:
        return zh("产线无响应");
    // Leaves the switch for the general words below, which also serve a value outside the enum.
    case Headline::Failed:
        break;
    }
    return zh("失败");
}

// SetAside and HoldAside open with the same request; the words after the colon tell a box the
// firmware is not for from one the line holds.
QString chinese_action(Action action)
{
    switch (action) {
    case Action::SetAside:
        return zh("请放到一边：不适用于此固件");
    case Action::HoldAside:
        return zh("请放到一边：产线已扣留");
    case Action::Repair:
        return zh("请插回此处以修复");
    case Action::PlugInAgain:
        return zh("请重新插入");
    case Action::CallTechnician:
        return zh("请联系技术员");
    case Action::LeaveIn:
        return zh("请留在槽位中");
    }
    return QString();
}

// Bare step names, to stand alone; command() has the longer forms used within sentences.
QString chinese_step(Step step)
{
    switch (step) {
    case Step::Search:
        return zh("搜索");
    case Step::Boot:
        return zh("引导");
    case Step::Info:
        return zh("信息");
    case Step::Erase:
        return zh("擦除");
    case Step::Write:
        return zh("写入");
    case Step::Check:
        return zh("校验");
    case Step::Restart:
        return zh("重启");
    }
    return QString();
}

} // namespace fault_text::table
