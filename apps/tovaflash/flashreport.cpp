#include "flashreport.h"

#include "faulttext.h"
#include "language.h"
#include "pathnames.h"
#include "recordlog.h"
#include "stageoutput.h"

#include <QCoreApplication>

namespace {
struct Say
{
    Q_DECLARE_TR_FUNCTIONS(tovaflash)
};
} // namespace

namespace flashreport {

QString failure_line(const Result &result)
{
    const Language language = Language::installed();
    QString line = result.device.isEmpty()
        ? QString()
        : pathnames::printable(result.device) + QStringLiteral(": ");
    //: a failure for a person; %1: the step ("write"), %2: why
    line += Say::tr("%1 failed: %2.")
                .arg(fault_text::step(result.failure.step, language),
                    fault_text::reason(result.failure, language));
    //: one sentence after another, as the language writes them: "%1 %2" in English, "%1%2" in
    //: Chinese
    const QString then = Say::tr("%1 %2", "two sentences");
    if (result.failure.without_firmware)
        line = then.arg(line, Say::tr("The box is left without working firmware."));
    return then.arg(line, fault_text::hint(result.failure, language));
}

QString totals_line(int upgraded, int failed, int no_box, int stopped)
{
    //: the counts as tovaflash ends
    return Say::tr("upgraded %1, failed %2, no box %3, stopped %4")
        .arg(upgraded)
        .arg(failed)
        .arg(no_box)
        .arg(stopped);
}

QString going_on_notice(const QString &signal_name, int going_on, int erasing, bool one_box)
{
    //: %1 in each: the signal's name ("SIGINT")
    if (going_on == 0)
        return Say::tr("%1: stopping before any erase; the boxes are unchanged.").arg(signal_name);
    if (one_box && erasing == 0)
        return Say::tr("%1: waiting for the upgrade to finish, none erased yet; a second signal "
                       "stops it before any erase.")
            .arg(signal_name);
    if (one_box)
        return Say::tr("%1: waiting for the upgrade to finish, as stopping it now would leave the "
                       "box without working firmware; a second signal abandons it.")
            .arg(signal_name);
    //: a station's boxes; %n: how many upgrades go on
    if (erasing == 0)
        return Say::tr("%1: taking no new boxes; waiting for %n upgrades to finish, none erased "
                       "yet; a second signal stops them before any erase.",
            nullptr, going_on)
            .arg(signal_name);
    //: a station's boxes; %n: how many upgrades go on, %2: how many of them are erased
    if (erasing < going_on)
        return Say::tr("%1: taking no new boxes; waiting for %n upgrades to finish, as stopping "
                       "the %2 erased now would leave them without working firmware; a second "
                       "signal abandons them all.",
            nullptr, going_on)
            .arg(signal_name)
            .arg(erasing);
    //: a station's boxes; %n: how many upgrades go on, all of them erased
    return Say::tr("%1: taking no new boxes; waiting for %n upgrades to finish, as stopping them "
                   "now would leave the boxes without working firmware; a second signal "
                   "abandons them.",
        nullptr, going_on)
        .arg(signal_name);
}

void say_record_trouble(const Phrase &line)
{
    error_stream() << "tovaflash: " << line.in(Language::installed()) << "\n" << Qt::flush;
}

void say_record_troubles(const QList<Phrase> &lines)
{
    for (const Phrase &line : lines)
        say_record_trouble(line);
}

QString progress_bar(int percent, int width)
{
    // A percent of 120 is drawn and printed as 100; unbounded, it would make the count of blanks
    // negative.
    const int clamped = qBound(0, percent, 100);
    // Rounds down, so the bar is full only at 100: with width 40, 45 gives 18 marks and 99 gives
    // 39.
    const int filled = width * clamped / 100;
    return QStringLiteral("[%1%2] %3%")
        .arg(QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char(' ')))
        .arg(clamped, 3);
}

} // namespace flashreport
