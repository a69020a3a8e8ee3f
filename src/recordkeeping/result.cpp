/*
 * Splits a result into the ports it speaks for and words its outcome as one line of text. The
 * shorter result_line works out the reason and passes it to the longer one, which picks the
 * wording by outcome.
 */
#include "result.h"

#include "faulttext.h"
#include "pathnames.h"

std::vector<Result> ports_of(const Result &result)
{
    std::vector<Result> ports = result.passed_over;
    // A search that found no box has no device, so only the passed-over ports come back, perhaps
    // none.
    if (!result.device.isEmpty()) {
        ports.push_back(result);
        // The copy still carries the ports listed before it; kept, they could be counted twice.
        ports.back().passed_over.clear();
    }
    return ports;
}

QString ended_in(const Result &result)
{
    return result.failure.failed() ? step_name(result.failure.step) : QString();
}

QString reason_of(const Result &result)
{
    return fault_text::reason(result.failure, Language::english());
}

QString result_line(const Result &result)
{
    return result_line(result, result.failure.failed() ? reason_of(result) : QString());
}

QString result_line(const Result &result, const QString &reason)
{
    static const QString without_firmware
        = QStringLiteral("the box is left without working firmware");
    const QString device = pathnames::printable(result.device);
    switch (result.outcome) {
    case Outcome::Upgraded:
        return QStringLiteral("%1 ok %2").arg(device).arg(result.seconds, 0, 'f', 1);
    case Outcome::NoBox:
        return QStringLiteral("%1 no box").arg(device);
    case Outcome::Stopped:
        return QStringLiteral("%1 stopped %2%3")
            .arg(device, ended_in(result),
                result.failure.without_firmware ? QStringLiteral(": ") + without_firmware
                                                : QString());
    case Outcome::Failed:
        break;
    }
    // All arguments go in at once, so a "%2" inside a reason stays plain text.
    return QStringLiteral("%1 failed %2: %3%4")
        .arg(device, ended_in(result), reason,
            result.failure.without_firmware ? QStringLiteral("; ") + without_firmware : QString());
}
