<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>fault</name>
    <message>
        <source>the test command</source>
        <translation>测试命令</translation>
    </message>
    <message>
        <source>the info request</source>
        <translation>信息请求</translation>
    </message>
    <message>
        <source>the erase command</source>
        <translation>擦除命令</translation>
    </message>
    <message>
        <source>the write command</source>
        <translation>写入命令</translation>
    </message>
    <message>
        <source>the check command</source>
        <translation>校验命令</translation>
    </message>
    <message>
        <source>the restart command</source>
        <translation>重启命令</translation>
    </message>
    <message>
        <source>no reply to %1 in three attempts</source>
        <translation>%1三次无应答</translation>
    </message>
    <message>
        <source>no valid reply to %1 in three attempts; the last was %2</source>
        <translation>%1三次无有效应答，最后一次：%2</translation>
    </message>
    <message>
        <source> at block %1 of %2 (address %3)</source>
        <translation>：第 %1/%2 块（地址 %3）</translation>
    </message>
    <message>
        <source>Upgrade it again with the right image to repair it.</source>
        <translation>请用正确的固件重新升级以修复设备。</translation>
    </message>
    <message>
        <source>Is the box connected by USB while its storage key is held?</source>
        <translation>设备是否已通过 USB 连接，并按住存储键？</translation>
    </message>
    <message>
        <source>Reconnect the box with its storage key held and try again.</source>
        <translation>请按住存储键重新连接设备后重试。</translation>
    </message>
    <message>
        <source>Let the user write in the folder of the ports&apos; lock files (/var/lock).</source>
        <translation>请让用户可写入端口锁文件的目录（/var/lock）。</translation>
    </message>
    <message>
        <source>stopped on request</source>
        <comment>abandoned</comment>
        <translation>按要求放弃</translation>
    </message>
    <message>
        <source>Check the cable and the hub, then upgrade the box again.</source>
        <translation>请检查线缆和集线器，然后重新升级设备。</translation>
    </message>
    <message>
        <source>no such device</source>
        <translation>设备不存在</translation>
    </message>
    <message>
        <source>Is the box still connected?</source>
        <translation>设备是否仍然连接？</translation>
    </message>
    <message>
        <source>in use by another program (busy)</source>
        <translation>端口被其他程序占用</translation>
    </message>
    <message>
        <source>: held by %1</source>
        <translation>：被 %1 占用</translation>
    </message>
    <message>
        <source>See which program holds it with &apos;fuser -v %1&apos;.</source>
        <translation>用 &apos;fuser -v %1&apos; 查看占用端口的程序。</translation>
    </message>
    <message>
        <source>permission denied (is the user in the dialout group?)</source>
        <translation>无权打开端口（用户是否在 dialout 组？）</translation>
    </message>
    <message>
        <source>Add the user to the dialout group (usermod -aG dialout USER) and log in again.</source>
        <translation>请将用户加入 dialout 组（usermod -aG dialout USER）并重新登录。</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>无法打开端口：%1</translation>
    </message>
    <message>
        <source>cannot be opened: the working folder cannot be read</source>
        <translation>无法打开端口：工作目录不可读</translation>
    </message>
    <message>
        <source>Name the port from the root, as /dev/ttyACM0.</source>
        <translation>请用从根目录起的名称，如 /dev/ttyACM0。</translation>
    </message>
    <message>
        <source>cannot be opened: neither its name nor its device&apos;s is UTF-8</source>
        <translation>无法打开端口：其名称与设备名称都不是 UTF-8</translation>
    </message>
    <message>
        <source>Open the port by a link whose name is UTF-8.</source>
        <translation>请通过名称为 UTF-8 的链接打开端口。</translation>
    </message>
    <message>
        <source>cannot be locked: %1</source>
        <translation>无法锁定端口：%1</translation>
    </message>
    <message>
        <source>no folder for its lock file may be written</source>
        <translation>没有可写入锁文件的目录</translation>
    </message>
    <message>
        <source>its name is too long for a lock file</source>
        <translation>端口名称过长，无法建立锁文件</translation>
    </message>
    <message>
        <source>Open the port by a shorter name, such as a link of its own.</source>
        <translation>请用较短的名称打开端口，例如为其建立链接。</translation>
    </message>
    <message>
        <source>its lock file %1 may not be written</source>
        <translation>无权写入锁文件 %1</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>无法建立锁文件 %1</translation>
    </message>
    <message>
        <source>the line closed (hang-up)</source>
        <translation>线路断开</translation>
    </message>
    <message>
        <source>; another program had opened the port meanwhile: %1</source>
        <translation>；其间另一程序打开了端口：%1</translation>
    </message>
    <message>
        <source>the port stopped sending</source>
        <translation>端口停止发送</translation>
    </message>
    <message>
        <source>no serial port to search</source>
        <translation>没有可搜索的串口</translation>
    </message>
    <message>
        <source>did not answer the probe</source>
        <translation>探测无应答</translation>
    </message>
    <message>
        <source>answered the probe unlike a box: %1</source>
        <translation>探测应答不像设备：%1</translation>
    </message>
    <message>
        <source>no box answered (%1)</source>
        <translation>没有设备应答（%1）</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <source>wrong identity: the box reports %1, and no image given is for it</source>
        <translation>型号不符：设备报告 %1，没有适用于它的固件</translation>
    </message>
    <message>
        <source>Is this box of a model this station upgrades?</source>
        <translation>此设备是否属于本工位升级的型号？</translation>
    </message>
    <message>
        <source>wrong identity: the box reports %1, the image is for %2</source>
        <translation>型号不符：设备报告 %1，固件适用于 %2</translation>
    </message>
    <message>
        <source>Is this the right image for this box?</source>
        <translation>固件是否适用于此设备？</translation>
    </message>
    <message>
        <source>the box refused the erase with status %1</source>
        <translation>设备拒绝擦除，状态 %1</translation>
    </message>
    <message>
        <source>the box refused block %1 of %2 (address %3) with status %4</source>
        <translation>设备拒绝第 %1/%2 块（地址 %3），状态 %4</translation>
    </message>
    <message>
        <source>checksum mismatch: the box&apos;s sum over the written image differs from the image&apos;s (%1 of %2 blocks got no valid reply while writing)</source>
        <translation>校验和不符：设备对已写入固件的校验和与固件本身的不同（写入时 %1/%2 块无有效应答）</translation>
    </message>
    <message>
        <source>The image was written and checked; reconnect the box to start the new firmware.</source>
        <translation>固件已写入并校验；请重新连接设备以启动新固件。</translation>
    </message>
    <message>
        <source>the image cannot be read: %1</source>
        <translation>固件无法读取：%1</translation>
    </message>
    <message>
        <source>Check the image file.</source>
        <translation>请检查固件文件。</translation>
    </message>
    <message>
        <source>the image cannot be used: %1</source>
        <translation>固件无法使用：%1</translation>
    </message>
    <message>
        <source>stopped on request</source>
        <translation>按要求停止</translation>
    </message>
    <message>
        <source>no thread could be started for it</source>
        <translation>无法为其启动线程</translation>
    </message>
    <message>
        <source>The system has no thread to spare: close other programs, or upgrade fewer boxes at once.</source>
        <translation>系统没有空闲线程：请关闭其他程序，或减少同时升级的设备。</translation>
    </message>
    <message>
        <source>too few open files allowed (%1) to start an upgrade</source>
        <translation>允许打开的文件过少（%1），无法开始升级</translation>
    </message>
    <message>
        <source>Raise the limit on open files (ulimit -n, or LimitNOFILE= for the service).</source>
        <translation>请提高打开文件数上限（ulimit -n，或服务的 LimitNOFILE=）。</translation>
    </message>
    <message>
        <source>the station ended before it recorded how this box&apos;s upgrade ended, as it was about to erase it; whether the erase began is not known</source>
        <translation>工位在记录此设备的升级结果之前中断，当时正要擦除；擦除是否已开始不得而知</translation>
    </message>
    <message>
        <source>Upgrade it again here: its flash may have been erased.</source>
        <translation>请在此重新升级：其闪存可能已被擦除。</translation>
    </message>
    <message>
        <source>the station ended before it recorded how this box&apos;s upgrade ended; its erase had begun</source>
        <translation>工位在记录此设备的升级结果之前中断；擦除已开始</translation>
    </message>
    <message>
        <source>the line&apos;s check-in refused this box (%1); the box is untouched</source>
        <translation>产线登记拒绝了此设备（%1）；设备未被改动</translation>
    </message>
    <message>
        <source>Set the box aside and ask the line&apos;s lead why it is on hold.</source>
        <translation>请将设备放在一边，并询问产线负责人为何被扣留。</translation>
    </message>
    <message>
        <source>the box came back from its restart still in its loader: its new firmware did not start; it is not written again</source>
        <translation>设备重启后仍停留在引导程序中：新固件没有启动；不会再次写入</translation>
    </message>
    <message>
        <source>Unplug the box and plug it in again without holding its storage key. If it comes back to its loader again, set it aside for repair.</source>
        <translation>请拔下设备，不按存储键重新插入。若它再次停留在引导程序中，请放到一边送修。</translation>
    </message>
    <message>
        <source>the line&apos;s check-in could not be made (%1); the box is untouched</source>
        <translation>无法向产线登记（%1）；设备未被改动</translation>
    </message>
    <message>
        <source>Leave the box in its slot: the station asks the line again every few seconds. If the line stays silent, tell the line&apos;s lead that the MES does not answer.</source>
        <translation>请将设备留在槽位中：工位每隔几秒会再次询问产线。若产线一直没有回应，请告知产线负责人 MES 无响应。</translation>
    </message>
    <message>
        <source>the erase could not be noted before it began (%1); the box is untouched</source>
        <translation>擦除开始前无法记下擦除（%1）；设备未被改动</translation>
    </message>
    <message>
        <source>Free space in the folder of the station&apos;s erase notes, or let the station write there.</source>
        <translation>请为工位的擦除记录目录腾出空间，或允许工位写入该目录。</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>已拔出</translation>
    </message>
    <message>
        <source>Unplugged while writing</source>
        <translation>写入时被拔出</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>连接中断</translation>
    </message>
    <message>
        <source>Port busy</source>
        <translation>端口被占用</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>Port unusable</source>
        <translation>端口不可用</translation>
    </message>
    <message>
        <source>No ports</source>
        <translation>没有端口</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>Garbled answer</source>
        <translation>应答有误</translation>
    </message>
    <message>
        <source>Not a box</source>
        <translation>不是设备</translation>
    </message>
    <message>
        <source>Wrong model</source>
        <translation>型号不符</translation>
    </message>
    <message>
        <source>Wrong model: %1</source>
        <translation>型号不符：%1</translation>
    </message>
    <message>
        <source>Box refused the image</source>
        <translation>设备拒绝固件</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>校验失败</translation>
    </message>
    <message>
        <source>Written, did not restart</source>
        <translation>已写入，未重启</translation>
    </message>
    <message>
        <source>Image unusable</source>
        <translation>固件不可用</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>已放弃</translation>
    </message>
    <message>
        <source>Station overloaded</source>
        <translation>工位过载</translation>
    </message>
    <message>
        <source>Station stopped while writing</source>
        <translation>写入时工位中断</translation>
    </message>
    <message>
        <source>Station cannot keep notes</source>
        <translation>工位无法记录</translation>
    </message>
    <message>
        <source>Refused by the line</source>
        <translation>产线拒绝</translation>
    </message>
    <message>
        <source>Refused by the line: %1</source>
        <translation>产线拒绝：%1</translation>
    </message>
    <message>
        <source>New firmware did not start</source>
        <translation>新固件未启动</translation>
    </message>
    <message>
        <source>The line does not answer</source>
        <translation>产线无响应</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Set it aside: not for this image</source>
        <translation>请放到一边：不适用于此固件</translation>
    </message>
    <message>
        <source>Set it aside: held by the line</source>
        <translation>请放到一边：产线已扣留</translation>
    </message>
    <message>
        <source>Plug it back in here to repair</source>
        <translation>请插回此处以修复</translation>
    </message>
    <message>
        <source>Plug it in again</source>
        <translation>请重新插入</translation>
    </message>
    <message>
        <source>Call the technician</source>
        <translation>请联系技术员</translation>
    </message>
    <message>
        <source>Leave it in</source>
        <translation>请留在槽位中</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a port searched, and why no box answered there</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>English</source>
        <extracomment>the name of the language you translate into, as its speakers write it (&quot;Tiếng Việt&quot;, &quot;Español&quot;): the station&apos;s language menu lists it</extracomment>
        <translation>中文</translation>
    </message>
</context>
<context>
    <name>station</name>
    <message>
        <source>Tova station</source>
        <translation>Tova 生产工位</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>固件</translation>
    </message>
    <message numerus="yes">
        <source>Images for %n models</source>
        <extracomment>the header: the images the station has, one for each model</extracomment>
        <translation>
            <numerusform>固件（%n 种型号）</numerusform>
        </translation>
    </message>
    <message>
        <source>boxes</source>
        <extracomment>the header&apos;s counts: boxes, as the line report counts them</extracomment>
        <translation>设备</translation>
    </message>
    <message>
        <source>upgraded</source>
        <translation>已升级</translation>
    </message>
    <message>
        <source>%1 first time, %2 after repair</source>
        <extracomment>%1: upgraded at the first attempt, %2: after a repair</extracomment>
        <translation>首次 %1，修复后 %2</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>first-pass yield</source>
        <translation>直通率</translation>
    </message>
    <message>
        <source>attempts</source>
        <translation>尝试</translation>
    </message>
    <message>
        <source>attempts last hour</source>
        <translation>近一小时尝试</translation>
    </message>
    <message>
        <source>Last failures</source>
        <translation>最近的失败</translation>
    </message>
    <message>
        <source>Per 10 minutes (last 2 hours)</source>
        <translation>每 10 分钟（近 2 小时）</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>-2 h</source>
        <translation>-2 小时</translation>
    </message>
    <message>
        <source>-1 h</source>
        <translation>-1 小时</translation>
    </message>
    <message>
        <source>Plug in boxes (storage key held)</source>
        <translation>请插入设备（按住存储键）</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>probing</source>
        <translation>探测中</translation>
    </message>
    <message>
        <source>OK, unplug</source>
        <translation>成功，请拔下</translation>
    </message>
    <message>
        <source>Restarting, leave it in</source>
        <translation>正在重启，请勿拔出</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>Hold the storage key and plug it in again</source>
        <translation>按住存储键，重新插入</translation>
    </message>
    <message>
        <source>no box</source>
        <translation>无设备</translation>
    </message>
    <message>
        <source>Plug a box here</source>
        <translation>请在此插入设备</translation>
    </message>
    <message>
        <source>held by %1</source>
        <extracomment>another program holds the port; %1: which (&quot;minicom, pid 4242&quot;)</extracomment>
        <translation>被 %1 占用</translation>
    </message>
    <message>
        <source>upgraded at %1</source>
        <extracomment>%1: when, &quot;10:42&quot;</extracomment>
        <translation>%1 已升级</translation>
    </message>
    <message>
        <source>last: %1 %2</source>
        <extracomment>an empty slot&apos;s last box; %1: how it ended, %2: when</extracomment>
        <translation>上次：%1 %2</translation>
    </message>
    <message>
        <source>upgraded</source>
        <comment>last box</comment>
        <translation>已升级</translation>
    </message>
    <message numerus="yes">
        <source>Call the technician: this slot failed %n times in a row</source>
        <extracomment>a tile&apos;s instruction; %n: how many attempts failed there in a row (a box tried again counts again)</extracomment>
        <translation>
            <numerusform>请联系技术员：此槽位已连续失败 %n 次</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <extracomment>%1: the step, %2: the reason</extracomment>
        <translation>%1失败：%2</translation>
    </message>
    <message>
        <source>No firmware</source>
        <translation>无固件</translation>
    </message>
    <message>
        <source>Waiting for its label</source>
        <extracomment>labels required: the box waits for its label</extracomment>
        <translation>等待标签</translation>
    </message>
    <message>
        <source>Scan its label</source>
        <translation>请扫描它的标签</translation>
    </message>
    <message>
        <source>label %1</source>
        <extracomment>the label a box was given; %1: the label</extracomment>
        <translation>标签 %1</translation>
    </message>
    <message>
        <source>Operator: %1</source>
        <extracomment>who is at the station; %1: the name their badge gives</extracomment>
        <translation>操作员：%1</translation>
    </message>
    <message>
        <source>Scan your badge</source>
        <translation>请扫描您的工牌</translation>
    </message>
    <message>
        <source>or type it and press Enter</source>
        <translation>或输入工牌号后按回车</translation>
    </message>
    <message>
        <source>%1 is not a label of this line: scan the label on the box</source>
        <extracomment>%1: the label scanned</extracomment>
        <translation>%1 不是本产线的标签：请扫描设备上的标签</translation>
    </message>
    <message>
        <source>%1 was upgraded in slot %2 at %3: set this box aside for the technician</source>
        <extracomment>%1: the label, %2: the slot it was upgraded in (&quot;A3&quot;), %3: when (&quot;2027-01-05 10:42&quot;)</extracomment>
        <translation>%1 已于 %3 在槽位 %2 升级：请将此设备放到一边，交给技术员</translation>
    </message>
    <message>
        <source>%1 is on the box in slot %2: scan this box&apos;s own label</source>
        <extracomment>%1: the label, %2: the slot of the box that has it (&quot;A3&quot;)</extracomment>
        <translation>%1 已用于槽位 %2 的设备：请扫描此设备自己的标签</translation>
    </message>
    <message>
        <source>%1: plug in its box</source>
        <extracomment>a label scanned before its box; %1: the label</extracomment>
        <translation>%1：请插入它的设备</translation>
    </message>
    <message numerus="yes">
        <source>%n boxes wait for a label: touch the tile %1 is for</source>
        <extracomment>%n: how many boxes wait for a label, %1: the label scanned</extracomment>
        <translation>
            <numerusform>%n 个设备在等待标签：请点击 %1 所属设备的槽位</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>finishing %n upgrades</source>
        <extracomment>%n: how many upgrades still run</extracomment>
        <translation>
            <numerusform>正在完成 %n 个升级</numerusform>
        </translation>
    </message>
    <message>
        <source>close again to abandon them</source>
        <translation>再次关闭将放弃它们</translation>
    </message>
    <message numerus="yes">
        <source>%n done: %1 OK</source>
        <extracomment>every slot of the bench has ended; %n: how many boxes, %1: how many of them upgraded. The groups of what to do with the others follow, joined by &quot;, &quot;.</extracomment>
        <translation>
            <numerusform>%n 个已完成：%1 个成功</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to plug back in here</source>
        <extracomment>a group of the summary; %n: how many boxes</extracomment>
        <translation>
            <numerusform>%n 个插回此处修复</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to plug in again</source>
        <extracomment>a group of the summary; %n: how many boxes</extracomment>
        <translation>
            <numerusform>%n 个重新插入</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n set aside</source>
        <extracomment>a group of the summary; %n: how many boxes</extracomment>
        <translation>
            <numerusform>%n 个放到一边</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n for the technician</source>
        <extracomment>a group of the summary; %n: how many boxes</extracomment>
        <translation>
            <numerusform>%n 个请技术员处理</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>what joins the summary&apos;s groups</extracomment>
        <translation>，</translation>
    </message>
    <message numerus="yes">
        <source>The line does not answer: %n boxes wait in their slots — leave them in</source>
        <extracomment>boxes wait, untouched, for the line&apos;s check-in; %n: how many</extracomment>
        <translation>
            <numerusform>产线无响应：%n 个设备在槽位中等待，请勿拔出</numerusform>
        </translation>
    </message>
    <message>
        <source>Upgrades abandoned</source>
        <translation>升级已放弃</translation>
    </message>
    <message>
        <source>These boxes are left without complete firmware; upgrade them again:</source>
        <translation>以下设备没有完整的固件，请重新升级：</translation>
    </message>
</context>
<context>
    <name>step</name>
    <message>
        <source>search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>boot</source>
        <translation>引导</translation>
    </message>
    <message>
        <source>info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>erase</source>
        <translation>擦除</translation>
    </message>
    <message>
        <source>write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>check</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>重启</translation>
    </message>
</context>
</TS>
