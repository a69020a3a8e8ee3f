// The worker on a line as it really is (38400 baud, a box that takes a
// moment for each command), and fast reads that end when the reply is whole.

#include "boxcmd.h"
#include "latereplies.h"
#include "stagelog.h"
#include "testimage.h"
#include "toolrun.h"
#include "virtualbox.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
constexpr int kTimeoutMs = 120000;
constexpr int kShortPauseMs = 20;

// One worker against its own virtual box.
struct Upgrade
{
    Upgrade(const QByteArray &image, const QString &image_path, bool fast, const BoxFaults &faults,
        const LineModel &line, int pause_ms)
        : box(image, faults, line)
        , worker(image_path)
    {
        worker.set_fast_reads(fast);
        if (pause_ms >= 0)
            worker.set_pauses(pause_ms, pause_ms);
        QObject::connect(
            &worker, &MySerial::state_signal, &log, &StageLog::record, Qt::QueuedConnection);
    }

    bool start()
    {
        if (!box.start())
            return false;
        worker.set_ports({box.device_path()});
        worker.start();
        return true;
    }

    bool ended() const { return log.ended() && worker.isFinished(); }

    VirtualBox box;
    MySerial worker;
    StageLog log;
};

// Runs two upgrades side by side, standard reads and fast reads.
bool run_both(Upgrade &standard, Upgrade &fast)
{
    if (!standard.start() || !fast.start())
        return false;
    return QTest::qWaitFor([&] { return standard.ended() && fast.ended(); }, kTimeoutMs);
}

QSet<quint32> block_addresses(const VirtualBox &box)
{
    QSet<quint32> addresses;
    for (const ReceivedFrame &frame : box.frames()) {
        if (frame.command() == 0xF2)
            addresses.insert(quint32(quint8(frame.frame[5])) | quint32(quint8(frame.frame[6])) << 8
                | quint32(quint8(frame.frame[7])) << 16 | quint32(quint8(frame.frame[8])) << 24);
    }
    return addresses;
}
} // namespace

class TestLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void full_image_on_a_38400_baud_line();
    void fast_reads_against_faults_data();
    void fast_reads_against_faults();
    void repeats_told_apart_data();
    void repeats_told_apart();
    void holds_one_reply_data();
    void holds_one_reply();

private:
    SmallImageFile small;
};

void TestLine::initTestCase()
{
    QVERIFY(small.dir.isValid());
    QVERIFY(!release_image().isEmpty());
}

// The read window holds on a true 38400-baud line, and fast reads send the
// same frames, byte for byte, with the same stage messages.
void TestLine::full_image_on_a_38400_baud_line()
{
    const QByteArray image = release_image();
    LineModel line;
    line.baud = 38400;
    line.busy_ms = 3;
    // A write exchange leaves the 70 ms window only some 25 ms to spare at
    // this rate. The boxes record when each reply left, and the program when
    // each read began and ended, so that a repeat after a reply that the
    // loaded machine held up is told apart from one that the program caused.
    Upgrade standard(image, QStringLiteral("release.bin"), false, BoxFaults(), line, -1);
    Upgrade fast(image, QStringLiteral("release.bin"), true, BoxFaults(), line, -1);
    for (Upgrade *run : {&standard, &fast}) {
        run->box.watch_stalls(true);
        run->worker.set_image(image);
        run->worker.keep_line_times(true);
    }
    QVERIFY(run_both(standard, fast));
    if (!standard.box.real_time())
        qInfo("the virtual boxes run without real-time priority: a busy machine may delay them");

    const int blocks = (image.size() + 127) / 128;
    const QByteArray prepared = prepared_by_hand(image, info_offset_of(image));
    QList<QList<QByteArray>> wires;
    for (Upgrade *run : {&standard, &fast}) {
        qInfo("%s reads", run == &fast ? "fast" : "standard");
        const VirtualBox &box = run->box;
        // the program's record of its reads, frame by frame, beside the box's
        const std::vector<LineTime> &reads = run->worker.line_times();
        QCOMPARE(qint64(reads.size()), qint64(box.frames().size()) + box.frames_dropped());
        const Repeats repeats = repeats_of(box, MySerial::kReadWindowMs, reads);
        for (const QString &note : repeats.notes)
            qInfo("%s", qPrintable(note));
        QVERIFY2(repeats.unexplained.isEmpty(), qPrintable(repeats.unexplained.join('\n')));
        int block_repeats = 0;
        for (const int count : repeats.excused_blocks)
            block_repeats += count;

        QVERIFY(run->worker.report().upgraded);
        QCOMPARE(run->log.lines, stages_with(repeats, blocks, VirtualBox::kFlashBase));
        // no block sent twice but after a late reply
        QCOMPARE(box.frames_with_command(0xF2), blocks + block_repeats);
        QCOMPARE(block_addresses(box).size(), blocks);
        QCOMPARE(box.flash(VirtualBox::kFlashBase, prepared.size()), prepared);
        QCOMPARE(box.restarts(), 1 + repeats.excused_restarts);
        QList<QByteArray> wire;
        for (const ReceivedFrame &frame : frames_without(box, repeats))
            wire << frame.wire;
        wires << wire;
    }
    if (is_stand_in(image))
        QCOMPARE(clean_stages(blocks).size(), 376);
    QCOMPARE(wires[1], wires[0]);
}

void TestLine::fast_reads_against_faults_data()
{
    QTest::addColumn<BoxFaults>("faults");
    QTest::addColumn<bool>("success");
    // frames of one command that the box received, with standard and fast reads
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("standard_frames");
    QTest::addColumn<int>("fast_frames");

    BoxFaults late;
    late.late_command = 0xF3;
    late.late_ms = 105; // inside the second attempt's window, past the first's
    // The first check reply arrives during the second attempt. The standard
    // window then holds the second check reply together with the first
    // restart reply, a mismatch, so the restart is sent twice; a fast read
    // takes each reply alone.
    QTest::newRow("late check reply") << late << true << 0xF4 << 2 << 1;

    BoxFaults split;
    split.split_command = 0xF3;
    split.split_pause_ms = 30;
    QTest::newRow("check reply in two writes 30 ms apart") << split << true << 0xF3 << 1 << 1;

    BoxFaults stray;
    stray.stray_command = 0xF3;
    stray.stray_bytes = QByteArray::fromHex("0011");
    QTest::newRow("stray bytes before every check reply") << stray << false << 0xF3 << 3 << 3;

    BoxFaults checksum;
    checksum.bad_checksum_block = 3;
    checksum.bad_checksum_attempts = 1;
    QTest::newRow("bad checksum once on block 3") << checksum << true << 0xF2 << 9 << 9;

    BoxFaults overlong;
    overlong.overlong_command = 0xF3;
    QTest::newRow("length byte promises more than comes") << overlong << true << 0xF3 << 1 << 1;

    BoxFaults silence;
    silence.no_reply_block = 2;
    silence.no_reply_attempts = 1000;
    QTest::newRow("silence on block 2") << silence << false << 0xF3 << 3 << 3;

    const BoxFaults silent = BoxFaults::silent_box();
    QTest::newRow("a box that never answers") << silent << false << 0x01 << 1 << 1;
}

void TestLine::fast_reads_against_faults()
{
    QFETCH(BoxFaults, faults);
    QFETCH(bool, success);
    QFETCH(int, command);
    QFETCH(int, standard_frames);
    QFETCH(int, fast_frames);

    Upgrade standard(small.bytes, small.path, false, faults, LineModel(), kShortPauseMs);
    Upgrade fast(small.bytes, small.path, true, faults, LineModel(), kShortPauseMs);
    QVERIFY(run_both(standard, fast));

    QCOMPARE(fast.log.lines, standard.log.lines);
    QCOMPARE(standard.log.lines.last(), QString(success ? "ans 100" : "ans 0"));
    QCOMPARE(standard.box.frames_with_command(quint8(command)), standard_frames);
    QCOMPARE(fast.box.frames_with_command(quint8(command)), fast_frames);
    for (Upgrade *run : {&standard, &fast}) {
        // success only when the box's own sum agreed
        const bool written = run->box.flash(VirtualBox::kFlashBase, 1024)
            == prepared_by_hand(small.bytes, SmallImageFile::kInfo);
        QVERIFY(!success || written);
    }
}

// A repeat after a reply that the box's thread sent late is the machine's;
// a repeat after a reply that left on time is not excused.
void TestLine::repeats_told_apart_data()
{
    QTest::addColumn<BoxFaults>("faults");

    BoxFaults stall;
    stall.stall_command = 0xF4;
    stall.stall_ms = 100; // past the first window, inside the second
    QTest::newRow("box thread held up before the restart reply") << stall;

    BoxFaults unseen;
    unseen.unseen_lag_command = 0xF3;
    unseen.unseen_lag_ms = 100; // the box sent it in time; the machine held it past the window
    QTest::newRow("machine holds a reply up past the box") << unseen;

    BoxFaults checksum;
    checksum.bad_checksum_block = 3;
    checksum.bad_checksum_attempts = 1;
    QTest::newRow("a reply on time with a bad checksum") << checksum;
}

void TestLine::repeats_told_apart()
{
    QFETCH(BoxFaults, faults);

    Upgrade run(small.bytes, small.path, false, faults, LineModel(), kShortPauseMs);
    run.box.watch_stalls(true);
    run.worker.keep_line_times(true);
    QVERIFY(run.start());
    QVERIFY(QTest::qWaitFor([&] { return run.ended(); }, kTimeoutMs));
    QCOMPARE(run.log.lines.last(), QString("ans 100"));

    const std::vector<LineTime> &reads = run.worker.line_times();
    QCOMPARE(qint64(reads.size()), qint64(run.box.frames().size()));
    const Repeats repeats = repeats_of(run.box, MySerial::kReadWindowMs, reads);
    for (const QString &note : repeats.notes)
        qInfo("%s", qPrintable(note));
    QCOMPARE(repeats.notes.size(), repeats.excused.size());
    const std::vector<ReplyTiming> timings = run.box.reply_timings();
    if (faults.stall_command) {
        // the box saw its own stall, and whatever followed from it is excused
        const auto first = std::find_if(timings.begin(), timings.end(),
            [&](const ReplyTiming &timing) { return timing.command == faults.stall_command; });
        QVERIFY(first != timings.end());
        QVERIFY2(
            first->late_ms >= faults.stall_ms - 1, qPrintable(QString::number(first->late_ms)));
        QVERIFY2(repeats.unexplained.isEmpty(), qPrintable(repeats.unexplained.join('\n')));
        QCOMPARE(run.box.restarts(), 1 + repeats.excused_restarts);
        return;
    }
    if (faults.unseen_lag_command) {
        // the box's record alone cannot excuse it; the program's read can
        const auto first = std::find_if(timings.begin(), timings.end(),
            [&](const ReplyTiming &timing) { return timing.command == faults.unseen_lag_command; });
        QVERIFY(first != timings.end());
        if (first->on_line_ms + first->late_ms < MySerial::kReadWindowMs - 1)
            QVERIFY(!repeats_of(run.box, MySerial::kReadWindowMs).unexplained.isEmpty());
        QVERIFY2(repeats.unexplained.isEmpty(), qPrintable(repeats.unexplained.join('\n')));
        QVERIFY(!repeats.excused.isEmpty());
        QVERIFY(repeats.notes.first().startsWith("the machine held a reply up on its way"));
        return;
    }
    const bool on_time = std::all_of(timings.begin(), timings.end(), [](const ReplyTiming &t) {
        return t.on_line_ms + t.late_ms < MySerial::kReadWindowMs - 1;
    });
    if (!on_time)
        qInfo("the machine held the box up; the bad block's repeat may be excused");
    QCOMPARE(repeats.unexplained.size(), on_time ? 1 : 1 - repeats.excused.size());
    QCOMPARE(repeats.excused.size() + repeats.unexplained.size(), 1);
}

void TestLine::holds_one_reply_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<bool>("whole");
    const QByteArray erase_reply = QByteArray::fromHex("a52103f1000015");
    QTest::newRow("one reply") << erase_reply << true;
    QTest::newRow("cut short") << erase_reply.left(6) << false;
    QTest::newRow("a second frame after it") << erase_reply + erase_reply.left(2) << false;
    QTest::newRow("stray byte before it") << QByteArray(1, 0) + erase_reply << false;
    QTest::newRow("from the PC's address") << QByteArray::fromHex("a51203f1000006") << false;
    // payload byte A5 goes over the line doubled; the count is after un-stuffing
    QTest::newRow("stuffed byte inside") << QByteArray::fromHex("a52103f100a5a5ba") << true;
    QTest::newRow("stuffed checksum, first half only")
        << QByteArray::fromHex("a52103f1008fa5") << false;
    QTest::newRow("stuffed checksum, whole") << QByteArray::fromHex("a52103f1008fa5a5") << true;
    QTest::newRow("nothing yet") << QByteArray() << false;
}

void TestLine::holds_one_reply()
{
    QFETCH(QByteArray, raw);
    QFETCH(bool, whole);
    QCOMPARE(framecodec::holds_one_reply(raw), whole);
}

QTEST_GUILESS_MAIN(TestLine)
#include "tst_line.moc"
