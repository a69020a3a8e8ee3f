/*
 * Finds frames that equal the one just before them and decides whether a delayed reply explains
 * each repeat. repeats_of looks at the box's reply times first and then, if given, at the
 * program's own record of its reads. frames_without and stages_with use its result to put the
 * excused repeats out of the frames, or into the expected stage lines, before a test compares
 * them.
 */
#include "latereplies.h"

#include "stagelog.h"
#include "virtualbox.h"

#include <QHash>

namespace {
// the box notices its own stalls to within its 1 ms watch tick
constexpr double kTickMs = 1.0;
constexpr quint8 kWriteCommand = 0xF2;
constexpr quint8 kRestartCommand = 0xF4;
constexpr int kBlockSize = 128;

// A write is named with its block address in eight hex digits, since many blocks share the
// command; other commands are shown by their hex code alone.
QString describe(const ReplyTiming &timing)
{
    const QString what = timing.command == kWriteCommand
        ? QStringLiteral("f2 (block at 0x%1)").arg(timing.address, 8, 16, QLatin1Char('0'))
        : QString::number(timing.command, 16);
    return QStringLiteral("the reply to %1 left %2 ms late, %3 ms after its frame began")
        .arg(what)
        .arg(timing.late_ms, 0, 'f', 1)
        .arg(timing.on_line_ms + timing.late_ms, 0, 'f', 1);
}
} // namespace

Repeats repeats_of(const VirtualBox &box, int window_ms, const std::vector<LineTime> &program)
{
    // Keyed by the number of the frame answered, so that the reply to an earlier frame can be
    // looked up directly.
    QHash<qint64, ReplyTiming> reply_to;
    for (const ReplyTiming &timing : box.reply_timings())
        reply_to.insert(timing.frame, timing);
    const auto box_late = [&](qint64 frame) {
        const auto found = reply_to.constFind(frame);
        // With a window of 100 ms the limit is 99: a reply that needs 80 ms on the line and left
        // 19.5 ms late counts as late. A frame without a recorded reply does not.
        return found != reply_to.constEnd()
            && found->on_line_ms + found->late_ms > window_ms - kTickMs;
    };
    // the program read for the whole window, yet the reply had not come whole
    const auto held_up = [&](qint64 frame) {
        const auto found = reply_to.constFind(frame);
        // Without the program's record this is false for any frame, so only the box's times count.
        // The range check also covers the numbers below zero that arise near the first frame.
        if (found == reply_to.constEnd() || frame < 0 || frame >= qint64(program.size()))
            return false;
        const LineTime &read = program[size_t(frame)];
        // Three things must hold: the read has an end time, it lasted the window to within a tick,
        // and it took fewer bytes than the reply has. A short read that ended early is therefore
        // no excuse.
        return read.read_ended_ns >= 0
            && double(read.read_ended_ns - read.read_began_ns) / 1e6 >= window_ms - kTickMs
            && read.taken < found->bytes;
    };
    const auto missed = [&](qint64 frame) { return box_late(frame) || held_up(frame); };

    Repeats repeats;
    const std::vector<ReceivedFrame> frames = box.frames();
    for (size_t i = 1; i < frames.size(); ++i) {
        const ReceivedFrame &frame = frames[i];
        // Only neighbours are compared, so a frame that returns after a different one is not a
        // repeat.
        if (frame.wire != frames[i - 1].wire)
            continue;
        // The nearer frame is tried first: for frame 7 that is the reply to 6, then the one to 5.
        // -1 means that neither was missed.
        const qint64 late = missed(frame.number - 1) ? frame.number - 1
            : missed(frame.number - 2)               ? frame.number - 2
                                                     : -1;
        const QString command = QString::number(frame.command(), 16);
        if (late < 0) {
            repeats.unexplained << QStringLiteral("frame %1 (%2) sent again, yet the box answered "
                                                  "its earlier frames on time")
                                       .arg(frame.number)
                                       .arg(command);
            continue;
        }
        repeats.excused << frame.number;
        // The address takes up bytes 5 to 8, low byte first, so the frame needs at least nine: 00
        // 10 00 08 gives 0x08001000. Going through quint8 keeps bytes from 0x80 up from being
        // sign-extended.
        if (frame.command() == kWriteCommand && frame.frame.size() > 8) {
            const quint32 address = quint32(quint8(frame.frame[5]))
                | quint32(quint8(frame.frame[6])) << 8 | quint32(quint8(frame.frame[7])) << 16
                | quint32(quint8(frame.frame[8])) << 24;
            ++repeats.excused_blocks[address];
        }
        repeats.excused_restarts += frame.command() == kRestartCommand;
        const ReplyTiming timing = reply_to.value(late);
        // If the box was not late, held_up was what matched, and it has already checked that late
        // is a valid index into program.
        if (!box_late(late)) {
            const LineTime &read = program[size_t(late)];
            repeats.notes << QStringLiteral("the machine held a reply up on its way: the reply to "
                                            "frame %1 left the box in time, yet the program's "
                                            "read waited %2 ms and took %3 of its %4 bytes, so "
                                            "frame %5 (%6) was sent again")
                                 .arg(late)
                                 .arg(double(read.read_ended_ns - read.read_began_ns) / 1e6, 0, 'f',
                                     1)
                                 .arg(read.taken)
                                 .arg(timing.bytes)
                                 .arg(frame.number)
                                 .arg(command);
            continue;
        }
        // Tells the two causes apart by the line time alone. With a 100 ms window, 80 ms on the
        // line and 30 ms late is a stall; 120 ms on the line would miss the window with no delay
        // at all.
        const bool stalled = timing.on_line_ms <= window_ms - kTickMs;
        repeats.notes << QStringLiteral("%1: %2 against a %3 ms window, so frame %4 (%5) was "
                                        "sent again")
                             .arg(stalled ? QStringLiteral("the machine stalled")
                                          : QStringLiteral("the line is slower than the window"))
                             .arg(describe(timing))
                             .arg(window_ms)
                             .arg(frame.number)
                             .arg(command);
    }
    return repeats;
}

std::vector<ReceivedFrame> frames_without(const VirtualBox &box, const Repeats &repeats)
{
    std::vector<ReceivedFrame> kept;
    for (const ReceivedFrame &frame : box.frames()) {
        // Unexplained repeats stay in, so a comparison of the frames still shows them.
        if (!repeats.excused.contains(frame.number))
            kept.push_back(frame);
    }
    return kept;
}

QStringList stages_with(const Repeats &repeats, int blocks, quint32 first_address)
{
    QStringList lines;
    const QStringList clean = clean_stages(blocks);
    constexpr int kBeforeBlocks = 5;
    lines << clean.mid(0, kBeforeBlocks);
    for (int j = 0; j < blocks; ++j) {
        // Blocks are 128 bytes apart. With three blocks and one excused repeat of the second, the
        // write lines come out once, twice and once. Repeats at addresses outside the blocks add
        // nothing.
        const int times = 1 + repeats.excused_blocks.value(first_address + quint32(j * kBlockSize));
        for (int n = 0; n < times; ++n)
            lines << clean[kBeforeBlocks + j];
    }
    lines << clean.mid(kBeforeBlocks + blocks);
    return lines;
}
