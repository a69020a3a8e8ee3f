/*
 * Turns a firmware file into bytes fit to send to a box, and refuses files that could not run
 * there. load_image() reads the file once and passes the same bytes through the hash comparison
 * and then release_problem(), which runs prepare() for its bounds checks before it looks at the
 * vector table. The caller gets the raw bytes back; the marked and padded form comes from
 * prepare(). The little-endian helpers serve these checks and word_sum().
 */
#include "firmwareimage.h"

#include "pathnames.h"
#include "platform.h"

#include <QCryptographicHash>

namespace firmware {

namespace {
    constexpr quint32 kSramBase = 0x20000000;
    constexpr quint32 kSramLimit = 0x20100000;

    Phrase said(const char *source)
    {
        return Phrase("firmware", source);
    }

    // 0x0800F000 is said 0800f000, after its 0x
    QString hex32(quint32 value)
    {
        // Eight digits, padded with zeros, without the 0x: the messages write that themselves.
        return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0'));
    }
} // namespace

QString identity_text(const QByteArray &bytes)
{
    QString text;
    // Where char is signed, bytes from 0x80 up are negative and fail the first comparison; where
    // it is not, they fail the second. Both ways they are escaped, and the quint8 cast keeps 0xFF
    // at \xff instead of a sign-extended number.
    for (const char byte : bytes) {
        if (byte == '\\')
            text += QStringLiteral("\\\\"); // so that the text \x0a and the byte 0x0a differ
        else if (byte >= 0x20 && byte < 0x7F)
            text += QLatin1Char(byte);
        else
            text += QStringLiteral("\\x%1").arg(quint8(byte), 2, 16, QLatin1Char('0'));
    }
    return text;
}

// The caller sees to it that offset + 4 lies within data; nothing is checked here. Built byte by
// byte, the result depends neither on the host's byte order nor on alignment: 00 40 00 08 reads as
// 0x08004000.
quint32 read_u32(const QByteArray &data, int offset)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData()) + offset;
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// Low byte first, as read_u32() reads: 0x1234 is appended as 34 12.
void append_u16(QByteArray &data, quint16 value)
{
    data.append(char(value & 0xFF));
    data.append(char(value >> 8));
}

void append_u32(QByteArray &data, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        data.append(char((value >> shift) & 0xFF));
}

quint32 word_sum(const QByteArray &data)
{
    quint32 sum = 0;
    // One to three bytes after the last whole word are not summed. Data from prepare() has none,
    // as its length is a multiple of 128.
    for (int offset = 0; offset + 4 <= data.size(); offset += 4)
        sum += read_u32(data, offset);
    return sum;
}

bool prepare(const QByteArray &raw, quint32 app_address, PreparedImage *out, Phrase *problem)
{
    if (raw.size() < kInfoPointerOffset + 4) {
        *problem = said(QT_TRANSLATE_NOOP("firmware",
                            "image has %1 bytes, too short to hold the info pointer at "
                            "offset %2"))
                       .arg(raw.size())
                       .arg(kInfoPointerOffset);
        return false;
    }
    const quint32 pointer = read_u32(raw, kInfoPointerOffset);
    // unsigned arithmetic: a pointer below the application address wraps far outside
    const quint64 offset = quint32(pointer - app_address);
    // The sum is made in 64 bits, so a wrapped offset near 2^32 cannot wrap again and pass. With
    // the application at 0x08004000, a pointer of 0x08004200 gives offset 512, and the image must
    // have at least 512 + 4 + 13 = 529 bytes.
    if (offset + kMarkerSize + kIdentitySize > quint64(raw.size())) {
        *problem = said(QT_TRANSLATE_NOOP("firmware",
                            "info pointer 0x%1 puts the info block outside the %2-byte image"))
                       .arg(hex32(pointer))
                       .arg(raw.size());
        return false;
    }
    const int block = int(offset);
    // The markers are overwritten in out's copy; raw keeps its own, which release_problem() looks
    // at afterwards.
    out->data = raw;
    for (int i = 0; i < kMarkerSize; ++i)
        out->data[block + i] = char(0xFF);
    // An image of 1000 bytes leaves 104 over, so 24 zeros bring it to 1024. One that already ends
    // on a block boundary gets none.
    const int tail = out->data.size() % kBlockSize;
    if (tail != 0)
        out->data.append(QByteArray(kBlockSize - tail, '\0'));
    out->identity = raw.mid(block + kMarkerSize, kIdentitySize);
    return true;
}

Phrase release_problem(const QByteArray &raw, quint32 app_address)
{
    PreparedImage prepared;
    Phrase problem;
    // Must come first: it proves that the image has at least 56 bytes and holds the whole info
    // block, which the unchecked reads below rely on.
    if (!prepare(raw, app_address, &prepared, &problem))
        return problem;
    const quint32 stack = read_u32(raw, 0);
    // The upper limit itself is allowed: a Cortex-M lowers the stack pointer before it stores, so
    // the first address past the RAM is a usual start value.
    if (stack < kSramBase || stack > kSramLimit)
        return said(QT_TRANSLATE_NOOP("firmware", "initial stack pointer 0x%1 is not in SRAM"))
            .arg(hex32(stack));
    const quint32 reset = read_u32(raw, 4);
    if ((reset & 1) == 0)
        return said(QT_TRANSLATE_NOOP("firmware", "reset handler 0x%1 is not a Thumb address"))
            .arg(hex32(reset));
    // Bit 0 only marks Thumb code, so the handler's real address is one less. For 1000 bytes
    // linked at 0x08004000 it must lie from 0x08004000 to 0x080043E7.
    if (reset - 1 < app_address || reset - 1 >= app_address + quint32(raw.size()))
        return said(QT_TRANSLATE_NOOP(
                        "firmware", "reset handler 0x%1 lies outside the image linked at 0x%2"))
            .arg(hex32(reset))
            .arg(hex32(app_address));
    // markers already erased: a prepared image, not the release build output
    const int info = int(read_u32(raw, kInfoPointerOffset) - app_address);
    if (raw.mid(info, kMarkerSize) == QByteArray(kMarkerSize, char(0xFF)))
        return said(QT_TRANSLATE_NOOP("firmware", "info block markers are already FF FF FF FF"));
    return Phrase();
}

QString sha256_hex(const QByteArray &raw)
{
    return QString::fromLatin1(QCryptographicHash::hash(raw, QCryptographicHash::Sha256).toHex());
}

Phrase image_hash_problem(const QString &actual, const QString &expected)
{
    return said(QT_TRANSLATE_NOOP("firmware",
                    "the image's SHA-256 is %1, not the expected %2: refused before any "
                    "port is opened"))
        .arg(actual)
        .arg(expected);
}

bool load_image(
    const QString &path, QByteArray *raw, Phrase *problem, const QString &expected_sha256)
{
    platform::BoundedRead read = platform::read_regular_file(path, kMaxImageBytes);
    if (!read.ok) {
        *problem = read.too_large ? said(QT_TRANSLATE_NOOP(
                       "firmware", "%1: cannot read: %2 (no box's flash holds more than 1 MiB)"))
                                  : said(QT_TRANSLATE_NOOP("firmware", "%1: cannot read: %2"));
        *problem = problem->arg(pathnames::printable(path)).arg(read.problem);
        return false;
    }
    if (read.bytes.isEmpty()) {
        *problem = said(QT_TRANSLATE_NOOP("firmware", "%1: the file is empty"))
                       .arg(pathnames::printable(path));
        return false;
    }
    // The hash is taken from the bytes already in memory, so what is checked is what the caller
    // gets, even if the file changes meanwhile. The comparison is of text, so expected_sha256 must
    // be in lower case. *raw is set only once all checks have passed.
    const QString sha256 = sha256_hex(read.bytes);
    if (!expected_sha256.isEmpty() && sha256 != expected_sha256) {
        *problem = said(QT_TRANSLATE_NOOP("firmware", "%1: %2"))
                       .arg(pathnames::printable(path))
                       .arg(image_hash_problem(sha256, expected_sha256));
        return false;
    }
    const Phrase unusable = release_problem(read.bytes);
    if (!unusable.isEmpty()) {
        *problem = said(QT_TRANSLATE_NOOP("firmware", "%1: cannot be used: %2"))
                       .arg(pathnames::printable(path))
                       .arg(unusable);
        return false;
    }
    *raw = read.bytes;
    return true;
}

} // namespace firmware
