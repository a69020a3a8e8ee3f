/*
 * Sends one upgrade result to the systemd journal as a single entry. send() gathers the fields as
 * NAME=value bytes, with the message ID and priority chosen by the outcome, then passes them all
 * to sd_journal_sendv() in one call. message_id() and priority() give the same values as their
 * namesakes in schema, so a change to one set must be made in the other.
 */
#include "journal.h"

#include "pathnames.h"

#include <QByteArray>
#include <QVector>

#include <cstring>
#include <sys/uio.h>
#include <systemd/sd-journal.h>

namespace journal {

// One fixed ID for each outcome lets a journal search find its entries whatever their message
// says.
QString message_id(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Upgraded:
        return QStringLiteral("5c0e9a4a1f3b4d6e8a27c1d09b3f6e01");
    case Outcome::Failed:
        return QStringLiteral("5c0e9a4a1f3b4d6e8a27c1d09b3f6e02");
    case Outcome::NoBox:
        return QStringLiteral("5c0e9a4a1f3b4d6e8a27c1d09b3f6e03");
    case Outcome::Stopped:
        return QStringLiteral("5c0e9a4a1f3b4d6e8a27c1d09b3f6e04");
    }
    return QString();
}

int priority(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Upgraded:
        return 6;
    case Outcome::NoBox:
        return 5;
    case Outcome::Stopped:
        return 4;
    case Outcome::Failed:
        return 3;
    }
    return 6;
}

bool send(
    const Result &result, const ImageFacts &image, const QString &identifier, QString *problem)
{
    QVector<QByteArray> fields;
    const auto field = [&](const char *name, const QString &value) {
        // a field without a value is left out
        if (!value.isEmpty())
            fields << QByteArray(name) + '=' + value.toUtf8();
    };
    field("MESSAGE", result_line(result));
    field("PRIORITY", QString::number(priority(result.outcome)));
    field("MESSAGE_ID", message_id(result.outcome));
    field("SYSLOG_IDENTIFIER", identifier);
    field("TOVA_DEVICE", pathnames::as_text(result.device));
    field("TOVA_SLOT", result.usb.slot);
    field("TOVA_USB_ID", result.usb.usb_id);
    // Without a serial the empty string makes field() leave the entry's field out.
    field("TOVA_USB_SERIAL", result.usb.has_serial ? result.usb.usb_serial : QString());
    field("TOVA_RESULT", outcome_word(result.outcome));
    field("TOVA_STEP", result.step);
    field("TOVA_REASON", pathnames::as_text(result.reason));
    field("TOVA_SECONDS", QString::number(result.seconds, 'f', 3));
    field("TOVA_IMAGE", image.name);
    field("TOVA_IMAGE_SHA256", image.sha256);
    field("TOVA_IDENTITY", image.identity);
    // Each part points into the bytes held by fields and copies nothing, so fields must stay
    // unchanged until the entry is sent. The lengths are explicit, so a line break within a value
    // does not end it.
    QVector<iovec> parts;
    for (QByteArray &bytes : fields)
        parts.append({bytes.data(), size_t(bytes.size())});
    // The error comes back as a negative errno value, not in errno, hence the sign change for
    // strerror(). *problem is written on failure alone.
    const int sent = sd_journal_sendv(parts.data(), int(parts.size()));
    if (sent < 0) {
        *problem = QString::fromLocal8Bit(std::strerror(-sent));
        return false;
    }
    return true;
}

} // namespace journal
