#include "checkin.h"

#include "pathnames.h"

#include <QJsonDocument>
#include <QProcess>

namespace {
// a reason is a line on a tile and in a record, not a report
constexpr int kReasonChars = 200;
constexpr int kKillWaitMs = 2000;

QString first_line(const QByteArray &output)
{
    const QString line = QString::fromUtf8(output.left(4096)).section(QLatin1Char('\n'), 0, 0);
    return pathnames::printable(line.trimmed()).left(kReasonChars);
}
} // namespace

bool CheckIn::ask(const QJsonObject &box, QString *refused) const
{
    QProcess process;
    process.setProgram(command.first());
    process.setArguments(command.mid(1));
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start();
    if (!process.waitForStarted(timeout_ms)) {
        *refused = QStringLiteral("the check-in cannot run: %1").arg(process.errorString());
        return false;
    }
    process.write(QJsonDocument(box).toJson(QJsonDocument::Compact) + '\n');
    process.closeWriteChannel();
    if (!process.waitForFinished(timeout_ms)) {
        process.kill();
        process.waitForFinished(kKillWaitMs);
        *refused = QStringLiteral("the check-in gave no answer within %1 s")
                       .arg(double(timeout_ms) / 1000.0);
        return false;
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    const QString said = first_line(process.readAllStandardOutput());
    const QString status = process.exitStatus() == QProcess::NormalExit
        ? QStringLiteral("status %1").arg(process.exitCode())
        : QStringLiteral("it crashed");
    *refused = said.isEmpty() ? QStringLiteral("the check-in refused it (%1)").arg(status) : said;
    return false;
}
