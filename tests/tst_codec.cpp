#include "framecodec.h"

#include <QRandomGenerator>
#include <QTest>

using Exchange = framecodec::Exchange;
using Command = framecodec::Command;
Q_DECLARE_METATYPE(framecodec::Exchange)

static QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

class TestCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void frame_data();
    void frame();
    void write_frame_stuffs_payload();
    void adhead_data();
    void adhead();
    void dehead_data();
    void dehead();
    void stuffing_round_trip_and_run_model();
    void reply_tests_data();
    void reply_tests();
    void reply_bytes_data();
    void reply_bytes();
};

void TestCodec::frame_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("line");

    const QByteArray none = framecodec::default_payload();
    QTest::newRow("test, default payload") << 0x01 << none << hex("A5 12 02 01 00 15");
    QTest::newRow("boot order") << 0xB0 << hex("11") << hex("A5 12 02 B0 11 D5");
    QTest::newRow("info") << 0xE0 << none << hex("A5 12 02 E0 00 F4");
    QTest::newRow("restart, sum 0x108") << 0xF4 << none << hex("A5 12 02 F4 00 08");
    QTest::newRow("erase 47104 bytes") << 0xF1 << hex("00 00 40 00 08 00 B8 00 00")
                                       << hex("A5 12 0A F1 00 00 40 00 08 00 B8 00 00 0D");
    QTest::newRow("checksum A5 is doubled") << 0x01 << hex("90") << hex("A5 12 02 01 90 A5 A5");
    QTest::newRow("payload A5 doubled, length and sum unchanged")
        << 0x01 << hex("A5") << hex("A5 12 02 01 A5 A5 BA");
}

void TestCodec::frame()
{
    QFETCH(int, cmd);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, line);
    QCOMPARE(framecodec::build_frame(Command(cmd), payload).toHex(' '), line.toHex(' '));
}

void TestCodec::write_frame_stuffs_payload()
{
    // the block at 0x0800A500: its address carries an A5
    QByteArray payload = hex("00 00 A5 00 08");
    payload.append(QByteArray(128, '\x01'));
    const QByteArray line = framecodec::build_frame(Command::Write, payload);
    QVERIFY(line.startsWith(hex("A5 12 86 F2 00 00 A5 A5 00 08")));
    QCOMPARE(line.size(), 139);
    // checksum over the unstuffed bytes: 12 + 86 + F2 + A5 + 08 + 128 * 01
    QCOMPARE(quint8(line.back()), quint8(0x12 + 0x86 + 0xF2 + 0xA5 + 0x08 + 128));
}

void TestCodec::adhead_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("start byte never doubled") << hex("A5 12") << hex("A5 12");
    QTest::newRow("every later A5 doubled") << hex("A5 A5 01 A5") << hex("A5 A5 A5 01 A5 A5");
    QTest::newRow("run of A5") << hex("A5 01 A5 A5") << hex("A5 01 A5 A5 A5 A5");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestCodec::adhead()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, line);
    QCOMPARE(framecodec::adhead(frame).toHex(' '), line.toHex(' '));
    QCOMPARE(frame.toHex(' '), line.toHex(' ')); // in place
}

void TestCodec::dehead_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::newRow("pair collapsed") << hex("A5 21 A5 A5 07") << hex("A5 21 A5 07") << true;
    QTest::newRow("lone A5 inside stays") << hex("A5 21 A5 07") << hex("A5 21 A5 07") << true;
    QTest::newRow("ends in a pair") << hex("A5 21 07 A5 A5") << hex("A5 21 07 A5") << true;
    // Pairs are taken from the left: the first two become one A5 and the third, being alone,
    // stays.
    QTest::newRow("run of three") << hex("01 A5 A5 A5 02") << hex("01 A5 A5 02") << true;
    QTest::newRow("run of four") << hex("01 A5 A5 A5 A5 02") << hex("01 A5 A5 02") << true;
    QTest::newRow("empty read") << QByteArray() << QByteArray() << true;
    // A lone A5 at the end may be the first half of a pair whose second half has not been read, so
    // it is refused.
    QTest::newRow("ends in a lone A5") << hex("A5 21 07 A5") << QByteArray() << false;
    QTest::newRow("ends in an odd run") << hex("A5 21 07 A5 A5 A5") << QByteArray() << false;
    QTest::newRow("only A5") << hex("A5") << QByteArray() << false;
}

void TestCodec::dehead()
{
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    bool unstuffed = !ok;
    framecodec::dehead(read, &unstuffed);
    QCOMPARE(unstuffed, ok);
    if (ok)
        QCOMPARE(read.toHex(' '), reply.toHex(' '));
}

void TestCodec::reply_tests_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<Exchange>("outcome");
    QTest::newRow("erase reply accepted")
        << hex("A5 21 03 F1 00 00 15") << 0xF1 << Exchange::Accepted;
    QTest::newRow("start and length bytes not tested")
        << hex("00 21 09 F1 00 00 1B") << 0xF1 << Exchange::Accepted;
    QTest::newRow("wrong checksum") << hex("A5 21 03 F1 00 00 16") << 0xF1 << Exchange::Mismatch;
    // The checksum is right for the changed byte, 22 + 03 + F1 = 116, so only the address can
    // cause the mismatch. The wrong command below is built the same way.
    QTest::newRow("wrong address") << hex("A5 22 03 F1 00 00 16") << 0xF1 << Exchange::Mismatch;
    QTest::newRow("wrong command") << hex("A5 21 03 F2 00 00 16") << 0xF1 << Exchange::Mismatch;
    // Taken as one reply, the bytes between the first and the last sum to 2E4, and E4 is not the
    // closing 15.
    QTest::newRow("two frames in one read")
        << hex("A5 21 03 F1 00 00 15 A5 21 03 F1 00 00 15") << 0xF1 << Exchange::Mismatch;
    QTest::newRow("empty: no answer") << QByteArray() << 0xF1 << Exchange::Error;
    // A single byte stands as the checksum of nothing, and 00 matches that sum, so the test gets
    // as far as the missing address. With 07 the sum fails before that, which is a mismatch and
    // not an error.
    QTest::newRow("one byte, sum matches, no address") << hex("00") << 0xF1 << Exchange::Error;
    QTest::newRow("too short for the command") << hex("A5 21 21") << 0xF1 << Exchange::Error;
    QTest::newRow("one byte, sum fails first") << hex("07") << 0xF1 << Exchange::Mismatch;
}

void TestCodec::reply_tests()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, cmd);
    QFETCH(Exchange, outcome);
    QCOMPARE(framecodec::reply_tests(reply, Command(cmd)), outcome);
}

void TestCodec::reply_bytes_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("first");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<Exchange>("outcome");
    const QByteArray ok = hex("A5 21 03 F1 00 00 15");
    // Byte 5, counted from 0, holds the status of this seven-byte reply.
    QTest::newRow("status 0") << ok << 5 << hex("00") << Exchange::Accepted;
    QTest::newRow("status 1") << hex("A5 21 03 F1 00 01 16") << 5 << hex("00")
                              << Exchange::Mismatch;
    QTest::newRow("write status past the end") << ok << 9 << hex("00") << Exchange::Error;
    // Bytes 4 to 6 match and the fourth one expected lies past the end, so the outcome is an error
    // and not a mismatch.
    QTest::newRow("identity cut short") << ok << 4 << hex("00 00 15 00") << Exchange::Error;
}

void TestCodec::reply_bytes()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, first);
    QFETCH(QByteArray, expected);
    QFETCH(Exchange, outcome);
    QCOMPARE(framecodec::reply_bytes(reply, first, expected), outcome);
}

namespace {
// Bytes with long runs of 0xA5 in them: every run length from 1 to 9 occurs.
QByteArray random_bytes(QRandomGenerator &random, int size)
{
    QByteArray bytes;
    while (bytes.size() < size) {
        // About one pick in three adds a run; neighbouring runs can join into one longer than 9.
        if (random.bounded(3) == 0)
            bytes.append(QByteArray(1 + int(random.bounded(9)), char(0xA5)));
        else
            bytes.append(char(random.bounded(256)));
    }
    // The last run can overshoot size. Cutting it also gives reads that end in the middle of a
    // run.
    bytes.truncate(size);
    return bytes;
}

// Un-stuffing as runs: each run of m bytes 0xA5 becomes ceil(m/2) of them;
// a read that ends in an odd run cannot be un-stuffed.
QByteArray run_length_model(const QByteArray &read, bool *ok)
{
    QByteArray out;
    *ok = true;
    for (int i = 0; i < read.size();) {
        if (quint8(read[i]) != 0xA5) {
            out.append(read[i++]);
            continue;
        }
        int run = 0;
        while (i < read.size() && quint8(read[i]) == 0xA5) {
            ++run;
            ++i;
        }
        if (i == read.size() && run % 2 == 1)
            *ok = false;
        // Rounding up keeps the odd byte: runs of 1, 2, 3 and 4 become 1, 1, 2 and 2.
        out.append(QByteArray((run + 1) / 2, char(0xA5)));
    }
    return out;
}
} // namespace

void TestCodec::stuffing_round_trip_and_run_model()
{
    QRandomGenerator random(20261215);
    for (int round = 0; round < 20; ++round) {
        for (int size = 2; size <= 300; ++size) {
            // a frame: its start byte and address, then anything
            QByteArray frame = random_bytes(random, size);
            frame[0] = char(0xA5);
            frame[1] = char(0x12);
            QByteArray line = frame;
            framecodec::adhead(line);
            bool ok = false;
            QByteArray back = line;
            framecodec::dehead(back, &ok);
            QVERIFY2(ok && back == frame, qPrintable(frame.toHex(' ')));

            // any read at all, against the model
            QByteArray read = random_bytes(random, size);
            bool model_ok = false;
            const QByteArray expected = run_length_model(read, &model_ok);
            framecodec::dehead(read, &ok);
            QCOMPARE(ok, model_ok);
            if (ok)
                QCOMPARE(read.toHex(' '), expected.toHex(' '));
        }
    }
}

QTEST_GUILESS_MAIN(TestCodec)
#include "tst_codec.moc"
