/*
 * Makes the record of each port tried and writes it to two places, each optional: the systemd
 * journal, and a log file of one JSON object a line. record() is the way in: it calls append(),
 * which tries the journal and then the file, and returns the sentences to show, none when all went
 * well. Journal trouble is kept in the object and told once, while a lost line of the file is told
 * each time.
 */
#include "records.h"

#include "firmwareimage.h"
#include "journal.h"
#include "pathnames.h"
#include "platform.h"
#include "version.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

ImageFacts describe_image(const QString &name, const QByteArray &bytes)
{
    ImageFacts facts;
    facts.name = name;
    facts.sha256
        = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    // An image that prepare() refuses keeps an empty identity; its name and hash still go into the
    // records.
    firmware::PreparedImage prepared;
    QString problem;
    if (firmware::prepare(bytes, firmware::kAppAddress, &prepared, &problem))
        facts.identity = firmware::identity_text(prepared.identity);
    return facts;
}

QString image_hash_problem(const QString &actual, const QString &expected)
{
    return QStringLiteral("the image's SHA-256 is %1, not the expected %2: refused before any "
                          "port is opened")
        .arg(actual, expected);
}

bool RecordLog::open(const QString &log_path, QString *problem)
{
    const QString why = platform::append_problem(log_path);
    if (!why.isEmpty()) {
        *problem = QStringLiteral("%1: cannot open the log: %2").arg(log_path, why);
        return false;
    }
    // Set only after the check has passed, so a failed open leaves the log as it was before.
    path = log_path;
    return true;
}

QByteArray RecordLog::json_line(const Result &result, const ImageFacts &image)
{
    // Seconds are kept to the millisecond: 12.34567 becomes 12346 when rounded, and is written as
    // 12.346.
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
    // Null tells a fact that is not known from one that is empty: a device with an empty serial
    // number is written as "", one without a serial number as null.
    const auto text_or_null = [](bool has, const QString &text) {
        return has ? QJsonValue(text) : QJsonValue(QJsonValue::Null);
    };
    object.insert(QStringLiteral("slot"), text_or_null(result.usb.found(), result.usb.slot));
    object.insert(QStringLiteral("usb_id"), text_or_null(result.usb.found(), result.usb.usb_id));
    object.insert(QStringLiteral("usb_serial"),
        text_or_null(result.usb.found() && result.usb.has_serial, result.usb.usb_serial));
    object.insert(QStringLiteral("box_identity"),
        text_or_null(result.box_answered_info, firmware::identity_text(result.box_identity)));
    object.insert(QStringLiteral("host"), QSysInfo::machineHostName());
    object.insert(QStringLiteral("version"), QStringLiteral(TOVA_VERSION));
    // Readers find these two keys absent, not null, for the other outcomes.
    if (result.outcome == Outcome::Failed || result.outcome == Outcome::Stopped) {
        object.insert(QStringLiteral("step"), result.step);
        object.insert(QStringLiteral("without_firmware"), result.without_firmware);
    }
    if (!result.reason.isEmpty())
        object.insert(QStringLiteral("reason"), pathnames::as_text(result.reason));
    // JSON escapes line breaks inside strings, so this one is the only one and a line is a whole
    // record.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QString RecordLog::journal_problem()
{
    if (journal_trouble.isEmpty() || journal_trouble_said)
        return QString();
    journal_trouble_said = true;
    return journal_trouble;
}

QStringList RecordLog::record(const Result &result)
{
    QString problem;
    // This comes before journal_problem(), since append() is what finds the journal's trouble.
    const bool written = append(result, &problem);
    QStringList said;
    const QString journal = journal_problem();
    if (!journal.isEmpty())
        said << journal;
    if (!written)
        said << QStringLiteral("%1: the record of %2 (%3) was not written: %4")
                    .arg(path,
                        result.device.isEmpty() ? QStringLiteral("the search")
                                                : pathnames::printable(result.device),
                        outcome_word(result.outcome), problem);
    return said;
}

bool RecordLog::append(const Result &result, QString *problem)
{
    QString why;
    // a journal that is not there is said once; each record still tries it
    if (!journal_identifier.isEmpty() && !journal::send(result, image, journal_identifier, &why)
        && journal_trouble.isEmpty())
        journal_trouble = QStringLiteral("the systemd journal took no record: %1").arg(why);
    // False speaks of the file alone: a journal failure does not change it, and with no path there
    // is no line to lose.
    if (path.isEmpty() || platform::append_line(path, json_line(result, image), problem))
        return true;
    ++lost_records;
    return false;
}
