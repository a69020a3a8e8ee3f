// A journal file read through libsystemd, each entry as journalctl -o json
// would give it, and the station its name vouches for.

#include "recordreader.h"

#include "pathnames.h"
#include "systemwords.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <systemd/sd-journal.h>

#include <cstring>

namespace {
// as the line server's nginx takes a certificate's CN for a station's name
const QRegularExpression kStationName(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,63}$"));
// the journal's own files, which no certificate vouches for
const QRegularExpression kJournalsOwn(QStringLiteral("^(system|user-[0-9]+|remote-.*)$"));

// A field's value as journalctl -o json gives it: text when it is UTF-8
// without a NUL, else its bytes as numbers (which no record holds).
QJsonValue json_value(const QByteArray &value)
{
    const QString text = QString::fromUtf8(value);
    if (!value.contains('\0') && text.toUtf8() == value)
        return text;
    QJsonArray bytes;
    for (const char byte : value)
        bytes.append(int(quint8(byte)));
    return bytes;
}

struct OpenJournal
{
    sd_journal *journal = nullptr;
    ~OpenJournal()
    {
        if (journal)
            sd_journal_close(journal);
    }
};
} // namespace

QString RecordReader::station_of_journal_file(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    if (name.endsWith(QLatin1Char('~')))
        name.chop(1);
    if (!name.endsWith(QLatin1String(".journal")))
        return QString();
    name.chop(int(std::strlen(".journal")));
    name = name.section(QLatin1Char('@'), 0, 0); // a file journal-remote rotated
    if (!kStationName.match(name).hasMatch() || kJournalsOwn.match(name).hasMatch())
        return QString();
    return name;
}

bool RecordReader::read_journal_file(const QString &path, QString *problem)
{
    OpenJournal open;
    const QByteArray file = pathnames::to_bytes(path);
    const char *files[] = {file.constData(), nullptr};
    const int opened = sd_journal_open_files(&open.journal, files, 0);
    if (opened < 0) {
        *problem = platform::system_error(-opened);
        return false;
    }
    sd_journal_set_data_threshold(open.journal, size_t(kLongestLine));
    vouched_station = station_of_journal_file(path);
    named_otherwise.clear();
    quint64 number = 0;
    int step = 0;
    while ((step = sd_journal_next(open.journal)) > 0) {
        QJsonObject entry;
        const void *data = nullptr;
        size_t size = 0;
        SD_JOURNAL_FOREACH_DATA(open.journal, data, size)
        {
            const QByteArray field(static_cast<const char *>(data), int(size));
            const int equals = field.indexOf('=');
            if (equals <= 0)
                continue;
            const QString key = QString::fromUtf8(field.left(equals));
            const QJsonValue value = json_value(field.mid(equals + 1));
            // a field given twice: both values, as journalctl gives them,
            // which the record's reader refuses
            if (entry.contains(key) && entry.value(key) != value)
                entry.insert(key, QJsonArray {entry.value(key), value});
            else
                entry.insert(key, value);
        }
        uint64_t realtime = 0;
        if (sd_journal_get_realtime_usec(open.journal, &realtime) >= 0)
            entry.insert(QStringLiteral("__REALTIME_TIMESTAMP"), QString::number(realtime));
        take(entry, path, ++number);
    }
    hand_on();
    for (auto it = named_otherwise.cbegin(); it != named_otherwise.cend(); ++it)
        mismatched_files << QStringLiteral("%1: %2 record%3 say%4 %5 %6's: counted as "
                                           "%7's, whose certificate sent them")
                                .arg(pathnames::printable(path))
                                .arg(it.value())
                                .arg(it.value() == 1 ? "" : "s")
                                .arg(it.value() == 1 ? "s" : "")
                                .arg(it.value() == 1 ? "it is" : "they are")
                                .arg(pathnames::terminal_text(it.key()), vouched_station);
    vouched_station.clear();
    if (step < 0) {
        *problem = platform::system_error(-step);
        return false;
    }
    return true;
}
