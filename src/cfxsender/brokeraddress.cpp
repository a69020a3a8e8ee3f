/*
 * Takes a broker's URL apart and puts it together again in two forms, one to connect with and one
 * for a person to read. parse() gives either a whole address or an empty one with *problem set; on
 * success it leaves *problem alone, so callers pass in an empty Phrase and test that.
 */
#include "brokeraddress.h"

#include "pathnames.h"

#include <QUrl>

namespace {
Phrase said(const char *source)
{
    return Phrase("cfx", source);
}
} // namespace

QString BrokerAddress::connection_url() const
{
    // QUrl::host() gives an IPv6 address without its brackets; left so, "::1" and port 5672 would
    // run together as "::1:5672".
    const QString bracketed
        = host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(host) : host;
    return QStringLiteral("%1://%2:%3")
        .arg(tls ? QStringLiteral("amqps") : QStringLiteral("amqp"), bracketed)
        .arg(port);
}

QString BrokerAddress::shown() const
{
    QUrl url;
    url.setScheme(tls ? QStringLiteral("amqps") : QStringLiteral("amqp"));
    url.setHost(host);
    url.setPort(port);
    url.setUserName(user);
    url.setPath(QLatin1Char('/') + target);
    return url.toString();
}

QString BrokerAddress::said_back(const QString &value)
{
    constexpr int kMostShown = 80;
    const QString shown = pathnames::printable(value);
    // Cut after printable(), so the limit counts what is shown: a control character written as
    // \xNN takes four of the 80.
    return shown.size() > kMostShown ? shown.left(kMostShown) + QStringLiteral("…") : shown;
}

BrokerAddress BrokerAddress::parse(const QString &text, Phrase *problem)
{
    // no broker's URL is longer; a longer one is no URL a person wrote
    constexpr int kMostUrl = 2048;
    if (text.size() > kMostUrl) {
        *problem = said(QT_TRANSLATE_NOOP("cfx", "a URL of %1 characters is none: at most %2"))
                       .arg(text.size())
                       .arg(kMostUrl);
        return {};
    }
    const QUrl url(text, QUrl::StrictMode);
    BrokerAddress address;
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("amqp") && scheme != QLatin1String("amqps"))) {
        *problem = said(QT_TRANSLATE_NOOP("cfx", "'%1' is no amqp:// or amqps:// URL"))
                       .arg(said_back(text));
        return {};
    }
    // The password is taken off before the URL is said back, or this message would itself spread
    // it.
    if (!url.password().isEmpty()) {
        *problem = said(QT_TRANSLATE_NOOP("cfx",
                            "'%1' holds a password, which any user of this PC can read in "
                            "its command line: give it in --cfx-password-file, or as the "
                            "service's credential cfx-password"))
                       .arg(said_back(url.adjusted(QUrl::RemovePassword).toString()));
        return {};
    }
    address.tls = scheme == QLatin1String("amqps");
    address.host = url.host();
    address.port = url.port(address.tls ? 5671 : 5672);
    address.user = url.userName();
    // Drops one slash and no more: "/exchange/cfx" gives "exchange/cfx", and "//q" gives "/q".
    // Decoded, so "%20" arrives as a space.
    address.target = url.path(QUrl::FullyDecoded).mid(1);
    if (address.host.isEmpty()) {
        *problem = said(QT_TRANSLATE_NOOP("cfx", "'%1' names no broker")).arg(said_back(text));
        return {};
    }
    if (address.target.isEmpty() || !url.query().isEmpty() || !url.fragment().isEmpty()) {
        *problem = said(QT_TRANSLATE_NOOP("cfx",
                            "'%1' names no address on the broker: give it as the URL's "
                            "path, such as amqp://broker/exchange/cfx"))
                       .arg(said_back(text));
        return {};
    }
    return address;
}
