/*
 * Builds the sentences that tell a person how an upgrade ended or why it goes on after a stop
 * signal. failure_line() joins device, step and reason, then adds the advice hint() picks from
 * them; going_on_notice() takes its plurals from count_of(). Only write_record() prints, sending
 * the lines the log hands back to standard error.
 */
#include "flashreport.h"

#include "pathnames.h"
#include "records.h"
#include "stageoutput.h"

namespace flashreport {

namespace {

    // What to check, for the cause at hand.
    QString hint(const Result &result)
    {
        // The first match wins, so order matters: trouble with the port is told before the state
        // of the box.
        const QString &reason = result.reason;
        if (reason.startsWith(QLatin1String("permission denied")))
            return QStringLiteral("Add the user to the dialout group (usermod -aG dialout USER) "
                                  "and log in again.");
        if (reason.startsWith(QLatin1String("in use by another program")))
            return QStringLiteral("See which program holds it with 'fuser -v %1'.")
                .arg(pathnames::printable(result.device));
        // Must stay ahead of the plain lock file test below, which this reason would match too and
        // so get the advice about folder rights.
        if (reason.contains(QLatin1String("too long for a lock file")))
            return QStringLiteral("Open the port by a shorter name, such as a link of its own.");
        if (reason.contains(QLatin1String("lock file")))
            return QStringLiteral("Let the user write in the folder of the ports' lock files "
                                  "(/var/lock).");
        if (reason.startsWith(QLatin1String("no such device")))
            return QStringLiteral("Is the box still connected?");
        if (reason.startsWith(QLatin1String("the line closed")))
            return QStringLiteral("Check the cable and the hub, then upgrade the box again.");
        // Comes before the tests of step and identity, because a box without firmware needs a new
        // upgrade whichever step failed.
        if (result.without_firmware)
            return QStringLiteral("Upgrade it again with the right image to repair it.");
        if (result.step == QLatin1String("search"))
            return QStringLiteral("Is the box connected by USB while its storage key is held?");
        if (reason.startsWith(QLatin1String("wrong identity")))
            return QStringLiteral("Is this the right image for this box?");
        if (result.step == QLatin1String("restart"))
            return QStringLiteral("The image was written and checked; reconnect the box to start "
                                  "the new firmware.");
        return QStringLiteral("Reconnect the box with its storage key held and try again.");
    }
} // namespace

QString failure_line(const Result &result)
{
    QString line = result.device.isEmpty()
        ? QString()
        : pathnames::printable(result.device) + QStringLiteral(": ");
    // Both texts go in by one arg() call, so a percent sign and digit inside the reason are not
    // taken for a place to fill.
    line += QStringLiteral("%1 failed: %2.").arg(result.step, result.reason);
    if (result.without_firmware)
        line += QStringLiteral(" The box is left without working firmware.");
    return line + QLatin1Char(' ') + hint(result);
}

QString totals_line(int upgraded, int failed, int no_box, int stopped)
{
    return QStringLiteral("upgraded %1, failed %2, no box %3, stopped %4")
        .arg(upgraded)
        .arg(failed)
        .arg(no_box)
        .arg(stopped);
}

QString going_on_notice(const QString &signal_name, int going_on, bool one_box)
{
    if (going_on == 0)
        return QStringLiteral("%1: stopping before any erase; the boxes are unchanged.")
            .arg(signal_name);
    const QString what
        = one_box ? QStringLiteral("the upgrade") : count_of(going_on, QStringLiteral("upgrade"));
    // Three upgrades give "waiting for 3 upgrades to finish, as stopping them now would leave the
    // boxes"; one_box forces the singular whatever the count.
    const bool one = one_box || going_on == 1;
    return QStringLiteral("%1: %2waiting for %3 to finish, as stopping %4 now would leave %5 "
                          "without working firmware; a second signal abandons %4.")
        .arg(signal_name, one_box ? QString() : QStringLiteral("taking no new boxes; "), what,
            one ? QStringLiteral("it") : QStringLiteral("them"),
            one ? QStringLiteral("the box") : QStringLiteral("the boxes"));
}

QString count_of(int count, const QString &noun)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(noun, count == 1 ? "" : "s");
}

void write_record(RecordLog &log, const Result &result)
{
    QTextStream &err = error_stream();
    for (const QString &line : log.record(result))
        err << "tovaflash: " << line << "\n";
    err.flush();
}

QString progress_bar(int percent, int width)
{
    const int clamped = qBound(0, percent, 100);
    // Rounds down: 45 percent of 40 fills 18 places and leaves 22 blank, and the bar is full only
    // at 100. The clamp above keeps both counts from going negative.
    const int filled = width * clamped / 100;
    return QStringLiteral("[%1%2] %3%")
        .arg(QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char(' ')))
        .arg(clamped, 3);
}

} // namespace flashreport
