#pragma once

#include <QByteArray>
#include <QtGlobal>

// The frame codec, apart from the steps: a frame to the box is the start
// byte, the box's address, a length, the command, its payload and a sum,
// every start byte after the first doubled (stuffing). Free functions on
// bare bytes, so that tests and benchmarks run them as they are.
namespace framecodec {

constexpr quint8 FStart = 0xA5;
constexpr quint8 addr_box = 0x12;
constexpr quint8 addr_pc = 0x21;

// The commands the loader takes, by their byte on the wire.
enum class Command : quint8 {
    Test = 0x01, // the probe and the boot test
    Boot = 0xB0, // sent to the port that answered: stay in the loader
    Info = 0xE0,
    Erase = 0xF1,
    Write = 0xF2,
    Check = 0xF3,
    Ok = 0xF4, // the restart into the new firmware
};

// How one exchange with the box ended. The write step treats a mismatch
// and an exchange error differently, so they are never merged.
enum class Exchange { Accepted, Mismatch, Error };

// Stuffing, in place; each returns its argument. dehead sets *ok false when
// a lone start byte ends the bytes (its pair is still on the way).
QByteArray &adhead(QByteArray &frame);
QByteArray &dehead(QByteArray &data, bool *ok);

inline QByteArray default_payload()
{
    return QByteArray(1, '\0');
}
QByteArray build_frame(Command cmd, const QByteArray &payload = default_payload());

// Whether raw bytes from the line hold exactly one whole reply frame:
// start byte, address, length byte, that many bytes and the checksum,
// counted after un-stuffing; nothing before it and nothing after.
bool holds_one_reply(const QByteArray &raw);

// The three reply tests (checksum, address, command), in order.
Exchange reply_tests(const QByteArray &reply, Command cmd);
// A step's own test: reply bytes from `first` on equal `expected`.
Exchange reply_bytes(const QByteArray &reply, int first, const QByteArray &expected);

} // namespace framecodec
