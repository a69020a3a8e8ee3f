/*
 * Turns one Record into what each destination takes: a JSON line appended to a file, an entry
 * posted to the journal's queue, or a plain call.
 */
#include "recordsink.h"

#include "journal.h"
#include "platform.h"

#include <utility>

LogFileSink::LogFileSink(const QString &path)
    : path(path)
{
}

bool LogFileSink::take(const Record &record, Phrase *problem)
{
    return platform::append_line(path, schema::json_line(record), problem);
}

JournalSink::JournalSink(JournalQueue &queue, const QString &identifier)
    : queue(queue)
    , identifier(identifier)
{
}

bool JournalSink::take(const Record &record, Phrase *)
{
    queue.post(schema::journal_entry(record, identifier));
    // True means handed over, not written: no failure is reported from here.
    return true;
}

CallSink::CallSink(std::function<void(const Record &)> call)
    : call(std::move(call))
{
}

bool CallSink::take(const Record &record, Phrase *)
{
    call(record);
    return true;
}
