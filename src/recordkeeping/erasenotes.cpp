#include "erasenotes.h"

#include "pathnames.h"
#include "platform.h"
#include "systemwords.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
Phrase said(const char *source)
{
    return Phrase("records", source);
}

// Names and serials are bytes: kept as hex, so they come back byte for byte.
QString bytes_hex(const QString &name)
{
    return QString::fromLatin1(pathnames::to_bytes(name).toHex());
}

QString from_hex(const QJsonValue &value)
{
    return pathnames::from_bytes(QByteArray::fromHex(value.toString().toLatin1()));
}

QByteArray note_text(const Result &box, const ImageFacts &image)
{
    const QJsonObject object {
        {QStringLiteral("time"), box.start.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("device"), bytes_hex(box.device)},
        {QStringLiteral("slot"), bytes_hex(box.usb.slot)},
        {QStringLiteral("usb_id"), box.usb.usb_id},
        {QStringLiteral("usb_serial"), bytes_hex(box.usb.usb_serial)},
        {QStringLiteral("has_serial"), box.usb.has_serial},
        {QStringLiteral("box_answered_info"), box.box_answered_info},
        {QStringLiteral("box_identity"), QString::fromLatin1(box.box_identity.toHex())},
        {QStringLiteral("image"), bytes_hex(image.name)},
        {QStringLiteral("image_sha256"), image.sha256},
        {QStringLiteral("identity"), image.identity},
        {QStringLiteral("transaction"), box.transaction.toString(QUuid::WithoutBraces)},
        {QStringLiteral("label"), box.label},
        {QStringLiteral("operator"), box.operator_name},
        // the note is followed by kEraseSentMark once the erase is sent
        {QStringLiteral("marks_erase"), true},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// The box a note speaks of, as the failed result its record becomes. The
// lines after it: the mark that its erase was sent, and the record its
// station could not write, whole.
bool result_of_note(const QByteArray &text, Result *box)
{
    const int end = text.indexOf('\n');
    bool erase_sent = false;
    const QList<QByteArray> after = end < 0 ? QList<QByteArray>() : text.mid(end + 1).split('\n');
    for (const QByteArray &line : after) {
        const QByteArray kept = line.trimmed();
        if (kept.isEmpty())
            continue;
        if (line == EraseNotes::kEraseSentMark) {
            erase_sent = true;
            continue;
        }
        QJsonParseError kept_error {};
        const QJsonDocument record = QJsonDocument::fromJson(kept, &kept_error);
        // a torn line: the station died while it wrote it
        if (kept_error.error == QJsonParseError::NoError && record.isObject())
            box->unwritten_record = kept + '\n';
    }
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(text.left(end), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    box->start
        = QDateTime::fromString(object.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    box->device = from_hex(object.value(QStringLiteral("device")));
    if (!box->start.isValid() || box->device.isEmpty())
        return false;
    box->start = box->start.toUTC();
    box->outcome = Outcome::Failed;
    box->usb.slot = from_hex(object.value(QStringLiteral("slot")));
    box->usb.usb_id = object.value(QStringLiteral("usb_id")).toString();
    box->usb.usb_serial = from_hex(object.value(QStringLiteral("usb_serial")));
    box->usb.has_serial = object.value(QStringLiteral("has_serial")).toBool();
    box->box_answered_info = object.value(QStringLiteral("box_answered_info")).toBool();
    box->box_identity
        = QByteArray::fromHex(object.value(QStringLiteral("box_identity")).toString().toLatin1());
    box->image.name = from_hex(object.value(QStringLiteral("image")));
    box->image.sha256 = object.value(QStringLiteral("image_sha256")).toString();
    box->image.identity = object.value(QStringLiteral("identity")).toString();
    // a note made before notes kept it has none: its box was never told to the line
    box->transaction = QUuid::fromString(object.value(QStringLiteral("transaction")).toString());
    box->label = object.value(QStringLiteral("label")).toString();
    box->operator_name = object.value(QStringLiteral("operator")).toString();
    box->failure = failure_of(Fault::StationDied);
    box->failure.step = Step::Erase;
    box->failure.device = box->device;
    // a note without its mark: the station ended just before or just as the
    // erase went out, and the box may have its old firmware still (a note
    // of before 1.8 was never marked: its erase is taken as begun)
    box->failure.without_firmware
        = erase_sent || !object.value(QStringLiteral("marks_erase")).toBool();
    return true;
}

// The station a file in the folder belongs to, when it is one a station
// made: "tova-PID-MS" with ".lock", ".N.note" or ".N.tmp" (before 1.8 without
// "tova-"). Empty for every other name: the folder's other files are not ours.
QByteArray session_of(const QByteArray &name)
{
    static const QRegularExpression ours(
        QStringLiteral("^((?:tova-)?[0-9]+-[0-9]+)\\.(?:lock|[0-9]+\\.note|[0-9]+\\.tmp)$"));
    const QRegularExpressionMatch match = ours.match(QString::fromLatin1(name));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

bool same_file(int fd, int dir_fd, const QByteArray &name)
{
    struct stat held
    {
    };
    struct stat named
    {
    };
    return ::fstat(fd, &held) == 0
        && ::fstatat(dir_fd, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// The lock of a station that is not running, taken here; -1 when another
// station holds it. A lock file that is gone is made again: two stations
// starting together take a dead one's notes one at a time. A lock that was
// removed after it was opened here is no lock: its file is opened again.
int take_dead_lock(int dir_fd, const QByteArray &lock_name)
{
    for (int tries = 0; tries < 3; ++tries) {
        const int fd = ::openat(
            dir_fd, lock_name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd); // that station is running, or another takes its notes
            return -1;
        }
        if (same_file(fd, dir_fd, lock_name))
            return fd;
        ::close(fd);
    }
    return -1;
}

} // namespace

std::shared_ptr<EraseNotes> EraseNotes::open(const QString &folder, Phrase *problem)
{
    const QByteArray path = pathnames::to_bytes(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        *problem
            = said(QT_TRANSLATE_NOOP("records", "%1: cannot make the folder of erase notes: %2"))
                  .arg(pathnames::printable(folder))
                  .arg(platform::system_error(errno));
        return nullptr;
    }
    std::shared_ptr<EraseNotes> notes(new EraseNotes);
    notes->dir = folder;
    notes->dir_fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (notes->dir_fd < 0) {
        *problem
            = said(QT_TRANSLATE_NOOP("records", "%1: cannot open the folder of erase notes: %2"))
                  .arg(pathnames::printable(folder))
                  .arg(platform::system_error(errno));
        return nullptr;
    }
    // one name for each station, even for two a process opens in one millisecond
    static std::atomic<qint64> last_ms {0};
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    qint64 last = last_ms.load();
    qint64 ms = 0;
    do
        ms = std::max(now, last + 1);
    while (!last_ms.compare_exchange_weak(last, ms));
    notes->session = QStringLiteral("tova-%1-%2").arg(::getpid()).arg(ms);
    const QByteArray lock_name = (notes->session + QLatin1String(kLockSuffix)).toLatin1();
    // locked before it has its name: no other station ever sees it free
    const QByteArray unnamed = '.' + lock_name;
    notes->lock_fd = ::openat(notes->dir_fd, unnamed.constData(),
        O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (notes->lock_fd < 0 || ::flock(notes->lock_fd, LOCK_EX | LOCK_NB) != 0
        || ::renameat(notes->dir_fd, unnamed.constData(), notes->dir_fd, lock_name.constData())
            != 0) {
        *problem = said(
            QT_TRANSLATE_NOOP("records", "%1: cannot take a lock in the folder of erase notes: %2"))
                       .arg(pathnames::printable(folder))
                       .arg(platform::system_error(errno));
        ::unlinkat(notes->dir_fd, unnamed.constData(), 0);
        return nullptr;
    }
    // Qt 5 makes its calendars on first use, and threads that first format a
    // date together may get no text at all: made here, before any worker notes
    (void)QDate(2000, 1, 1).toString(Qt::ISODate);
    return notes;
}

EraseNotes::~EraseNotes()
{
    for (const auto &[name, fd] : dead)
        ::close(fd);
    if (lock_fd >= 0) {
        // a note left open (its record could not be written) is taken up
        // by the next start all the same: a note without its lock is a dead one's
        ::unlinkat(dir_fd, (session + QLatin1String(kLockSuffix)).toLatin1().constData(), 0);
        ::close(lock_fd);
    }
    if (dir_fd >= 0)
        ::close(dir_fd);
}

QString EraseNotes::note(const Result &box, const ImageFacts &image, Phrase *problem)
{
    // a note the next start could not read would forget the box
    const QByteArray text = note_text(box, image);
    Result read_back;
    if (!result_of_note(text, &read_back)) {
        *problem = said(QT_TRANSLATE_NOOP("records", "its note could not be read back"));
        return QString();
    }
    const QString name = QStringLiteral("%1.%2").arg(session).arg(next_note.fetch_add(1));
    const QByteArray temporary = (name + QLatin1String(".tmp")).toLatin1();
    const QByteArray final_name = (name + QLatin1String(kNoteSuffix)).toLatin1();
    const int fd = ::openat(
        dir_fd, temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        *problem = platform::system_words(errno);
        return QString();
    }
    // whole on disk before it counts: only a whole note is ever renamed into place
    bool ok = platform::write_all(fd, text) && ::fsync(fd) == 0;
    if (!ok)
        *problem = platform::system_words(errno);
    ::close(fd);
    if (ok
        && (::renameat(dir_fd, temporary.constData(), dir_fd, final_name.constData()) != 0
            || ::fsync(dir_fd) != 0)) {
        *problem = platform::system_words(errno);
        ok = false;
    }
    if (!ok) {
        ::unlinkat(dir_fd, temporary.constData(), 0);
        ::unlinkat(dir_fd, final_name.constData(), 0);
        return QString();
    }
    return dir + QLatin1Char('/') + name + QLatin1String(kNoteSuffix);
}

void EraseNotes::mark_erase_sent(const QString &note)
{
    if (note.isEmpty())
        return;
    // not synced: a mark lost to a power cut leaves "not known", still true
    const int fd = ::open(
        pathnames::to_bytes(note).constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    platform::write_all(fd, QByteArray(kEraseSentMark) + '\n');
    ::close(fd);
}

bool EraseNotes::keep_record(const QString &note, const QByteArray &record_line)
{
    if (note.isEmpty())
        return false;
    // appended, not written anew: a note's block has room for it on a full
    // disk, and a torn line leaves the note itself whole
    const int fd = ::open(
        pathnames::to_bytes(note).constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool kept = platform::write_all(fd, record_line) && ::fsync(fd) == 0;
    ::close(fd);
    return kept;
}

void EraseNotes::close(const QString &note)
{
    if (note.isEmpty())
        return;
    ::unlink(pathnames::to_bytes(note).constData());
}

namespace {
QList<QByteArray> names_in(int dir_fd)
{
    QList<QByteArray> names;
    // opened anew, not dup()ed: a copy would share the last listing's
    // position, at its end, and read nothing
    const int fd = ::openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *listing = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!listing) {
        if (fd >= 0)
            ::close(fd);
        return names;
    }
    while (const dirent *entry = ::readdir(listing)) {
        if (entry->d_name[0] != '.')
            names << QByteArray(entry->d_name);
    }
    ::closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

// The files of each station in the folder, by its name, in name order;
// files that are no station's are left out.
QHash<QByteArray, QList<QByteArray>> names_by_station(int dir_fd)
{
    QHash<QByteArray, QList<QByteArray>> by_station;
    for (const QByteArray &name : names_in(dir_fd)) {
        const QByteArray station = session_of(name);
        if (!station.isEmpty())
            by_station[station] << name;
    }
    return by_station;
}
} // namespace

std::vector<Result> EraseNotes::left_open()
{
    std::vector<Result> boxes;
    const QHash<QByteArray, QList<QByteArray>> by_station = names_by_station(dir_fd);
    for (auto files = by_station.cbegin(); files != by_station.cend(); ++files) {
        const QByteArray &station = files.key();
        if (station == session.toLatin1())
            continue;
        const int fd = take_dead_lock(dir_fd, station + kLockSuffix);
        if (fd < 0)
            continue;
        // it ended: its lock held here while its notes are recorded
        dead.emplace_back(QString::fromLatin1(station), fd);
        for (const QByteArray &name : files.value()) {
            if (!name.endsWith(kNoteSuffix))
                continue;
            // listed before its lock was taken: another station may have
            // recorded it and closed it since
            if (::faccessat(dir_fd, name.constData(), F_OK, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            Result box;
            // a note is renamed into place whole, from this folder alone
            constexpr qint64 kMostNoteBytes = qint64(64) << 10;
            const platform::BoundedRead note
                = platform::read_own_file(dir_fd, name, kMostNoteBytes);
            Phrase why = note.problem;
            if (note.ok && !result_of_note(note.bytes, &box))
                why = said(QT_TRANSLATE_NOOP("records", "holds no note a station writes"));
            if (!why.isEmpty()) {
                set_aside(name, why);
                continue;
            }
            box.erase_note = dir + QLatin1Char('/') + QString::fromLatin1(name);
            boxes.push_back(box);
        }
    }
    std::sort(boxes.begin(), boxes.end(),
        [](const Result &a, const Result &b) { return a.start < b.start; });
    return boxes;
}

void EraseNotes::set_aside(const QByteArray &name, const Phrase &why)
{
    // renamed out of the station's names: said once, never read again
    const QByteArray aside = name + kUnreadableSuffix;
    const QString path = pathnames::printable(dir + QLatin1Char('/') + QString::fromLatin1(name));
    if (::renameat(dir_fd, name.constData(), dir_fd, aside.constData()) == 0)
        unreadable << said(QT_TRANSLATE_NOOP("records",
                               "%1: no erase note a station can read: %2; set aside as %3"))
                          .arg(path)
                          .arg(why)
                          .arg(QString::fromLatin1(aside));
    else
        unreadable << said(
            QT_TRANSLATE_NOOP(
                "records", "%1: no erase note a station can read: %2; it cannot be set aside: %3"))
                          .arg(path)
                          .arg(why)
                          .arg(platform::system_error(errno));
}

void EraseNotes::forget_dead_stations()
{
    const QHash<QByteArray, QList<QByteArray>> by_station = names_by_station(dir_fd);
    for (const auto &[station_name, fd] : dead) {
        const QByteArray station = station_name.toLatin1();
        bool notes_left = false;
        for (const QByteArray &name : by_station.value(station)) {
            if (name.endsWith(".tmp"))
                ::unlinkat(dir_fd, name.constData(), 0); // never whole: no erase followed it
            else if (name.endsWith(kNoteSuffix)
                && ::faccessat(dir_fd, name.constData(), F_OK, 0) == 0)
                notes_left = true;
        }
        if (!notes_left)
            ::unlinkat(dir_fd, (station + kLockSuffix).constData(), 0);
        ::close(fd);
    }
    dead.clear();
}
