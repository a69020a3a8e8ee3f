/*
 * Runs an outside command about one box and reduces the way it ended to a verdict. ask() starts
 * the process, writes the box as one line of JSON, and waits in short slices until the command
 * ends, the time is up or a stop is asked for. Only then does it look at the exit status and,
 * where needed, the first line of output.
 */
#include "checkin.h"

#include "pathnames.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QProcess>

#include <algorithm>

namespace {
// a reason is a line on a tile and in a record, not a report
constexpr int kReasonChars = 200;
constexpr int kKillWaitMs = 2000;
// how often a command that runs is looked at for a stop
constexpr int kStopLookMs = 100;

// Decodes at most 4096 bytes, however much the command wrote. Empty output, or a blank first line,
// gives an empty string, for which ask() puts in a reason of its own.
QString first_line(const QByteArray &output)
{
    const QString line = QString::fromUtf8(output.left(4096)).section(QLatin1Char('\n'), 0, 0);
    return pathnames::printable(line.trimmed()).left(kReasonChars);
}

CheckIn::Answer unanswered(const QString &why)
{
    return {CheckIn::Verdict::Unanswered, why};
}
} // namespace

// The command must not be empty, since its first element is taken unchecked; active() tells.
CheckIn::Answer CheckIn::ask(const QJsonObject &box, const std::function<bool()> &stop) const
{
    QProcess process;
    process.setProgram(command.first());
    process.setArguments(command.mid(1));
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start();
    // The start has a time limit of its own; the deadline for the answer is set only later, so the
    // two waits can add up.
    if (!process.waitForStarted(timeout_ms))
        return unanswered(QStringLiteral("the check-in cannot run: %1").arg(process.errorString()));
    process.write(QJsonDocument(box).toJson(QJsonDocument::Compact) + '\n');
    // The command sees the end of its input only after this, so one that reads to the end would
    // otherwise wait until the deadline.
    process.closeWriteChannel();
    const QDeadlineTimer deadline(timeout_ms);
    bool stopped = false;
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        if (stop && stop()) {
            stopped = true;
            break;
        }
        // Waits at most 100 ms at a time, so a stop is noticed about that soon; with 40 ms left to
        // the deadline it waits 40.
        process.waitForFinished(int(std::min<qint64>(kStopLookMs, deadline.remainingTime())));
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        // Lets the killed process end before the QProcess goes out of scope.
        process.waitForFinished(kKillWaitMs);
        return unanswered(stopped ? QStringLiteral("the check-in was stopped")
                                  : QStringLiteral("the check-in gave no answer within %1 s")
                                        .arg(double(timeout_ms) / 1000.0));
    }
    // The exit code means something only after a normal exit, so a crash is sorted out first.
    if (process.exitStatus() != QProcess::NormalExit)
        return unanswered(QStringLiteral("the check-in crashed"));
    const int status = process.exitCode();
    if (status == 0)
        return {Verdict::Go, QString()};
    const QString said = first_line(process.readAllStandardOutput());
    if (status == kHeldStatus)
        return {Verdict::Held,
            said.isEmpty() ? QStringLiteral("the check-in held it (status %1)").arg(status) : said};
    // Status 75 and the other failures share one verdict and differ in the reason alone: status 3
    // with the output "no route" gives "the check-in failed with status 3: no route".
    const QString why = status == kCannotAskStatus
        ? QStringLiteral("the check-in could not reach the line")
        : QStringLiteral("the check-in failed with status %1").arg(status);
    return unanswered(said.isEmpty() ? why : QStringLiteral("%1: %2").arg(why, said));
}
