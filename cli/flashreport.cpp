/*
 * Turns the state of an upgrade into text for a person: advice on the step that failed, and a
 * progress bar. Both functions build their text from their arguments alone and keep no state.
 */
#include "flashreport.h"

namespace flashreport {

// Tags are compared exactly, case included. The tag is the last one reported before the failure,
// so "ok" still leads to a failure text: by then the image is written and checked, and it is the
// restart that went unconfirmed.
QString failure_line(const QString &last_tag)
{
    if (last_tag == QLatin1String("found"))
        return QStringLiteral(
            "search failed: no serial port answered like a box. Is the box connected by USB "
            "while its storage key is held, and may this user open the port (on Linux: is the "
            "user in the dialout group)?");
    if (last_tag == QLatin1String("boot"))
        return QStringLiteral("boot failed: the box answered the search but then stopped "
                              "answering. Reconnect it with the storage key held and try again.");
    if (last_tag == QLatin1String("info"))
        return QStringLiteral("info failed: the box did not report this image's identity. Is "
                              "this the right image for this box, and is the box still "
                              "connected?");
    if (last_tag == QLatin1String("erase"))
        return QStringLiteral("erase failed: the box did not confirm erasing its application "
                              "area. Reconnect it with the storage key held and try again.");
    if (last_tag == QLatin1String("write"))
        return QStringLiteral("write failed: the box refused a block of the image. Is the image "
                              "meant for this box?");
    if (last_tag == QLatin1String("check"))
        return QStringLiteral("check failed: the box's sum over the written image does not "
                              "match; blocks were lost on the line. Check the cable and run the "
                              "upgrade again.");
    if (last_tag == QLatin1String("ok"))
        return QStringLiteral("restart failed: the image was written and checked, but the box "
                              "did not confirm its restart. Reconnect it to start the new "
                              "firmware.");
    // Takes every tag without advice of its own, an empty one included, which shows as ''.
    return QStringLiteral("upgrade failed after stage '%1'.").arg(last_tag);
}

QString progress_bar(int percent, int width)
{
    // Without the clamp a percent below 0 or above 100 would make one of the two fill counts
    // negative; 120 is drawn as 100.
    const int clamped = qBound(0, percent, 100);
    // The division rounds down: at width 40, 45 percent gives 18 marks and 22 blanks, and 99
    // percent gives 39, so the last mark appears only at 100.
    const int filled = width * clamped / 100;
    return QStringLiteral("[%1%2] %3%")
        .arg(QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char(' ')))
        .arg(clamped, 3);
}

} // namespace flashreport
