#pragma once

#include "phrase.h"
#include "record.h"

#include <QString>

#include <functional>

class JournalQueue;

// Where a record goes once it is made: the log's file, the journal, the
// metrics. The log hands each record to every sink, the file first: the
// journal may stall, and the file is the proof.
class RecordSink
{
public:
    virtual ~RecordSink() = default;
    // Keeps the record; false, with why, when it could not.
    virtual bool take(const Record &record, Phrase *problem) = 0;
};

// The --log file: the record as one JSON line, appended whole and synced.
class LogFileSink final : public RecordSink
{
public:
    explicit LogFileSink(const QString &path);
    bool take(const Record &record, Phrase *problem) override;

private:
    QString path;
};

// The systemd journal: the record as one entry, posted to the queue's own
// thread and never waited for; what the journal did not take the queue
// says apart.
class JournalSink final : public RecordSink
{
public:
    JournalSink(JournalQueue &queue, const QString &identifier);
    bool take(const Record &record, Phrase *problem) override;

private:
    JournalQueue &queue;
    QString identifier;
};

// Any other, as a call: the metrics' count.
class CallSink final : public RecordSink
{
public:
    explicit CallSink(std::function<void(const Record &)> call);
    bool take(const Record &record, Phrase *problem) override;

private:
    std::function<void(const Record &)> call;
};
