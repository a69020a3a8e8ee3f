#include "checkin.h"

#include "pathnames.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QProcess>

#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace {
// a reason is a line on a tile and in a record, not a report
constexpr int kReasonChars = 200;
constexpr int kKillWaitMs = timeouts::kCheckInKillWaitMs;
constexpr int kStopLookMs = timeouts::kCheckInStopLookMs;
// what is kept of its output: more than the first line's reason needs
constexpr int kKeptOutputBytes = 4096;

QString first_line(const QByteArray &output)
{
    const QString line = QString::fromUtf8(output).section(QLatin1Char('\n'), 0, 0);
    return pathnames::printable(line.trimmed()).left(kReasonChars);
}

CheckIn::Answer unanswered(const Phrase &why)
{
    return {CheckIn::Verdict::Unanswered, why};
}

Phrase said(const char *source)
{
    return Phrase("checkin", source);
}

// The command in a process group of its own, which is ended whole: what it
// left running in the background goes with it.
class CheckInProcess : public QProcess
{
public:
    ~CheckInProcess() override { end_group(); }
    void end_group()
    {
        if (group > 0)
            ::kill(-group, SIGKILL);
        group = 0;
    }
    void take_group() { group = pid_t(processId()); }
    // What it wrote, up to the bound; the rest is read and dropped.
    void keep_output()
    {
        const QByteArray more = readAllStandardOutput();
        kept += more.left(std::max(0, kKeptOutputBytes - kept.size()));
    }
    QByteArray kept;

protected:
    void setupChildProcess() override { ::setpgid(0, 0); }

private:
    pid_t group = 0;
};
} // namespace

CheckIn::Answer CheckIn::ask(const QJsonObject &box, const std::function<bool()> &stop) const
{
    CheckInProcess process;
    process.setProgram(command.first());
    process.setArguments(command.mid(1));
    // its words for a person go where the station's own go
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    if (!process.waitForStarted(timeout_ms))
        return unanswered(said(QT_TRANSLATE_NOOP("checkin", "the check-in cannot run: %1"))
                              .arg(process.errorString()));
    process.take_group();
    process.write(QJsonDocument(box).toJson(QJsonDocument::Compact) + '\n');
    process.closeWriteChannel();
    const QDeadlineTimer deadline(timeout_ms);
    bool stopped = false;
    // a read at a time, never all it writes: its output is dropped past the bound
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        if (stop && stop()) {
            stopped = true;
            break;
        }
        process.waitForReadyRead(int(std::min<qint64>(kStopLookMs, deadline.remainingTime())));
        process.keep_output();
    }
    if (process.state() != QProcess::NotRunning) {
        process.end_group();
        process.waitForFinished(kKillWaitMs);
        return unanswered(stopped
                ? said(QT_TRANSLATE_NOOP("checkin", "the check-in was stopped"))
                : said(QT_TRANSLATE_NOOP("checkin", "the check-in gave no answer within %1 s"))
                      .arg(double(timeout_ms) / 1000.0));
    }
    process.keep_output();
    process.end_group();
    if (process.exitStatus() != QProcess::NormalExit)
        return unanswered(said(QT_TRANSLATE_NOOP("checkin", "the check-in crashed")));
    const int status = process.exitCode();
    if (status == 0)
        return {Verdict::Go, Phrase()};
    // the line's own words, as it wrote them
    const QString its_words = first_line(process.kept);
    if (status == kHeldStatus)
        return {Verdict::Held,
            its_words.isEmpty()
                ? said(QT_TRANSLATE_NOOP("checkin", "the check-in held it (status %1)")).arg(status)
                : Phrase::as_is(its_words)};
    return unanswered(why_unasked(status, its_words));
}

Phrase CheckIn::why_unasked(int status, const QString &its_words)
{
    const Phrase why = status == kCannotAskStatus
        ? said(QT_TRANSLATE_NOOP("checkin", "the check-in could not reach the line"))
        : said(QT_TRANSLATE_NOOP("checkin", "the check-in failed with status %1")).arg(status);
    return its_words.isEmpty()
        ? why
        //: why the line could not be asked, then the first line the line wrote
        : said(QT_TRANSLATE_NOOP("checkin", "%1: %2")).arg(why).arg(its_words);
}
