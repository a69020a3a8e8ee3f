#include "flashreport.h"

#include "faulttext.h"
#include "pathnames.h"
#include "recordlog.h"
#include "stageoutput.h"

namespace flashreport {

QString failure_line(const Result &result)
{
    QString line = result.device.isEmpty()
        ? QString()
        : pathnames::printable(result.device) + QStringLiteral(": ");
    line += QStringLiteral("%1 failed: %2.").arg(ended_in(result), reason_of(result));
    if (result.failure.without_firmware)
        line += QStringLiteral(" The box is left without working firmware.");
    return line + QLatin1Char(' ') + fault_text::hint(result.failure, Language::english());
}

QString totals_line(int upgraded, int failed, int no_box, int stopped)
{
    return QStringLiteral("upgraded %1, failed %2, no box %3, stopped %4")
        .arg(upgraded)
        .arg(failed)
        .arg(no_box)
        .arg(stopped);
}

QString going_on_notice(const QString &signal_name, int going_on, int erasing, bool one_box)
{
    if (going_on == 0)
        return QStringLiteral("%1: stopping before any erase; the boxes are unchanged.")
            .arg(signal_name);
    const QString what
        = one_box ? QStringLiteral("the upgrade") : count_of(going_on, QStringLiteral("upgrade"));
    const bool one = one_box || going_on == 1;
    const QString taking = one_box ? QString() : QStringLiteral("taking no new boxes; ");
    const QString them = one ? QStringLiteral("it") : QStringLiteral("them");
    if (erasing == 0)
        return QStringLiteral("%1: %2waiting for %3 to finish, none erased yet; a second "
                              "signal stops %4 before any erase.")
            .arg(signal_name, taking, what, them);
    if (erasing < going_on)
        return QStringLiteral("%1: %2waiting for %3 to finish, as stopping the %4 erased now "
                              "would leave them without working firmware; a second signal "
                              "abandons them all.")
            .arg(signal_name, taking, what, QString::number(erasing));
    return QStringLiteral("%1: %2waiting for %3 to finish, as stopping %4 now would leave %5 "
                          "without working firmware; a second signal abandons %4.")
        .arg(signal_name, taking, what, them,
            one ? QStringLiteral("the box") : QStringLiteral("the boxes"));
}

QString count_of(int count, const QString &noun)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(noun, count == 1 ? "" : "s");
}

void say_record_trouble(const QString &line)
{
    error_stream() << "tovaflash: " << line << "\n" << Qt::flush;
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
