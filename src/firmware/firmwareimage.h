#pragma once

#include "phrase.h"

#include <QByteArray>
#include <QString>

// The application image as the box needs it: a Cortex-M image linked at the
// application address, whose word at offset 52 points at an info block of
// 4 marker bytes and 13 identity bytes.
namespace firmware {

constexpr quint32 kAppAddress = 0x08004000;
constexpr int kInfoPointerOffset = 52;
constexpr int kMarkerSize = 4;
constexpr int kIdentitySize = 13;
constexpr int kBlockSize = 128;
// No box has more flash than this for its application: a larger file is no
// image for it, and is refused before it is read.
constexpr qint64 kMaxImageBytes = qint64(1) << 20;

struct PreparedImage
{
    QByteArray data; // markers set to 0xFF, zero-padded to whole blocks
    QByteArray identity; // what the box must report in its info reply
};

// Prepares a raw image for the box. Returns false, with a one-line reason,
// for an image too short to hold the info pointer or whose info block does
// not lie inside it.
bool prepare(const QByteArray &raw, quint32 app_address, PreparedImage *out, Phrase *problem);

// Sum of the data read as little-endian 32-bit words, modulo 2^32.
quint32 word_sum(const QByteArray &data);

// Everything that would keep a release image from ever upgrading a box:
// what prepare() rejects, plus a vector table that cannot start at the
// application address. Empty when the image is usable.
Phrase release_problem(const QByteArray &raw, quint32 app_address = kAppAddress);

// An image's SHA-256, as records and catalogues write it: lower-case hex.
QString sha256_hex(const QByteArray &raw);
// Why an image whose SHA-256 is not the one expected is refused, naming both.
Phrase image_hash_problem(const QString &actual, const QString &expected);

// Reads an image file once and checks it with release_problem(): the file
// must be a regular file of 1 to kMaxImageBytes bytes. Given an expected
// SHA-256, the file must have it, checked before anything is made of what
// it holds. Returns false with a one-line reason that names the file.
bool load_image(const QString &path, QByteArray *raw, Phrase *problem,
    const QString &expected_sha256 = QString());

// Identity bytes as text: printable ones as they are, a backslash as \\,
// each other byte as the four characters \xNN. "KalvoTovaV1.7"
QString identity_text(const QByteArray &bytes);

quint32 read_u32(const QByteArray &data, int offset);
void append_u16(QByteArray &data, quint16 value);
void append_u32(QByteArray &data, quint32 value);

} // namespace firmware
