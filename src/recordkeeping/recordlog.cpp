/*
 * Turns the Result of a port into one Record and hands it to the log file, then to the other
 * sinks, the journal among them when asked for. append() is the centre: whether the file took the
 * record decides if the box's erase note is closed or keeps the record for a later start.
 * left_open() works from the other end, comparing the notes of earlier stations with the end of
 * the log to find the boxes still to be recorded. It needs open() and keep_notes() to have come
 * first, and forget_dead_stations() to follow once its boxes are recorded.
 */
#include "recordlog.h"

#include "erasenotes.h"
#include "faulttext.h"
#include "firmwareimage.h"
#include "journal.h"
#include "pathnames.h"
#include "platform.h"
#include "recordsink.h"
#include "version.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSysInfo>

namespace {
Phrase said(const char *source)
{
    return Phrase("records", source);
}
} // namespace

// Name and hash are filled in even when the bytes cannot be prepared as an image; the identity
// then stays empty and the reason is dropped.
ImageFacts describe_image(const QString &name, const QByteArray &bytes)
{
    ImageFacts facts;
    facts.name = name;
    facts.sha256 = firmware::sha256_hex(bytes);
    firmware::PreparedImage prepared;
    Phrase problem;
    if (firmware::prepare(bytes, firmware::kAppAddress, &prepared, &problem))
        facts.identity = firmware::identity_text(prepared.identity);
    return facts;
}

ImageFacts describe_image(const firmware::CatalogueImage &image)
{
    return {image.name, image.sha256, firmware::identity_text(image.prepared.identity)};
}

RecordLog::RecordLog() = default;
RecordLog::~RecordLog() = default;

void RecordLog::send_to_journal(const QString &identifier)
{
    journal_identifier = identifier;
    journal = std::make_unique<JournalQueue>();
    // The sink is given the queue by reference. The class declares sinks after journal, so the
    // sinks are destroyed before the queue.
    sinks.push_back(std::make_unique<JournalSink>(*journal, identifier));
}

void RecordLog::add_sink(std::function<void(const Record &)> sink)
{
    sinks.push_back(std::make_unique<CallSink>(std::move(sink)));
}

bool RecordLog::open(const QString &log_path, Phrase *problem)
{
    const Phrase why = platform::append_problem(log_path);
    if (!why.isEmpty()) {
        *problem = said(QT_TRANSLATE_NOOP("records", "%1: cannot open the log: %2"))
                       .arg(pathnames::printable(log_path))
                       .arg(why);
        return false;
    }
    // Set only once the path has proved usable: is_open() goes by it, and after a first open()
    // that failed there is still no file sink.
    path = log_path;
    file = std::make_unique<LogFileSink>(path);
    return true;
}

QString station_name_or_host(const QString &given)
{
    return given.isEmpty() ? QSysInfo::machineHostName() : given;
}

Record record_of(const Result &result, const ImageFacts &run_image, const QString &station)
{
    // A result without an image name of its own takes all three image facts from the run, never a
    // mix of the two.
    const ImageFacts &image = result.image.name.isEmpty() ? run_image : result.image;
    // Keeps a value that is absent apart from one that is empty. The text is worked out by the
    // caller even when it is not used.
    const auto text_if = [](bool has, const QString &text) {
        return has ? std::optional<QString>(text) : std::nullopt;
    };
    Record record;
    record.time = result.start.toUTC();
    record.device = pathnames::as_text(result.device);
    record.slot = text_if(result.usb.found(), pathnames::as_text(result.usb.slot));
    record.slot_label = text_if(!result.slot_label.isEmpty(), result.slot_label);
    record.label = text_if(!result.label.isEmpty(), result.label);
    record.operator_name = text_if(!result.operator_name.isEmpty(), result.operator_name);
    record.usb_id = text_if(result.usb.found() && !result.usb.usb_id.isEmpty(), result.usb.usb_id);
    // The flag decides here, not the text: a serial that is present but empty is still recorded.
    record.usb_serial = text_if(
        result.usb.found() && result.usb.has_serial, pathnames::as_text(result.usb.usb_serial));
    record.result = result.outcome;
    if (result.outcome == Outcome::Failed || result.outcome == Outcome::Stopped) {
        record.step = ended_in(result);
        record.without_firmware = result.failure.without_firmware;
    }
    // the reason is made once, for the record and its line
    const QString reason = result.failure.failed() ? reason_of(result) : QString();
    // Tested apart from the outcome above, so fault and reason follow the failure itself,
    // whichever outcome came with it.
    if (result.failure.failed()) {
        record.fault = fault_text::code(result.failure.fault);
        record.reason = pathnames::as_text(reason);
    }
    record.seconds = result.seconds;
    record.image = image.name;
    record.image_sha256 = image.sha256;
    record.identity = image.identity;
    record.version = QStringLiteral(TOVA_VERSION);
    record.retries = result.retries;
    record.box_identity
        = text_if(result.box_answered_info, firmware::identity_text(result.box_identity));
    record.host = QSysInfo::machineHostName();
    record.station = station.isEmpty() ? record.host : station;
    record.message = result_line(result, reason);
    record.same_box = result.same_box;
    return record;
}

QString slot_text_of(const Result &result)
{
    return pathnames::as_text(result.usb.found() ? result.usb.slot : result.device);
}

QString slot_of(const Result &result)
{
    return !result.slot_label.isEmpty() ? result.slot_label : slot_text_of(result);
}

BoxCount::Attempt box_attempt_of(const Result &result)
{
    // the slot and the serial as the record writes them
    BoxCount::Attempt attempt;
    // Without a serial the attempt keeps its default one, and place, time and model are left to
    // tell boxes apart.
    if (result.usb.found() && result.usb.has_serial)
        attempt.serial = BoxCount::name_of({pathnames::as_text(result.usb.usb_serial)});
    attempt.place = BoxCount::name_of({slot_text_of(result)});
    attempt.time_ms = result.start.toMSecsSinceEpoch();
    attempt.outcome = result.outcome;
    attempt.same_box = result.same_box;
    attempt.set_aside = fault_text::set_aside(result.failure.fault);
    if (result.box_answered_info)
        attempt.model = BoxCount::name_of({firmware::identity_text(result.box_identity)});
    return attempt;
}

// Gives one cause, the first that applies: a refusal, then drops, then entries still waiting. With
// 12 dropped and 3 waiting, only the 12 are named. Once something has been said, each later call
// returns empty.
Phrase RecordLog::journal_problem(int still_waiting)
{
    if (!journal || journal_trouble_said)
        return Phrase();
    Phrase why = journal->problem();
    if (why.isEmpty() && journal->dropped() > 0)
        why = said(QT_TRANSLATE_NOOP("records", "it did not keep up, and %1 were dropped"))
                  .arg(journal->dropped());
    if (why.isEmpty() && still_waiting > 0)
        why = said(QT_TRANSLATE_NOOP("records", "the last %1 were still waiting for it at the end"))
                  .arg(still_waiting);
    if (why.isEmpty())
        return Phrase();
    journal_trouble_said = true;
    return said(QT_TRANSLATE_NOOP("records", "the systemd journal took no record: %1")).arg(why);
}

QList<Phrase> RecordLog::record(const Result &result)
{
    Phrase problem;
    const bool written = append(result, &problem);
    QList<Phrase> trouble;
    // the result's word is the records' own: "failed", as the log writes it
    if (!written)
        trouble << said(
            QT_TRANSLATE_NOOP("records", "%1: the record of %2 (%3) was not written: %4"))
                       .arg(pathnames::printable(path))
                       .arg(result.device.isEmpty()
                               ? said(QT_TRANSLATE_NOOP("records", "the search"))
                               : Phrase::as_is(pathnames::printable(result.device)))
                       .arg(outcome_word(result.outcome))
                       .arg(problem);
    const Phrase journal_said = journal_problem();
    if (!journal_said.isEmpty())
        trouble << journal_said;
    return trouble;
}

QList<Phrase> RecordLog::finish()
{
    if (!journal)
        return {};
    // Waits at most kJournalDrainMs. What is left over is passed on as a cause of trouble, but
    // goes unsaid if journal trouble was reported earlier.
    const int still_waiting = journal->drain(kJournalDrainMs);
    const Phrase trouble = journal_problem(still_waiting);
    return trouble.isEmpty() ? QList<Phrase>() : QList<Phrase> {trouble};
}

bool RecordLog::append(const Result &result, Phrase *problem)
{
    const Record made = record_of(result, image, station);
    // the file first: the journal may stall, the file is the proof
    const bool written = !file || file->take(made, problem);
    // These sinks get the record even when the file did not, and their own failures do not change
    // what is returned.
    for (const auto &sink : sinks)
        sink->take(made, nullptr);
    if (!written) {
        ++lost_records;
        // the next start writes it as it is, not as a box its station left
        if (erase_notes)
            erase_notes->keep_record(result.erase_note, schema::json_line(made));
    } else if (erase_notes) {
        // Closed only after the write: a station that dies between the two leaves a note whose
        // record left_open() then finds in the log.
        erase_notes->close(result.erase_note);
    }
    return written;
}

namespace {
// Whether the end of the log holds the record of this box: same start, same port.
bool log_holds(const QString &path, const Result &box)
{
    // 4 MiB, or 4194304 bytes. A log of 10485760 bytes is read from 6291456 on, a shorter one from
    // its start; a record further back is not found.
    constexpr qint64 kTailBytes = qint64(4) << 20;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(qMax<qint64>(0, file.size() - kTailBytes)))
        return false;
    // "time":"…" and "device":"…" as a record's line spells them
    const auto spelt
        = [](schema::Field field) { return '"' + QByteArray(schema::name_of(field).key) + "\":"; };
    // The search is on raw bytes, so key, quotes, UTC and milliseconds must be spelt just as the
    // log's lines spell them.
    const QByteArray time = spelt(schema::Field::Time) + '"'
        + box.start.toUTC().toString(Qt::ISODateWithMs).toUtf8() + '"';
    // A one-element array lets Qt do the JSON escaping: ["/dev/ttyUSB0"] loses its brackets and
    // leaves the quoted string.
    const QByteArray device = spelt(schema::Field::Device)
        + QJsonDocument(QJsonArray {pathnames::as_text(box.device)})
              .toJson(QJsonDocument::Compact)
              .mid(1)
              .chopped(1);
    const QByteArray tail = file.readAll();
    // Two ports may start in the same millisecond, so each hit on the time also needs the device
    // on the same line.
    for (int at = tail.indexOf(time); at >= 0; at = tail.indexOf(time, at + 1)) {
        // With no newline before the hit, lastIndexOf gives -1 and the line begins at 0.
        const int begin = tail.lastIndexOf('\n', at) + 1;
        int end = tail.indexOf('\n', at);
        end = end < 0 ? tail.size() : end;
        if (tail.mid(begin, end - begin).contains(device))
            return true;
    }
    return false;
}
} // namespace

bool RecordLog::keep_notes(const QString &folder, Phrase *problem)
{
    // No folder is a success that leaves erase_notes null, which is why each use of it tests the
    // pointer first.
    if (folder.isEmpty())
        return true;
    erase_notes = EraseNotes::open(folder, problem);
    return erase_notes != nullptr;
}

void RecordLog::forget_dead_stations()
{
    if (erase_notes)
        erase_notes->forget_dead_stations();
}

void RecordLog::say_to_journal(const QString &line, int priority)
{
    // The answer of post() is not looked at; a line dropped here still adds to the count that
    // journal_problem() reports.
    if (journal)
        journal->post({"MESSAGE=" + line.toUtf8(), "PRIORITY=" + QByteArray::number(priority),
            "SYSLOG_IDENTIFIER=" + journal_identifier.toUtf8()});
}

std::vector<Result> RecordLog::left_open(QList<Phrase> *trouble)
{
    std::vector<Result> boxes;
    if (!erase_notes)
        return boxes;
    for (const Result &box : erase_notes->left_open()) {
        // Without a log there is nowhere to look, so no box counts as recorded.
        const bool recorded = !path.isEmpty() && log_holds(path, box);
        if (!recorded && box.unwritten_record.isEmpty()) {
            boxes.push_back(box); // its station died while writing it
            continue;
        }
        // its record is in the log, or is written now as its station made it:
        // the journal and the counts had it then
        Phrase why;
        // The order matters: a record already in the log is not appended a second time, and
        // without a log there is nothing to append to. In both cases the note is closed; after a
        // failed append it stays for a later start.
        if (recorded || path.isEmpty() || platform::append_line(path, box.unwritten_record, &why))
            erase_notes->close(box.erase_note);
        else if (trouble)
            *trouble << said(
                QT_TRANSLATE_NOOP("records", "%1: the record of %2 is still not written: %3"))
                            .arg(pathnames::printable(path))
                            .arg(pathnames::printable(box.device))
                            .arg(why);
    }
    // Comes after the loop because the call to left_open() on the notes is what fills this list.
    // The journal gets each line even when the caller passed no trouble list.
    for (const Phrase &line : erase_notes->take_unreadable()) {
        if (trouble)
            *trouble << line;
        say_to_journal(line.english(), 3);
    }
    return boxes;
}
