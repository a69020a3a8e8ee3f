/*
 * Reads a small file whole, up to a fixed bound, and turns a catalogue's bytes into entries. With
 * the two steps apart, a caller can check a signature over the very bytes it then parses. Either
 * step fails with false and a one-line reason that starts with the printable path.
 */
#include "cataloguefile.h"

#include "pathnames.h"
#include "platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace cataloguefile {

namespace {
    // no list of images, signature or key is anywhere near this long
    constexpr qint64 kMaxBytes = qint64(64) * 1024;
} // namespace

bool read_small_file(const QString &path, QByteArray *bytes, QString *problem)
{
    const QString shown = pathnames::printable(path);
    // a FIFO, a device or a folder is refused as what it is, unopened
    platform::BoundedRead file = platform::read_regular_file(path, kMaxBytes);
    // The size is tested first; exists() only picks the wording, and bytes is left untouched on
    // failure.
    if (!file.ok) {
        *problem = QStringLiteral("%1: %2").arg(shown,
            file.too_large                 ? QStringLiteral("larger than %1 bytes").arg(kMaxBytes)
                : !QFileInfo::exists(path) ? QStringLiteral("no such file")
                                           : file.problem);
        return false;
    }
    *bytes = std::move(file.bytes);
    return true;
}

// Expects entries to be empty: lines are appended, and those before a bad line stay there on
// false.
bool parse(const QString &path, const QByteArray &bytes, QList<Entry> *entries, QString *problem)
{
    const QString shown = pathnames::printable(path);
    // For a list at /srv/a/list, x.bin becomes /srv/a/x.bin; a path from / stays as given.
    const QDir folder = QFileInfo(path).absoluteDir();
    static const QRegularExpression line_form(QStringLiteral("^([0-9a-fA-F]{64}) [ *](.+)$"));
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also drops the '\r' of a CRLF ending, which would otherwise end up in the path.
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QRegularExpressionMatch match = line_form.match(line);
        if (!match.hasMatch()) {
            *problem = QStringLiteral("%1, line %2: give an image as its SHA-256 and its path, "
                                      "as sha256sum writes them")
                           .arg(shown)
                           .arg(i + 1);
            return false;
        }
        entries->append({folder.filePath(match.captured(2)), match.captured(1).toLower()});
    }
    if (entries->isEmpty()) {
        *problem = QStringLiteral("%1: names no image").arg(shown);
        return false;
    }
    return true;
}

} // namespace cataloguefile
