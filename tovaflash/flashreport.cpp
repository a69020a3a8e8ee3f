#include "flashreport.h"

namespace flashreport {

namespace {
    QString hint(const QString &tag)
    {
        if (tag == QLatin1String("found"))
            return QStringLiteral("Is the box connected by USB while its storage key is held?");
        if (tag == QLatin1String("boot") || tag == QLatin1String("erase"))
            return QStringLiteral("Reconnect the box with the storage key held and try again.");
        if (tag == QLatin1String("info"))
            return QStringLiteral("Is this the right image for this box?");
        if (tag == QLatin1String("write"))
            return QStringLiteral("Is the image meant for this box? The box is left without "
                                  "complete firmware; an upgrade with the right image repairs "
                                  "it.");
        if (tag == QLatin1String("check"))
            return QStringLiteral("Check the cable and run the upgrade again.");
        if (tag == QLatin1String("ok"))
            return QStringLiteral("The image was written and checked; reconnect the box to start "
                                  "the new firmware.");
        return QString();
    }
} // namespace

QString step_name(const QString &tag)
{
    if (tag == QLatin1String("found"))
        return QStringLiteral("search");
    if (tag == QLatin1String("ok"))
        return QStringLiteral("restart");
    return tag;
}

Record record_of(const MySerial &worker, int final_value, const QDateTime &start, double seconds)
{
    const MySerial::Report &report = worker.report();
    Record record;
    record.start = start;
    record.seconds = seconds;
    record.device = worker.com;
    if (final_value == 100) {
        record.result = QStringLiteral("ok");
        return record;
    }
    record.reason = report.reason;
    if (report.step == QLatin1String("found") && !report.stopped) {
        // no box answered: the device is the one port searched, if only one
        record.result = QStringLiteral("no box");
        if (report.passed_over.size() == 1) {
            record.device = report.passed_over.first().device;
            record.reason = report.passed_over.first().reason;
        }
        return record;
    }
    record.result = QStringLiteral("failed");
    record.step = report.step;
    return record;
}

QList<Record> passed_over(const MySerial &worker, const QDateTime &start, double seconds)
{
    QList<Record> records;
    for (const MySerial::PassedOver &port : worker.report().passed_over) {
        Record record;
        record.start = start;
        record.seconds = seconds;
        record.device = port.device;
        record.result = QStringLiteral("no box");
        record.reason = port.reason;
        records << record;
    }
    return records;
}

QString result_line(const Record &record)
{
    if (record.result == QLatin1String("ok"))
        return QStringLiteral("%1 ok %2").arg(record.device).arg(record.seconds, 0, 'f', 1);
    if (record.result == QLatin1String("failed"))
        return QStringLiteral("%1 failed %2: %3").arg(record.device, record.step, record.reason);
    return QStringLiteral("%1 no box").arg(record.device);
}

QString failure_line(const Record &record)
{
    QString line = record.device.isEmpty() ? QString() : record.device + QStringLiteral(": ");
    const QString tag
        = record.result == QLatin1String("no box") ? QStringLiteral("found") : record.step;
    line += QStringLiteral("%1 failed: %2.").arg(step_name(tag), record.reason);
    const QString advice = hint(tag);
    if (!advice.isEmpty())
        line += QLatin1Char(' ') + advice;
    return line;
}

QString progress_bar(int percent, int width)
{
    const int clamped = qBound(0, percent, 100);
    const int filled = width * clamped / 100;
    return QStringLiteral("[%1%2] %3%")
        .arg(QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char(' ')))
        .arg(clamped, 3);
}

} // namespace flashreport
