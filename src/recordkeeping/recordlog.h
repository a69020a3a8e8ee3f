#pragma once

#include "catalogue.h"
#include "phrase.h"
#include "timeouts.h"

#include "boxcount.h"
#include "result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class EraseNotes;
class JournalQueue;
class RecordSink;

// The name a station goes by: --station, else the host name.
QString station_name_or_host(const QString &given);

// The one record of a port that ended: what the log, the journal and the
// metrics keep of it. The image is the run's, unless the result names its own.
Record record_of(
    const Result &result, const ImageFacts &run_image, const QString &station = QString());
// The attempt a port's record makes, for telling boxes apart as the report
// does from the same record.
BoxCount::Attempt box_attempt_of(const Result &result);
// The slot its record names, else its port: where a line's figures put it.
QString slot_text_of(const Result &result);
// The slot as a person finds it: the bench plan's name for it, else the above.
QString slot_of(const Result &result);

ImageFacts describe_image(const QString &name, const QByteArray &bytes);
// The same of a catalogue's image, read and checked already.
ImageFacts describe_image(const firmware::CatalogueImage &image);

// --log FILE: one JSON object per line, appended whole or not at all and
// made durable as each box ends. The path is opened anew for each record,
// so a log renamed away or deleted is created again at the next one.
class RecordLog
{
public:
    RecordLog();
    ~RecordLog();
    RecordLog(const RecordLog &) = delete;
    RecordLog &operator=(const RecordLog &) = delete;

    // False, with the reason, when path is no regular file and none can be
    // created there (a FIFO, a device or a directory is refused).
    bool open(const QString &path, Phrase *problem);
    void set_image(const ImageFacts &facts) { image = facts; }
    // --station: the name each record gives; the host name without it
    void set_station(const QString &name) { station = name; }
    QString station_name() const { return station_name_or_host(station); }
    const ImageFacts &image_facts() const { return image; }
    bool is_open() const { return !path.isEmpty(); }
    QString file_name() const { return path; }

    // The notes of each box's erase: a record written closes its box's note.
    // Opens the folder of notes; none given, none kept. False, with why.
    bool keep_notes(const QString &folder, Phrase *problem);
    const std::shared_ptr<EraseNotes> &notes() const { return erase_notes; }
    // The boxes that earlier stations left while writing them and that the
    // log does not hold yet, each to be recorded once; a note whose record
    // the log holds already (the station died between the two) is closed here.
    // A file there that is no note it can read is set aside, and said in
    // *trouble and in the journal at priority err.
    std::vector<Result> left_open(QList<Phrase> *trouble = nullptr);
    // Once those are recorded: the stations that left them are forgotten.
    void forget_dead_stations();

    // Each record also goes to this sink, as it is made: the metrics.
    void add_sink(std::function<void(const Record &)> sink);

    // Each record also goes to the systemd journal, under this identifier,
    // once it is in the file, and never waiting for the journal.
    void send_to_journal(const QString &identifier);
    // A line for the station's people, to the journal too when records go
    // there, at priority (3: err, 5: notice), under the same identifier.
    void say_to_journal(const QString &line, int priority);

    // True when the record was written, or no log was asked for. A record
    // the journal did not take does not count here.
    bool append(const Result &result, Phrase *problem);
    // Appends the record, and returns what a person must be told of it: the
    // record when it was not written, and, the first time, why the journal
    // took none. Empty when all went well.
    QList<Phrase> record(const Result &result);
    // At the end: waits a moment for the journal to take what is on its way,
    // and returns what a person must still be told of it.
    QList<Phrase> finish();
    // Records that could not be written.
    int lost() const { return lost_records; }

    // How long the end waits for the journal.
    static constexpr int kJournalDrainMs = timeouts::kJournalDrainMs;

private:
    // Why the journal took no record, once, the first time; then empty.
    Phrase journal_problem(int still_waiting = 0);

    QString path;
    ImageFacts image;
    QString station; // --station; empty: the host name
    std::shared_ptr<EraseNotes> erase_notes;
    int lost_records = 0;
    QString journal_identifier;
    std::unique_ptr<JournalQueue> journal;
    bool journal_trouble_said = false;
    // what each record is handed to: the file first, then the rest in turn
    std::unique_ptr<RecordSink> file;
    std::vector<std::unique_ptr<RecordSink>> sinks;
};
