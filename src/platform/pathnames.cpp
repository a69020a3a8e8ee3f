/*
 * Carries path names between the system's bytes and QString, writes them as escaped text and reads
 * that back, and turns them into absolute or link-free paths. from_bytes and to_bytes are the pair
 * the rest builds on, and one UTF-8 check, sequence_at, decides what is text both in decoding and
 * in escaping. Nothing is kept between calls, but a relative name depends on the process's working
 * folder, and followed() on the links as they stand at each read.
 */
#include "pathnames.h"

#include <QDir>

#include <cerrno>
#include <climits>
#include <unistd.h>

namespace pathnames {

namespace {
    constexpr char16_t kRawBase = 0xDC00; // bytes 0x80..0xFF: U+DC80..U+DCFF

    // The range lies among the low surrogates, so the second half of a real pair can fall into it
    // too: callers must look at the neighbouring character as well.
    bool is_raw_byte(QChar c)
    {
        return c.unicode() >= kRawBase + 0x80 && c.unicode() <= kRawBase + 0xFF;
    }

    // The length of the valid UTF-8 sequence at bytes[i], or 0.
    int sequence_at(const QByteArray &bytes, int i, char32_t *code)
    {
        // Plain char may be signed; without the cast, bytes from 0x80 up would compare as
        // negative.
        const auto byte = [&](int k) { return quint8(bytes[k]); };
        const quint8 lead = byte(i);
        int length = 0;
        char32_t value = 0;
        // The smallest value a sequence of this length may carry. E2 82 AC gives 0x2, then 0x82,
        // then 0x20AC, above the least of 0x800 and so valid; E0 80 80 gives 0 and is refused as
        // overlong.
        char32_t least = 0;
        if (lead < 0x80)
            length = 1, value = lead;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2, value = lead & 0x1F, least = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, value = lead & 0x0F, least = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, value = lead & 0x07, least = 0x10000;
        else
            return 0;
        // A sequence cut off by the end is no UTF-8, and the loop below must not read past it.
        if (i + length > bytes.size())
            return 0;
        for (int k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80)
                return 0;
            value = (value << 6) | (byte(i + k) & 0x3F);
        }
        // overlong forms, surrogates and code points past U+10FFFF are not UTF-8
        if (value < least || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
            return 0;
        *code = value;
        return length;
    }
} // namespace

QString from_bytes(const QByteArray &bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (int i = 0; i < bytes.size();) {
        char32_t code = 0;
        const int length = sequence_at(bytes, i, &code);
        if (length == 0) {
            // Only this one byte is taken as raw, and decoding resumes at the next: E9 41 becomes
            // U+DCE9 and "A".
            name += QChar(char16_t(kRawBase + quint8(bytes[i])));
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(code)) {
            name += QChar(QChar::highSurrogate(code));
            name += QChar(QChar::lowSurrogate(code));
        } else {
            name += QChar(char16_t(code));
        }
        i += length;
    }
    return name;
}

QByteArray to_bytes(const QString &name)
{
    QByteArray bytes;
    int run = 0; // start of the text not yet converted
    for (int i = 0; i < name.size(); ++i) {
        // U+1F480 is the pair D83D DC80, whose second half looks like raw byte 0x80. from_bytes
        // never leaves a high surrogate alone, so in its names one in front always means a real
        // pair.
        const bool paired = i > 0 && name[i - 1].isHighSurrogate();
        if (is_raw_byte(name[i]) && !paired) {
            bytes += name.mid(run, i - run).toUtf8();
            bytes += char(name[i].unicode() - kRawBase);
            run = i + 1;
        }
    }
    bytes += name.mid(run).toUtf8();
    return bytes;
}

bool has_raw_bytes(const QString &name)
{
    // toUtf8() cannot encode a lone surrogate and writes a replacement, so the results differ once
    // to_bytes has put a raw byte back.
    return to_bytes(name) != name.toUtf8();
}

QString as_text(const QString &name)
{
    if (!has_raw_bytes(name) && !name.contains(QLatin1Char('\\')))
        return name;
    // Judged on the bytes, not the characters: raw C3 and A9 brought together by joining strings
    // are valid UTF-8, and come out as one letter instead of two escapes.
    const QByteArray bytes = to_bytes(name);
    QString text;
    for (int i = 0; i < bytes.size();) {
        char32_t code = 0;
        const int length = sequence_at(bytes, i, &code);
        if (length == 0) {
            text += QStringLiteral("\\x%1").arg(quint8(bytes[i]), 2, 16, QLatin1Char('0'));
            ++i;
            continue;
        }
        if (bytes[i] == '\\') {
            text += QStringLiteral("\\\\");
            ++i;
            continue;
        }
        text += QString::fromUtf8(bytes.constData() + i, length);
        i += length;
    }
    return text;
}

QString from_text(const QString &text)
{
    if (!text.contains(QLatin1Char('\\')))
        return text;
    const QByteArray utf8 = text.toUtf8();
    QByteArray bytes;
    for (int i = 0; i < utf8.size(); ++i) {
        // A backslash at the very end starts no escape and stands for itself.
        if (utf8[i] != '\\' || i + 1 == utf8.size()) {
            bytes += utf8[i];
        } else if (utf8[i + 1] == '\\') {
            bytes += '\\';
            ++i;
        } else {
            bool hex = false;
            const uint byte = utf8[i + 1] == 'x' ? utf8.mid(i + 2, 2).toUInt(&hex, 16) : 0;
            // Both digits must be there: in "\xe9" i + 3 is the last index, 3 of 4. A cut "\x4" or
            // an unknown escape keeps its backslash, and the characters after it are copied in the
            // next rounds.
            if (hex && i + 3 < utf8.size()) {
                bytes += char(byte);
                i += 3;
            } else {
                bytes += utf8[i];
            }
        }
    }
    return from_bytes(bytes);
}

QString printable(const QString &name)
{
    // The order matters: as_text doubles the name's own backslashes first, so a line break shows
    // as \n, but a backslash followed by n as \\n.
    return terminal_text(as_text(name));
}

// Cannot be turned back for certain: a backslash stays single here, so a line break and the two
// characters \n look the same.
QString terminal_text(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool paired
            = (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            || (c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate());
        // The named controls come before the category test, which would match them too and write
        // \x0a for a line break.
        if (c == QLatin1Char('\n'))
            shown += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            shown += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            shown += QStringLiteral("\\r");
        else if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else if (is_raw_byte(c) && !paired)
            shown += QStringLiteral("\\x%1").arg(c.unicode() - kRawBase, 2, 16, QLatin1Char('0'));
        else if (c.isSurrogate() && !paired)
            shown += QChar::ReplacementCharacter;
        else
            shown += c;
    }
    return shown;
}

QString absolute(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')))
        return name;
    char here[PATH_MAX];
    if (!::getcwd(here, sizeof here))
        return QString();
    QByteArray path(here);
    // Only the root folder ends with a slash already; a second one would give "//name".
    if (!path.endsWith('/'))
        path += '/';
    return from_bytes(path + to_bytes(name));
}

QString followed(const QString &name)
{
    constexpr int kMostLinks = 40; // as many as the kernel follows
    QString path = absolute(name);
    // One round more than the links allowed: after 40 links, the last read finds that the path is
    // no link.
    for (int hop = 0; hop <= kMostLinks && !path.isEmpty(); ++hop) {
        char target[PATH_MAX];
        const ssize_t size = ::readlink(to_bytes(path).constData(), target, sizeof target);
        // EINVAL means the path exists and is no link, ENOENT that nothing is there, as at the end
        // of a dangling link; both end the chain with an answer.
        if (size < 0)
            return errno == EINVAL || errno == ENOENT ? QDir::cleanPath(path) : QString();
        // readlink() cuts a long target without saying so, so a full buffer may hold only part of
        // it.
        if (size == ssize_t(sizeof target))
            return QString();
        const QString next = from_bytes(QByteArray(target, int(size)));
        // A link /dev/a/b to "../c" gives "/dev/a/../c", which is cleaned to "/dev/c" only at the
        // end of the chain.
        path = next.startsWith(QLatin1Char('/'))
            ? next
            : path.left(path.lastIndexOf(QLatin1Char('/')) + 1) + next;
    }
    // Reached when there was no absolute path to begin with, or when the chain is too long, as
    // links in a circle are.
    return QString();
}

} // namespace pathnames
