<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>fault</name>
    <message>
        <source>the test command</source>
        <translation>lệnh thử</translation>
    </message>
    <message>
        <source>the info request</source>
        <translation>yêu cầu thông tin</translation>
    </message>
    <message>
        <source>the erase command</source>
        <translation>lệnh xóa</translation>
    </message>
    <message>
        <source>the write command</source>
        <translation>lệnh ghi</translation>
    </message>
    <message>
        <source>the check command</source>
        <translation>lệnh kiểm tra</translation>
    </message>
    <message>
        <source>the restart command</source>
        <translation>lệnh khởi động lại</translation>
    </message>
    <message>
        <source>no reply to %1 in three attempts</source>
        <translation>không có phản hồi cho %1 sau ba lần thử</translation>
    </message>
    <message>
        <source>no valid reply to %1 in three attempts; the last was %2</source>
        <translation>không có phản hồi hợp lệ cho %1 sau ba lần thử; lần cuối là %2</translation>
    </message>
    <message>
        <source> at block %1 of %2 (address %3)</source>
        <translation> tại khối %1/%2 (địa chỉ %3)</translation>
    </message>
    <message>
        <source>Upgrade it again with the right image to repair it.</source>
        <translation>Hãy nâng cấp lại bằng đúng tệp firmware để sửa thiết bị.</translation>
    </message>
    <message>
        <source>Is the box connected by USB while its storage key is held?</source>
        <translation>Thiết bị có được nối qua USB trong khi giữ nút lưu trữ không?</translation>
    </message>
    <message>
        <source>Reconnect the box with its storage key held and try again.</source>
        <translation>Hãy giữ nút lưu trữ, cắm lại thiết bị và thử lại.</translation>
    </message>
    <message>
        <source>Let the user write in the folder of the ports&apos; lock files (/var/lock).</source>
        <translation>Hãy cho người dùng quyền ghi vào thư mục tệp khóa của cổng (/var/lock).</translation>
    </message>
    <message>
        <source>stopped on request</source>
        <comment>abandoned</comment>
        <translation>đã bỏ dở theo yêu cầu</translation>
    </message>
    <message>
        <source>Check the cable and the hub, then upgrade the box again.</source>
        <translation>Hãy kiểm tra cáp và bộ chia USB, rồi nâng cấp lại thiết bị.</translation>
    </message>
    <message>
        <source>no such device</source>
        <translation>không có thiết bị này</translation>
    </message>
    <message>
        <source>Is the box still connected?</source>
        <translation>Thiết bị còn được cắm không?</translation>
    </message>
    <message>
        <source>in use by another program (busy)</source>
        <translation>đang bị chương trình khác sử dụng (bận)</translation>
    </message>
    <message>
        <source>: held by %1</source>
        <translation>: do %1 giữ</translation>
    </message>
    <message>
        <source>See which program holds it with &apos;fuser -v %1&apos;.</source>
        <translation>Xem chương trình nào đang giữ cổng bằng &apos;fuser -v %1&apos;.</translation>
    </message>
    <message>
        <source>permission denied (is the user in the dialout group?)</source>
        <translation>không có quyền (người dùng có trong nhóm dialout không?)</translation>
    </message>
    <message>
        <source>Add the user to the dialout group (usermod -aG dialout USER) and log in again.</source>
        <translation>Thêm người dùng vào nhóm dialout (usermod -aG dialout USER) rồi đăng nhập lại.</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>không mở được: %1</translation>
    </message>
    <message>
        <source>cannot be opened: the working folder cannot be read</source>
        <translation>không mở được: không đọc được thư mục làm việc</translation>
    </message>
    <message>
        <source>Name the port from the root, as /dev/ttyACM0.</source>
        <translation>Hãy ghi tên cổng từ thư mục gốc, như /dev/ttyACM0.</translation>
    </message>
    <message>
        <source>cannot be opened: neither its name nor its device&apos;s is UTF-8</source>
        <translation>không mở được: cả tên cổng lẫn tên thiết bị đều không phải UTF-8</translation>
    </message>
    <message>
        <source>Open the port by a link whose name is UTF-8.</source>
        <translation>Hãy mở cổng qua một liên kết có tên UTF-8.</translation>
    </message>
    <message>
        <source>cannot be locked: %1</source>
        <translation>không khóa được: %1</translation>
    </message>
    <message>
        <source>no folder for its lock file may be written</source>
        <translation>không có thư mục nào ghi được tệp khóa của cổng</translation>
    </message>
    <message>
        <source>its name is too long for a lock file</source>
        <translation>tên cổng quá dài cho tệp khóa</translation>
    </message>
    <message>
        <source>Open the port by a shorter name, such as a link of its own.</source>
        <translation>Hãy mở cổng bằng tên ngắn hơn, ví dụ một liên kết riêng.</translation>
    </message>
    <message>
        <source>its lock file %1 may not be written</source>
        <translation>không được phép ghi tệp khóa %1</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>không tạo được tệp khóa %1</translation>
    </message>
    <message>
        <source>the line closed (hang-up)</source>
        <translation>đường truyền bị ngắt (hang-up)</translation>
    </message>
    <message>
        <source>; another program had opened the port meanwhile: %1</source>
        <translation>; trong lúc đó một chương trình khác đã mở cổng: %1</translation>
    </message>
    <message>
        <source>the port stopped sending</source>
        <translation>cổng ngừng gửi dữ liệu</translation>
    </message>
    <message>
        <source>no serial port to search</source>
        <translation>không có cổng nối tiếp nào để tìm</translation>
    </message>
    <message>
        <source>did not answer the probe</source>
        <translation>không trả lời lệnh dò</translation>
    </message>
    <message>
        <source>answered the probe unlike a box: %1</source>
        <translation>trả lời lệnh dò không giống một thiết bị: %1</translation>
    </message>
    <message>
        <source>no box answered (%1)</source>
        <translation>không có thiết bị nào trả lời (%1)</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>wrong identity: the box reports %1, and no image given is for it</source>
        <translation>sai model: thiết bị báo %1, và không có tệp firmware nào dành cho nó</translation>
    </message>
    <message>
        <source>Is this box of a model this station upgrades?</source>
        <translation>Thiết bị này có thuộc model mà trạm này nâng cấp không?</translation>
    </message>
    <message>
        <source>wrong identity: the box reports %1, the image is for %2</source>
        <translation>sai model: thiết bị báo %1, tệp firmware dành cho %2</translation>
    </message>
    <message>
        <source>Is this the right image for this box?</source>
        <translation>Tệp firmware này có đúng cho thiết bị này không?</translation>
    </message>
    <message>
        <source>the box refused the erase with status %1</source>
        <translation>thiết bị từ chối lệnh xóa với trạng thái %1</translation>
    </message>
    <message>
        <source>the box refused block %1 of %2 (address %3) with status %4</source>
        <translation>thiết bị từ chối khối %1/%2 (địa chỉ %3) với trạng thái %4</translation>
    </message>
    <message>
        <source>checksum mismatch: the box&apos;s sum over the written image differs from the image&apos;s (%1 of %2 blocks got no valid reply while writing)</source>
        <translation>sai tổng kiểm tra: tổng của thiết bị trên firmware đã ghi khác với của tệp firmware (%1/%2 khối không có phản hồi hợp lệ khi ghi)</translation>
    </message>
    <message>
        <source>The image was written and checked; reconnect the box to start the new firmware.</source>
        <translation>Firmware đã được ghi và kiểm tra; hãy cắm lại thiết bị để chạy firmware mới.</translation>
    </message>
    <message>
        <source>the image cannot be read: %1</source>
        <translation>không đọc được tệp firmware: %1</translation>
    </message>
    <message>
        <source>Check the image file.</source>
        <translation>Hãy kiểm tra tệp firmware.</translation>
    </message>
    <message>
        <source>the image cannot be used: %1</source>
        <translation>không dùng được tệp firmware: %1</translation>
    </message>
    <message>
        <source>stopped on request</source>
        <translation>đã dừng theo yêu cầu</translation>
    </message>
    <message>
        <source>no thread could be started for it</source>
        <translation>không khởi động được luồng xử lý cho nó</translation>
    </message>
    <message>
        <source>The system has no thread to spare: close other programs, or upgrade fewer boxes at once.</source>
        <translation>Hệ thống không còn luồng xử lý: hãy đóng các chương trình khác, hoặc nâng cấp ít thiết bị hơn cùng lúc.</translation>
    </message>
    <message>
        <source>too few open files allowed (%1) to start an upgrade</source>
        <translation>số tệp được phép mở quá ít (%1) để bắt đầu nâng cấp</translation>
    </message>
    <message>
        <source>Raise the limit on open files (ulimit -n, or LimitNOFILE= for the service).</source>
        <translation>Hãy tăng giới hạn số tệp mở (ulimit -n, hoặc LimitNOFILE= cho dịch vụ).</translation>
    </message>
    <message>
        <source>the station ended before it recorded how this box&apos;s upgrade ended, as it was about to erase it; whether the erase began is not known</source>
        <translation>trạm đã dừng trước khi ghi lại kết quả nâng cấp của thiết bị này, lúc sắp xóa nó; không rõ việc xóa đã bắt đầu chưa</translation>
    </message>
    <message>
        <source>Upgrade it again here: its flash may have been erased.</source>
        <translation>Hãy nâng cấp lại tại đây: bộ nhớ flash của nó có thể đã bị xóa.</translation>
    </message>
    <message>
        <source>the station ended before it recorded how this box&apos;s upgrade ended; its erase had begun</source>
        <translation>trạm đã dừng trước khi ghi lại kết quả nâng cấp của thiết bị này; việc xóa đã bắt đầu</translation>
    </message>
    <message>
        <source>the line&apos;s check-in refused this box (%1); the box is untouched</source>
        <translation>hệ thống đăng ký của dây chuyền từ chối thiết bị này (%1); thiết bị chưa bị thay đổi</translation>
    </message>
    <message>
        <source>Set the box aside and ask the line&apos;s lead why it is on hold.</source>
        <translation>Hãy để thiết bị sang một bên và hỏi trưởng chuyền vì sao nó bị giữ lại.</translation>
    </message>
    <message>
        <source>the box came back from its restart still in its loader: its new firmware did not start; it is not written again</source>
        <translation>thiết bị khởi động lại nhưng vẫn ở trình nạp: firmware mới không chạy; không ghi lại lần nữa</translation>
    </message>
    <message>
        <source>Unplug the box and plug it in again without holding its storage key. If it comes back to its loader again, set it aside for repair.</source>
        <translation>Hãy rút thiết bị ra và cắm lại mà không giữ nút lưu trữ. Nếu nó lại vào trình nạp, hãy để sang một bên để sửa.</translation>
    </message>
    <message>
        <source>the line&apos;s check-in could not be made (%1); the box is untouched</source>
        <translation>không đăng ký được với dây chuyền (%1); thiết bị chưa bị thay đổi</translation>
    </message>
    <message>
        <source>Leave the box in its slot: the station asks the line again every few seconds. If the line stays silent, tell the line&apos;s lead that the MES does not answer.</source>
        <translation>Hãy để thiết bị trong khe: trạm sẽ hỏi lại dây chuyền sau vài giây. Nếu dây chuyền vẫn im lặng, hãy báo trưởng chuyền rằng MES không trả lời.</translation>
    </message>
    <message>
        <source>the erase could not be noted before it began (%1); the box is untouched</source>
        <translation>không ghi chú được việc xóa trước khi bắt đầu (%1); thiết bị chưa bị thay đổi</translation>
    </message>
    <message>
        <source>Free space in the folder of the station&apos;s erase notes, or let the station write there.</source>
        <translation>Hãy giải phóng chỗ trong thư mục ghi chú xóa của trạm, hoặc cho trạm quyền ghi vào đó.</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>thất bại</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Đã rút ra</translation>
    </message>
    <message>
        <source>Unplugged while writing</source>
        <translation>Bị rút khi đang ghi</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Mất kết nối</translation>
    </message>
    <message>
        <source>Port busy</source>
        <translation>Cổng đang bận</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Không có quyền</translation>
    </message>
    <message>
        <source>Port unusable</source>
        <translation>Cổng không dùng được</translation>
    </message>
    <message>
        <source>No ports</source>
        <translation>Không có cổng</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Không trả lời</translation>
    </message>
    <message>
        <source>Garbled answer</source>
        <translation>Trả lời bị lỗi</translation>
    </message>
    <message>
        <source>Not a box</source>
        <translation>Không phải thiết bị</translation>
    </message>
    <message>
        <source>Wrong model</source>
        <translation>Sai model</translation>
    </message>
    <message>
        <source>Wrong model: %1</source>
        <translation>Sai model: %1</translation>
    </message>
    <message>
        <source>Box refused the image</source>
        <translation>Firmware bị từ chối</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Kiểm tra thất bại</translation>
    </message>
    <message>
        <source>Written, did not restart</source>
        <translation>Đã ghi, không khởi động lại</translation>
    </message>
    <message>
        <source>Image unusable</source>
        <translation>Firmware không dùng được</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Đã bỏ dở</translation>
    </message>
    <message>
        <source>Station overloaded</source>
        <translation>Trạm quá tải</translation>
    </message>
    <message>
        <source>Station stopped while writing</source>
        <translation>Trạm dừng khi đang ghi</translation>
    </message>
    <message>
        <source>Station cannot keep notes</source>
        <translation>Trạm không ghi chú được</translation>
    </message>
    <message>
        <source>Refused by the line</source>
        <translation>Dây chuyền từ chối</translation>
    </message>
    <message>
        <source>Refused by the line: %1</source>
        <translation>Dây chuyền từ chối: %1</translation>
    </message>
    <message>
        <source>New firmware did not start</source>
        <translation>Firmware mới không chạy</translation>
    </message>
    <message>
        <source>The line does not answer</source>
        <translation>Dây chuyền không trả lời</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
    <message>
        <source>Set it aside: not for this image</source>
        <translation>Để riêng: không dùng firmware này</translation>
    </message>
    <message>
        <source>Set it aside: held by the line</source>
        <translation>Để riêng: dây chuyền giữ lại</translation>
    </message>
    <message>
        <source>Plug it back in here to repair</source>
        <translation>Cắm lại vào đây để sửa</translation>
    </message>
    <message>
        <source>Plug it in again</source>
        <translation>Cắm lại</translation>
    </message>
    <message>
        <source>Call the technician</source>
        <translation>Gọi kỹ thuật viên</translation>
    </message>
    <message>
        <source>Leave it in</source>
        <translation>Để nguyên, đừng rút</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a port searched, and why no box answered there</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>English</source>
        <extracomment>the name of the language you translate into, as its speakers write it (&quot;Tiếng Việt&quot;, &quot;Español&quot;): the station&apos;s language menu lists it</extracomment>
        <translation>Tiếng Việt</translation>
    </message>
</context>
<context>
    <name>station</name>
    <message>
        <source>Tova station</source>
        <translation>Trạm Tova</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Firmware</translation>
    </message>
    <message numerus="yes">
        <source>Images for %n models</source>
        <extracomment>the header: the images the station has, one for each model</extracomment>
        <translation>
            <numerusform>Firmware cho %n model</numerusform>
        </translation>
    </message>
    <message>
        <source>boxes</source>
        <extracomment>the header&apos;s counts: boxes, as the line report counts them</extracomment>
        <translation>thiết bị</translation>
    </message>
    <message>
        <source>upgraded</source>
        <translation>đã nâng cấp</translation>
    </message>
    <message>
        <source>%1 first time, %2 after repair</source>
        <extracomment>%1: upgraded at the first attempt, %2: after a repair</extracomment>
        <translation>%1 lần đầu, %2 sau sửa</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>thất bại</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>không trả lời</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>đã dừng</translation>
    </message>
    <message>
        <source>first-pass yield</source>
        <translation>tỷ lệ đạt lần đầu</translation>
    </message>
    <message>
        <source>attempts</source>
        <translation>lần thử</translation>
    </message>
    <message>
        <source>attempts last hour</source>
        <translation>lần thử giờ qua</translation>
    </message>
    <message>
        <source>Last failures</source>
        <translation>Lỗi gần đây</translation>
    </message>
    <message>
        <source>Per 10 minutes (last 2 hours)</source>
        <translation>Mỗi 10 phút (2 giờ qua)</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>đạt</translation>
    </message>
    <message>
        <source>-2 h</source>
        <translation>-2 giờ</translation>
    </message>
    <message>
        <source>-1 h</source>
        <translation>-1 giờ</translation>
    </message>
    <message>
        <source>Plug in boxes (storage key held)</source>
        <translation>Cắm thiết bị vào (giữ nút lưu trữ)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>trống</translation>
    </message>
    <message>
        <source>probing</source>
        <translation>đang dò</translation>
    </message>
    <message>
        <source>OK, unplug</source>
        <translation>Xong, rút ra</translation>
    </message>
    <message>
        <source>Restarting, leave it in</source>
        <translation>Đang khởi động lại, đừng rút</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Không trả lời</translation>
    </message>
    <message>
        <source>Hold the storage key and plug it in again</source>
        <translation>Giữ nút lưu trữ rồi cắm lại</translation>
    </message>
    <message>
        <source>no box</source>
        <translation>không có thiết bị</translation>
    </message>
    <message>
        <source>Plug a box here</source>
        <translation>Cắm thiết bị vào đây</translation>
    </message>
    <message>
        <source>held by %1</source>
        <extracomment>another program holds the port; %1: which (&quot;minicom, pid 4242&quot;)</extracomment>
        <translation>do %1 giữ</translation>
    </message>
    <message>
        <source>upgraded at %1</source>
        <extracomment>%1: when, &quot;10:42&quot;</extracomment>
        <translation>đã nâng cấp lúc %1</translation>
    </message>
    <message>
        <source>last: %1 %2</source>
        <extracomment>an empty slot&apos;s last box; %1: how it ended, %2: when</extracomment>
        <translation>lần cuối: %1 %2</translation>
    </message>
    <message>
        <source>upgraded</source>
        <comment>last box</comment>
        <translation>đã nâng cấp</translation>
    </message>
    <message numerus="yes">
        <source>Call the technician: this slot failed %n times in a row</source>
        <extracomment>a tile&apos;s instruction; %n: how many attempts failed there in a row (a box tried again counts again)</extracomment>
        <translation>
            <numerusform>Gọi kỹ thuật viên: khe này đã thất bại %n lần liên tiếp</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <extracomment>%1: the step, %2: the reason</extracomment>
        <translation>%1 thất bại: %2</translation>
    </message>
    <message>
        <source>No firmware</source>
        <translation>Không có firmware</translation>
    </message>
    <message>
        <source>Waiting for its label</source>
        <extracomment>labels required: the box waits for its label</extracomment>
        <translation>Chờ nhãn</translation>
    </message>
    <message>
        <source>Scan its label</source>
        <translation>Quét nhãn của nó</translation>
    </message>
    <message>
        <source>label %1</source>
        <extracomment>the label a box was given; %1: the label</extracomment>
        <translation>nhãn %1</translation>
    </message>
    <message>
        <source>Operator: %1</source>
        <extracomment>who is at the station; %1: the name their badge gives</extracomment>
        <translation>Người vận hành: %1</translation>
    </message>
    <message>
        <source>Scan your badge</source>
        <translation>Quét thẻ nhân viên</translation>
    </message>
    <message>
        <source>or type it and press Enter</source>
        <translation>hoặc gõ mã rồi nhấn Enter</translation>
    </message>
    <message>
        <source>%1 is not a label of this line: scan the label on the box</source>
        <extracomment>%1: the label scanned</extracomment>
        <translation>%1 không phải nhãn của dây chuyền này: hãy quét nhãn trên thiết bị</translation>
    </message>
    <message>
        <source>%1 was upgraded in slot %2 at %3: set this box aside for the technician</source>
        <extracomment>%1: the label, %2: the slot it was upgraded in (&quot;A3&quot;), %3: when (&quot;2027-01-05 10:42&quot;)</extracomment>
        <translation>%1 đã được nâng cấp ở khe %2 lúc %3: hãy để thiết bị này riêng cho kỹ thuật viên</translation>
    </message>
    <message>
        <source>%1 is on the box in slot %2: scan this box&apos;s own label</source>
        <extracomment>%1: the label, %2: the slot of the box that has it (&quot;A3&quot;)</extracomment>
        <translation>%1 đang ở thiết bị trong khe %2: hãy quét nhãn riêng của thiết bị này</translation>
    </message>
    <message>
        <source>%1: plug in its box</source>
        <extracomment>a label scanned before its box; %1: the label</extracomment>
        <translation>%1: hãy cắm thiết bị của nó</translation>
    </message>
    <message numerus="yes">
        <source>%n boxes wait for a label: touch the tile %1 is for</source>
        <extracomment>%n: how many boxes wait for a label, %1: the label scanned</extracomment>
        <translation>
            <numerusform>%n thiết bị đang chờ nhãn: hãy chạm vào ô của thiết bị mang nhãn %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>finishing %n upgrades</source>
        <extracomment>%n: how many upgrades still run</extracomment>
        <translation>
            <numerusform>đang hoàn tất %n lượt nâng cấp</numerusform>
        </translation>
    </message>
    <message>
        <source>close again to abandon them</source>
        <translation>đóng lần nữa để bỏ dở</translation>
    </message>
    <message numerus="yes">
        <source>%n done: %1 OK</source>
        <extracomment>every slot of the bench has ended; %n: how many boxes, %1: how many of them upgraded. The groups of what to do with the others follow, joined by &quot;, &quot;.</extracomment>
        <translation>
            <numerusform>%n đã xong: %1 đạt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to plug back in here</source>
        <extracomment>a group of the summary; %n: how many boxes</extracomment>
        <translation>
            <numerusform>%n cần cắm lại vào đây</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to plug in again</source>
        <extracomment>a group of the summary; %n: how many boxes</extracomment>
        <translation>
            <numerusform>%n cần cắm lại</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n set aside</source>
        <extracomment>a group of the summary; %n: how many boxes</extracomment>
        <translation>
            <numerusform>%n để riêng</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n for the technician</source>
        <extracomment>a group of the summary; %n: how many boxes</extracomment>
        <translation>
            <numerusform>%n cho kỹ thuật viên</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>what joins the summary&apos;s groups</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>The line does not answer: %n boxes wait in their slots — leave them in</source>
        <extracomment>boxes wait, untouched, for the line&apos;s check-in; %n: how many</extracomment>
        <translation>
            <numerusform>Dây chuyền không trả lời: %n thiết bị đang chờ trong khe — đừng rút ra</numerusform>
        </translation>
    </message>
    <message>
        <source>Upgrades abandoned</source>
        <translation>Đã bỏ dở nâng cấp</translation>
    </message>
    <message>
        <source>These boxes are left without complete firmware; upgrade them again:</source>
        <translation>Các thiết bị này chưa có firmware hoàn chỉnh; hãy nâng cấp lại:</translation>
    </message>
</context>
<context>
    <name>step</name>
    <message>
        <source>search</source>
        <translation>tìm</translation>
    </message>
    <message>
        <source>boot</source>
        <translation>khởi động</translation>
    </message>
    <message>
        <source>info</source>
        <translation>thông tin</translation>
    </message>
    <message>
        <source>erase</source>
        <translation>xóa</translation>
    </message>
    <message>
        <source>write</source>
        <translation>ghi</translation>
    </message>
    <message>
        <source>check</source>
        <translation>kiểm tra</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>khởi động lại</translation>
    </message>
</context>
</TS>
