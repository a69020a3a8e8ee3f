<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知选项：%1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; 后缺少值。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; 后有多余的值。</translation>
    </message>
</context>
<context>
    <name>cfx</name>
    <message>
        <source>CFX: the station cannot reach its broker %1: %2; its messages wait in %3</source>
        <extracomment>%1: the broker, %2: why (the broker&apos;s or the system&apos;s words), %3: the outbox&apos;s folder</extracomment>
        <translation>CFX：工位无法连接其代理 %1：%2；消息在 %3 中等待</translation>
    </message>
    <message>
        <source>CFX: the outbox %1 is full (%2 messages, %3 MB, the oldest of %4): new messages are not kept until the broker takes the old ones; the records and the journal go on</source>
        <extracomment>%1: the outbox&apos;s folder, %2: how many messages, %3: their megabytes, %4: when the oldest was made</extracomment>
        <translation>CFX：发件箱 %1 已满（%2 条消息，%3 MB，最早的来自 %4）：在代理取走旧消息之前，新消息不会保存；记录和日志照常</translation>
    </message>
    <message>
        <source>CFX: the outbox takes no message: %1; the messages wait in memory, in order, and are written as soon as it has room; the records and the journal go on</source>
        <extracomment>%1: why the outbox&apos;s folder takes no file (the system&apos;s words)</extracomment>
        <translation>CFX：发件箱无法写入消息：%1；消息按顺序在内存中等待，一有空间即写入；记录和日志照常</translation>
    </message>
    <message>
        <source>CFX: the outbox %1 takes messages again; those that waited in memory are written</source>
        <translation>CFX：发件箱 %1 恢复接收消息；在内存中等待的消息已写入</translation>
    </message>
    <message>
        <source>CFX: %1 messages are lost: the outbox %2 had no room for them before the station stopped</source>
        <extracomment>%1: how many messages, %2: the outbox&apos;s folder</extracomment>
        <translation>CFX：%1 条消息丢失：工位停止前发件箱 %2 没有空间存放它们</translation>
    </message>
    <message>
        <source>CFX: %1 messages wait in %2 for the broker %3 (%4); they go at the next start</source>
        <extracomment>%1: how many messages, %2: the outbox&apos;s folder, %3: the broker, %4: why they did not go</extracomment>
        <translation>CFX：%1 条消息在 %2 中等待代理 %3（%4）；将在下次启动时发送</translation>
    </message>
    <message>
        <source>CFX: the broker %1 is reached again</source>
        <translation>CFX：已重新连接代理 %1</translation>
    </message>
    <message>
        <source>CFX: the broker %1 cannot be reached: %2; the messages wait in %3, and the boxes go on</source>
        <extracomment>%1: the broker, %2: why (the broker&apos;s or the system&apos;s words), %3: the outbox&apos;s folder</extracomment>
        <translation>CFX：无法连接代理 %1：%2；消息在 %3 中等待，设备照常升级</translation>
    </message>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation>%1：无法建立该目录</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: another station sends from this outbox (it holds %2)</source>
        <translation>%1：另一个工位正在从该发件箱发送（它占用着 %2）</translation>
    </message>
    <message>
        <source>%1/%2: %3</source>
        <translation>%1/%2：%3</translation>
    </message>
    <message>
        <source>a URL of %1 characters is none: at most %2</source>
        <translation>%1 个字符的 URL 不是有效的 URL：最多 %2 个</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no amqp:// or amqps:// URL</source>
        <translation>&apos;%1&apos; 不是 amqp:// 或 amqps:// URL</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds a password, which any user of this PC can read in its command line: give it in --cfx-password-file, or as the service&apos;s credential cfx-password</source>
        <translation>&apos;%1&apos; 含有密码，本电脑的任何用户都能从命令行中看到：请通过 --cfx-password-file 给出，或作为服务的凭据 cfx-password</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no broker</source>
        <translation>&apos;%1&apos; 没有指明代理</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no address on the broker: give it as the URL&apos;s path, such as amqp://broker/exchange/cfx</source>
        <translation>&apos;%1&apos; 没有指明代理上的地址：请作为 URL 的路径给出，例如 amqp://broker/exchange/cfx</translation>
    </message>
    <message>
        <source>the broker refused message %1, set aside</source>
        <translation>代理拒收第 %1 条消息，已移到一旁</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>连接已关闭</translation>
    </message>
    <message>
        <source>the broker cannot be reached</source>
        <translation>无法连接代理</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>%1 秒内没有应答</translation>
    </message>
    <message>
        <source>not yet connected</source>
        <translation>尚未连接</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no CFX handle: give up to %2 letters, digits, &apos;.&apos;, &apos;-&apos; and &apos;_&apos;, such as Kalvo.TovaStation.line3-7</source>
        <translation>&apos;%1&apos; 不是 CFX 句柄：请给出最多 %2 个字母、数字、&apos;.&apos;、&apos;-&apos; 和 &apos;_&apos;，例如 Kalvo.TovaStation.line3-7</translation>
    </message>
</context>
<context>
    <name>checkin</name>
    <message>
        <source>the check-in cannot run: %1</source>
        <translation>登记程序无法运行：%1</translation>
    </message>
    <message>
        <source>the check-in was stopped</source>
        <translation>登记被中止</translation>
    </message>
    <message>
        <source>the check-in gave no answer within %1 s</source>
        <translation>登记在 %1 秒内没有应答</translation>
    </message>
    <message>
        <source>the check-in crashed</source>
        <translation>登记程序崩溃</translation>
    </message>
    <message>
        <source>the check-in held it (status %1)</source>
        <translation>登记将其扣留（状态 %1）</translation>
    </message>
    <message>
        <source>the check-in could not reach the line</source>
        <translation>登记无法连接产线</translation>
    </message>
    <message>
        <source>the check-in failed with status %1</source>
        <translation>登记失败，状态 %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>why the line could not be asked, then the first line the line wrote</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>%1 %2</source>
        <extracomment>an option, then what went wrong with the file it names</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>--catalogue %1: %2 (--trust %3)</source>
        <translation>--catalogue %1：%2（--trust %3）</translation>
    </message>
    <message>
        <source>--catalogue %1: signed %2, before the catalogue this station last used (signed %3 by the same key): one put back is refused; give --allow-older to return to it on purpose</source>
        <translation>--catalogue %1：签名于 %2，早于本工位上次使用的固件清单（同一密钥签名于 %3）：拒绝退回旧清单；如确要退回，请加 --allow-older</translation>
    </message>
    <message>
        <source>--expect-sha256 checks one image, not %1</source>
        <translation>--expect-sha256 只能核对一个固件，而不是 %1 个</translation>
    </message>
</context>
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
    <name>firmware</name>
    <message>
        <source>the built-in image is missing</source>
        <translation>内置固件缺失</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 and %2 are both for %3: give one image per model</source>
        <translation>%1 和 %2 都是 %3 的固件：每种型号只能给一个固件</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>大于 %1 字节</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>没有此文件</translation>
    </message>
    <message>
        <source>%1, line %2: give an image as its SHA-256 and its path, as sha256sum writes them</source>
        <translation>%1，第 %2 行：请按 sha256sum 的格式给出固件的 SHA-256 和路径</translation>
    </message>
    <message>
        <source>%1: names no image</source>
        <translation>%1：未列出任何固件</translation>
    </message>
    <message>
        <source>%1: its folder cannot be made</source>
        <translation>%1：无法建立其目录</translation>
    </message>
    <message>
        <source>image has %1 bytes, too short to hold the info pointer at offset %2</source>
        <translation>固件只有 %1 字节，太短，容不下偏移 %2 处的信息指针</translation>
    </message>
    <message>
        <source>info pointer 0x%1 puts the info block outside the %2-byte image</source>
        <translation>信息指针 0x%1 指向 %2 字节固件之外的信息块</translation>
    </message>
    <message>
        <source>initial stack pointer 0x%1 is not in SRAM</source>
        <translation>初始栈指针 0x%1 不在 SRAM 中</translation>
    </message>
    <message>
        <source>reset handler 0x%1 is not a Thumb address</source>
        <translation>复位处理程序 0x%1 不是 Thumb 地址</translation>
    </message>
    <message>
        <source>reset handler 0x%1 lies outside the image linked at 0x%2</source>
        <translation>复位处理程序 0x%1 位于链接在 0x%2 的固件之外</translation>
    </message>
    <message>
        <source>info block markers are already FF FF FF FF</source>
        <translation>信息块标记已是 FF FF FF FF</translation>
    </message>
    <message>
        <source>the image&apos;s SHA-256 is %1, not the expected %2: refused before any port is opened</source>
        <translation>固件的 SHA-256 是 %1，不是预期的 %2：在打开任何端口之前已拒绝</translation>
    </message>
    <message>
        <source>%1: cannot read: %2 (no box&apos;s flash holds more than 1 MiB)</source>
        <translation>%1：无法读取：%2（设备的闪存最多容纳 1 MiB）</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1：无法读取：%2</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1：文件为空</translation>
    </message>
    <message>
        <source>%1: cannot be used: %2</source>
        <translation>%1：无法使用：%2</translation>
    </message>
    <message>
        <source>the signature cannot be checked: libsodium did not start</source>
        <translation>无法核对签名：libsodium 未能启动</translation>
    </message>
    <message>
        <source>the key is not a minisign public key</source>
        <translation>该密钥不是 minisign 公钥</translation>
    </message>
    <message>
        <source>the signature is not a minisign signature</source>
        <translation>该签名不是 minisign 签名</translation>
    </message>
    <message>
        <source>signed with the key %1, not with the trusted key %2</source>
        <translation>由密钥 %1 签名，而不是受信任的密钥 %2</translation>
    </message>
    <message>
        <source>the signature&apos;s algorithm is not one minisign makes</source>
        <translation>签名的算法不是 minisign 所用的算法</translation>
    </message>
    <message>
        <source>the signature does not match: the file changed after it was signed, or it was signed by another</source>
        <translation>签名不符：文件在签名后被改动过，或由他人签名</translation>
    </message>
    <message>
        <source>the signature&apos;s trusted comment was changed</source>
        <translation>签名的受信任注释被改动过</translation>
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
    <name>metrics</name>
    <message>
        <source>--metrics %1: %2</source>
        <translation>--metrics %1：%2</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>%1: more than %2 bytes, no password</source>
        <translation>%1：超过 %2 字节，不是密码</translation>
    </message>
    <message>
        <source>Tell the line each box&apos;s upgrade, and the station&apos;s faults, in IPC-CFX messages through the AMQP 1.0 broker at URL (amqp:// or amqps://, its path the exchange or queue). Each message waits in an outbox until the broker has it; the boxes never wait for the broker.</source>
        <translation>通过 URL 处的 AMQP 1.0 代理（amqp:// 或 amqps://，路径为交换器或队列），以 IPC-CFX 消息向产线报告每台设备的升级和工位的故障。每条消息在发件箱中等待，直到代理收到；设备从不等待代理。</translation>
    </message>
    <message>
        <source>The station&apos;s CFX handle (default: its --station name, else the host name).</source>
        <translation>工位的 CFX 句柄（默认：其 --station 名称，否则为主机名）。</translation>
    </message>
    <message>
        <source>The password of the --cfx URL&apos;s user, in FILE (default: the service&apos;s credential cfx-password). Never on the command line.</source>
        <translation>--cfx URL 用户的密码，存放在 FILE 中（默认：服务的凭据 cfx-password）。绝不放在命令行上。</translation>
    </message>
    <message>
        <source>amqps: the authority the broker&apos;s certificate must come from, a PEM FILE (default: the system&apos;s).</source>
        <translation>amqps：代理证书必须来自的证书机构，PEM 文件 FILE（默认：系统的）。</translation>
    </message>
    <message>
        <source>amqps: the station&apos;s own certificate, a PEM FILE, for a broker that asks for one; with --cfx-key.</source>
        <translation>amqps：工位自己的证书，PEM 文件 FILE，供要求证书的代理使用；与 --cfx-key 一起。</translation>
    </message>
    <message>
        <source>amqps: the key of --cfx-cert, a PEM FILE.</source>
        <translation>amqps：--cfx-cert 的私钥，PEM 文件 FILE。</translation>
    </message>
    <message>
        <source>Keep the messages in DIR until the broker has them (default: FILE.cfx beside the --log FILE; under the service, its state folder).</source>
        <translation>将消息保存在 DIR 中直到代理收到（默认：--log FILE 旁的 FILE.cfx；作为服务运行时为其状态目录）。</translation>
    </message>
    <message>
        <source>Send a CFX Heartbeat every SECONDS (1 to 300, default 60).</source>
        <translation>每 SECONDS 秒发送一次 CFX Heartbeat（1 到 300，默认 60）。</translation>
    </message>
    <message>
        <source>--%1 goes with --cfx</source>
        <translation>--%1 须与 --cfx 一起使用</translation>
    </message>
    <message>
        <source>--cfx: %1</source>
        <translation>--cfx：%1</translation>
    </message>
    <message>
        <source>--cfx-handle: %1</source>
        <translation>--cfx-handle：%1</translation>
    </message>
    <message>
        <source>--cfx-cert and --cfx-key go together</source>
        <translation>--cfx-cert 与 --cfx-key 须一起使用</translation>
    </message>
    <message>
        <source>--cfx-ca and --cfx-cert are for an amqps:// broker</source>
        <translation>--cfx-ca 和 --cfx-cert 用于 amqps:// 代理</translation>
    </message>
    <message>
        <source>--cfx-heartbeat takes 1 to %1 seconds</source>
        <translation>--cfx-heartbeat 取 1 到 %1 秒</translation>
    </message>
    <message>
        <source>--cfx keeps its messages beside the --log FILE: give --log, or --cfx-outbox and a folder</source>
        <translation>--cfx 将消息保存在 --log FILE 旁：请给出 --log，或 --cfx-outbox 和一个目录</translation>
    </message>
    <message>
        <source>--cfx names the user %1: give its password in --cfx-password-file, or as the service&apos;s credential %2</source>
        <translation>--cfx 指定了用户 %1：请在 --cfx-password-file 中给出其密码，或作为服务的凭据 %2</translation>
    </message>
    <message>
        <source>--expect-sha256 &apos;%1&apos;: give the image&apos;s SHA-256 as 64 hex digits, as sha256sum prints it</source>
        <translation>--expect-sha256 &apos;%1&apos;：请以 64 位十六进制数给出固件的 SHA-256，如 sha256sum 所输出</translation>
    </message>
    <message>
        <source>--%1: give a name of 1 to 64 characters without control characters</source>
        <translation>--%1：请给出 1 到 64 个字符、不含控制字符的名称</translation>
    </message>
    <message>
        <source>Use only DEVICE (repeatable, in the order given).</source>
        <translation>只使用 DEVICE（可重复，按给出的顺序）。</translation>
    </message>
    <message>
        <source>Use the devices whose paths match PATTERN, sorted, instead of the system&apos;s serial ports (wildcards in the last part of the path only).</source>
        <translation>使用路径匹配 PATTERN 的设备（排序后），而不是系统的串口（通配符只能出现在路径的最后一部分）。</translation>
    </message>
    <message>
        <source>Write FILE instead of the built-in image: a regular file of at most 1 MiB, read once and checked before any port is opened. Given once for each model, each box gets the image for the identity it reports.</source>
        <translation>写入 FILE 而不是内置固件：一个不超过 1 MiB 的普通文件，在打开任何端口之前读取一次并检查。每种型号给出一次，每台设备获得与其报告的型号相符的固件。</translation>
    </message>
    <message>
        <source>Write the images FILE lists, one per model, each box the one for the identity it reports: a line per image, its SHA-256 and its path, as sha256sum writes them. Every image is read and checked before any port is opened.</source>
        <translation>写入 FILE 列出的固件，每种型号一个，每台设备写入与其报告的型号相符的固件：每行一个固件，包括其 SHA-256 和路径，格式同 sha256sum。在打开任何端口之前读取并检查所有固件。</translation>
    </message>
    <message>
        <source>Start only when the --catalogue carries a valid signature by KEY, a minisign public key, in FILE.minisig beside it.</source>
        <translation>仅当 --catalogue 带有 KEY（minisign 公钥）的有效签名（在其旁的 FILE.minisig 中）时才启动。</translation>
    </message>
    <message>
        <source>Take a --catalogue signed before the newest one this station has used: a deliberate return to older images. Without it, one put back is refused.</source>
        <translation>接受早于本工位用过的最新目录签名的 --catalogue：有意回到较旧的固件。没有此选项时，放回的旧目录会被拒绝。</translation>
    </message>
    <message>
        <source>Before each box&apos;s erase, run COMMAND (a program and its arguments, no shell) with the box&apos;s facts as a JSON object on its standard input: status 0 lets the upgrade go on; 1 holds the box untouched, its first line of output the reason; any other (75: the line could not be asked), a crash or no answer leaves the box waiting, and the line is asked again.</source>
        <translation>在每台设备擦除之前，运行 COMMAND（一个程序及其参数，不经 shell），并将设备信息以 JSON 对象写入其标准输入：状态 0 允许继续升级；1 扣留设备且不改动，其输出的第一行为原因；其他状态（75：无法询问产线）、崩溃或无应答使设备等待，并再次询问产线。</translation>
    </message>
    <message>
        <source>Ask again about a box whose --check-in gives no answer within SECONDS (default 10).</source>
        <translation>若 --check-in 在 SECONDS 秒内（默认 10）没有答复，则再次询问该设备。</translation>
    </message>
    <message>
        <source>End each read as soon as the box&apos;s reply is complete instead of waiting out the 70 ms read window. Safe with a box that answers each command only once it has carried it out.</source>
        <translation>设备应答完整后立即结束每次读取，而不是等满 70 ms 的读取窗口。适用于每条命令执行完毕后才应答的设备。</translation>
    </message>
    <message>
        <source>Append one JSON record per port tried to FILE.</source>
        <translation>每个尝试过的端口向 FILE 追加一条 JSON 记录。</translation>
    </message>
    <message>
        <source>Use only ports whose USB device has this vendor:product id (repeatable), as --list-ports shows it.</source>
        <translation>只使用 USB 设备具有此 vendor:product ID 的端口（可重复），格式同 --list-ports 所示。</translation>
    </message>
    <message>
        <source>Use only the port whose USB device has this serial number.</source>
        <translation>只使用 USB 设备具有此序列号的端口。</translation>
    </message>
    <message>
        <source>Send each record to the systemd journal too.</source>
        <translation>同时将每条记录发送到 systemd 日志。</translation>
    </message>
    <message>
        <source>Refuse an image whose SHA-256 is not HEX, before any port is opened.</source>
        <translation>在打开任何端口之前，拒绝 SHA-256 不是 HEX 的固件。</translation>
    </message>
    <message>
        <source>Watching: a box without a USB serial number that leaves after its upgrade and comes back to its slot within SECONDS (default 5) is the box just upgraded, restarting, and is not upgraded again. A box swapped faster than that is taken for the same one.</source>
        <translation>监视时：没有 USB 序列号的设备在升级后离开，并在 SECONDS 秒内（默认 5）回到其槽位，视为刚升级完正在重启的设备，不会再次升级。比这更快换上的设备会被当作同一台。</translation>
    </message>
    <message>
        <source>Write the station&apos;s counts to FILE in the Prometheus text format, at most once a second and at the end, for node_exporter&apos;s textfile collector (a FILE ending in .prom in its folder).</source>
        <translation>以 Prometheus 文本格式将工位的计数写入 FILE，最多每秒一次并在结束时写入，供 node_exporter 的 textfile 收集器使用（其目录中以 .prom 结尾的 FILE）。</translation>
    </message>
    <message>
        <source>Note each box in DIR, synced, before its erase begins (default: FILE.notes beside the --log FILE). A box whose station ended while writing it is recorded at the next start.</source>
        <translation>在每台设备擦除开始之前，将其记在 DIR 中并同步到磁盘（默认：--log FILE 旁的 FILE.notes）。工位在写入时中断的设备会在下次启动时记录。</translation>
    </message>
    <message>
        <source>The name of this station in its records and counts (default: the host name).</source>
        <translation>本工位在记录和计数中的名称（默认：主机名）。</translation>
    </message>
    <message>
        <source>Who is at the station, in each record and in the line&apos;s check-in (default: nobody is named).</source>
        <translation>工位上的操作员，写入每条记录和产线登记（默认：不指定）。</translation>
    </message>
    <message>
        <source>--%1 may be given once</source>
        <translation>--%1 只能给出一次</translation>
    </message>
    <message>
        <source>--port needs a device</source>
        <translation>--port 需要一个设备</translation>
    </message>
    <message>
        <source>the working folder cannot be read: give --port and --ports-glob as paths from /</source>
        <translation>无法读取工作目录：请以从 / 开始的路径给出 --port 和 --ports-glob</translation>
    </message>
    <message>
        <source>--catalogue names the images and their SHA-256: give no --image or --expect-sha256 with it</source>
        <translation>--catalogue 已指定固件及其 SHA-256：不要同时给出 --image 或 --expect-sha256</translation>
    </message>
    <message>
        <source>--check-in needs a command</source>
        <translation>--check-in 需要一个命令</translation>
    </message>
    <message>
        <source>--check-in-timeout takes %1 to %2 seconds</source>
        <translation>--check-in-timeout 取 %1 到 %2 秒</translation>
    </message>
    <message>
        <source>--trust checks the signature of a --catalogue: give one</source>
        <translation>--trust 检查 --catalogue 的签名：请给出一个</translation>
    </message>
    <message>
        <source>--allow-older takes an older signed --catalogue: give --trust and its key</source>
        <translation>--allow-older 接受较旧的已签名 --catalogue：请给出 --trust 及其公钥</translation>
    </message>
    <message>
        <source>--metrics needs a file</source>
        <translation>--metrics 需要一个文件</translation>
    </message>
    <message>
        <source>--notes needs a folder</source>
        <translation>--notes 需要一个目录</translation>
    </message>
    <message>
        <source>--usb-serial needs a serial number</source>
        <translation>--usb-serial 需要一个序列号</translation>
    </message>
    <message>
        <source>--restart-settle takes 0 to %1 seconds</source>
        <translation>--restart-settle 取 0 到 %1 秒</translation>
    </message>
    <message>
        <source>--language &apos;%1&apos;: give one of %2</source>
        <extracomment>%1: the code given, %2: the codes present (&quot;en, es, vi, zh&quot;)</extracomment>
        <translation>--language &apos;%1&apos;：请给出以下之一：%2</translation>
    </message>
    <message>
        <source>CODE is one of %1.</source>
        <extracomment>%1: each language present, its code and its name as it calls itself: &quot;en (English), es (Español), vi (Tiếng Việt), zh (简体中文)&quot;</extracomment>
        <translation>CODE 为以下之一：%1。</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>is %1, not a regular file</source>
        <translation>是%1，不是普通文件</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>another program has held its lock for %1 ms</source>
        <translation>另一个程序已占用其锁 %1 毫秒</translation>
    </message>
    <message>
        <source>its folder is not a directory</source>
        <translation>其上级路径不是目录</translation>
    </message>
    <message>
        <source>changed while it was opened</source>
        <translation>打开时已被改动</translation>
    </message>
    <message>
        <source>has %1 bytes, more than %2</source>
        <translation>有 %1 字节，超过 %2</translation>
    </message>
    <message>
        <source>has more than %1 bytes</source>
        <translation>超过 %1 字节</translation>
    </message>
    <message>
        <source>is a symbolic link</source>
        <translation>是符号链接</translation>
    </message>
    <message>
        <source>is %1, not a file or a pipe</source>
        <translation>是%1，不是文件或管道</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>设备文件</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>%1: cannot make the folder of erase notes: %2</source>
        <translation>%1：无法建立擦除记录目录：%2</translation>
    </message>
    <message>
        <source>%1: cannot open the folder of erase notes: %2</source>
        <translation>%1：无法打开擦除记录目录：%2</translation>
    </message>
    <message>
        <source>%1: cannot take a lock in the folder of erase notes: %2</source>
        <translation>%1：无法在擦除记录目录中加锁：%2</translation>
    </message>
    <message>
        <source>its note could not be read back</source>
        <translation>其擦除记录无法读回</translation>
    </message>
    <message>
        <source>holds no note a station writes</source>
        <translation>不是工位写的擦除记录</translation>
    </message>
    <message>
        <source>%1: no erase note a station can read: %2; set aside as %3</source>
        <translation>%1：不是工位能读的擦除记录：%2；已移到一旁，改名为 %3</translation>
    </message>
    <message>
        <source>%1: no erase note a station can read: %2; it cannot be set aside: %3</source>
        <translation>%1：不是工位能读的擦除记录：%2；无法移到一旁：%3</translation>
    </message>
    <message>
        <source>no thread could be started to send to it</source>
        <translation>无法启动向其发送的线程</translation>
    </message>
    <message>
        <source>%1: cannot open the log: %2</source>
        <translation>%1：无法打开记录文件：%2</translation>
    </message>
    <message>
        <source>it did not keep up, and %1 were dropped</source>
        <translation>它跟不上，丢弃了 %1 条</translation>
    </message>
    <message>
        <source>the last %1 were still waiting for it at the end</source>
        <translation>结束时最后 %1 条仍在等待</translation>
    </message>
    <message>
        <source>the systemd journal took no record: %1</source>
        <translation>systemd 日志未收下记录：%1</translation>
    </message>
    <message>
        <source>%1: the record of %2 (%3) was not written: %4</source>
        <translation>%1：%2 的记录（%3）未写入：%4</translation>
    </message>
    <message>
        <source>the search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>%1: the record of %2 is still not written: %3</source>
        <translation>%1：%2 的记录仍未写入：%3</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>upgraded</source>
        <translation>已升级</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>no box</source>
        <translation>无设备</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>yield</source>
        <translation>良率</translation>
    </message>
    <message>
        <source>boxes</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>upgraded first time</source>
        <translation>首次升级</translation>
    </message>
    <message>
        <source>after repair</source>
        <translation>修复后</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>无应答</translation>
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
        <source>Boxes, by how their last attempt ended</source>
        <translation>设备，按最后一次尝试的结果</translation>
    </message>
    <message>
        <source>station</source>
        <translation>工位</translation>
    </message>
    <message>
        <source>(line)</source>
        <translation>（产线）</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>工位</translation>
    </message>
    <message>
        <source>last box</source>
        <translation>最后一台</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>槽位</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>槽位</translation>
    </message>
    <message>
        <source>label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>By hour</source>
        <translation>按小时</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Faults, most first</source>
        <translation>故障，按次数从多到少</translation>
    </message>
    <message>
        <source>what</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>most in</source>
        <translation>最多处</translation>
    </message>
    <message>
        <source>there</source>
        <translation>该处次数</translation>
    </message>
    <message>
        <source>reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>Boxes seen more than once</source>
        <translation>出现多次的设备</translation>
    </message>
    <message>
        <source>usb serial</source>
        <translation>USB 序列号</translation>
    </message>
    <message>
        <source>times</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>results</source>
        <translation>各次结果</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>first</source>
        <translation>首次</translation>
    </message>
    <message>
        <source>last</source>
        <translation>最后</translation>
    </message>
    <message>
        <source>(none: same slot)</source>
        <translation>（无：同一槽位）</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>image</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>sha256</source>
        <translation>sha256</translation>
    </message>
    <message>
        <source>model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Image changes</source>
        <translation>固件更换</translation>
    </message>
    <message>
        <source>time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>from</source>
        <translation>从</translation>
    </message>
    <message>
        <source>to</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>image sha256</source>
        <translation>固件 sha256</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>(nobody named)</source>
        <translation>（未指定）</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>没有记录</translation>
    </message>
    <message numerus="yes">
        <source>%n records from %1 to %2 (local time)</source>
        <extracomment>the report&apos;s first line; %n: how many records, %1 and %2: the first and last minute</extracomment>
        <translation>
            <numerusform>%n 条记录，从 %1 到 %2（本地时间）</numerusform>
        </translation>
    </message>
    <message>
        <source>, yield %1</source>
        <translation>，良率 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n boxes: %1 upgraded (%2 first time, %3 after repair), %4 failed, %5 no answer; first-pass yield %6</source>
        <extracomment>%n: how many boxes; %1 upgraded of them, %2 at the first attempt, %3 after a repair, %4 failed, %5 that did not answer, %6 the first-pass yield (&quot;97.5 %&quot;)</extracomment>
        <translation>
            <numerusform>%n 台设备：%1 台已升级（首次 %2，修复后 %3），%4 台失败，%5 台无应答；直通率 %6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records read twice, counted once</source>
        <translation>
            <numerusform>%n 条记录读取了两次，只计一次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records outside the period left out</source>
        <translation>
            <numerusform>%n 条记录不在时段内，未计入</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be read:</source>
        <translation>
            <numerusform>%n 行无法读取：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>还有 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boxes seen more than once: %1 upgraded more than once, %2 never upgraded</source>
        <extracomment>%n: how many boxes; %1 of them upgraded more than once, %2 never</extracomment>
        <translation>
            <numerusform>%n 台设备出现多次：%1 台升级过多次，%2 台从未升级</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more: --csv --table boxes lists them all</source>
        <translation>
            <numerusform>还有 %n 台：--csv --table boxes 会全部列出</numerusform>
        </translation>
    </message>
    <message>
        <source>Unit %1</source>
        <extracomment>the title of a unit&apos;s history; %1: its label or USB serial</extracomment>
        <translation>设备 %1</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>显示本帮助。</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>Only boxes begun at WHEN or later: a date, or a date and a time, local unless it ends in Z or an offset.</source>
        <translation>只统计在 WHEN 或之后开始的设备：一个日期，或日期和时间，除非以 Z 或时差结尾，否则为本地时间。</translation>
    </message>
    <message>
        <source>Only boxes begun before WHEN.</source>
        <translation>只统计在 WHEN 之前开始的设备。</translation>
    </message>
    <message>
        <source>Prints one table as CSV, for a spreadsheet.</source>
        <translation>以 CSV 输出一张表，供电子表格使用。</translation>
    </message>
    <message>
        <source>The table --csv prints: %1 (default: slots, a row per station and per slot).</source>
        <translation>--csv 输出的表：%1（默认：slots，每个工位和每个槽位一行）。</translation>
    </message>
    <message>
        <source>Prints every attempt at one unit, oldest first: CODE is its label or its USB serial. Status 1 when no record names it.</source>
        <translation>输出一台设备的每次尝试，最早的在前：CODE 为其标签或 USB 序列号。没有记录提到它时状态为 1。</translation>
    </message>
    <message>
        <source>Counts the boxes and the yield of each operator (KEY: operator).</source>
        <translation>统计每位操作员的设备数和良率（KEY：operator）。</translation>
    </message>
    <message>
        <source>Draws the yield by hour and by slot and the faults into FILE, a .png or .svg.</source>
        <translation>将按小时和按槽位的良率以及故障绘制到 FILE（.png 或 .svg）。</translation>
    </message>
    <message>
        <source>Counts the records of one or more stations: upgraded, failed, no box, stopped and the yield per station, per slot and per hour, the faults ranked, the boxes seen more than once and the images used. Reads each FILE (a station&apos;s --log, or journalctl -o json); with none, or -, standard input.</source>
        <translation>统计一个或多个工位的记录：按工位、槽位和小时统计已升级、失败、无设备、已停止和良率，按次数排列故障，列出出现多次的设备和用过的固件。读取每个 FILE（工位的 --log，或 journalctl -o json）；没有 FILE 或为 - 时读取标准输入。</translation>
    </message>
    <message>
        <source>Records to read.</source>
        <translation>要读取的记录。</translation>
    </message>
    <message>
        <source>--%1 %2: not a date or a date and a time</source>
        <translation>--%1 %2：不是日期，也不是日期和时间</translation>
    </message>
    <message>
        <source>--chart %1: %2</source>
        <translation>--chart %1：%2</translation>
    </message>
    <message>
        <source>--chart %1: the name must end in .png or .svg</source>
        <translation>--chart %1：文件名必须以 .png 或 .svg 结尾</translation>
    </message>
    <message>
        <source>--unit, --by and --table each ask a question of their own: give one of them</source>
        <translation>--unit、--by 和 --table 各自提出不同的问题：请只给出其中一个</translation>
    </message>
    <message>
        <source>--unit needs a label or a USB serial of 1 to %1 characters</source>
        <translation>--unit 需要一个 1 到 %1 个字符的标签或 USB 序列号</translation>
    </message>
    <message>
        <source>--by %1: the records are counted by operator</source>
        <translation>--by %1：记录按操作员统计</translation>
    </message>
    <message>
        <source>--table goes with --csv</source>
        <translation>--table 须与 --csv 一起使用</translation>
    </message>
    <message>
        <source>--table %1: no such table; there are %2</source>
        <translation>--table %1：没有此表；可用的表为 %2</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1：没有此文件</translation>
    </message>
    <message>
        <source>%1: read only in part: %2</source>
        <translation>%1：只读取了一部分：%2</translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation>（标准输入）</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more lines</source>
        <translation>
            <numerusform>还有 %n 行</numerusform>
        </translation>
    </message>
    <message>
        <source>: left out of the report</source>
        <translation>：未计入报告</translation>
    </message>
    <message>
        <source>%1: the chart was not written: %2</source>
        <translation>%1：图表未写入：%2</translation>
    </message>
    <message>
        <source>no record names the unit %1</source>
        <translation>没有记录提到设备 %1</translation>
    </message>
    <message>
        <source>Yield by hour</source>
        <translation>按小时的良率</translation>
    </message>
    <message>
        <source>no box, stopped</source>
        <translation>无设备、已停止</translation>
    </message>
    <message>
        <source>Yield by slot</source>
        <translation>按槽位的良率</translation>
    </message>
    <message>
        <source>95 % or more</source>
        <translation>95 % 及以上</translation>
    </message>
    <message>
        <source>80 % or more</source>
        <translation>80 % 及以上</translation>
    </message>
    <message>
        <source>under 80 %</source>
        <translation>低于 80 %</translation>
    </message>
    <message>
        <source>none tried</source>
        <translation>未尝试</translation>
    </message>
    <message>
        <source>Yield of the line</source>
        <translation>产线良率</translation>
    </message>
    <message>
        <source>the PNG could not be made</source>
        <translation>无法生成 PNG</translation>
    </message>
    <message>
        <source>Speak in the language of CODE.</source>
        <translation>以 CODE 的语言输出。</translation>
    </message>
    <message>
        <source>Without it, the locale&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). --csv stays in English.</source>
        <translation>没有此选项时，使用区域设置的语言（LANGUAGE、LC_ALL、LC_MESSAGES、LANG）。--csv 仍为英语。</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; holds no text a station writes</source>
        <translation>字段 &quot;%1&quot; 不是工位写入的文本</translation>
    </message>
    <message>
        <source>unknown version &quot;%1&quot;</source>
        <translation>未知版本 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no record: it has no result</source>
        <translation>不是记录：没有结果</translation>
    </message>
    <message>
        <source>unknown result &quot;%1&quot;</source>
        <translation>未知结果 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>没有时间</translation>
    </message>
    <message>
        <source>unknown time &quot;%1&quot;</source>
        <translation>未知时间 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>torn</source>
        <translation>不完整</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>不是 JSON</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>超过 %1 字节</translation>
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
    <message>
        <source>--slots %1: %2</source>
        <translation>--slots %1：%2</translation>
    </message>
    <message>
        <source>too large for a list of slots</source>
        <translation>作为槽位清单太大</translation>
    </message>
    <message>
        <source>--slots %1:%2: %3</source>
        <translation>--slots %1:%2：%3</translation>
    </message>
    <message>
        <source>a bench sets one of %1 and its value, such as &apos;--labels require&apos;</source>
        <translation>工作台的设置是 %1 之一及其值，例如 &apos;--labels require&apos;</translation>
    </message>
    <message>
        <source>give a label and a place, such as &apos;A1 1-1.3&apos;</source>
        <translation>请给出标签和位置，例如 &apos;A1 1-1.3&apos;</translation>
    </message>
    <message>
        <source>the label %1 is given twice</source>
        <translation>标签 %1 出现了两次</translation>
    </message>
    <message>
        <source>the place %1 is given twice</source>
        <translation>位置 %1 出现了两次</translation>
    </message>
    <message>
        <source>--slots %1: no slot in it</source>
        <translation>--slots %1：其中没有槽位</translation>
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
<context>
    <name>tova_station</name>
    <message>
        <source>A window for the operator of a production station: upgrades each box as it
is plugged in, with a tile for each slot, the counts, the last failures and
a chart of the shift, in the language of the line.
  tova-station --fast --ports-glob &apos;/dev/serial/by-id/usb-*&apos; --log day.jsonl

Without --port or --ports-glob it watches the system&apos;s serial ports.
Closing the window while upgrades run lets them finish; closing it again
abandons them. Exit status 2 is a usage error or an unusable image or log,
130 an upgrade stopped or abandoned.</source>
        <extracomment>tova-station --help, before its options. Keep the lines below 80 characters and the command as it is.</extracomment>
        <translation>生产工位操作员的窗口：每台设备插入后即升级，每个槽位一个方块，
显示计数、最近的失败和本班的图表，使用产线的语言。
  tova-station --fast --ports-glob &apos;/dev/serial/by-id/usb-*&apos; --log day.jsonl

没有 --port 或 --ports-glob 时，它监视系统的串口。
升级进行中关闭窗口会让它们完成；再次关闭则放弃它们。
退出状态 2 表示用法错误或固件、记录文件不可用，
130 表示有升级被停止或放弃。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>请尝试 &apos;%1 --help&apos;。</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>显示本帮助。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>Open in full screen (F11 switches); else maximised.</source>
        <translation>以全屏打开（F11 切换）；否则最大化。</translation>
    </message>
    <message>
        <source>The shift began at HH:MM, local time (default 00:00): the counts, the failures and the chart begin there, read back from the --log file at start.</source>
        <translation>本班开始于 HH:MM，本地时间（默认 00:00）：计数、失败和图表从那时算起，启动时从 --log 文件读回。</translation>
    </message>
    <message>
        <source>The bench&apos;s slots, in the order the operator sees them: a line each, a label, white space and the slot&apos;s USB path as tovaflash --list-ports shows it (or a port&apos;s path); &apos;#&apos; starts a comment, and a line such as &apos;--labels require&apos; is the bench&apos;s own setting. Without it the station lays new slots out in the order they first have a box, and remembers it.</source>
        <translation>工作台的槽位，按操作员看到的顺序：每行一个，包括标签、空白和 tovaflash --list-ports 所示的槽位 USB 路径（或端口路径）；&apos;#&apos; 开始注释，像 &apos;--labels require&apos; 这样的行是工作台自己的设置。没有此选项时，工位按新槽位首次有设备的顺序排列，并记住这个顺序。</translation>
    </message>
    <message>
        <source>Upgrade again a box the --log file has as upgraded in this shift, in the same slot, with the same USB serial number; without it, such a box found at a restart is shown done and left alone.</source>
        <translation>再次升级 --log 文件中记录为本班已在同一槽位、以同一 USB 序列号升级过的设备；没有此选项时，重启时发现的此类设备显示为已完成，不再处理。</translation>
    </message>
    <message>
        <source>The units&apos; labels, scanned at the station: off (the default), ask (a label scanned goes to the box that waits for one) or require (no box is written without its label). A label upgraded here before, or on another box now, is refused.</source>
        <translation>在工位扫描的设备标签：off（默认）、ask（扫描的标签交给等待标签的设备）或 require（没有标签的设备不写入）。已在此升级过的标签，或正在另一台设备上的标签，会被拒绝。</translation>
    </message>
    <message>
        <source>A label must match REGEX whole (a regular expression, such as SN-[0-9]{6}); a code that does not is refused.</source>
        <translation>标签必须整体匹配 REGEX（一个正则表达式，如 SN-[0-9]{6}）；不匹配的代码会被拒绝。</translation>
    </message>
    <message>
        <source>An operator&apos;s badge matches REGEX whole, and a badge scanned changes who is at the station. Without it, the first code scanned while nobody is there is the badge; a badge typed in the window changes who is there.</source>
        <translation>操作员的工牌须整体匹配 REGEX，扫描工牌即更换工位上的操作员。没有此选项时，无人在岗时扫描的第一个代码即为工牌；在窗口中输入工牌也会更换操作员。</translation>
    </message>
    <message>
        <source>What the line&apos;s scanners send before each code, taken off it.</source>
        <translation>产线扫描枪在每个代码之前发送的内容，会被去掉。</translation>
    </message>
    <message>
        <source>What the line&apos;s scanners send after each code, before Enter.</source>
        <translation>产线扫描枪在每个代码之后、回车之前发送的内容。</translation>
    </message>
    <message>
        <source>--%1: give a regular expression, such as SN-[0-9]{6}</source>
        <translation>--%1：请给出一个正则表达式，如 SN-[0-9]{6}</translation>
    </message>
    <message>
        <source>--labels: give off, ask or require</source>
        <translation>--labels：请给出 off、ask 或 require</translation>
    </message>
    <message>
        <source>--%1: give up to %2 printable characters</source>
        <translation>--%1：请给出最多 %2 个可打印字符</translation>
    </message>
    <message>
        <source>--shift-start &apos;%1&apos;: give it as HH:MM, such as 06:00</source>
        <translation>--shift-start &apos;%1&apos;：请以 HH:MM 给出，如 06:00</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>多余的参数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The window&apos;s language.</source>
        <translation>窗口的语言。</translation>
    </message>
    <message>
        <source>Without it, the one chosen last in the window, else the locale&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).</source>
        <translation>没有此选项时，使用上次在窗口中选择的语言，否则使用区域设置的语言（LANGUAGE、LC_ALL、LC_MESSAGES、LANG）。</translation>
    </message>
</context>
<context>
    <name>tovaflash</name>
    <message>
        <source>%1 failed: %2.</source>
        <extracomment>a failure for a person; %1: the step (&quot;write&quot;), %2: why</extracomment>
        <translation>%1失败：%2。</translation>
    </message>
    <message>
        <source>The box is left without working firmware.</source>
        <translation>设备已没有可用的固件。</translation>
    </message>
    <message>
        <source>upgraded %1, failed %2, no box %3, stopped %4</source>
        <extracomment>the counts as tovaflash ends</extracomment>
        <translation>已升级 %1，失败 %2，无设备 %3，已停止 %4</translation>
    </message>
    <message>
        <source>%1: stopping before any erase; the boxes are unchanged.</source>
        <extracomment>%1 in each: the signal&apos;s name (&quot;SIGINT&quot;)</extracomment>
        <translation>%1：在任何擦除之前停止；设备未被改动。</translation>
    </message>
    <message>
        <source>%1: waiting for the upgrade to finish, none erased yet; a second signal stops it before any erase.</source>
        <translation>%1：等待升级完成，尚未擦除；第二个信号将在擦除前停止它。</translation>
    </message>
    <message>
        <source>%1: waiting for the upgrade to finish, as stopping it now would leave the box without working firmware; a second signal abandons it.</source>
        <translation>%1：等待升级完成，因为现在停止会使设备没有可用的固件；第二个信号将放弃它。</translation>
    </message>
    <message numerus="yes">
        <source>%1: taking no new boxes; waiting for %n upgrades to finish, none erased yet; a second signal stops them before any erase.</source>
        <extracomment>a station&apos;s boxes; %n: how many upgrades go on</extracomment>
        <translation>
            <numerusform>%1：不再接收新设备；等待 %n 个升级完成，尚未擦除；第二个信号将在擦除前停止它们。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: taking no new boxes; waiting for %n upgrades to finish, as stopping the %2 erased now would leave them without working firmware; a second signal abandons them all.</source>
        <extracomment>a station&apos;s boxes; %n: how many upgrades go on, %2: how many of them are erased</extracomment>
        <translation>
            <numerusform>%1：不再接收新设备；等待 %n 个升级完成，因为现在停止已擦除的 %2 个会使它们没有可用的固件；第二个信号将放弃全部升级。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: taking no new boxes; waiting for %n upgrades to finish, as stopping them now would leave the boxes without working firmware; a second signal abandons them.</source>
        <extracomment>a station&apos;s boxes; %n: how many upgrades go on, all of them erased</extracomment>
        <translation>
            <numerusform>%1：不再接收新设备；等待 %n 个升级完成，因为现在停止会使设备没有可用的固件；第二个信号将放弃它们。</numerusform>
        </translation>
    </message>
    <message>
        <source>the line answers again</source>
        <translation>产线恢复应答</translation>
    </message>
    <message>
        <source>the line does not answer (%1); the box waits untouched, and the line is asked again every %2 s</source>
        <extracomment>%1: why the line&apos;s check-in could not be made, %2: how many seconds between tries</extracomment>
        <translation>产线无响应（%1）；设备未被改动地等待，每 %2 秒再次询问产线</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>槽位 %1</translation>
    </message>
    <message>
        <source>running %1, waiting %2, upgraded %3, failed %4, no box %5</source>
        <extracomment>the live status line of a station at a terminal</extracomment>
        <translation>运行 %1，等待 %2，已升级 %3，失败 %4，无设备 %5</translation>
    </message>
    <message>
        <source>Plug it in again while the station runs to repair it.</source>
        <translation>请在工位运行时重新插入以修复。</translation>
    </message>
    <message>
        <source>Run tovaflash again to repair it.</source>
        <translation>请再次运行 tovaflash 以修复。</translation>
    </message>
    <message>
        <source>abandoned; the box is left without working firmware.</source>
        <translation>已放弃；设备已没有可用的固件。</translation>
    </message>
    <message>
        <source>Writes a firmware image into boxes connected as serial ports.

One box (the default): upgrades the first port that answers like a box and
prints each stage as &apos;tag value&apos; (on a terminal: one status line). Exits 0
after &apos;ans 100&apos;, 1 after &apos;ans 0&apos;.
  tovaflash --port /dev/ttyACM0
  tovaflash --fast --image TovaApp.bin --log upgrades.jsonl

Every port at once (--all): one line per port as it ends, &apos;DEVICE ok SECONDS&apos;,
&apos;DEVICE failed STEP: REASON&apos;, &apos;DEVICE no box&apos; or &apos;DEVICE stopped STEP&apos;. Exits 0
when at least one box answered and each one that answered was upgraded, else 1.
  tovaflash --all --ports-glob &apos;/dev/serial/by-id/usb-*&apos; --log upgrades.jsonl

A station (--watch): upgrades each box as it is plugged in, until SIGINT or
SIGTERM; a port once tried is left alone until it has gone and come back.
  tovaflash --watch --fast --ports-glob &apos;/dev/serial/by-id/usb-*&apos; --log day.jsonl

Exit status 2 is a usage error or an unusable image, 130 a stop by a signal.
Once an erase has begun, the first SIGINT, SIGTERM or SIGHUP lets the upgrade
finish; a second one abandons it.</source>
        <extracomment>tovaflash --help, before its options. Keep the lines below 80 characters and the commands, the &apos;tag value&apos; lines and the exit statuses as they are.</extracomment>
        <translation>将固件写入以串口连接的设备。

单台设备（默认）：升级第一个像设备一样应答的端口，
并以 &apos;tag value&apos; 输出每个阶段（在终端上：一行状态）。
&apos;ans 100&apos; 后退出状态为 0，&apos;ans 0&apos; 后为 1。
  tovaflash --port /dev/ttyACM0
  tovaflash --fast --image TovaApp.bin --log upgrades.jsonl

所有端口同时（--all）：每个端口结束时输出一行：&apos;DEVICE ok SECONDS&apos;、
&apos;DEVICE failed STEP: REASON&apos;、&apos;DEVICE no box&apos; 或 &apos;DEVICE stopped STEP&apos;。
至少一台设备应答且每台应答的设备都已升级时退出状态为 0，否则为 1。
  tovaflash --all --ports-glob &apos;/dev/serial/by-id/usb-*&apos; --log upgrades.jsonl

工位（--watch）：每台设备插入后即升级，直到收到 SIGINT 或 SIGTERM；
尝试过的端口在它离开并重新出现之前不再处理。
  tovaflash --watch --fast --ports-glob &apos;/dev/serial/by-id/usb-*&apos; --log day.jsonl

退出状态 2 表示用法错误或固件不可用，130 表示被信号停止。
擦除开始后，第一个 SIGINT、SIGTERM 或 SIGHUP 让升级完成；
第二个则放弃升级。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>请尝试 &apos;%1 --help&apos;。</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>显示本帮助。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>Upgrade every candidate port at once.</source>
        <translation>同时升级所有候选端口。</translation>
    </message>
    <message>
        <source>Upgrade each box as it is plugged in, until SIGINT or SIGTERM.</source>
        <translation>每台设备插入后即升级，直到收到 SIGINT 或 SIGTERM。</translation>
    </message>
    <message>
        <source>List the serial ports (or the --ports-glob matches), opening none.</source>
        <translation>列出串口（或 --ports-glob 的匹配项），不打开任何端口。</translation>
    </message>
    <message>
        <source>Look at this PC as a station with these options would, opening no port, and tell each thing that would keep it from its boxes, with what to do. Exits 0 when there is none, 1 when there are.</source>
        <translation>以带这些选项的工位的眼光检查这台电脑，不打开任何端口，逐一说明会妨碍它升级设备的问题及处理方法。没有问题时退出状态为 0，有问题时为 1。</translation>
    </message>
    <message>
        <source>Only ask the box (or with --all each one) what it is: a line per port with its USB facts, the identity it reports and the image it would get (none when no image is for it). Nothing that changes a box is sent; it stays in its loader until it is upgraded or powered again.</source>
        <translation>只询问设备（或用 --all 询问每台）是什么：每个端口一行，包括其 USB 信息、它报告的型号以及它将获得的固件（没有适用固件时为无）。不发送任何会改变设备的命令；设备停留在引导程序中，直到被升级或重新上电。</translation>
    </message>
    <message>
        <source>With --identify: a JSON object per port.</source>
        <translation>与 --identify 一起：每个端口一个 JSON 对象。</translation>
    </message>
    <message>
        <source>Write the --metrics file of a station that is not running (tova_up 0, no counts) and exit: for a service&apos;s stop, after a station that could not write it itself.</source>
        <translation>写入未运行工位的 --metrics 文件（tova_up 0，无计数）后退出：用于服务停止时，在工位自己未能写入之后。</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>多余的参数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--all and --watch exclude each other</source>
        <translation>--all 与 --watch 互斥</translation>
    </message>
    <message>
        <source>--stopped runs no station: not with --all or --watch</source>
        <translation>--stopped 不运行工位：不能与 --all 或 --watch 一起使用</translation>
    </message>
    <message>
        <source>--identify looks at the boxes there are: not with --watch, --stopped, --doctor or --list-ports</source>
        <translation>--identify 查看现有的设备：不能与 --watch、--stopped、--doctor 或 --list-ports 一起使用</translation>
    </message>
    <message>
        <source>--json is for --identify</source>
        <translation>--json 用于 --identify</translation>
    </message>
    <message>
        <source>--stopped needs --metrics FILE</source>
        <translation>--stopped 需要 --metrics FILE</translation>
    </message>
    <message>
        <source>--cfx tells the line of a station&apos;s boxes: give --all or --watch</source>
        <translation>--cfx 向产线报告工位的设备：请给出 --all 或 --watch</translation>
    </message>
    <message>
        <source>the %1 step</source>
        <extracomment>where an abandoned upgrade stopped; %1: the step (&quot;write&quot;)</extracomment>
        <translation>%1步骤</translation>
    </message>
    <message>
        <source> (block %1 of %2, address 0x%3)</source>
        <extracomment>%1 of %2: a block and how many the image has, %3: its address in hex</extracomment>
        <translation>（第 %1/%2 块，地址 0x%3）</translation>
    </message>
    <message>
        <source>%1 upgraded in %2 s</source>
        <translation>%1 升级完成，用时 %2 秒</translation>
    </message>
    <message numerus="yes">
        <source>, with %n repeated attempts (is the line noisy?)</source>
        <translation>
            <numerusform>，重试 %n 次（线路是否有干扰？）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: upgrade stopped before the erase; the box is unchanged.</source>
        <translation>%1：升级在擦除前停止；设备未被改动。</translation>
    </message>
    <message>
        <source>%1: upgrade of %2 abandoned in %3: the box is left without working firmware. Run tovaflash again, with the box connected and its storage key held, to repair it.</source>
        <translation>%1：%2 的升级在%3中被放弃：设备已没有可用的固件。请在设备连接并按住存储键的情况下再次运行 tovaflash 以修复。</translation>
    </message>
    <message numerus="yes">
        <source>%n records were not written</source>
        <translation>
            <numerusform>%n 条记录未能写入</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences</comment>
        <extracomment>one sentence after another, as the language writes them: &quot;%1 %2&quot; in English, &quot;%1%2&quot; in Chinese</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1, group %2</source>
        <translation>%1，组 %2</translation>
    </message>
    <message>
        <source> (slot %1%2)</source>
        <translation>（槽位 %1%2）</translation>
    </message>
    <message>
        <source>, usb </source>
        <translation>，usb </translation>
    </message>
    <message>
        <source>the system lists no serial port</source>
        <translation>系统没有列出任何串口</translation>
    </message>
    <message>
        <source>the system lists </source>
        <translation>系统列出：</translation>
    </message>
    <message>
        <source> (driver %1)</source>
        <translation>（驱动 %1）</translation>
    </message>
    <message>
        <source>give the station --ports-glob naming the boxes&apos; ports only, as the service&apos;s &apos;/dev/tovabox/*&apos; with the example udev rule (%1/60-tovaupdate.rules)</source>
        <translation>给工位一个只指向设备端口的 --ports-glob，如服务使用的 &apos;/dev/tovabox/*&apos; 配合示例 udev 规则（%1/60-tovaupdate.rules）</translation>
    </message>
    <message>
        <source>%1 is this PC&apos;s console%2: %3</source>
        <translation>%1 是这台电脑的控制台%2：%3</translation>
    </message>
    <message>
        <source>a station with no --ports-glob probes every serial port here, this one too, and its probes reach the console</source>
        <translation>没有 --ports-glob 的工位会探测这里的每个串口，包括这个，探测数据会到达控制台</translation>
    </message>
    <message>
        <source>a station&apos;s probes would reach the console</source>
        <translation>工位的探测数据会到达控制台</translation>
    </message>
    <message>
        <source>; never a console</source>
        <translation>；绝不要指向控制台</translation>
    </message>
    <message>
        <source>%1 is no USB port%2: a station with no --ports-glob probes every serial port here, this one too, and its probes reach whatever is wired to it</source>
        <translation>%1 不是 USB 端口%2：没有 --ports-glob 的工位会探测这里的每个串口，包括这个，探测数据会到达接在它上面的任何东西</translation>
    </message>
    <message>
        <source> (the example udev rule is for the boxes&apos; USB ports)</source>
        <translation>（示例 udev 规则用于设备的 USB 端口）</translation>
    </message>
    <message>
        <source>: udev does not run here, so do it for each box plugged in</source>
        <translation>：这里没有运行 udev，因此每插入一台设备都要这样做</translation>
    </message>
    <message>
        <source>the example udev rule (%1/60-tovaupdate.rules, copied to /etc/udev/rules.d/) gives the boxes&apos; ports to %2 with mode 0660; then: udevadm control --reload; udevadm trigger</source>
        <translation>示例 udev 规则（%1/60-tovaupdate.rules，复制到 /etc/udev/rules.d/）将设备的端口以模式 0660 交给 %2；然后：udevadm control --reload; udevadm trigger</translation>
    </message>
    <message>
        <source>%1 cannot be opened by the station&apos;s user, in group %2 (mode %3)</source>
        <translation>%1 无法被工位用户（组 %2）打开（模式 %3）</translation>
    </message>
    <message>
        <source>%1 is held by the station (%2), as it should be</source>
        <translation>%1 被工位占用（%2），这是正常的</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 被 %2 占用</translation>
    </message>
    <message>
        <source>end that program: a station never takes a port another program holds, and a box shared by two is never upgraded right</source>
        <translation>请结束那个程序：工位从不使用其他程序占用的端口，被两个程序共用的设备永远无法正确升级</translation>
    </message>
    <message>
        <source>%1 leads nowhere</source>
        <translation>%1 指向不存在的位置</translation>
    </message>
    <message>
        <source>plug the box in again; a link to a port that has gone is left by a box unplugged</source>
        <translation>请重新插入设备；指向已消失端口的链接是拔出的设备留下的</translation>
    </message>
    <message>
        <source>%1 is no device</source>
        <translation>%1 不是设备文件</translation>
    </message>
    <message>
        <source>give --port or --ports-glob the boxes&apos; serial ports only</source>
        <translation>--port 或 --ports-glob 只应指向设备的串口</translation>
    </message>
    <message>
        <source>the service tovaflash-station could not open %1: %2</source>
        <translation>服务 tovaflash-station 无法打开 %1：%2</translation>
    </message>
    <message>
        <source>the service is for the boxes&apos; USB ports under /dev, as its &apos;/dev/tovabox/*&apos;; a port elsewhere is for tovaflash or tova-station run by hand</source>
        <translation>该服务用于 /dev 下设备的 USB 端口，如其 &apos;/dev/tovabox/*&apos;；其他位置的端口请手动运行 tovaflash 或 tova-station</translation>
    </message>
    <message>
        <source>ModemManager runs and may probe %1%2: its bytes reach the box</source>
        <translation>ModemManager 正在运行，可能会探测 %1%2：它的数据会到达设备</translation>
    </message>
    <message>
        <source> (usb %1)</source>
        <translation>（usb %1）</translation>
    </message>
    <message>
        <source>the example udev rule sets ID_MM_DEVICE_IGNORE=1 on the boxes&apos; ids; or: systemctl disable --now ModemManager</source>
        <translation>示例 udev 规则会为设备的 ID 设置 ID_MM_DEVICE_IGNORE=1；或者：systemctl disable --now ModemManager</translation>
    </message>
    <message>
        <source>no path matches %1</source>
        <translation>没有路径匹配 %1</translation>
    </message>
    <message>
        <source>no serial port has the USB id or serial given</source>
        <translation>没有串口具有给出的 USB ID 或序列号</translation>
    </message>
    <message>
        <source>no serial port</source>
        <translation>没有串口</translation>
    </message>
    <message>
        <source>is a box plugged in and powered? `journalctl -k` tells what the kernel made of it. With the example udev rule (%1/60-tovaupdate.rules in /etc/udev/rules.d/) each box&apos;s port is linked under /dev/tovabox/, which the station&apos;s default glob names</source>
        <translation>设备是否已插入并通电？`journalctl -k` 会显示内核如何识别它。使用示例 udev 规则（%1/60-tovaupdate.rules，放在 /etc/udev/rules.d/）后，每台设备的端口都会链接到 /dev/tovabox/ 下，即工位默认 glob 所指的位置</translation>
    </message>
    <message>
        <source>fine: </source>
        <translation>正常：</translation>
    </message>
    <message>
        <source>note: </source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>problem: </source>
        <translation>问题：</translation>
    </message>
    <message>
        <source>  fix: </source>
        <translation>  处理：</translation>
    </message>
    <message numerus="yes">
        <source>no problem found: %n ports, each one the station may open</source>
        <translation>
            <numerusform>未发现问题：%n 个端口，工位都可以打开</numerusform>
        </translation>
    </message>
    <message>
        <source>udev does not run on this PC (no %1): nothing links a box&apos;s port under %2, and no udev rule is read</source>
        <translation>这台电脑没有运行 udev（没有 %1）：不会有任何东西把设备端口链接到 %2 下，也不会读取任何 udev 规则</translation>
    </message>
    <message>
        <source>run the station where udev runs (in a container, with the host&apos;s /dev and /run/udev), or give --ports-glob the kernel&apos;s own names, as &apos;/dev/ttyACM*&apos;</source>
        <translation>请在运行 udev 的地方运行工位（在容器中时，使用主机的 /dev 和 /run/udev），或者给 --ports-glob 内核自己的名称，如 &apos;/dev/ttyACM*&apos;</translation>
    </message>
    <message>
        <source>udev does not run on this PC (no %1): the station hears of no port that comes or goes, and finds each by its scan every %2 s</source>
        <translation>这台电脑没有运行 udev（没有 %1）：工位不会得知端口的出现或消失，只能靠每 %2 秒一次的扫描发现</translation>
    </message>
    <message>
        <source>systemd is not this PC&apos;s init (no %1): the service tovaflash-station never starts here, and no systemctl command works; run `tovaflash --watch` from this PC&apos;s own init, or tova-station</source>
        <translation>systemd 不是这台电脑的 init（没有 %1）：服务 tovaflash-station 在这里永远不会启动，任何 systemctl 命令都无效；请从这台电脑自己的 init 运行 `tovaflash --watch`，或运行 tova-station</translation>
    </message>
    <message>
        <source>brltty is installed and takes usb %1 for a braille display (%2)</source>
        <translation>已安装 brltty，它会把 usb %1 当作盲文显示器占用（%2）</translation>
    </message>
    <message>
        <source>apt remove brltty, unless this PC needs it; a box&apos;s port is never left to the station while it is there</source>
        <translation>apt remove brltty，除非这台电脑需要它；只要它在，设备的端口就不会留给工位</translation>
    </message>
    <message>
        <source>no udev rule makes %1: %2 is watched, and nothing links a box there</source>
        <translation>没有 udev 规则创建 %1：工位监视 %2，但不会有任何东西把设备链接到那里</translation>
    </message>
    <message>
        <source>cp %1/60-tovaupdate.rules /etc/udev/rules.d/, put the boxes&apos; vendor and product ids in it, then: udevadm control --reload; udevadm trigger</source>
        <translation>cp %1/60-tovaupdate.rules /etc/udev/rules.d/，填入设备的厂商和产品 ID，然后：udevadm control --reload; udevadm trigger</translation>
    </message>
    <message>
        <source>the udev rule (%1) does not name usb %2, the id of a serial port here</source>
        <translation>udev 规则（%1）没有列出 usb %2，这是这里一个串口的 ID</translation>
    </message>
    <message>
        <source>put the box&apos;s vendor and product ids in the rule, if it is a box, then: udevadm control --reload; udevadm trigger</source>
        <translation>如果它是设备，请把它的厂商和产品 ID 填入规则，然后：udevadm control --reload; udevadm trigger</translation>
    </message>
    <message>
        <source>the journal uploader cannot read its key %1: it reads it as a member of %2</source>
        <translation>日志上传程序无法读取其密钥 %1：它以 %2 组成员的身份读取</translation>
    </message>
    <message>
        <source>chgrp %1 %2; chmod 0640 %2; and the drop-in %3/journal-upload-service-tovaupdate.conf in /etc/systemd/system/systemd-journal-upload.service.d/</source>
        <translation>chgrp %1 %2; chmod 0640 %2；并把附加配置 %3/journal-upload-service-tovaupdate.conf 放到 /etc/systemd/system/systemd-journal-upload.service.d/</translation>
    </message>
    <message>
        <source>%1 leads nowhere: the exporter reports a scrape error, and no counts</source>
        <translation>%1 指向不存在的位置：导出程序报告抓取错误，且没有计数</translation>
    </message>
    <message>
        <source>systemctl start tovaflash-station (its stop leaves a file that says it stopped)</source>
        <translation>systemctl start tovaflash-station（它停止时会留下一个说明已停止的文件）</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 无法读取</translation>
    </message>
    <message>
        <source>chmod 0644 the file it leads to</source>
        <translation>对它指向的文件执行 chmod 0644</translation>
    </message>
    <message>
        <source>--cfx: %1</source>
        <translation>--cfx：%1</translation>
    </message>
    <message>
        <source>the service reads the password as its credential cfx-password (%1/cfx-broker-tovaflash.conf)</source>
        <translation>服务以其凭据 cfx-password 读取密码（%1/cfx-broker-tovaflash.conf）</translation>
    </message>
    <message>
        <source>the CFX broker %1 does not take the station: %2</source>
        <translation>CFX 代理 %1 不接受工位：%2</translation>
    </message>
    <message>
        <source>is the broker up, its address (and the name server&apos;s) allowed by the service&apos;s drop-in (%1/cfx-broker-tovaflash.conf), the user&apos;s password right and the address on the broker there? The boxes go on meanwhile; their messages wait in %2</source>
        <translation>代理是否在运行？服务的附加配置（%1/cfx-broker-tovaflash.conf）是否允许其地址（以及域名服务器的地址）？用户密码是否正确？代理上是否有该地址？其间设备照常升级；它们的消息在 %2 中等待</translation>
    </message>
    <message>
        <source>the CFX broker %1 takes the station&apos;s messages, as %2</source>
        <translation>CFX 代理 %1 接受工位的消息，身份为 %2</translation>
    </message>
    <message>
        <source>%1 CFX messages wait in %2 for the broker</source>
        <translation>%1 条 CFX 消息在 %2 中等待代理</translation>
    </message>
    <message>
        <source>a pseudo-terminal</source>
        <translation>伪终端</translation>
    </message>
    <message>
        <source>device %1:%2</source>
        <translation>设备 %1:%2</translation>
    </message>
    <message>
        <source>its /tmp and /var/tmp are its own (%1)</source>
        <translation>它的 /tmp 和 /var/tmp 是它自己的（%1）</translation>
    </message>
    <message>
        <source>it sees no home folder (%1)</source>
        <translation>它看不到任何主目录（%1）</translation>
    </message>
    <message>
        <source>it may open USB serial ports only (%1), and this is %2</source>
        <translation>它只能打开 USB 串口（%1），而这是 %2</translation>
    </message>
    <message>
        <source>no serial port to upgrade</source>
        <translation>没有可升级的串口</translation>
    </message>
    <message>
        <source>no serial ports</source>
        <translation>没有串口</translation>
    </message>
    <message>
        <source>Speak to a person in the language of CODE.</source>
        <translation>以 CODE 的语言对人说话。</translation>
    </message>
    <message>
        <source>Without it, the locale&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). The stage and result lines, records and the journal stay in English.</source>
        <translation>没有此选项时，使用区域设置的语言（LANGUAGE、LC_ALL、LC_MESSAGES、LANG）。阶段行和结果行、记录和日志仍为英语。</translation>
    </message>
    <message>
        <source>it was closed</source>
        <translation>它已被关闭</translation>
    </message>
    <message>
        <source>standard output cannot be written (%1); the upgrade goes on, its result is the exit status</source>
        <extracomment>%1: why (the system&apos;s words)</extracomment>
        <translation>无法写入标准输出（%1）；升级继续进行，其结果见退出状态</translation>
    </message>
</context>
</TS>
