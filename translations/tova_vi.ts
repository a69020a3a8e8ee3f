<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Cách dùng: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Tùy chọn:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Đối số:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[tùy chọn]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Tùy chọn không rõ &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Các tùy chọn không rõ: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Thiếu giá trị sau &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Giá trị không mong đợi sau &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>cfx</name>
    <message>
        <source>CFX: the station cannot reach its broker %1: %2; its messages wait in %3</source>
        <extracomment>%1: the broker, %2: why (the broker&apos;s or the system&apos;s words), %3: the outbox&apos;s folder</extracomment>
        <translation>CFX: trạm không kết nối được broker %1: %2; thông điệp của nó chờ trong %3</translation>
    </message>
    <message>
        <source>CFX: the outbox %1 is full (%2 messages, %3 MB, the oldest of %4): new messages are not kept until the broker takes the old ones; the records and the journal go on</source>
        <extracomment>%1: the outbox&apos;s folder, %2: how many messages, %3: their megabytes, %4: when the oldest was made</extracomment>
        <translation>CFX: hộp thư đi %1 đã đầy (%2 thông điệp, %3 MB, cũ nhất từ %4): thông điệp mới không được giữ cho đến khi broker lấy các thông điệp cũ; bản ghi và nhật ký vẫn tiếp tục</translation>
    </message>
    <message>
        <source>CFX: the outbox takes no message: %1; the messages wait in memory, in order, and are written as soon as it has room; the records and the journal go on</source>
        <extracomment>%1: why the outbox&apos;s folder takes no file (the system&apos;s words)</extracomment>
        <translation>CFX: hộp thư đi không nhận thông điệp: %1; các thông điệp chờ trong bộ nhớ, theo thứ tự, và được ghi ngay khi có chỗ; bản ghi và nhật ký vẫn tiếp tục</translation>
    </message>
    <message>
        <source>CFX: the outbox %1 takes messages again; those that waited in memory are written</source>
        <translation>CFX: hộp thư đi %1 nhận thông điệp trở lại; các thông điệp chờ trong bộ nhớ đã được ghi</translation>
    </message>
    <message>
        <source>CFX: %1 messages are lost: the outbox %2 had no room for them before the station stopped</source>
        <extracomment>%1: how many messages, %2: the outbox&apos;s folder</extracomment>
        <translation>CFX: %1 thông điệp bị mất: hộp thư đi %2 không còn chỗ cho chúng trước khi trạm dừng</translation>
    </message>
    <message>
        <source>CFX: %1 messages wait in %2 for the broker %3 (%4); they go at the next start</source>
        <extracomment>%1: how many messages, %2: the outbox&apos;s folder, %3: the broker, %4: why they did not go</extracomment>
        <translation>CFX: %1 thông điệp chờ broker %3 trong %2 (%4); chúng sẽ được gửi ở lần khởi động sau</translation>
    </message>
    <message>
        <source>CFX: the broker %1 is reached again</source>
        <translation>CFX: đã kết nối lại broker %1</translation>
    </message>
    <message>
        <source>CFX: the broker %1 cannot be reached: %2; the messages wait in %3, and the boxes go on</source>
        <extracomment>%1: the broker, %2: why (the broker&apos;s or the system&apos;s words), %3: the outbox&apos;s folder</extracomment>
        <translation>CFX: không kết nối được broker %1: %2; các thông điệp chờ trong %3, và thiết bị vẫn được nâng cấp</translation>
    </message>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation>%1: không tạo được thư mục</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: another station sends from this outbox (it holds %2)</source>
        <translation>%1: một trạm khác đang gửi từ hộp thư đi này (nó giữ %2)</translation>
    </message>
    <message>
        <source>%1/%2: %3</source>
        <translation>%1/%2: %3</translation>
    </message>
    <message>
        <source>a URL of %1 characters is none: at most %2</source>
        <translation>một URL dài %1 ký tự không phải URL hợp lệ: tối đa %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no amqp:// or amqps:// URL</source>
        <translation>&apos;%1&apos; không phải URL amqp:// hay amqps://</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds a password, which any user of this PC can read in its command line: give it in --cfx-password-file, or as the service&apos;s credential cfx-password</source>
        <translation>&apos;%1&apos; chứa mật khẩu, mà mọi người dùng máy này đều đọc được trong dòng lệnh: hãy cho nó trong --cfx-password-file, hoặc làm thông tin xác thực cfx-password của dịch vụ</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no broker</source>
        <translation>&apos;%1&apos; không nêu broker nào</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no address on the broker: give it as the URL&apos;s path, such as amqp://broker/exchange/cfx</source>
        <translation>&apos;%1&apos; không nêu địa chỉ nào trên broker: hãy cho nó làm đường dẫn của URL, ví dụ amqp://broker/exchange/cfx</translation>
    </message>
    <message>
        <source>the broker refused message %1, set aside</source>
        <translation>broker từ chối thông điệp %1, đã để riêng</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>kết nối đã đóng</translation>
    </message>
    <message>
        <source>the broker cannot be reached</source>
        <translation>không liên lạc được với broker</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>không có trả lời trong %1 giây</translation>
    </message>
    <message>
        <source>not yet connected</source>
        <translation>chưa kết nối</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no CFX handle: give up to %2 letters, digits, &apos;.&apos;, &apos;-&apos; and &apos;_&apos;, such as Kalvo.TovaStation.line3-7</source>
        <translation>&apos;%1&apos; không phải tên CFX hợp lệ: hãy cho tối đa %2 chữ cái, chữ số, &apos;.&apos;, &apos;-&apos; và &apos;_&apos;, ví dụ Kalvo.TovaStation.line3-7</translation>
    </message>
</context>
<context>
    <name>checkin</name>
    <message>
        <source>the check-in cannot run: %1</source>
        <translation>không chạy được chương trình đăng ký: %1</translation>
    </message>
    <message>
        <source>the check-in was stopped</source>
        <translation>việc đăng ký đã bị dừng</translation>
    </message>
    <message>
        <source>the check-in gave no answer within %1 s</source>
        <translation>việc đăng ký không có trả lời trong %1 giây</translation>
    </message>
    <message>
        <source>the check-in crashed</source>
        <translation>chương trình đăng ký bị lỗi và dừng đột ngột</translation>
    </message>
    <message>
        <source>the check-in held it (status %1)</source>
        <translation>việc đăng ký giữ thiết bị lại (mã trạng thái %1)</translation>
    </message>
    <message>
        <source>the check-in could not reach the line</source>
        <translation>việc đăng ký không liên lạc được với dây chuyền</translation>
    </message>
    <message>
        <source>the check-in failed with status %1</source>
        <translation>việc đăng ký thất bại với mã trạng thái %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>why the line could not be asked, then the first line the line wrote</extracomment>
        <translation>%1: %2</translation>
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
        <translation>--catalogue %1: %2 (--trust %3)</translation>
    </message>
    <message>
        <source>--catalogue %1: signed %2, before the catalogue this station last used (signed %3 by the same key): one put back is refused; give --allow-older to return to it on purpose</source>
        <translation>--catalogue %1: ký lúc %2, trước danh mục mà trạm này dùng lần gần nhất (cùng khóa ký lúc %3): không nhận danh mục cũ bị đưa lại; nếu cố ý quay lại danh mục đó, hãy thêm --allow-older</translation>
    </message>
    <message>
        <source>--expect-sha256 checks one image, not %1</source>
        <translation>--expect-sha256 chỉ kiểm tra một firmware, không phải %1</translation>
    </message>
</context>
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
    <name>firmware</name>
    <message>
        <source>the built-in image is missing</source>
        <translation>thiếu firmware có sẵn trong chương trình</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 and %2 are both for %3: give one image per model</source>
        <translation>%1 và %2 đều dành cho %3: mỗi model chỉ cho một firmware</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>lớn hơn %1 byte</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>không có tệp này</translation>
    </message>
    <message>
        <source>%1, line %2: give an image as its SHA-256 and its path, as sha256sum writes them</source>
        <translation>%1, dòng %2: hãy ghi firmware bằng SHA-256 và đường dẫn của nó, như sha256sum ghi</translation>
    </message>
    <message>
        <source>%1: names no image</source>
        <translation>%1: không liệt kê firmware nào</translation>
    </message>
    <message>
        <source>%1: its folder cannot be made</source>
        <translation>%1: không tạo được thư mục của nó</translation>
    </message>
    <message>
        <source>image has %1 bytes, too short to hold the info pointer at offset %2</source>
        <translation>firmware có %1 byte, quá ngắn để chứa con trỏ thông tin ở vị trí %2</translation>
    </message>
    <message>
        <source>info pointer 0x%1 puts the info block outside the %2-byte image</source>
        <translation>con trỏ thông tin 0x%1 đặt khối thông tin ra ngoài firmware %2 byte</translation>
    </message>
    <message>
        <source>initial stack pointer 0x%1 is not in SRAM</source>
        <translation>con trỏ ngăn xếp ban đầu 0x%1 không nằm trong SRAM</translation>
    </message>
    <message>
        <source>reset handler 0x%1 is not a Thumb address</source>
        <translation>trình xử lý reset 0x%1 không phải địa chỉ Thumb</translation>
    </message>
    <message>
        <source>reset handler 0x%1 lies outside the image linked at 0x%2</source>
        <translation>trình xử lý reset 0x%1 nằm ngoài firmware được liên kết tại 0x%2</translation>
    </message>
    <message>
        <source>info block markers are already FF FF FF FF</source>
        <translation>dấu của khối thông tin đã là FF FF FF FF</translation>
    </message>
    <message>
        <source>the image&apos;s SHA-256 is %1, not the expected %2: refused before any port is opened</source>
        <translation>SHA-256 của firmware là %1, không phải %2 như mong đợi: đã từ chối trước khi mở bất kỳ cổng nào</translation>
    </message>
    <message>
        <source>%1: cannot read: %2 (no box&apos;s flash holds more than 1 MiB)</source>
        <translation>%1: không đọc được: %2 (bộ nhớ flash của thiết bị chứa tối đa 1 MiB)</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: không đọc được: %2</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: tệp trống</translation>
    </message>
    <message>
        <source>%1: cannot be used: %2</source>
        <translation>%1: không dùng được: %2</translation>
    </message>
    <message>
        <source>the signature cannot be checked: libsodium did not start</source>
        <translation>không kiểm tra được chữ ký: libsodium không khởi động được</translation>
    </message>
    <message>
        <source>the key is not a minisign public key</source>
        <translation>khóa này không phải khóa công khai minisign</translation>
    </message>
    <message>
        <source>the signature is not a minisign signature</source>
        <translation>chữ ký này không phải chữ ký minisign</translation>
    </message>
    <message>
        <source>signed with the key %1, not with the trusted key %2</source>
        <translation>được ký bằng khóa %1, không phải bằng khóa tin cậy %2</translation>
    </message>
    <message>
        <source>the signature&apos;s algorithm is not one minisign makes</source>
        <translation>thuật toán của chữ ký không phải loại minisign tạo ra</translation>
    </message>
    <message>
        <source>the signature does not match: the file changed after it was signed, or it was signed by another</source>
        <translation>chữ ký không khớp: tệp đã bị thay đổi sau khi ký, hoặc do người khác ký</translation>
    </message>
    <message>
        <source>the signature&apos;s trusted comment was changed</source>
        <translation>ghi chú tin cậy của chữ ký đã bị thay đổi</translation>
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
    <name>metrics</name>
    <message>
        <source>--metrics %1: %2</source>
        <translation>--metrics %1: %2</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>%1: more than %2 bytes, no password</source>
        <translation>%1: quá %2 byte, không phải mật khẩu</translation>
    </message>
    <message>
        <source>Tell the line each box&apos;s upgrade, and the station&apos;s faults, in IPC-CFX messages through the AMQP 1.0 broker at URL (amqp:// or amqps://, its path the exchange or queue). Each message waits in an outbox until the broker has it; the boxes never wait for the broker.</source>
        <translation>Báo cho dây chuyền từng lượt nâng cấp thiết bị và các lỗi của trạm bằng thông điệp IPC-CFX qua broker AMQP 1.0 tại URL (amqp:// hoặc amqps://, đường dẫn là exchange hoặc queue). Mỗi thông điệp chờ trong hộp thư đi cho đến khi broker nhận; thiết bị không bao giờ phải chờ broker.</translation>
    </message>
    <message>
        <source>The station&apos;s CFX handle (default: its --station name, else the host name).</source>
        <translation>CFX handle của trạm (mặc định: tên --station, nếu không thì tên máy).</translation>
    </message>
    <message>
        <source>The password of the --cfx URL&apos;s user, in FILE (default: the service&apos;s credential cfx-password). Never on the command line.</source>
        <translation>Mật khẩu của người dùng trong URL --cfx, trong FILE (mặc định: thông tin xác thực cfx-password của dịch vụ). Không bao giờ ghi trên dòng lệnh.</translation>
    </message>
    <message>
        <source>amqps: the authority the broker&apos;s certificate must come from, a PEM FILE (default: the system&apos;s).</source>
        <translation>amqps: cơ quan cấp chứng chỉ mà chứng chỉ của broker phải đến từ, một FILE PEM (mặc định: của hệ thống).</translation>
    </message>
    <message>
        <source>amqps: the station&apos;s own certificate, a PEM FILE, for a broker that asks for one; with --cfx-key.</source>
        <translation>amqps: chứng chỉ riêng của trạm, một FILE PEM, cho broker yêu cầu; đi cùng --cfx-key.</translation>
    </message>
    <message>
        <source>amqps: the key of --cfx-cert, a PEM FILE.</source>
        <translation>amqps: khóa của --cfx-cert, một FILE PEM.</translation>
    </message>
    <message>
        <source>Keep the messages in DIR until the broker has them (default: FILE.cfx beside the --log FILE; under the service, its state folder).</source>
        <translation>Giữ thông điệp trong DIR cho đến khi broker nhận (mặc định: FILE.cfx cạnh FILE của --log; khi chạy là dịch vụ, thư mục trạng thái của nó).</translation>
    </message>
    <message>
        <source>Send a CFX Heartbeat every SECONDS (1 to 300, default 60).</source>
        <translation>Gửi một CFX Heartbeat mỗi SECONDS giây (1 đến 300, mặc định 60).</translation>
    </message>
    <message>
        <source>--%1 goes with --cfx</source>
        <translation>--%1 đi cùng --cfx</translation>
    </message>
    <message>
        <source>--cfx: %1</source>
        <translation>--cfx: %1</translation>
    </message>
    <message>
        <source>--cfx-handle: %1</source>
        <translation>--cfx-handle: %1</translation>
    </message>
    <message>
        <source>--cfx-cert and --cfx-key go together</source>
        <translation>--cfx-cert và --cfx-key đi cùng nhau</translation>
    </message>
    <message>
        <source>--cfx-ca and --cfx-cert are for an amqps:// broker</source>
        <translation>--cfx-ca và --cfx-cert dành cho broker amqps://</translation>
    </message>
    <message>
        <source>--cfx-heartbeat takes 1 to %1 seconds</source>
        <translation>--cfx-heartbeat nhận từ 1 đến %1 giây</translation>
    </message>
    <message>
        <source>--cfx keeps its messages beside the --log FILE: give --log, or --cfx-outbox and a folder</source>
        <translation>--cfx giữ thông điệp cạnh FILE của --log: hãy cho --log, hoặc --cfx-outbox và một thư mục</translation>
    </message>
    <message>
        <source>--cfx names the user %1: give its password in --cfx-password-file, or as the service&apos;s credential %2</source>
        <translation>--cfx nêu người dùng %1: hãy cho mật khẩu trong --cfx-password-file, hoặc làm thông tin xác thực %2 của dịch vụ</translation>
    </message>
    <message>
        <source>--expect-sha256 &apos;%1&apos;: give the image&apos;s SHA-256 as 64 hex digits, as sha256sum prints it</source>
        <translation>--expect-sha256 &apos;%1&apos;: hãy cho SHA-256 của tệp firmware bằng 64 chữ số hex, như sha256sum in ra</translation>
    </message>
    <message>
        <source>--%1: give a name of 1 to 64 characters without control characters</source>
        <translation>--%1: hãy cho một tên dài 1 đến 64 ký tự, không có ký tự điều khiển</translation>
    </message>
    <message>
        <source>Use only DEVICE (repeatable, in the order given).</source>
        <translation>Chỉ dùng DEVICE (có thể lặp lại, theo thứ tự đã cho).</translation>
    </message>
    <message>
        <source>Use the devices whose paths match PATTERN, sorted, instead of the system&apos;s serial ports (wildcards in the last part of the path only).</source>
        <translation>Dùng các thiết bị có đường dẫn khớp PATTERN, đã sắp xếp, thay cho các cổng nối tiếp của hệ thống (ký tự đại diện chỉ ở phần cuối của đường dẫn).</translation>
    </message>
    <message>
        <source>Write FILE instead of the built-in image: a regular file of at most 1 MiB, read once and checked before any port is opened. Given once for each model, each box gets the image for the identity it reports.</source>
        <translation>Ghi FILE thay cho firmware có sẵn: một tệp thường tối đa 1 MiB, được đọc một lần và kiểm tra trước khi mở bất kỳ cổng nào. Cho một lần cho mỗi model, mỗi thiết bị nhận firmware ứng với model nó báo.</translation>
    </message>
    <message>
        <source>Write the images FILE lists, one per model, each box the one for the identity it reports: a line per image, its SHA-256 and its path, as sha256sum writes them. Every image is read and checked before any port is opened.</source>
        <translation>Ghi các firmware mà FILE liệt kê, mỗi model một, mỗi thiết bị nhận firmware ứng với model nó báo: mỗi dòng một firmware, SHA-256 và đường dẫn, như sha256sum ghi. Mọi firmware được đọc và kiểm tra trước khi mở bất kỳ cổng nào.</translation>
    </message>
    <message>
        <source>Start only when the --catalogue carries a valid signature by KEY, a minisign public key, in FILE.minisig beside it.</source>
        <translation>Chỉ bắt đầu khi --catalogue có chữ ký hợp lệ của KEY, một khóa công khai minisign, trong FILE.minisig bên cạnh.</translation>
    </message>
    <message>
        <source>Take a --catalogue signed before the newest one this station has used: a deliberate return to older images. Without it, one put back is refused.</source>
        <translation>Nhận một --catalogue được ký trước bản mới nhất mà trạm này đã dùng: cố ý quay lại firmware cũ hơn. Nếu không có, bản bị đặt lại sẽ bị từ chối.</translation>
    </message>
    <message>
        <source>Before each box&apos;s erase, run COMMAND (a program and its arguments, no shell) with the box&apos;s facts as a JSON object on its standard input: status 0 lets the upgrade go on; 1 holds the box untouched, its first line of output the reason; any other (75: the line could not be asked), a crash or no answer leaves the box waiting, and the line is asked again.</source>
        <translation>Trước khi xóa mỗi thiết bị, chạy COMMAND (một chương trình và các đối số, không qua shell) với thông tin thiết bị là một đối tượng JSON trên đầu vào chuẩn: trạng thái 0 cho phép tiếp tục nâng cấp; 1 giữ thiết bị lại không thay đổi, dòng đầu ra đầu tiên là lý do; trạng thái khác (75: không hỏi được dây chuyền), bị lỗi hoặc không trả lời thì thiết bị chờ và dây chuyền được hỏi lại.</translation>
    </message>
    <message>
        <source>Ask again about a box whose --check-in gives no answer within SECONDS (default 10).</source>
        <translation>Hỏi lại về thiết bị mà --check-in không trả lời trong SECONDS giây (mặc định 10).</translation>
    </message>
    <message>
        <source>End each read as soon as the box&apos;s reply is complete instead of waiting out the 70 ms read window. Safe with a box that answers each command only once it has carried it out.</source>
        <translation>Kết thúc mỗi lần đọc ngay khi thiết bị trả lời xong thay vì chờ hết cửa sổ đọc 70 ms. An toàn với thiết bị chỉ trả lời mỗi lệnh sau khi đã thực hiện xong.</translation>
    </message>
    <message>
        <source>Append one JSON record per port tried to FILE.</source>
        <translation>Ghi thêm một bản ghi JSON cho mỗi cổng đã thử vào FILE.</translation>
    </message>
    <message>
        <source>Use only ports whose USB device has this vendor:product id (repeatable), as --list-ports shows it.</source>
        <translation>Chỉ dùng các cổng có thiết bị USB mang mã vendor:product này (có thể lặp lại), như --list-ports hiển thị.</translation>
    </message>
    <message>
        <source>Use only the port whose USB device has this serial number.</source>
        <translation>Chỉ dùng cổng có thiết bị USB mang số sê-ri này.</translation>
    </message>
    <message>
        <source>Send each record to the systemd journal too.</source>
        <translation>Gửi cả mỗi bản ghi vào nhật ký systemd.</translation>
    </message>
    <message>
        <source>Refuse an image whose SHA-256 is not HEX, before any port is opened.</source>
        <translation>Từ chối tệp firmware có SHA-256 khác HEX, trước khi mở bất kỳ cổng nào.</translation>
    </message>
    <message>
        <source>Watching: a box without a USB serial number that leaves after its upgrade and comes back to its slot within SECONDS (default 5) is the box just upgraded, restarting, and is not upgraded again. A box swapped faster than that is taken for the same one.</source>
        <translation>Khi theo dõi: thiết bị không có số sê-ri USB rời đi sau khi nâng cấp và quay lại khe trong SECONDS giây (mặc định 5) là thiết bị vừa nâng cấp đang khởi động lại, không nâng cấp lại. Thiết bị được thay nhanh hơn thế sẽ bị coi là cùng một thiết bị.</translation>
    </message>
    <message>
        <source>Write the station&apos;s counts to FILE in the Prometheus text format, at most once a second and at the end, for node_exporter&apos;s textfile collector (a FILE ending in .prom in its folder).</source>
        <translation>Ghi số liệu của trạm vào FILE theo định dạng văn bản Prometheus, tối đa mỗi giây một lần và khi kết thúc, cho bộ thu textfile của node_exporter (một FILE đuôi .prom trong thư mục của nó).</translation>
    </message>
    <message>
        <source>Note each box in DIR, synced, before its erase begins (default: FILE.notes beside the --log FILE). A box whose station ended while writing it is recorded at the next start.</source>
        <translation>Ghi chú mỗi thiết bị vào DIR, đã đồng bộ, trước khi bắt đầu xóa (mặc định: FILE.notes cạnh FILE của --log). Thiết bị mà trạm dừng khi đang ghi sẽ được ghi nhận ở lần khởi động sau.</translation>
    </message>
    <message>
        <source>The name of this station in its records and counts (default: the host name).</source>
        <translation>Tên của trạm này trong bản ghi và số liệu (mặc định: tên máy).</translation>
    </message>
    <message>
        <source>Who is at the station, in each record and in the line&apos;s check-in (default: nobody is named).</source>
        <translation>Ai đang ở trạm, trong mỗi bản ghi và trong đăng ký với dây chuyền (mặc định: không nêu ai).</translation>
    </message>
    <message>
        <source>--%1 may be given once</source>
        <translation>--%1 chỉ được cho một lần</translation>
    </message>
    <message>
        <source>--port needs a device</source>
        <translation>--port cần một thiết bị</translation>
    </message>
    <message>
        <source>the working folder cannot be read: give --port and --ports-glob as paths from /</source>
        <translation>không đọc được thư mục làm việc: hãy cho --port và --ports-glob bằng đường dẫn từ /</translation>
    </message>
    <message>
        <source>--catalogue names the images and their SHA-256: give no --image or --expect-sha256 with it</source>
        <translation>--catalogue đã nêu các firmware và SHA-256: đừng cho --image hay --expect-sha256 cùng với nó</translation>
    </message>
    <message>
        <source>--check-in needs a command</source>
        <translation>--check-in cần một lệnh</translation>
    </message>
    <message>
        <source>--check-in-timeout takes %1 to %2 seconds</source>
        <translation>--check-in-timeout nhận từ %1 đến %2 giây</translation>
    </message>
    <message>
        <source>--trust checks the signature of a --catalogue: give one</source>
        <translation>--trust kiểm tra chữ ký của một --catalogue: hãy cho một cái</translation>
    </message>
    <message>
        <source>--allow-older takes an older signed --catalogue: give --trust and its key</source>
        <translation>--allow-older nhận một --catalogue đã ký cũ hơn: hãy cho --trust và khóa của nó</translation>
    </message>
    <message>
        <source>--metrics needs a file</source>
        <translation>--metrics cần một tệp</translation>
    </message>
    <message>
        <source>--notes needs a folder</source>
        <translation>--notes cần một thư mục</translation>
    </message>
    <message>
        <source>--usb-serial needs a serial number</source>
        <translation>--usb-serial cần một số sê-ri</translation>
    </message>
    <message>
        <source>--restart-settle takes 0 to %1 seconds</source>
        <translation>--restart-settle nhận từ 0 đến %1 giây</translation>
    </message>
    <message>
        <source>--language &apos;%1&apos;: give one of %2</source>
        <extracomment>%1: the code given, %2: the codes present (&quot;en, es, vi, zh&quot;)</extracomment>
        <translation>--language &apos;%1&apos;: hãy cho một trong %2</translation>
    </message>
    <message>
        <source>CODE is one of %1.</source>
        <extracomment>%1: each language present, its code and its name as it calls itself: &quot;en (English), es (Español), vi (Tiếng Việt), zh (简体中文)&quot;</extracomment>
        <translation>CODE là một trong: %1.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>is %1, not a regular file</source>
        <translation>là %1, không phải tệp thông thường</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>không phải tệp thông thường</translation>
    </message>
    <message>
        <source>another program has held its lock for %1 ms</source>
        <translation>một chương trình khác đã giữ khóa của nó %1 ms</translation>
    </message>
    <message>
        <source>its folder is not a directory</source>
        <translation>đường dẫn chứa nó không phải thư mục</translation>
    </message>
    <message>
        <source>changed while it was opened</source>
        <translation>đã bị thay đổi trong lúc mở</translation>
    </message>
    <message>
        <source>has %1 bytes, more than %2</source>
        <translation>có %1 byte, nhiều hơn %2</translation>
    </message>
    <message>
        <source>has more than %1 bytes</source>
        <translation>có nhiều hơn %1 byte</translation>
    </message>
    <message>
        <source>is a symbolic link</source>
        <translation>là liên kết tượng trưng</translation>
    </message>
    <message>
        <source>is %1, not a file or a pipe</source>
        <translation>là %1, không phải tệp hay đường ống</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>thư mục</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>tệp thiết bị</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>socket</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>%1: cannot make the folder of erase notes: %2</source>
        <translation>%1: không tạo được thư mục ghi chú xóa: %2</translation>
    </message>
    <message>
        <source>%1: cannot open the folder of erase notes: %2</source>
        <translation>%1: không mở được thư mục ghi chú xóa: %2</translation>
    </message>
    <message>
        <source>%1: cannot take a lock in the folder of erase notes: %2</source>
        <translation>%1: không lấy được khóa trong thư mục ghi chú xóa: %2</translation>
    </message>
    <message>
        <source>its note could not be read back</source>
        <translation>không đọc lại được ghi chú xóa của nó</translation>
    </message>
    <message>
        <source>holds no note a station writes</source>
        <translation>không chứa ghi chú nào do trạm ghi</translation>
    </message>
    <message>
        <source>%1: no erase note a station can read: %2; set aside as %3</source>
        <translation>%1: không phải ghi chú xóa mà trạm đọc được: %2; đã để riêng thành %3</translation>
    </message>
    <message>
        <source>%1: no erase note a station can read: %2; it cannot be set aside: %3</source>
        <translation>%1: không phải ghi chú xóa mà trạm đọc được: %2; không để riêng được: %3</translation>
    </message>
    <message>
        <source>no thread could be started to send to it</source>
        <translation>không khởi động được luồng để gửi vào đó</translation>
    </message>
    <message>
        <source>%1: cannot open the log: %2</source>
        <translation>%1: không mở được tệp bản ghi: %2</translation>
    </message>
    <message>
        <source>it did not keep up, and %1 were dropped</source>
        <translation>nó không theo kịp, và %1 bản ghi đã bị bỏ</translation>
    </message>
    <message>
        <source>the last %1 were still waiting for it at the end</source>
        <translation>%1 bản ghi cuối vẫn còn chờ lúc kết thúc</translation>
    </message>
    <message>
        <source>the systemd journal took no record: %1</source>
        <translation>nhật ký systemd không nhận bản ghi nào: %1</translation>
    </message>
    <message>
        <source>%1: the record of %2 (%3) was not written: %4</source>
        <translation>%1: bản ghi của %2 (%3) chưa được ghi: %4</translation>
    </message>
    <message>
        <source>the search</source>
        <translation>việc tìm kiếm</translation>
    </message>
    <message>
        <source>%1: the record of %2 is still not written: %3</source>
        <translation>%1: bản ghi của %2 vẫn chưa được ghi: %3</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>upgraded</source>
        <translation>đã nâng cấp</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>thất bại</translation>
    </message>
    <message>
        <source>no box</source>
        <translation>không có thiết bị</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>đã dừng</translation>
    </message>
    <message>
        <source>yield</source>
        <translation>tỷ lệ đạt</translation>
    </message>
    <message>
        <source>boxes</source>
        <translation>thiết bị</translation>
    </message>
    <message>
        <source>upgraded first time</source>
        <translation>nâng cấp lần đầu</translation>
    </message>
    <message>
        <source>after repair</source>
        <translation>sau sửa</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>không trả lời</translation>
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
        <source>Boxes, by how their last attempt ended</source>
        <translation>Thiết bị, theo kết quả lần thử cuối</translation>
    </message>
    <message>
        <source>station</source>
        <translation>trạm</translation>
    </message>
    <message>
        <source>(line)</source>
        <translation>(dây chuyền)</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Trạm</translation>
    </message>
    <message>
        <source>last box</source>
        <translation>thiết bị cuối</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Khe</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>khe</translation>
    </message>
    <message>
        <source>label</source>
        <translation>nhãn</translation>
    </message>
    <message>
        <source>By hour</source>
        <translation>Theo giờ</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>giờ</translation>
    </message>
    <message>
        <source>Faults, most first</source>
        <translation>Lỗi, nhiều nhất trước</translation>
    </message>
    <message>
        <source>what</source>
        <translation>nội dung</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>lỗi</translation>
    </message>
    <message>
        <source>most in</source>
        <translation>nhiều nhất tại</translation>
    </message>
    <message>
        <source>there</source>
        <translation>số lần tại đó</translation>
    </message>
    <message>
        <source>reason</source>
        <translation>lý do</translation>
    </message>
    <message>
        <source>Boxes seen more than once</source>
        <translation>Thiết bị gặp nhiều lần</translation>
    </message>
    <message>
        <source>usb serial</source>
        <translation>số sê-ri USB</translation>
    </message>
    <message>
        <source>times</source>
        <translation>số lần</translation>
    </message>
    <message>
        <source>results</source>
        <translation>các kết quả</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>kết quả</translation>
    </message>
    <message>
        <source>first</source>
        <translation>đầu tiên</translation>
    </message>
    <message>
        <source>last</source>
        <translation>cuối cùng</translation>
    </message>
    <message>
        <source>(none: same slot)</source>
        <translation>(không có: cùng khe)</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>image</source>
        <translation>firmware</translation>
    </message>
    <message>
        <source>sha256</source>
        <translation>sha256</translation>
    </message>
    <message>
        <source>model</source>
        <translation>model</translation>
    </message>
    <message>
        <source>Image changes</source>
        <translation>Thay đổi firmware</translation>
    </message>
    <message>
        <source>time</source>
        <translation>thời gian</translation>
    </message>
    <message>
        <source>from</source>
        <translation>từ</translation>
    </message>
    <message>
        <source>to</source>
        <translation>đến</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Bản ghi</translation>
    </message>
    <message>
        <source>result</source>
        <translation>kết quả</translation>
    </message>
    <message>
        <source>image sha256</source>
        <translation>sha256 firmware</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>giây</translation>
    </message>
    <message>
        <source>operator</source>
        <translation>người vận hành</translation>
    </message>
    <message>
        <source>(nobody named)</source>
        <translation>(không nêu ai)</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Người vận hành</translation>
    </message>
    <message>
        <source>none</source>
        <translation>không có</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>Không có bản ghi</translation>
    </message>
    <message numerus="yes">
        <source>%n records from %1 to %2 (local time)</source>
        <extracomment>the report&apos;s first line; %n: how many records, %1 and %2: the first and last minute</extracomment>
        <translation>
            <numerusform>%n bản ghi từ %1 đến %2 (giờ địa phương)</numerusform>
        </translation>
    </message>
    <message>
        <source>, yield %1</source>
        <translation>, tỷ lệ đạt %1</translation>
    </message>
    <message numerus="yes">
        <source>%n boxes: %1 upgraded (%2 first time, %3 after repair), %4 failed, %5 no answer; first-pass yield %6</source>
        <extracomment>%n: how many boxes; %1 upgraded of them, %2 at the first attempt, %3 after a repair, %4 failed, %5 that did not answer, %6 the first-pass yield (&quot;97.5 %&quot;)</extracomment>
        <translation>
            <numerusform>%n thiết bị: %1 đã nâng cấp (%2 lần đầu, %3 sau sửa), %4 thất bại, %5 không trả lời; tỷ lệ đạt lần đầu %6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records read twice, counted once</source>
        <translation>
            <numerusform>%n bản ghi được đọc hai lần, chỉ đếm một lần</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records outside the period left out</source>
        <translation>
            <numerusform>%n bản ghi ngoài khoảng thời gian bị bỏ qua</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be read:</source>
        <translation>
            <numerusform>%n dòng không đọc được:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>và %n cái nữa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boxes seen more than once: %1 upgraded more than once, %2 never upgraded</source>
        <extracomment>%n: how many boxes; %1 of them upgraded more than once, %2 never</extracomment>
        <translation>
            <numerusform>%n thiết bị gặp nhiều lần: %1 đã nâng cấp nhiều lần, %2 chưa bao giờ nâng cấp</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more: --csv --table boxes lists them all</source>
        <translation>
            <numerusform>và %n thiết bị nữa: --csv --table boxes liệt kê tất cả</numerusform>
        </translation>
    </message>
    <message>
        <source>Unit %1</source>
        <extracomment>the title of a unit&apos;s history; %1: its label or USB serial</extracomment>
        <translation>Thiết bị %1</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Hiện trợ giúp này.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Hiện phiên bản.</translation>
    </message>
    <message>
        <source>Only boxes begun at WHEN or later: a date, or a date and a time, local unless it ends in Z or an offset.</source>
        <translation>Chỉ các thiết bị bắt đầu từ WHEN trở đi: một ngày, hoặc ngày và giờ, theo giờ địa phương trừ khi kết thúc bằng Z hoặc độ lệch múi giờ.</translation>
    </message>
    <message>
        <source>Only boxes begun before WHEN.</source>
        <translation>Chỉ các thiết bị bắt đầu trước WHEN.</translation>
    </message>
    <message>
        <source>Prints one table as CSV, for a spreadsheet.</source>
        <translation>In một bảng dạng CSV, cho bảng tính.</translation>
    </message>
    <message>
        <source>The table --csv prints: %1 (default: slots, a row per station and per slot).</source>
        <translation>Bảng mà --csv in: %1 (mặc định: slots, mỗi trạm và mỗi khe một dòng).</translation>
    </message>
    <message>
        <source>Prints every attempt at one unit, oldest first: CODE is its label or its USB serial. Status 1 when no record names it.</source>
        <translation>In mọi lần thử trên một thiết bị, cũ nhất trước: CODE là nhãn hoặc số sê-ri USB của nó. Trạng thái 1 khi không bản ghi nào nêu nó.</translation>
    </message>
    <message>
        <source>Counts the boxes and the yield of each operator (KEY: operator).</source>
        <translation>Đếm số thiết bị và tỷ lệ đạt của mỗi người vận hành (KEY: operator).</translation>
    </message>
    <message>
        <source>Draws the yield by hour and by slot and the faults into FILE, a .png or .svg.</source>
        <translation>Vẽ tỷ lệ đạt theo giờ, theo khe và các lỗi vào FILE, một tệp .png hoặc .svg.</translation>
    </message>
    <message>
        <source>Counts the records of one or more stations: upgraded, failed, no box, stopped and the yield per station, per slot and per hour, the faults ranked, the boxes seen more than once and the images used. Reads each FILE (a station&apos;s --log, or journalctl -o json); with none, or -, standard input.</source>
        <translation>Đếm các bản ghi của một hoặc nhiều trạm: đã nâng cấp, thất bại, không có thiết bị, đã dừng và tỷ lệ đạt theo trạm, theo khe và theo giờ, các lỗi xếp theo số lần, các thiết bị gặp nhiều lần và các firmware đã dùng. Đọc mỗi FILE (--log của một trạm, hoặc journalctl -o json); không có FILE, hoặc -, thì đọc đầu vào chuẩn.</translation>
    </message>
    <message>
        <source>Records to read.</source>
        <translation>Các bản ghi cần đọc.</translation>
    </message>
    <message>
        <source>--%1 %2: not a date or a date and a time</source>
        <translation>--%1 %2: không phải ngày, cũng không phải ngày giờ</translation>
    </message>
    <message>
        <source>--chart %1: %2</source>
        <translation>--chart %1: %2</translation>
    </message>
    <message>
        <source>--chart %1: the name must end in .png or .svg</source>
        <translation>--chart %1: tên phải kết thúc bằng .png hoặc .svg</translation>
    </message>
    <message>
        <source>--unit, --by and --table each ask a question of their own: give one of them</source>
        <translation>--unit, --by và --table mỗi cái hỏi một câu riêng: hãy chỉ cho một</translation>
    </message>
    <message>
        <source>--unit needs a label or a USB serial of 1 to %1 characters</source>
        <translation>--unit cần một nhãn hoặc số sê-ri USB dài 1 đến %1 ký tự</translation>
    </message>
    <message>
        <source>--by %1: the records are counted by operator</source>
        <translation>--by %1: bản ghi được đếm theo người vận hành</translation>
    </message>
    <message>
        <source>--table goes with --csv</source>
        <translation>--table đi cùng --csv</translation>
    </message>
    <message>
        <source>--table %1: no such table; there are %2</source>
        <translation>--table %1: không có bảng này; có các bảng %2</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: không có tệp này</translation>
    </message>
    <message>
        <source>%1: read only in part: %2</source>
        <translation>%1: chỉ đọc được một phần: %2</translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation>(đầu vào chuẩn)</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>không đọc được %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more lines</source>
        <translation>
            <numerusform>và %n dòng nữa</numerusform>
        </translation>
    </message>
    <message>
        <source>: left out of the report</source>
        <translation>: bị bỏ ra khỏi báo cáo</translation>
    </message>
    <message>
        <source>%1: the chart was not written: %2</source>
        <translation>%1: không ghi được biểu đồ: %2</translation>
    </message>
    <message>
        <source>no record names the unit %1</source>
        <translation>không bản ghi nào nêu thiết bị %1</translation>
    </message>
    <message>
        <source>Yield by hour</source>
        <translation>Tỷ lệ đạt theo giờ</translation>
    </message>
    <message>
        <source>no box, stopped</source>
        <translation>không có thiết bị, đã dừng</translation>
    </message>
    <message>
        <source>Yield by slot</source>
        <translation>Tỷ lệ đạt theo khe</translation>
    </message>
    <message>
        <source>95 % or more</source>
        <translation>từ 95 % trở lên</translation>
    </message>
    <message>
        <source>80 % or more</source>
        <translation>từ 80 % trở lên</translation>
    </message>
    <message>
        <source>under 80 %</source>
        <translation>dưới 80 %</translation>
    </message>
    <message>
        <source>none tried</source>
        <translation>chưa thử</translation>
    </message>
    <message>
        <source>Yield of the line</source>
        <translation>Tỷ lệ đạt của dây chuyền</translation>
    </message>
    <message>
        <source>the PNG could not be made</source>
        <translation>không tạo được PNG</translation>
    </message>
    <message>
        <source>Speak in the language of CODE.</source>
        <translation>Nói bằng ngôn ngữ CODE.</translation>
    </message>
    <message>
        <source>Without it, the locale&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). --csv stays in English.</source>
        <translation>Nếu không có, theo ngôn ngữ hệ thống (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). --csv vẫn bằng tiếng Anh.</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; holds no text a station writes</source>
        <translation>trường &quot;%1&quot; không chứa văn bản nào do trạm ghi</translation>
    </message>
    <message>
        <source>unknown version &quot;%1&quot;</source>
        <translation>phiên bản &quot;%1&quot; không rõ</translation>
    </message>
    <message>
        <source>no record: it has no result</source>
        <translation>không phải bản ghi: không có kết quả</translation>
    </message>
    <message>
        <source>unknown result &quot;%1&quot;</source>
        <translation>kết quả &quot;%1&quot; không rõ</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>không có thời gian</translation>
    </message>
    <message>
        <source>unknown time &quot;%1&quot;</source>
        <translation>thời gian &quot;%1&quot; không rõ</translation>
    </message>
    <message>
        <source>torn</source>
        <translation>bị cắt dở</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>không phải JSON</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>dài hơn %1 byte</translation>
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
    <message>
        <source>--slots %1: %2</source>
        <translation>--slots %1: %2</translation>
    </message>
    <message>
        <source>too large for a list of slots</source>
        <translation>quá lớn đối với một danh sách khe</translation>
    </message>
    <message>
        <source>--slots %1:%2: %3</source>
        <translation>--slots %1:%2: %3</translation>
    </message>
    <message>
        <source>a bench sets one of %1 and its value, such as &apos;--labels require&apos;</source>
        <translation>một dòng cài đặt của bàn gồm một trong %1 và giá trị của nó, ví dụ &apos;--labels require&apos;</translation>
    </message>
    <message>
        <source>give a label and a place, such as &apos;A1 1-1.3&apos;</source>
        <translation>hãy cho một nhãn và một vị trí, ví dụ &apos;A1 1-1.3&apos;</translation>
    </message>
    <message>
        <source>the label %1 is given twice</source>
        <translation>nhãn %1 xuất hiện hai lần</translation>
    </message>
    <message>
        <source>the place %1 is given twice</source>
        <translation>vị trí %1 xuất hiện hai lần</translation>
    </message>
    <message>
        <source>--slots %1: no slot in it</source>
        <translation>--slots %1: không có khe nào</translation>
    </message>
</context>
<context>
    <name>step</name>
    <message>
        <source>search</source>
        <translation>tìm kiếm</translation>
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
        <translation>Cửa sổ cho người vận hành một trạm sản xuất: nâng cấp mỗi thiết bị khi được
cắm vào, mỗi khe một ô, cùng số liệu, các lỗi gần đây và biểu đồ của ca,
bằng ngôn ngữ của dây chuyền.
  tova-station --fast --ports-glob &apos;/dev/serial/by-id/usb-*&apos; --log day.jsonl

Không có --port hay --ports-glob thì nó theo dõi các cổng nối tiếp của hệ thống.
Đóng cửa sổ khi đang nâng cấp thì để chúng hoàn tất; đóng lần nữa thì
bỏ dở chúng. Trạng thái thoát 2 là lỗi cách dùng hoặc firmware hay tệp ghi
không dùng được, 130 là có lượt nâng cấp bị dừng hoặc bỏ dở.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Hãy thử &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Hiện trợ giúp này.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Hiện phiên bản.</translation>
    </message>
    <message>
        <source>Open in full screen (F11 switches); else maximised.</source>
        <translation>Mở toàn màn hình (F11 để chuyển); nếu không thì phóng to.</translation>
    </message>
    <message>
        <source>The shift began at HH:MM, local time (default 00:00): the counts, the failures and the chart begin there, read back from the --log file at start.</source>
        <translation>Ca bắt đầu lúc HH:MM, giờ địa phương (mặc định 00:00): số liệu, các lỗi và biểu đồ tính từ đó, được đọc lại từ tệp --log khi khởi động.</translation>
    </message>
    <message>
        <source>The bench&apos;s slots, in the order the operator sees them: a line each, a label, white space and the slot&apos;s USB path as tovaflash --list-ports shows it (or a port&apos;s path); &apos;#&apos; starts a comment, and a line such as &apos;--labels require&apos; is the bench&apos;s own setting. Without it the station lays new slots out in the order they first have a box, and remembers it.</source>
        <translation>Các khe của bàn, theo thứ tự người vận hành nhìn thấy: mỗi dòng một khe, một nhãn, khoảng trắng và đường dẫn USB của khe như tovaflash --list-ports hiển thị (hoặc đường dẫn một cổng); &apos;#&apos; bắt đầu chú thích, và dòng như &apos;--labels require&apos; là thiết lập riêng của bàn. Nếu không có, trạm xếp các khe mới theo thứ tự chúng có thiết bị lần đầu, và ghi nhớ thứ tự đó.</translation>
    </message>
    <message>
        <source>Upgrade again a box the --log file has as upgraded in this shift, in the same slot, with the same USB serial number; without it, such a box found at a restart is shown done and left alone.</source>
        <translation>Nâng cấp lại thiết bị mà tệp --log ghi là đã nâng cấp trong ca này, ở cùng khe, cùng số sê-ri USB; nếu không có, thiết bị như vậy gặp lại khi khởi động lại được hiện là đã xong và để yên.</translation>
    </message>
    <message>
        <source>The units&apos; labels, scanned at the station: off (the default), ask (a label scanned goes to the box that waits for one) or require (no box is written without its label). A label upgraded here before, or on another box now, is refused.</source>
        <translation>Nhãn của thiết bị, quét tại trạm: off (mặc định), ask (nhãn được quét sẽ gán cho thiết bị đang chờ nhãn) hoặc require (không ghi thiết bị nào khi chưa có nhãn). Nhãn đã nâng cấp ở đây trước đó, hoặc đang ở thiết bị khác, sẽ bị từ chối.</translation>
    </message>
    <message>
        <source>A label must match REGEX whole (a regular expression, such as SN-[0-9]{6}); a code that does not is refused.</source>
        <translation>Nhãn phải khớp trọn REGEX (một biểu thức chính quy, như SN-[0-9]{6}); mã không khớp sẽ bị từ chối.</translation>
    </message>
    <message>
        <source>An operator&apos;s badge matches REGEX whole, and a badge scanned changes who is at the station. Without it, the first code scanned while nobody is there is the badge; a badge typed in the window changes who is there.</source>
        <translation>Thẻ của người vận hành khớp trọn REGEX, và quét thẻ sẽ đổi người đang ở trạm. Nếu không có, mã đầu tiên được quét khi chưa có ai là thẻ; gõ thẻ trong cửa sổ cũng đổi người đang ở trạm.</translation>
    </message>
    <message>
        <source>What the line&apos;s scanners send before each code, taken off it.</source>
        <translation>Những gì máy quét của dây chuyền gửi trước mỗi mã, sẽ được bỏ đi.</translation>
    </message>
    <message>
        <source>What the line&apos;s scanners send after each code, before Enter.</source>
        <translation>Những gì máy quét của dây chuyền gửi sau mỗi mã, trước Enter.</translation>
    </message>
    <message>
        <source>--%1: give a regular expression, such as SN-[0-9]{6}</source>
        <translation>--%1: hãy cho một biểu thức chính quy, như SN-[0-9]{6}</translation>
    </message>
    <message>
        <source>--labels: give off, ask or require</source>
        <translation>--labels: hãy cho off, ask hoặc require</translation>
    </message>
    <message>
        <source>--%1: give up to %2 printable characters</source>
        <translation>--%1: hãy cho tối đa %2 ký tự in được</translation>
    </message>
    <message>
        <source>--shift-start &apos;%1&apos;: give it as HH:MM, such as 06:00</source>
        <translation>--shift-start &apos;%1&apos;: hãy cho dạng HH:MM, như 06:00</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>đối số không mong đợi &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The window&apos;s language.</source>
        <translation>Ngôn ngữ của cửa sổ.</translation>
    </message>
    <message>
        <source>Without it, the one chosen last in the window, else the locale&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).</source>
        <translation>Nếu không có, dùng ngôn ngữ chọn lần cuối trong cửa sổ, nếu không thì theo ngôn ngữ hệ thống (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).</translation>
    </message>
</context>
<context>
    <name>tovaflash</name>
    <message>
        <source>%1 failed: %2.</source>
        <extracomment>a failure for a person; %1: the step (&quot;write&quot;), %2: why</extracomment>
        <translation>%1 thất bại: %2.</translation>
    </message>
    <message>
        <source>The box is left without working firmware.</source>
        <translation>Thiết bị không còn firmware chạy được.</translation>
    </message>
    <message>
        <source>upgraded %1, failed %2, no box %3, stopped %4</source>
        <extracomment>the counts as tovaflash ends</extracomment>
        <translation>đã nâng cấp %1, thất bại %2, không có thiết bị %3, đã dừng %4</translation>
    </message>
    <message>
        <source>%1: stopping before any erase; the boxes are unchanged.</source>
        <extracomment>%1 in each: the signal&apos;s name (&quot;SIGINT&quot;)</extracomment>
        <translation>%1: dừng trước mọi lần xóa; các thiết bị không thay đổi.</translation>
    </message>
    <message>
        <source>%1: waiting for the upgrade to finish, none erased yet; a second signal stops it before any erase.</source>
        <translation>%1: đang chờ nâng cấp xong, chưa xóa gì; tín hiệu thứ hai sẽ dừng nó trước khi xóa.</translation>
    </message>
    <message>
        <source>%1: waiting for the upgrade to finish, as stopping it now would leave the box without working firmware; a second signal abandons it.</source>
        <translation>%1: đang chờ nâng cấp xong, vì dừng lúc này sẽ để thiết bị không có firmware chạy được; tín hiệu thứ hai sẽ bỏ dở nó.</translation>
    </message>
    <message numerus="yes">
        <source>%1: taking no new boxes; waiting for %n upgrades to finish, none erased yet; a second signal stops them before any erase.</source>
        <extracomment>a station&apos;s boxes; %n: how many upgrades go on</extracomment>
        <translation>
            <numerusform>%1: không nhận thiết bị mới; đang chờ %n lượt nâng cấp xong, chưa xóa gì; tín hiệu thứ hai sẽ dừng chúng trước khi xóa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: taking no new boxes; waiting for %n upgrades to finish, as stopping the %2 erased now would leave them without working firmware; a second signal abandons them all.</source>
        <extracomment>a station&apos;s boxes; %n: how many upgrades go on, %2: how many of them are erased</extracomment>
        <translation>
            <numerusform>%1: không nhận thiết bị mới; đang chờ %n lượt nâng cấp xong, vì dừng %2 thiết bị đã bị xóa lúc này sẽ để chúng không có firmware chạy được; tín hiệu thứ hai sẽ bỏ dở tất cả.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: taking no new boxes; waiting for %n upgrades to finish, as stopping them now would leave the boxes without working firmware; a second signal abandons them.</source>
        <extracomment>a station&apos;s boxes; %n: how many upgrades go on, all of them erased</extracomment>
        <translation>
            <numerusform>%1: không nhận thiết bị mới; đang chờ %n lượt nâng cấp xong, vì dừng lúc này sẽ để các thiết bị không có firmware chạy được; tín hiệu thứ hai sẽ bỏ dở chúng.</numerusform>
        </translation>
    </message>
    <message>
        <source>the line answers again</source>
        <translation>dây chuyền đã trả lời lại</translation>
    </message>
    <message>
        <source>the line does not answer (%1); the box waits untouched, and the line is asked again every %2 s</source>
        <extracomment>%1: why the line&apos;s check-in could not be made, %2: how many seconds between tries</extracomment>
        <translation>dây chuyền không trả lời (%1); thiết bị chờ, không bị thay đổi, và dây chuyền được hỏi lại mỗi %2 giây</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>khe %1</translation>
    </message>
    <message>
        <source>running %1, waiting %2, upgraded %3, failed %4, no box %5</source>
        <extracomment>the live status line of a station at a terminal</extracomment>
        <translation>đang chạy %1, đang chờ %2, đã nâng cấp %3, thất bại %4, không có thiết bị %5</translation>
    </message>
    <message>
        <source>Plug it in again while the station runs to repair it.</source>
        <translation>Hãy cắm lại khi trạm đang chạy để sửa nó.</translation>
    </message>
    <message>
        <source>Run tovaflash again to repair it.</source>
        <translation>Hãy chạy lại tovaflash để sửa nó.</translation>
    </message>
    <message>
        <source>abandoned; the box is left without working firmware.</source>
        <translation>đã bỏ dở; thiết bị không còn firmware chạy được.</translation>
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
        <translation>Ghi firmware vào các thiết bị nối qua cổng nối tiếp.

Một thiết bị (mặc định): nâng cấp cổng đầu tiên trả lời như một thiết bị và
in mỗi giai đoạn dạng &apos;tag value&apos; (trên terminal: một dòng trạng thái). Thoát 0
sau &apos;ans 100&apos;, 1 sau &apos;ans 0&apos;.
  tovaflash --port /dev/ttyACM0
  tovaflash --fast --image TovaApp.bin --log upgrades.jsonl

Mọi cổng cùng lúc (--all): mỗi cổng một dòng khi xong, &apos;DEVICE ok SECONDS&apos;,
&apos;DEVICE failed STEP: REASON&apos;, &apos;DEVICE no box&apos; hoặc &apos;DEVICE stopped STEP&apos;. Thoát 0
khi có ít nhất một thiết bị trả lời và mọi thiết bị trả lời đều đã nâng cấp, nếu không 1.
  tovaflash --all --ports-glob &apos;/dev/serial/by-id/usb-*&apos; --log upgrades.jsonl

Một trạm (--watch): nâng cấp mỗi thiết bị khi được cắm vào, cho đến SIGINT hoặc
SIGTERM; cổng đã thử được để yên cho đến khi nó rời đi và quay lại.
  tovaflash --watch --fast --ports-glob &apos;/dev/serial/by-id/usb-*&apos; --log day.jsonl

Trạng thái thoát 2 là lỗi cách dùng hoặc firmware không dùng được, 130 là dừng bởi tín hiệu.
Khi đã bắt đầu xóa, SIGINT, SIGTERM hoặc SIGHUP đầu tiên để việc nâng cấp
hoàn tất; tín hiệu thứ hai bỏ dở nó.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Hãy thử &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Hiện trợ giúp này.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Hiện phiên bản.</translation>
    </message>
    <message>
        <source>Upgrade every candidate port at once.</source>
        <translation>Nâng cấp mọi cổng ứng viên cùng lúc.</translation>
    </message>
    <message>
        <source>Upgrade each box as it is plugged in, until SIGINT or SIGTERM.</source>
        <translation>Nâng cấp mỗi thiết bị khi được cắm vào, cho đến SIGINT hoặc SIGTERM.</translation>
    </message>
    <message>
        <source>List the serial ports (or the --ports-glob matches), opening none.</source>
        <translation>Liệt kê các cổng nối tiếp (hoặc các cổng khớp --ports-glob), không mở cổng nào.</translation>
    </message>
    <message>
        <source>Look at this PC as a station with these options would, opening no port, and tell each thing that would keep it from its boxes, with what to do. Exits 0 when there is none, 1 when there are.</source>
        <translation>Xem máy tính này như một trạm với các tùy chọn này sẽ thấy, không mở cổng nào, và nêu từng điều sẽ cản trạm làm việc với thiết bị, kèm cách xử lý. Thoát 0 khi không có gì, 1 khi có.</translation>
    </message>
    <message>
        <source>Only ask the box (or with --all each one) what it is: a line per port with its USB facts, the identity it reports and the image it would get (none when no image is for it). Nothing that changes a box is sent; it stays in its loader until it is upgraded or powered again.</source>
        <translation>Chỉ hỏi thiết bị (hoặc với --all hỏi từng cái) nó là gì: mỗi cổng một dòng với thông tin USB, model nó báo và firmware nó sẽ nhận (không có khi không firmware nào dành cho nó). Không gửi gì làm thay đổi thiết bị; nó ở lại trình nạp cho đến khi được nâng cấp hoặc cấp điện lại.</translation>
    </message>
    <message>
        <source>With --identify: a JSON object per port.</source>
        <translation>Với --identify: mỗi cổng một đối tượng JSON.</translation>
    </message>
    <message>
        <source>Write the --metrics file of a station that is not running (tova_up 0, no counts) and exit: for a service&apos;s stop, after a station that could not write it itself.</source>
        <translation>Ghi tệp --metrics của một trạm không chạy (tova_up 0, không có số liệu) rồi thoát: cho lúc dịch vụ dừng, sau một trạm không tự ghi được.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>đối số không mong đợi &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--all and --watch exclude each other</source>
        <translation>--all và --watch loại trừ nhau</translation>
    </message>
    <message>
        <source>--stopped runs no station: not with --all or --watch</source>
        <translation>--stopped không chạy trạm: không dùng với --all hoặc --watch</translation>
    </message>
    <message>
        <source>--identify looks at the boxes there are: not with --watch, --stopped, --doctor or --list-ports</source>
        <translation>--identify xem các thiết bị đang có: không dùng với --watch, --stopped, --doctor hoặc --list-ports</translation>
    </message>
    <message>
        <source>--json is for --identify</source>
        <translation>--json dành cho --identify</translation>
    </message>
    <message>
        <source>--stopped needs --metrics FILE</source>
        <translation>--stopped cần --metrics FILE</translation>
    </message>
    <message>
        <source>--cfx tells the line of a station&apos;s boxes: give --all or --watch</source>
        <translation>--cfx báo cho dây chuyền về các thiết bị của trạm: hãy cho --all hoặc --watch</translation>
    </message>
    <message>
        <source>the %1 step</source>
        <extracomment>where an abandoned upgrade stopped; %1: the step (&quot;write&quot;)</extracomment>
        <translation>bước %1</translation>
    </message>
    <message>
        <source> (block %1 of %2, address 0x%3)</source>
        <extracomment>%1 of %2: a block and how many the image has, %3: its address in hex</extracomment>
        <translation> (khối %1/%2, địa chỉ 0x%3)</translation>
    </message>
    <message>
        <source>%1 upgraded in %2 s</source>
        <translation>%1 đã nâng cấp trong %2 giây</translation>
    </message>
    <message numerus="yes">
        <source>, with %n repeated attempts (is the line noisy?)</source>
        <translation>
            <numerusform>, với %n lần thử lại (đường truyền có nhiễu không?)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: upgrade stopped before the erase; the box is unchanged.</source>
        <translation>%1: việc nâng cấp đã dừng trước khi xóa; thiết bị không thay đổi.</translation>
    </message>
    <message>
        <source>%1: upgrade of %2 abandoned in %3: the box is left without working firmware. Run tovaflash again, with the box connected and its storage key held, to repair it.</source>
        <translation>%1: việc nâng cấp %2 bị bỏ dở ở %3: thiết bị không còn firmware chạy được. Hãy chạy lại tovaflash, với thiết bị đã cắm và giữ nút lưu trữ, để sửa nó.</translation>
    </message>
    <message numerus="yes">
        <source>%n records were not written</source>
        <translation>
            <numerusform>%n bản ghi không ghi được</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences</comment>
        <extracomment>one sentence after another, as the language writes them: &quot;%1 %2&quot; in English, &quot;%1%2&quot; in Chinese</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, group %2</source>
        <translation>%1, nhóm %2</translation>
    </message>
    <message>
        <source> (slot %1%2)</source>
        <translation> (khe %1%2)</translation>
    </message>
    <message>
        <source>, usb </source>
        <translation>, usb </translation>
    </message>
    <message>
        <source>the system lists no serial port</source>
        <translation>hệ thống không liệt kê cổng nối tiếp nào</translation>
    </message>
    <message>
        <source>the system lists </source>
        <translation>hệ thống liệt kê </translation>
    </message>
    <message>
        <source> (driver %1)</source>
        <translation> (trình điều khiển %1)</translation>
    </message>
    <message>
        <source>give the station --ports-glob naming the boxes&apos; ports only, as the service&apos;s &apos;/dev/tovabox/*&apos; with the example udev rule (%1/60-tovaupdate.rules)</source>
        <translation>hãy cho trạm một --ports-glob chỉ nêu các cổng của thiết bị, như &apos;/dev/tovabox/*&apos; của dịch vụ cùng quy tắc udev mẫu (%1/60-tovaupdate.rules)</translation>
    </message>
    <message>
        <source>%1 is this PC&apos;s console%2: %3</source>
        <translation>%1 là console của máy tính này%2: %3</translation>
    </message>
    <message>
        <source>a station with no --ports-glob probes every serial port here, this one too, and its probes reach the console</source>
        <translation>trạm không có --ports-glob dò mọi cổng nối tiếp ở đây, cả cổng này, và lệnh dò đến được console</translation>
    </message>
    <message>
        <source>a station&apos;s probes would reach the console</source>
        <translation>lệnh dò của trạm sẽ đến console</translation>
    </message>
    <message>
        <source>; never a console</source>
        <translation>; không bao giờ là console</translation>
    </message>
    <message>
        <source>%1 is no USB port%2: a station with no --ports-glob probes every serial port here, this one too, and its probes reach whatever is wired to it</source>
        <translation>%1 không phải cổng USB%2: trạm không có --ports-glob dò mọi cổng nối tiếp ở đây, cả cổng này, và lệnh dò đến bất cứ thứ gì được nối vào nó</translation>
    </message>
    <message>
        <source> (the example udev rule is for the boxes&apos; USB ports)</source>
        <translation> (quy tắc udev mẫu dành cho các cổng USB của thiết bị)</translation>
    </message>
    <message>
        <source>: udev does not run here, so do it for each box plugged in</source>
        <translation>: udev không chạy ở đây, nên hãy làm việc này cho mỗi thiết bị được cắm vào</translation>
    </message>
    <message>
        <source>the example udev rule (%1/60-tovaupdate.rules, copied to /etc/udev/rules.d/) gives the boxes&apos; ports to %2 with mode 0660; then: udevadm control --reload; udevadm trigger</source>
        <translation>quy tắc udev mẫu (%1/60-tovaupdate.rules, chép vào /etc/udev/rules.d/) giao các cổng của thiết bị cho %2 với chế độ 0660; rồi: udevadm control --reload; udevadm trigger</translation>
    </message>
    <message>
        <source>%1 cannot be opened by the station&apos;s user, in group %2 (mode %3)</source>
        <translation>người dùng của trạm, trong nhóm %2, không mở được %1 (chế độ %3)</translation>
    </message>
    <message>
        <source>%1 is held by the station (%2), as it should be</source>
        <translation>%1 đang do trạm giữ (%2), đúng như mong đợi</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 đang do %2 giữ</translation>
    </message>
    <message>
        <source>end that program: a station never takes a port another program holds, and a box shared by two is never upgraded right</source>
        <translation>hãy tắt chương trình đó: trạm không bao giờ lấy cổng mà chương trình khác đang giữ, và thiết bị bị hai bên dùng chung không bao giờ được nâng cấp đúng</translation>
    </message>
    <message>
        <source>%1 leads nowhere</source>
        <translation>%1 không dẫn tới đâu</translation>
    </message>
    <message>
        <source>plug the box in again; a link to a port that has gone is left by a box unplugged</source>
        <translation>hãy cắm lại thiết bị; liên kết tới một cổng đã mất là do thiết bị bị rút để lại</translation>
    </message>
    <message>
        <source>%1 is no device</source>
        <translation>%1 không phải tệp thiết bị</translation>
    </message>
    <message>
        <source>give --port or --ports-glob the boxes&apos; serial ports only</source>
        <translation>chỉ cho --port hoặc --ports-glob các cổng nối tiếp của thiết bị</translation>
    </message>
    <message>
        <source>the service tovaflash-station could not open %1: %2</source>
        <translation>dịch vụ tovaflash-station không mở được %1: %2</translation>
    </message>
    <message>
        <source>the service is for the boxes&apos; USB ports under /dev, as its &apos;/dev/tovabox/*&apos;; a port elsewhere is for tovaflash or tova-station run by hand</source>
        <translation>dịch vụ dành cho các cổng USB của thiết bị dưới /dev, như &apos;/dev/tovabox/*&apos; của nó; cổng ở nơi khác thì dùng tovaflash hoặc tova-station chạy tay</translation>
    </message>
    <message>
        <source>ModemManager runs and may probe %1%2: its bytes reach the box</source>
        <translation>ModemManager đang chạy và có thể dò %1%2: dữ liệu của nó đến được thiết bị</translation>
    </message>
    <message>
        <source> (usb %1)</source>
        <translation> (usb %1)</translation>
    </message>
    <message>
        <source>the example udev rule sets ID_MM_DEVICE_IGNORE=1 on the boxes&apos; ids; or: systemctl disable --now ModemManager</source>
        <translation>quy tắc udev mẫu đặt ID_MM_DEVICE_IGNORE=1 cho mã của thiết bị; hoặc: systemctl disable --now ModemManager</translation>
    </message>
    <message>
        <source>no path matches %1</source>
        <translation>không có đường dẫn nào khớp %1</translation>
    </message>
    <message>
        <source>no serial port has the USB id or serial given</source>
        <translation>không có cổng nối tiếp nào mang mã USB hoặc số sê-ri đã cho</translation>
    </message>
    <message>
        <source>no serial port</source>
        <translation>không có cổng nối tiếp</translation>
    </message>
    <message>
        <source>is a box plugged in and powered? `journalctl -k` tells what the kernel made of it. With the example udev rule (%1/60-tovaupdate.rules in /etc/udev/rules.d/) each box&apos;s port is linked under /dev/tovabox/, which the station&apos;s default glob names</source>
        <translation>thiết bị đã được cắm và cấp điện chưa? `journalctl -k` cho biết kernel nhận ra nó thế nào. Với quy tắc udev mẫu (%1/60-tovaupdate.rules trong /etc/udev/rules.d/) cổng của mỗi thiết bị được liên kết dưới /dev/tovabox/, nơi glob mặc định của trạm chỉ tới</translation>
    </message>
    <message>
        <source>fine: </source>
        <translation>ổn: </translation>
    </message>
    <message>
        <source>note: </source>
        <translation>lưu ý: </translation>
    </message>
    <message>
        <source>problem: </source>
        <translation>vấn đề: </translation>
    </message>
    <message>
        <source>  fix: </source>
        <translation>  cách sửa: </translation>
    </message>
    <message numerus="yes">
        <source>no problem found: %n ports, each one the station may open</source>
        <translation>
            <numerusform>không thấy vấn đề: %n cổng, trạm đều mở được</numerusform>
        </translation>
    </message>
    <message>
        <source>udev does not run on this PC (no %1): nothing links a box&apos;s port under %2, and no udev rule is read</source>
        <translation>udev không chạy trên máy này (không có %1): không có gì liên kết cổng của thiết bị dưới %2, và không quy tắc udev nào được đọc</translation>
    </message>
    <message>
        <source>run the station where udev runs (in a container, with the host&apos;s /dev and /run/udev), or give --ports-glob the kernel&apos;s own names, as &apos;/dev/ttyACM*&apos;</source>
        <translation>hãy chạy trạm ở nơi udev chạy (trong container, với /dev và /run/udev của máy chủ), hoặc cho --ports-glob tên riêng của kernel, như &apos;/dev/ttyACM*&apos;</translation>
    </message>
    <message>
        <source>udev does not run on this PC (no %1): the station hears of no port that comes or goes, and finds each by its scan every %2 s</source>
        <translation>udev không chạy trên máy này (không có %1): trạm không được báo cổng nào đến hay đi, và tìm từng cổng bằng lần quét mỗi %2 giây</translation>
    </message>
    <message>
        <source>systemd is not this PC&apos;s init (no %1): the service tovaflash-station never starts here, and no systemctl command works; run `tovaflash --watch` from this PC&apos;s own init, or tova-station</source>
        <translation>systemd không phải init của máy này (không có %1): dịch vụ tovaflash-station không bao giờ khởi động ở đây, và không lệnh systemctl nào dùng được; hãy chạy `tovaflash --watch` từ init của máy này, hoặc tova-station</translation>
    </message>
    <message>
        <source>brltty is installed and takes usb %1 for a braille display (%2)</source>
        <translation>brltty đã được cài và coi usb %1 là màn hình chữ nổi (%2)</translation>
    </message>
    <message>
        <source>apt remove brltty, unless this PC needs it; a box&apos;s port is never left to the station while it is there</source>
        <translation>apt remove brltty, trừ khi máy này cần nó; khi nó còn đó, cổng của thiết bị không bao giờ được để lại cho trạm</translation>
    </message>
    <message>
        <source>no udev rule makes %1: %2 is watched, and nothing links a box there</source>
        <translation>không quy tắc udev nào tạo %1: trạm theo dõi %2, và không có gì liên kết thiết bị vào đó</translation>
    </message>
    <message>
        <source>cp %1/60-tovaupdate.rules /etc/udev/rules.d/, put the boxes&apos; vendor and product ids in it, then: udevadm control --reload; udevadm trigger</source>
        <translation>cp %1/60-tovaupdate.rules /etc/udev/rules.d/, ghi mã vendor và product của thiết bị vào đó, rồi: udevadm control --reload; udevadm trigger</translation>
    </message>
    <message>
        <source>the udev rule (%1) does not name usb %2, the id of a serial port here</source>
        <translation>quy tắc udev (%1) không nêu usb %2, mã của một cổng nối tiếp ở đây</translation>
    </message>
    <message>
        <source>put the box&apos;s vendor and product ids in the rule, if it is a box, then: udevadm control --reload; udevadm trigger</source>
        <translation>nếu đó là thiết bị, hãy ghi mã vendor và product của nó vào quy tắc, rồi: udevadm control --reload; udevadm trigger</translation>
    </message>
    <message>
        <source>the journal uploader cannot read its key %1: it reads it as a member of %2</source>
        <translation>trình tải nhật ký không đọc được khóa %1: nó đọc với tư cách thành viên của %2</translation>
    </message>
    <message>
        <source>chgrp %1 %2; chmod 0640 %2; and the drop-in %3/journal-upload-service-tovaupdate.conf in /etc/systemd/system/systemd-journal-upload.service.d/</source>
        <translation>chgrp %1 %2; chmod 0640 %2; và tệp bổ sung %3/journal-upload-service-tovaupdate.conf trong /etc/systemd/system/systemd-journal-upload.service.d/</translation>
    </message>
    <message>
        <source>%1 leads nowhere: the exporter reports a scrape error, and no counts</source>
        <translation>%1 không dẫn tới đâu: exporter báo lỗi thu thập, và không có số liệu</translation>
    </message>
    <message>
        <source>systemctl start tovaflash-station (its stop leaves a file that says it stopped)</source>
        <translation>systemctl start tovaflash-station (khi dừng, nó để lại một tệp báo rằng nó đã dừng)</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>không đọc được %1</translation>
    </message>
    <message>
        <source>chmod 0644 the file it leads to</source>
        <translation>chmod 0644 tệp mà nó dẫn tới</translation>
    </message>
    <message>
        <source>--cfx: %1</source>
        <translation>--cfx: %1</translation>
    </message>
    <message>
        <source>the service reads the password as its credential cfx-password (%1/cfx-broker-tovaflash.conf)</source>
        <translation>dịch vụ đọc mật khẩu làm thông tin xác thực cfx-password (%1/cfx-broker-tovaflash.conf)</translation>
    </message>
    <message>
        <source>the CFX broker %1 does not take the station: %2</source>
        <translation>broker CFX %1 không nhận trạm: %2</translation>
    </message>
    <message>
        <source>is the broker up, its address (and the name server&apos;s) allowed by the service&apos;s drop-in (%1/cfx-broker-tovaflash.conf), the user&apos;s password right and the address on the broker there? The boxes go on meanwhile; their messages wait in %2</source>
        <translation>broker có đang chạy không, địa chỉ của nó (và của máy chủ tên miền) có được tệp bổ sung của dịch vụ (%1/cfx-broker-tovaflash.conf) cho phép không, mật khẩu người dùng có đúng và địa chỉ có trên broker không? Trong lúc đó thiết bị vẫn được nâng cấp; thông điệp của chúng chờ trong %2</translation>
    </message>
    <message>
        <source>the CFX broker %1 takes the station&apos;s messages, as %2</source>
        <translation>broker CFX %1 nhận thông điệp của trạm, với tư cách %2</translation>
    </message>
    <message>
        <source>%1 CFX messages wait in %2 for the broker</source>
        <translation>%1 thông điệp CFX đang chờ broker trong %2</translation>
    </message>
    <message>
        <source>a pseudo-terminal</source>
        <translation>một giả terminal</translation>
    </message>
    <message>
        <source>device %1:%2</source>
        <translation>thiết bị %1:%2</translation>
    </message>
    <message>
        <source>its /tmp and /var/tmp are its own (%1)</source>
        <translation>/tmp và /var/tmp của nó là riêng (%1)</translation>
    </message>
    <message>
        <source>it sees no home folder (%1)</source>
        <translation>nó không thấy thư mục home nào (%1)</translation>
    </message>
    <message>
        <source>it may open USB serial ports only (%1), and this is %2</source>
        <translation>nó chỉ được mở cổng nối tiếp USB (%1), còn đây là %2</translation>
    </message>
    <message>
        <source>no serial port to upgrade</source>
        <translation>không có cổng nối tiếp nào để nâng cấp</translation>
    </message>
    <message>
        <source>no serial ports</source>
        <translation>không có cổng nối tiếp</translation>
    </message>
    <message>
        <source>Speak to a person in the language of CODE.</source>
        <translation>Nói với người dùng bằng ngôn ngữ CODE.</translation>
    </message>
    <message>
        <source>Without it, the locale&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). The stage and result lines, records and the journal stay in English.</source>
        <translation>Nếu không có, theo ngôn ngữ hệ thống (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Các dòng giai đoạn và kết quả, bản ghi và nhật ký vẫn bằng tiếng Anh.</translation>
    </message>
    <message>
        <source>it was closed</source>
        <translation>nó đã bị đóng</translation>
    </message>
    <message>
        <source>standard output cannot be written (%1); the upgrade goes on, its result is the exit status</source>
        <extracomment>%1: why (the system&apos;s words)</extracomment>
        <translation>không ghi được đầu ra chuẩn (%1); việc nâng cấp vẫn tiếp tục, kết quả của nó là mã thoát</translation>
    </message>
</context>
</TS>
