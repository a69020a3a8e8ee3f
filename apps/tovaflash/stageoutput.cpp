/*
 * Hands the text for both standard streams to their OutputQueue. Error text passes through a
 * QTextStream on a QueuedStream; StageOutput puts its text straight into the queue, after asking
 * whether writing has failed, and goes silent for good once it has.
 */
#include "stageoutput.h"

#include "outputqueue.h"

#include <QCoreApplication>
#include <QIODevice>

namespace {
struct Say
{
    Q_DECLARE_TR_FUNCTIONS(tovaflash)
};
} // namespace

namespace {
// how long the end of a run waits for a reader
constexpr int kLastLinesMs = 2000;

// What a QTextStream writes, handed to the queue of one stream.
class QueuedStream : public QIODevice
{
public:
    explicit QueuedStream(int fd)
        : fd(fd)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        // Copies the bytes, as the stream reuses its buffer. The full size is returned even if the
        // queue drops them.
        OutputQueue::of(fd).put(fd, QByteArray(data, int(size)));
        return size;
    }

private:
    const int fd;
};
} // namespace

QTextStream &error_stream()
{
    // Built before the stream, so destroyed after it: the stream's destructor still flushes into
    // it.
    static QueuedStream device(2);
    static QTextStream stream(&device);
    return stream;
}

StageOutput::StageOutput(bool was_open)
{
    if (!was_open)
        note_lost(Say::tr("it was closed"));
}

StageOutput::~StageOutput()
{
    // Drains first, so that a failure in the last writes is still found and told.
    if (!lost) {
        OutputQueue::of(1).drain(kLastLinesMs);
        noted_failure();
    }
}

void StageOutput::line(const QString &text)
{
    this->text(text + QLatin1Char('\n'));
}

void StageOutput::text(const QString &text)
{
    if (lost || noted_failure())
        return;
    OutputQueue::of(1).put(1, text.toUtf8());
}

bool StageOutput::noted_failure()
{
    const QString why = OutputQueue::of(1).failure(1);
    if (!why.isEmpty())
        note_lost(why);
    return lost;
}

void StageOutput::note_lost(const QString &why)
{
    lost = true;
    //: %1: why (the system's words)
    error_stream() << "tovaflash: "
                   << Say::tr("standard output cannot be written (%1); the upgrade goes on, its "
                              "result is the exit status")
                          .arg(why)
                   << "\n";
    error_stream().flush();
}

void finish_output()
{
    OutputQueue &out = OutputQueue::of(1);
    OutputQueue &err = OutputQueue::of(2);
    out.drain(kLastLinesMs);
    // A shared queue counts once: 3 lines lost there give 3, not 6.
    const int lost = out.lost_lines() + (&err == &out ? 0 : err.lost_lines());
    if (lost > 0) {
        error_stream() << "tovaflash: " << lost << (lost == 1 ? " line" : " lines")
                       << " of output lost: the reader did not keep up\n";
        error_stream().flush();
    }
    err.drain(kLastLinesMs);
}
