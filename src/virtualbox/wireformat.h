#pragma once

#include <QByteArray>
#include <QtGlobal>

// The box's side of the wire, written apart from the program's own codec so
// that a fault in either one breaks the upgrade: frames taken byte by byte as
// the loader takes them, and replies built and stuffed as it sends them.
namespace wire {

constexpr quint8 kStart = 0xA5;
constexpr quint8 kToBox = 0x12;
constexpr quint8 kToPc = 0x21;

quint32 u32_at(const QByteArray &data, int offset);
void put_u32(QByteArray &data, quint32 value);
// The low byte of the sum of every byte after the start byte.
quint8 checksum(const QByteArray &frame);

// A reply frame, unstuffed: start, address, length, command, payload and
// checksum. The faults a box may play: a length byte one too large, a
// checksum one off.
QByteArray reply_frame(
    quint8 command, const QByteArray &payload, bool overlong = false, bool bad_checksum = false);
// As it crosses the line: each A5 after the start byte doubled.
QByteArray stuffed(const QByteArray &frame);

// A frame received, as it came over the line and un-stuffed.
struct Frame
{
    QByteArray wire; // stuffed
    QByteArray bytes; // un-stuffed
    bool checksum_ok = false;

    quint8 command() const { return bytes.size() > 3 ? quint8(bytes[3]) : 0; }
};

// Takes the bytes from the PC one at a time. A lone A5 starts a frame; A5 A5
// is one A5 of data; the length byte says where it ends; bytes between
// frames are noise.
class FrameReader
{
public:
    enum class Took {
        Byte, // nothing to say yet
        Started, // the byte began a new frame
        Ended, // the byte ended a frame: frame() holds it
    };
    Took take(quint8 byte);
    const Frame &frame() const { return current; }

private:
    // A byte of the frame's own, after un-stuffing: true when it ended one.
    bool add(quint8 byte);

    bool pending_start = false;
    bool in_frame = false;
    Frame current;
};

} // namespace wire
