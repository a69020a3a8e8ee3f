#include "records.h"

#include "firmwareimage.h"
#include "pathnames.h"
#include "platform.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

ImageFacts describe_image(const QString &name, const QByteArray &bytes)
{
    ImageFacts facts;
    facts.name = name;
    facts.sha256
        = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    firmware::PreparedImage prepared;
    QString problem;
    if (firmware::prepare(bytes, firmware::kAppAddress, &prepared, &problem))
        facts.identity = firmware::identity_text(prepared.identity);
    return facts;
}

bool RecordLog::open(const QString &log_path, QString *problem)
{
    const QString why = platform::append_problem(log_path);
    if (!why.isEmpty()) {
        *problem = QStringLiteral("%1: cannot open the log: %2").arg(log_path, why);
        return false;
    }
    path = log_path;
    return true;
}

QByteArray RecordLog::json_line(const Result &result, const ImageFacts &image)
{
    QJsonObject object {
        {QStringLiteral("time"), result.start.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("device"), pathnames::as_text(result.device)},
        {QStringLiteral("result"), outcome_word(result.outcome)},
        {QStringLiteral("seconds"), qRound(result.seconds * 1000) / 1000.0},
        {QStringLiteral("retries"), result.retries},
        {QStringLiteral("image"), image.name},
        {QStringLiteral("image_sha256"), image.sha256},
        {QStringLiteral("identity"), image.identity},
    };
    if (result.outcome == Outcome::Failed || result.outcome == Outcome::Stopped) {
        object.insert(QStringLiteral("step"), result.step);
        object.insert(QStringLiteral("without_firmware"), result.without_firmware);
    }
    if (!result.reason.isEmpty())
        object.insert(QStringLiteral("reason"), pathnames::as_text(result.reason));
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

bool RecordLog::append(const Result &result, QString *problem)
{
    if (path.isEmpty() || platform::append_line(path, json_line(result, image), problem))
        return true;
    ++lost_records;
    return false;
}
