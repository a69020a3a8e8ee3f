/*
 * Frames are measured and summed in their plain form, and doubling of A5 bytes is a separate last
 * layer. reply_frame builds the plain bytes and stuffed prepares them for the line; on the way in,
 * take removes the doubling and passes what remains to add, which finds the end by the length byte
 * and checks the sum.
 */
#include "wireformat.h"

namespace wire {

// Low byte first: 78 56 34 12 reads as 0x12345678. The caller must make sure that data holds
// offset + 3.
quint32 u32_at(const QByteArray &data, int offset)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | quint8(data[offset + i]);
    return value;
}

void put_u32(QByteArray &data, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        data.append(char(value >> (8 * i)));
}

quint8 checksum(const QByteArray &frame)
{
    quint8 sum = 0;
    for (int i = 1; i < frame.size(); ++i)
        sum += quint8(frame[i]);
    return sum;
}

QByteArray reply_frame(quint8 command, const QByteArray &payload, bool overlong, bool bad_checksum)
{
    QByteArray frame;
    frame.append(char(kStart));
    frame.append(char(kToPc));
    // Counts command and payload, not the checksum: a payload of 4 gives 5, in a frame of 9 bytes.
    frame.append(char(payload.size() + 1 + (overlong ? 1 : 0)));
    frame.append(char(command));
    frame.append(payload);
    frame.append(char(checksum(frame) + (bad_checksum ? 1 : 0)));
    return frame;
}

QByteArray stuffed(const QByteArray &frame)
{
    QByteArray out(1, char(kStart));
    for (int i = 1; i < frame.size(); ++i) {
        out.append(frame[i]);
        if (quint8(frame[i]) == kStart)
            out.append(char(kStart));
    }
    return out;
}

FrameReader::Took FrameReader::take(quint8 byte)
{
    Took took = Took::Byte;
    // An A5 has no meaning until the next byte comes, so Started is reported on the byte after it.
    if (pending_start) {
        pending_start = false;
        if (byte == kStart) { // a stuffed data byte
            if (in_frame)
                current.wire.append(char(kStart));
            return add(kStart) ? Took::Ended : Took::Byte;
        }
        // the lone A5 before this byte started a new frame
        in_frame = true;
        current = Frame();
        current.wire.append(char(kStart));
        current.bytes.append(char(kStart));
        took = Took::Started;
    } else if (byte == kStart) {
        if (in_frame)
            current.wire.append(char(kStart));
        pending_start = true;
        return Took::Byte;
    }
    if (in_frame)
        current.wire.append(char(byte));
    return add(byte) ? Took::Ended : took;
}

bool FrameReader::add(quint8 byte)
{
    if (!in_frame)
        return false; // noise between frames
    current.bytes.append(char(byte));
    if (current.bytes.size() < 3)
        return false;
    const int total = 3 + quint8(current.bytes[2]) + 1;
    if (current.bytes.size() < total)
        return false;
    // current stays as it is until the next start, so frame() can still be read.
    in_frame = false;
    current.checksum_ok
        = checksum(current.bytes.left(total - 1)) == quint8(current.bytes[total - 1]);
    return true;
}

} // namespace wire
