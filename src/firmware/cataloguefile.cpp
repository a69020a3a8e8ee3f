/*
 * Reads a short file under a size limit and parses a list of images in the format of sha256sum.
 * Both functions return false with a one-line reason that names the file.
 */
#include "cataloguefile.h"

#include "pathnames.h"
#include "platform.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>

namespace cataloguefile {

namespace {
    // no list of images, signature or key is anywhere near this long
    constexpr qint64 kMaxBytes = qint64(64) * 1024;

    Phrase said(const char *source)
    {
        return Phrase("firmware", source);
    }
} // namespace

bool read_small_file(const QString &path, QByteArray *bytes, Phrase *problem)
{
    const QString shown = pathnames::printable(path);
    // a FIFO, a device or a folder is refused as what it is, unopened
    platform::BoundedRead file = platform::read_regular_file(path, kMaxBytes);
    // The size is asked about first, then whether the path exists; only then are the reader's own
    // words used. *bytes is set on success alone.
    if (!file.ok) {
        *problem
            = said(QT_TRANSLATE_NOOP("firmware", "%1: %2"))
                  .arg(shown)
                  .arg(file.too_large ? said(QT_TRANSLATE_NOOP("firmware", "larger than %1 bytes"))
                                            .arg(kMaxBytes)
                          : !QFileInfo::exists(path)
                          ? said(QT_TRANSLATE_NOOP("firmware", "no such file"))
                          : file.problem);
        return false;
    }
    *bytes = std::move(file.bytes);
    return true;
}

bool parse(const QString &path, const QByteArray &bytes, QList<Entry> *entries, Phrase *problem)
{
    const QString shown = pathnames::printable(path);
    const QString folder = QFileInfo(path).absolutePath();
    // A SHA-256 is 32 bytes, written as two digits each.
    constexpr int kHexDigits = 64;
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        // by bytes: an image's name need not be UTF-8, and is found all the same
        const QByteArray line = lines[i].trimmed();
        // Skipped lines still count in i, so the number in a message matches the file.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // A usable line has at least 67 bytes: 64 digits, two separators and one byte of name. The
        // length is tested before bytes 64 and 65 are read.
        const QByteArray hash = line.left(kHexDigits);
        const bool hex = hash.size() == kHexDigits
            && std::all_of(
                hash.cbegin(), hash.cend(), [](char c) { return std::isxdigit(quint8(c)); });
        // "HASH  name" or "HASH *name", as sha256sum writes them
        if (!hex || line.size() < kHexDigits + 3 || line[kHexDigits] != ' '
            || (line[kHexDigits + 1] != ' ' && line[kHexDigits + 1] != '*')) {
            *problem = said(QT_TRANSLATE_NOOP("firmware",
                                "%1, line %2: give an image as its SHA-256 and its path, "
                                "as sha256sum writes them"))
                           .arg(shown)
                           .arg(i + 1);
            return false;
        }
        // The name starts at byte 66. A relative one is taken from the list's own folder, not the
        // working folder.
        const QString name = pathnames::from_bytes(line.mid(kHexDigits + 2));
        const QString file
            = name.startsWith(QLatin1Char('/')) ? name : folder + QLatin1Char('/') + name;
        entries->append({file, QString::fromLatin1(hash).toLower()});
    }
    // Entries are appended and never cleared here, so this test needs a list that was empty at the
    // call.
    if (entries->isEmpty()) {
        *problem = said(QT_TRANSLATE_NOOP("firmware", "%1: names no image")).arg(shown);
        return false;
    }
    return true;
}

} // namespace cataloguefile
