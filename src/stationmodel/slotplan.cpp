/*
 * Reads the bench's slot plan, and keeps small state files from one start to the next. read() is
 * strict: the first bad line ends it with a message naming file and line. remembered() and
 * remember() use a plainer form, one place a line without labels, and are lenient: what cannot be
 * read or kept is left out. Both readers share one size limit, and writes go through
 * replace_state_file() to a path that state_file() builds.
 */
#include "slotplan.h"

#include "pathnames.h"
#include "platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace slotplan {

namespace {
    Phrase said(const char *source)
    {
        // The context must match the one the QT_TRANSLATE_NOOP marks name, or the translation is
        // not found.
        return Phrase("station", source);
    }
    constexpr qint64 kMostBytes = 1 << 20; // a bench has tens of slots, not thousands
} // namespace

const QStringList &setting_names()
{
    static const QStringList names {QStringLiteral("--labels"), QStringLiteral("--label-pattern"),
        QStringLiteral("--badge-pattern"), QStringLiteral("--scan-prefix"),
        QStringLiteral("--scan-suffix")};
    return names;
}

bool read(const QString &path, QList<SlotPlace> *places, Phrase *problem, QStringList *settings)
{
    // a device or a FIFO is refused before it is opened, a file too large unread
    const platform::BoundedRead file = platform::read_regular_file(path, kMostBytes);
    if (!file.ok) {
        *problem = said(QT_TRANSLATE_NOOP("station", "--slots %1: %2"))
                       .arg(pathnames::printable(path))
                       .arg(file.too_large
                               ? said(QT_TRANSLATE_NOOP("station", "too large for a list of slots"))
                               : file.problem);
        return false;
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QSet<QString> labels;
    QSet<QString> seen;
    int number = 0;
    // Cleared only once the file has been read. A line refused later leaves the slots before it in
    // the list, so callers must not use the list after false.
    places->clear();
    for (const QByteArray &raw : file.bytes.split('\n')) {
        // Blank and comment lines count too, so the number in a message is the line's own in the
        // file.
        ++number;
        QString line = pathnames::from_bytes(raw);
        // The cut is made at the first '#' wherever it stands: "A1 1-1.3#left" reads as A1 and
        // 1-1.3, and no label or place can contain one.
        const int comment = line.indexOf(QLatin1Char('#'));
        if (comment >= 0)
            line.truncate(comment);
        const QStringList words = line.split(blanks, Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        const auto refuse = [&](const Phrase &why) {
            *problem = said(QT_TRANSLATE_NOOP("station", "--slots %1:%2: %3"))
                           .arg(pathnames::printable(path))
                           .arg(number)
                           .arg(why);
            return false;
        };
        if (words[0].startsWith(QLatin1String("--"))) {
            if (!setting_names().contains(words[0]) || words.size() != 2)
                return refuse(said(QT_TRANSLATE_NOOP("station",
                                       "a bench sets one of %1 and its value, such as "
                                       "'--labels require'"))
                                  .arg(setting_names().join(QStringLiteral(", "))));
            // Without a list to fill, a setting is still checked and then dropped. Words are added
            // in pairs, name then value, after whatever the list already holds.
            if (settings)
                *settings << words;
            continue;
        }
        if (words.size() != 2)
            return refuse(
                said(QT_TRANSLATE_NOOP("station", "give a label and a place, such as 'A1 1-1.3'")));
        // The comparison is exact, so "A1" and "a1" are two labels.
        if (labels.contains(words[0]))
            return refuse(
                said(QT_TRANSLATE_NOOP("station", "the label %1 is given twice")).arg(words[0]));
        if (seen.contains(words[1]))
            return refuse(said(QT_TRANSLATE_NOOP("station", "the place %1 is given twice"))
                              .arg(pathnames::printable(words[1])));
        labels.insert(words[0]);
        seen.insert(words[1]);
        places->append({words[0], words[1]});
    }
    // A file of settings alone is refused too, though its settings have by then been added to the
    // list.
    if (places->isEmpty()) {
        *problem = said(QT_TRANSLATE_NOOP("station", "--slots %1: no slot in it"))
                       .arg(pathnames::printable(path));
        return false;
    }
    return true;
}

QString state_file(const QString &name)
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored like an unset one; otherwise the file's place would
    // depend on the folder the program was started in.
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/tova-station/") + name;
}

QString remembered_path()
{
    return state_file(QStringLiteral("slots"));
}

QList<SlotPlace> remembered(const QString &path)
{
    QList<SlotPlace> places;
    const platform::BoundedRead file = platform::read_regular_file(path, kMostBytes);
    if (!file.ok)
        return places;
    for (const QByteArray &line : file.bytes.split('\n')) {
        // Text ending in a newline splits into one empty piece more: "1-1.3\n1-1.4\n" gives three
        // pieces and two places.
        if (!line.isEmpty())
            places.append({QString(), pathnames::from_bytes(line)});
    }
    return places;
}

bool replace_state_file(const QString &path, const QByteArray &bytes)
{
    Phrase problem;
    // The folder comes first, and if it cannot be made no write is tried. The reason for a failed
    // write stays here; callers learn only that it failed.
    return QDir().mkpath(QFileInfo(path).path())
        && platform::replace_file(path, bytes, 0644, &problem);
}

bool remember(const QList<SlotPlace> &places, const QString &path)
{
    QByteArray text;
    for (const SlotPlace &slot : places) {
        // a place is a line; one that would split it is not kept
        const QByteArray bytes = pathnames::to_bytes(slot.place);
        // A place left out does not make the result false.
        if (!bytes.contains('\n'))
            text += bytes + '\n';
    }
    return replace_state_file(path, text);
}

} // namespace slotplan
