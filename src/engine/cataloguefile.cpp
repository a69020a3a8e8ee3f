#include "cataloguefile.h"

#include "pathnames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace cataloguefile {

namespace {
// no list of images is anywhere near this long
constexpr qint64 kMaxBytes = 64 * 1024;
}

bool read(const QString &path, QList<Entry> *entries, QString *problem)
{
    const QString shown = pathnames::printable(path);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("--catalogue %1: %2")
                       .arg(shown, QFileInfo(path).isFile() ? file.errorString()
                                                            : QStringLiteral("no such file"));
        return false;
    }
    if (file.size() > kMaxBytes) {
        *problem = QStringLiteral("--catalogue %1: larger than %2 bytes, no list of images")
                       .arg(shown)
                       .arg(kMaxBytes);
        return false;
    }
    const QDir folder = QFileInfo(path).absoluteDir();
    static const QRegularExpression line_form(QStringLiteral("^([0-9a-fA-F]{64}) [ *](.+)$"));
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QRegularExpressionMatch match = line_form.match(line);
        if (!match.hasMatch()) {
            *problem = QStringLiteral("--catalogue %1, line %2: give an image as its SHA-256 "
                                      "and its path, as sha256sum writes them")
                           .arg(shown)
                           .arg(i + 1);
            return false;
        }
        entries->append({folder.filePath(match.captured(2)), match.captured(1).toLower()});
    }
    if (entries->isEmpty()) {
        *problem = QStringLiteral("--catalogue %1: names no image").arg(shown);
        return false;
    }
    return true;
}

} // namespace cataloguefile
