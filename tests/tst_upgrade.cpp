// The worker through the real QSerialPort against virtual boxes on
// pseudo-terminals.

#include "boxcmd.h"
#include "catalogue.h"
#include "faulttext.h"
#include "latereplies.h"
#include "serialline.h"
#include "stagelog.h"
#include "testimage.h"
#include "virtualbox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>

#include <ctime>
#include <memory>

namespace {
// 1000 bytes: 8 blocks once padded; the info block at 600
constexpr int kTimeoutMs = 60000;
// small_worker() and two tests that build their own worker pass this for both pauses. The full
// upgrade and the late erase reply leave the worker's own pauses in place.
constexpr int kShortPauseMs = 20;

// fromHex() skips characters that are not hex digits, so callers may put spaces between the bytes.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Each entry of /proc/self/fd is a link to what the descriptor has open. The virtual box lives in
// this same process, so its own descriptor on the device is counted along with the worker's.
int open_fds_on(const QString &device)
{
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    // System is the filter for device files, and a pseudo-terminal is one.
    for (const QFileInfo &fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
        count += fd.symLinkTarget() == device;
    return count;
}

// The clock sums the CPU time of all threads of the process, the virtual box's share included.
// Take the difference of two readings; one alone also holds what earlier tests used.
double process_cpu_seconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

QStringList stages(std::initializer_list<const char *> lines)
{
    QStringList list;
    for (const char *line : lines)
        list << QLatin1String(line);
    return list;
}
} // namespace

// A slot ending in _data fills a table, and Qt Test then runs the slot of the same name once per
// row. Tests start the box before they give its device path to a worker, and declare the worker
// after the box, so the worker lets go of the port first.
class TestUpgrade : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void full_upgrade_of_the_built_in_image();
    void failing_box_data();
    void failing_box();
    void unusable_image_fails_the_info_step_data();
    void unusable_image_fails_the_info_step();
    void write_faults_data();
    void write_faults();
    void late_erase_reply_is_taken_by_the_same_attempt();
    void split_reply_within_the_read_window();
    void search_data();
    void search();
    void the_box_chooses_its_image_data();
    void the_box_chooses_its_image();
    void hang_up_during_write_ends_promptly();
    void virtual_box_keeps_a_bounded_log();

private:
    std::unique_ptr<MySerial> small_worker(const QStringList &ports);

    // Shared by the tests, so its bytes and its file must stay as they are. A test that needs a
    // damaged image changes a copy and writes it under another name in small.dir.
    SmallImageFile small;
};

// A failure here makes Qt Test skip every test function, which is wanted: without the folder there
// is no image file for the workers.
void TestUpgrade::initTestCase()
{
    QVERIFY(small.dir.isValid());
}

std::unique_ptr<MySerial> TestUpgrade::small_worker(const QStringList &ports)
{
    auto worker = std::make_unique<MySerial>(small.path);
    worker->set_ports(ports);
    worker->set_pauses(kShortPauseMs, kShortPauseMs);
    return worker;
}

// Checks one run from three sides: the stage messages, the box's flash and the frames on the line.
// Repeats explained by a stalled machine are taken out first, so that a busy host does not fail
// the exact comparisons.
void TestUpgrade::full_upgrade_of_the_built_in_image()
{
    const QByteArray raw = release_image();
    VirtualBox box(raw);
    box.watch_stalls(true);
    QVERIFY(box.start());
    StageLog log;
    // the program's own path and every real pause
    auto worker = std::make_unique<MySerial>(QStringLiteral(":/bg/TovaApp.bin"));
    worker->set_ports({box.device_path()});
    worker->keep_line_times(true);
    QVERIFY(run_to_end(*worker, log, kTimeoutMs));

    // a repeat is accepted only after a reply that the busy machine held up
    const Repeats repeats = repeats_of(box, MySerial::kReadWindowMs, worker->line_times());
    for (const QString &note : repeats.notes)
        qInfo("%s", qPrintable(note));
    QVERIFY2(repeats.unexplained.isEmpty(), qPrintable(repeats.unexplained.join('\n')));
    // The expected image is worked out here from the raw bytes, not asked of the worker, so the
    // flash comparison below does not test the worker against itself.
    const QByteArray prepared = prepared_by_hand(raw, info_offset_of(raw));
    const int blocks = prepared.size() / 128;
    QCOMPARE(log.lines, stages_with(repeats, blocks, VirtualBox::kFlashBase));
    if (is_stand_in(raw) && repeats.excused.isEmpty()) {
        QCOMPARE(prepared.size(), 47104);
        QCOMPARE(log.lines.size(), 376);
        QCOMPARE(log.lines.mid(5, 6),
            stages({"write 13", "write 13", "write 13", "write 13", "write 13", "write 14"}));
        QCOMPARE(log.lines.mid(369, 4), stages({"write 97", "write 97", "write 97", "write 97"}));
    }
    QVERIFY(box.flash(VirtualBox::kFlashBase, prepared.size()) == prepared);
    QCOMPARE(box.restarts(), 1 + repeats.excused_restarts);

    // the frames on the line, byte for byte
    const std::vector<ReceivedFrame> frames = frames_without(box, repeats);
    // Two search frames, boot test, info, erase, the blocks, check, restart. Block j is therefore
    // frame 5 + j, the check 5 + blocks and the restart 6 + blocks; the indexes below rest on this
    // order.
    QCOMPARE(int(frames.size()), 2 + 1 + 1 + 1 + blocks + 1 + 1);
    // The third byte counts the command and its data, here 2. The last byte is the low byte of the
    // sum of all after the A5: 12 + 02 + 01 + 00 = 15.
    QCOMPARE(frames[0].wire, hex("A5 12 02 01 00 15"));
    QCOMPARE(frames[1].wire, hex("A5 12 02 B0 11 D5"));
    QCOMPARE(frames[2].wire, hex("A5 12 02 01 00 15"));
    QCOMPARE(frames[3].wire, hex("A5 12 02 E0 00 F4"));
    const QByteArray length = le32(quint32(prepared.size()));
    // frame holds the bytes with doubled A5s undone, wire as they were sent. An address, length or
    // data byte may be an A5, so fields at fixed offsets are compared in frame.
    QCOMPARE(frames[4].frame.left(13), hex("A5 12 0A F1 00 00 40 00 08") + length);
    if (is_stand_in(raw))
        QCOMPARE(frames[4].wire, hex("A5 12 0A F1 00 00 40 00 08 00 B8 00 00 0D"));
    for (int j = 0; j < blocks; ++j) {
        const QByteArray &frame = frames[size_t(5) + size_t(j)].frame;
        QCOMPARE(frame.left(9), hex("A5 12 86 F2 00") + le32(0x08004000u + quint32(j) * 128));
        QCOMPARE(frame.mid(9, 128), prepared.mid(j * 128, 128));
    }
    // Block 202 starts at 0x08004000 + 202 * 128 = 0x0800A500. Its A5 is sent twice, so that it is
    // not taken for the start of a frame. An image of 202 blocks or fewer has no such block.
    if (blocks > (0xA500 - 0x4000) / 128) // the block whose address carries an A5
        QVERIFY(frames[5 + (0xA500 - 0x4000) / 128].wire.startsWith(
            hex("A5 12 86 F2 00 00 A5 A5 00 08")));
    for (const ReceivedFrame &frame : frames)
        QVERIFY(frame.checksum_ok);
    QCOMPARE(frames[size_t(5 + blocks)].frame.left(18),
        hex("A5 12 0F F3 00 00 00 40 00 08") + length + le32(sum_of_words(prepared)));
    QCOMPARE(frames[size_t(6 + blocks)].wire, hex("A5 12 02 F4 00 08"));

    // the worker holds the box's port until it is destroyed
    QCOMPARE(open_fds_on(box.device_path()), 2); // the box's own and the worker's
    // Destroyed by hand while the box still runs, so that the drop from 2 to 1 can only be the
    // worker's descriptor.
    worker.reset();
    QCOMPARE(open_fds_on(box.device_path()), 1);
}

// tail is the end of the stage log, frames the number of frames the box got per command. Together
// they show where a run stopped and how often the failing step was tried.
void TestUpgrade::failing_box_data()
{
    QTest::addColumn<BoxFaults>("faults");
    QTest::addColumn<QStringList>("tail");
    QTest::addColumn<QList<int>>("frames"); // per command: info, erase, write, check, restart

    BoxFaults other;
    other.identity = QByteArrayLiteral("IDENT-0123457");
    QTest::newRow("other identity: three info exchanges, no erase")
        << other << stages({"boot 4", "info 6", "ans 0"}) << QList<int> {3, 0, 0, 0, 0};

    const BoxFaults refused = BoxFaults::refusing_block(2);
    const QString block2
        = QStringLiteral("write %1").arg(write_percent(2, SmallImageFile::kBlocks));
    // Blocks 0, 1 and 2 make three write frames. A refusal is not retried, and neither check nor
    // restart follows, unlike the silent or garbled replies in write_faults.
    QTest::newRow("write status nonzero: ends at once")
        << refused << QStringList {block2, "ans 0"} << QList<int> {1, 1, 3, 0, 0};

    BoxFaults no_restart;
    no_restart.no_restart_reply = true;
    // "ok 100" comes before the restart is confirmed, so it does not mean success: after three
    // unanswered restart frames the run still ends with "ans 0".
    QTest::newRow("no restart reply after ok 100")
        << no_restart << stages({"check 97", "ok 100", "ans 0"}) << QList<int> {1, 1, 8, 1, 3};
}

void TestUpgrade::failing_box()
{
    QFETCH(BoxFaults, faults);
    QFETCH(QStringList, tail);
    QFETCH(QList<int>, frames);

    VirtualBox box(small.bytes, faults);
    QVERIFY(box.start());
    StageLog log;
    auto worker = small_worker({box.device_path()});
    QVERIFY(run_to_end(*worker, log, kTimeoutMs));

    QCOMPARE(log.lines.mid(log.lines.size() - tail.size()), tail);
    QCOMPARE(log.lines.count(QStringLiteral("ans 0")), 1);
    // Same order as the frames column: info, erase, write, check, restart.
    const QList<int> sent {box.frames_with_command(0xE0), box.frames_with_command(0xF1),
        box.frames_with_command(0xF2), box.frames_with_command(0xF3),
        box.frames_with_command(0xF4)};
    QCOMPARE(sent, frames);
}

void TestUpgrade::unusable_image_fails_the_info_step_data()
{
    QTest::addColumn<QByteArray>("image"); // null: no such file
    QByteArray outside = small.bytes;
    // Bytes 52 to 55 hold the info block's address, low byte first. 0x0800FFF0 is 49136 bytes past
    // the load address 0x08004000, far beyond a 1000-byte image.
    outside.replace(52, 4, QByteArray::fromHex("F0 FF 00 08")); // 0x0800FFF0
    QTest::newRow("no such file") << QByteArray();
    // One byte short of the 56 needed to hold the whole address at offset 52.
    QTest::newRow("55 bytes") << small.bytes.left(55);
    QTest::newRow("info block outside") << outside;
}

void TestUpgrade::unusable_image_fails_the_info_step()
{
    QFETCH(QByteArray, image);
    // isNull() and not isEmpty(): the null array marks the row without a file, while an empty
    // array would be written out as an empty file.
    const QString path = image.isNull() ? small.dir.filePath(QStringLiteral("missing.bin"))
                                        : write_file(small.dir, QStringLiteral("bad.bin"), image);
    // The box holds the good image, so the failure can only come from the worker's file.
    VirtualBox box(small.bytes);
    QVERIFY(box.start());
    StageLog log;
    MySerial worker(path);
    worker.set_ports({box.device_path()});
    worker.set_pauses(kShortPauseMs, kShortPauseMs);
    QVERIFY(run_to_end(worker, log, kTimeoutMs));
    QCOMPARE(log.lines, stages({"found 2", "boot 4", "info 6", "ans 0"}));
    // the search's probe and order, the boot test: nothing after the info stage
    QList<int> commands;
    for (const ReceivedFrame &frame : box.frames())
        commands << frame.command();
    // No 0xE0 among them: the image is found unusable before the box is asked for its info.
    QCOMPARE(commands, QList<int>({0x01, 0xB0, 0x01}));
}

// No row ends at the faulty block. Once its attempts are used up the worker goes on to the next
// one, and the check at the end decides the result.
void TestUpgrade::write_faults_data()
{
    QTest::addColumn<BoxFaults>("faults");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("attempts"); // write frames and "write" messages for the block
    QTest::addColumn<bool>("success");

    BoxFaults silent_block;
    silent_block.no_reply_block = 3;
    // More than the worker tries, so the fault lasts for the whole run.
    silent_block.no_reply_attempts = 99;
    QTest::newRow("no reply: one attempt, check fails") << silent_block << 3 << 1 << false;

    BoxFaults all_mismatch;
    all_mismatch.bad_checksum_block = 3;
    all_mismatch.bad_checksum_attempts = 99;
    QTest::newRow("all mismatch: three attempts, check fails") << all_mismatch << 3 << 3 << false;

    BoxFaults two_mismatches;
    two_mismatches.bad_checksum_block = 0;
    two_mismatches.bad_checksum_attempts = 2;
    QTest::newRow("two mismatches, third accepted") << two_mismatches << 0 << 3 << true;

    BoxFaults stray;
    stray.stray_command = 0xF2;
    stray.stray_bytes = hex("00 A5 A5");
    // The fault hits every block; block 7, the last, stands for them all. The run succeeds
    // although no write reply was accepted at once, because the check passes.
    QTest::newRow("stray bytes before every write reply: three attempts each")
        << stray << 7 << 3 << true;
}

void TestUpgrade::write_faults()
{
    QFETCH(BoxFaults, faults);
    QFETCH(int, block);
    QFETCH(int, attempts);
    QFETCH(bool, success);

    VirtualBox box(small.bytes, faults);
    QVERIFY(box.start());
    StageLog log;
    auto worker = small_worker({box.device_path()});
    QVERIFY(run_to_end(*worker, log, kTimeoutMs));

    const QByteArray address = le32(VirtualBox::kFlashBase + quint32(block) * 128);
    int frames_for_block = 0;
    // Bytes 5 to 8 follow A5, 12, the length, the command and a zero, and hold the block's
    // address. Block 3 is at 0x08004180.
    for (const ReceivedFrame &frame : box.frames())
        frames_for_block += frame.command() == 0xF2 && frame.frame.mid(5, 4) == address;
    QCOMPARE(frames_for_block, attempts);
    // every attempt announces itself with the block's own percentage
    const QString message
        = QStringLiteral("write %1").arg(write_percent(block, SmallImageFile::kBlocks));
    // Counting by message works because no other block of this short image has the same
    // percentage.
    QCOMPARE(log.lines.count(message), attempts);

    QCOMPARE(log.lines.last(), success ? QStringLiteral("ans 100") : QStringLiteral("ans 0"));
    QVERIFY(log.lines.contains(QStringLiteral("check 97")));
    // A failing check is sent three times before the worker gives up.
    QCOMPARE(box.frames_with_command(0xF3), success ? 1 : 3);
}

void TestUpgrade::late_erase_reply_is_taken_by_the_same_attempt()
{
    BoxFaults slow;
    slow.erase_delay_ms = 2000;
    VirtualBox box(small.bytes, slow);
    QVERIFY(box.start());
    StageLog log;
    // Built without small_worker() so that the worker keeps its real pauses; the reply comes 2
    // seconds after the erase. The single 0xF1 frame below shows that the worker waited and did
    // not send the erase again.
    auto worker = std::make_unique<MySerial>(small.path);
    worker->set_ports({box.device_path()});
    QVERIFY(run_to_end(*worker, log, kTimeoutMs));
    QCOMPARE(log.lines, clean_stages(SmallImageFile::kBlocks));
    QCOMPARE(box.frames_with_command(0xF1), 1);
}

void TestUpgrade::split_reply_within_the_read_window()
{
    BoxFaults split;
    split.split_command = 0xE0;
    split.split_pause_ms = 10; // well inside the 70 ms read
    VirtualBox box(small.bytes, split);
    QVERIFY(box.start());
    StageLog log;
    auto worker = small_worker({box.device_path()});
    QVERIFY(run_to_end(*worker, log, kTimeoutMs));
    QCOMPARE(log.lines, clean_stages(SmallImageFile::kBlocks));
    // Had the first part been judged as a whole reply, the info request would have been repeated.
    QCOMPARE(box.frames_with_command(0xE0), 1);
}

void TestUpgrade::search_data()
{
    // which of the boxes a, b, c (b and c answer) the list holds, and which answers
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("used"); // empty: none
    QTest::newRow("no ports") << QStringList() << QString();
    QTest::newRow("first that answers is used, later ones never opened")
        << QStringList {"a", "b", "c"} << "b";
    // c stands before b here, so the list's order decides and not the names'.
    QTest::newRow("unopenable path passed over")
        << QStringList {"/nonexistent/ttyTOVA", "c", "b"} << "c";
    // One byte ahead of the reply is enough for the port to count as not answering.
    QTest::newRow("stray bytes before the probe reply") << QStringList {"s"} << QString();
    QTest::newRow("nothing answers") << QStringList {"a", "/nonexistent/ttyTOVA"} << QString();
    QTest::newRow("a directory is no port") << QStringList {"/tmp", "b"} << "b";
}

void TestUpgrade::search()
{
    QFETCH(QStringList, list);
    QFETCH(QString, used);

    const BoxFaults silent = BoxFaults::silent_box();
    BoxFaults stray;
    stray.stray_command = 0x01;
    stray.stray_bytes = hex("00");
    std::map<QString, std::unique_ptr<VirtualBox>> boxes;
    boxes["a"] = std::make_unique<VirtualBox>(small.bytes, silent);
    boxes["b"] = std::make_unique<VirtualBox>(small.bytes);
    boxes["c"] = std::make_unique<VirtualBox>(small.bytes);
    boxes["s"] = std::make_unique<VirtualBox>(small.bytes, stray);
    QStringList devices;
    for (auto &[name, box] : boxes)
        QVERIFY(box->start());
    // An entry that names no box goes to the worker as it stands, as a path.
    for (const QString &entry : list)
        devices << (boxes.count(entry) ? boxes[entry]->device_path() : entry);

    StageLog log;
    auto worker = small_worker(devices);
    QVERIFY(run_to_end(*worker, log, kTimeoutMs));

    // "found 2" is logged even when the search finds nothing, so the empty com is what tells that
    // no port was chosen.
    if (used.isEmpty()) {
        QCOMPARE(log.lines, stages({"found 2", "ans 0"}));
        QVERIFY(worker->com.isEmpty());
        return;
    }
    QCOMPARE(log.lines, clean_stages(SmallImageFile::kBlocks));
    QCOMPARE(worker->com, boxes[used]->device_path());
    // Turns true once the loop has passed the box in use. For a, b, c with b used: a got one
    // probe, b one restart, c nothing.
    bool after = false;
    for (const QString &entry : list) {
        if (!boxes.count(entry))
            continue;
        const std::vector<ReceivedFrame> got = boxes[entry]->frames();
        if (entry == used)
            QCOMPARE(boxes[entry]->restarts(), 1);
        else if (after)
            QVERIFY2(got.empty(), qPrintable(entry)); // never opened, never probed
        else
            QCOMPARE(int(got.size()), 1); // the probe alone
        after = after || entry == used;
    }
}

void TestUpgrade::the_box_chooses_its_image_data()
{
    QTest::addColumn<int>("model"); // the catalogue's image the box is of; -1: none
    QTest::newRow("the first of three") << 0;
    QTest::newRow("the last of three") << 2;
    QTest::newRow("a model no image is for") << -1;
}

void TestUpgrade::the_box_chooses_its_image()
{
    QFETCH(int, model);
    // three models, each image of its own size, so that a wrong choice
    // shows in the box's flash and in the erase's length
    const QList<QByteArray> identities {QByteArrayLiteral("MODEL-A-00001"),
        QByteArrayLiteral("MODEL-B-00002"), QByteArrayLiteral("MODEL-C-00003")};
    auto catalogue = std::make_shared<firmware::Catalogue>();
    QList<QByteArray> images;
    for (int i = 0; i < identities.size(); ++i) {
        images << small_image(1000 + 300 * i, 600, identities[i]);
        Phrase problem;
        QVERIFY2(catalogue->add(QStringLiteral("model-%1.bin").arg(i), images.last(), &problem),
            qPrintable(problem.english()));
    }
    BoxFaults faults;
    const QByteArray stranger = QByteArrayLiteral("MODEL-D-00004");
    if (model < 0)
        faults.identity = stranger;
    VirtualBox box(images[qMax(model, 0)], faults);
    QVERIFY(box.start());
    StageLog log;
    MySerial worker(QStringLiteral("/nonexistent/never-read.bin"));
    worker.set_ports({box.device_path()});
    worker.set_pauses(kShortPauseMs, kShortPauseMs);
    worker.set_catalogue(catalogue);
    QVERIFY(run_to_end(worker, log, kTimeoutMs));

    const MySerial::Report &report = worker.report();
    if (model >= 0) {
        QCOMPARE(log.lines.last(), QStringLiteral("ans 100"));
        QCOMPARE(report.image_index, model);
        QCOMPARE(report.image_identity, identities[model]);
        const QByteArray written = catalogue->images()[model].prepared.data;
        QCOMPARE(box.flash(firmware::kAppAddress, written.size()), written);
        QCOMPARE(box.frames_with_command(0xE0), 1);
        return;
    }
    // never erased, and the identity it reported is named
    QCOMPARE(log.lines.last(), QStringLiteral("ans 0"));
    QCOMPARE(report.failure.fault, Fault::WrongIdentity);
    QCOMPARE(report.box_identity, stranger);
    QCOMPARE(report.image_index, -1);
    QCOMPARE(box.frames_with_command(0xE0), 3);
    QCOMPARE(box.frames_with_command(0xF1), 0);
    const QString said = fault_text::reason(report.failure, Language::english());
    QVERIFY2(said.contains(QLatin1String(stranger)) && said.contains(QLatin1String("no image")),
        qPrintable(said));
}

void TestUpgrade::hang_up_during_write_ends_promptly()
{
    BoxFaults hangup;
    hangup.hangup_block = 3;
    VirtualBox box(small.bytes, hangup);
    QVERIFY(box.start());
    StageLog log;
    auto worker = small_worker({box.device_path()});

    // Started after the setup, so that the limits below measure the worker's run and not the start
    // of the box.
    QElapsedTimer wall;
    wall.start();
    const double cpu_before = process_cpu_seconds();
    QVERIFY(run_to_end(*worker, log, kTimeoutMs));
    const double cpu = process_cpu_seconds() - cpu_before;
    const double seconds = double(wall.elapsed()) / 1000;

    QVERIFY(box.hung_up());
    QCOMPARE(log.lines.last(), QStringLiteral("ans 0"));
    // blocks after the hang-up get one attempt each; the check finds no box
    QStringList tail;
    // Blocks 3 to 7, one line each. A second attempt at any of them would push the expected lines
    // out of place.
    for (int j = 3; j < SmallImageFile::kBlocks; ++j)
        tail << QStringLiteral("write %1").arg(write_percent(j, SmallImageFile::kBlocks));
    tail << "check 97"
         << "ans 0";
    QCOMPARE(log.lines.mid(log.lines.size() - tail.size()), tail);
    // a dead port fails at once: no spinning on it, no waiting on it either
    QVERIFY2(seconds < 10, qPrintable(QString::number(seconds)));
    // Half the elapsed time plus half a second: a run of 2 s may use 1.5 s. The fixed part keeps a
    // very short run from failing on its start-up work.
    QVERIFY2(cpu < 0.5 * seconds + 0.5,
        qPrintable(QStringLiteral("%1 s CPU in %2 s").arg(cpu).arg(seconds)));
}

// A box left running for a long day keeps its last frames and counts the rest.
void TestUpgrade::virtual_box_keeps_a_bounded_log()
{
    VirtualBox box(small.bytes);
    QVERIFY(box.start());
    SerialLine line;
    QVERIFY(line.open(box.device_path()));
    // the order to stay in the loader: the box does not answer it
    const QByteArray frame
        = framecodec::build_frame(framecodec::Command::Boot, QByteArray(1, 0x11));
    const int sent = VirtualBox::kLogFrames + 1000;
    for (int i = 0; i < sent; i += 500)
        QVERIFY(line.write_all(frame.repeated(qMin(500, sent - i))));
    QVERIFY(QTest::qWaitFor([&] { return box.frames_with_command(0xB0) == sent; }, kTimeoutMs));
    QCOMPARE(int(box.frames().size()), VirtualBox::kLogFrames);
    QCOMPARE(box.frames_dropped(), qint64(1000));
}

QTEST_GUILESS_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
