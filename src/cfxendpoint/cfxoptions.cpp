/*
 * Turns the --cfx options into an open endpoint in two stages: CfxOptions checks and copies what
 * was given, then CfxChoice fills in the defaults and opens the outbox. read() checks nothing, so
 * problem() has to have come back empty before it; otherwise a heartbeat out of range would reach
 * the settings. For the text options an empty string means "not given", and settings() picks its
 * defaults on that alone. The environment and the password file are looked at in settings(), so it
 * can still fail where problem() found nothing.
 */
#include "cfxoptions.h"

#include "language.h"
#include "pathnames.h"
#include "platform.h"
#include "portoptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>

namespace {
// Lends tr() to code here that belongs to no QObject, under the translation context "options".
struct Say
{
    Q_DECLARE_TR_FUNCTIONS(options)
};

constexpr qint64 kMostPasswordBytes = 4096;
// where the CA certificates of Debian's ca-certificates are, for an amqps
// broker whose authority is a public one
constexpr const char *kSystemAuthorities = "/etc/ssl/certs/ca-certificates.crt";

// On failure *problem is set and *password keeps what it held. A file too long is refused whole,
// since a password cut short would only fail later at the broker.
bool read_password(const QString &path, QString *password, QString *problem)
{
    const platform::BoundedRead read = platform::read_regular_file(path, kMostPasswordBytes);
    if (!read.ok) {
        *problem = read.too_large ? Say::tr("%1: more than %2 bytes, no password")
                                        .arg(pathnames::printable(path))
                                        .arg(kMostPasswordBytes)
                                  : QStringLiteral("%1: %2").arg(pathnames::printable(path),
                                      read.problem.in(Language::installed()));
        return false;
    }
    // a file ends with a line end that is no part of the password
    QByteArray line = read.bytes;
    // Every line end at the close goes, not just one: "abc\r\n" and "abc\n\n" both give "abc".
    // Spaces stay, as they may belong to the password.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    *password = QString::fromUtf8(line);
    return true;
}
} // namespace

// The defaults told in these texts are not set on the options themselves: value() has to stay
// empty for an option not given, or CfxChoice::settings() could not tell that it has to fill one
// in.
CfxOptions::CfxOptions()
    : url(QStringLiteral("cfx"),
        Say::tr("Tell the line each box's upgrade, and the station's faults, in IPC-CFX "
                "messages through the AMQP 1.0 broker at URL (amqp:// or amqps://, its "
                "path the exchange or queue). Each message waits in an outbox until "
                "the broker has it; the boxes never wait for the broker."),
        QStringLiteral("URL"))
    , handle(QStringLiteral("cfx-handle"),
          Say::tr("The station's CFX handle (default: its --station name, else the host "
                  "name)."),
          QStringLiteral("NAME"))
    , password_file(QStringLiteral("cfx-password-file"),
          Say::tr("The password of the --cfx URL's user, in FILE (default: the service's "
                  "credential cfx-password). Never on the command line."),
          QStringLiteral("FILE"))
    , ca(QStringLiteral("cfx-ca"),
          Say::tr("amqps: the authority the broker's certificate must come from, a PEM "
                  "FILE (default: the system's)."),
          QStringLiteral("FILE"))
    , certificate(QStringLiteral("cfx-cert"),
          Say::tr("amqps: the station's own certificate, a PEM FILE, for a broker that "
                  "asks for one; with --cfx-key."),
          QStringLiteral("FILE"))
    , key(QStringLiteral("cfx-key"), Say::tr("amqps: the key of --cfx-cert, a PEM FILE."),
          QStringLiteral("FILE"))
    , outbox(QStringLiteral("cfx-outbox"),
          Say::tr("Keep the messages in DIR until the broker has them (default: "
                  "FILE.cfx beside the --log FILE; under the service, its state "
                  "folder)."),
          QStringLiteral("DIR"))
    , heartbeat(QStringLiteral("cfx-heartbeat"),
          Say::tr("Send a CFX Heartbeat every SECONDS (1 to 300, default 60)."),
          QStringLiteral("SECONDS"))
{
}

QList<QCommandLineOption> CfxOptions::all() const
{
    return {url, handle, password_file, ca, certificate, key, outbox, heartbeat};
}

QString CfxOptions::problem(const QCommandLineParser &parser) const
{
    // A new option has to go into this list, the one below and all(): these two checks know only
    // the options named in them.
    QString twice = given_twice(
        parser, {&url, &handle, &password_file, &ca, &certificate, &key, &outbox, &heartbeat});
    if (!twice.isEmpty())
        return twice;
    // Without a broker the other options would have no effect, so the first one found in this
    // order is named. With none of them given, CFX is simply off and that is no problem.
    if (!parser.isSet(url)) {
        for (const QCommandLineOption *with :
            {&handle, &password_file, &ca, &certificate, &key, &outbox, &heartbeat}) {
            if (parser.isSet(*with))
                return Say::tr("--%1 goes with --cfx").arg(with->names().first());
        }
        return QString();
    }
    // Parsed here for its error and its tls flag; the address is then dropped, and settings()
    // parses the URL again.
    Phrase why;
    const BrokerAddress address = BrokerAddress::parse(parser.value(url), &why);
    if (!why.isEmpty())
        return Say::tr("--cfx: %1").arg(why.in(Language::installed()));
    if (parser.isSet(handle) && !CfxEndpoint::handle_problem(parser.value(handle)).isEmpty())
        return Say::tr("--cfx-handle: %1").arg(CfxEndpoint::handle_problem(parser.value(handle)));
    if (parser.isSet(certificate) != parser.isSet(key))
        return Say::tr("--cfx-cert and --cfx-key go together");
    // --cfx-key needs no test of its own: the check above has already tied it to --cfx-cert.
    if (!address.tls && (parser.isSet(ca) || parser.isSet(certificate)))
        return Say::tr("--cfx-ca and --cfx-cert are for an amqps:// broker");
    if (parser.isSet(heartbeat)) {
        bool ok = false;
        // toInt() clears ok for text such as "5m" and for a number too large for an int, so what
        // passes is a whole number from 1 to 300.
        const int seconds = parser.value(heartbeat).toInt(&ok);
        if (!ok || seconds < 1 || seconds > kMostHeartbeatS)
            return Say::tr("--cfx-heartbeat takes 1 to %1 seconds").arg(kMostHeartbeatS);
    }
    return QString();
}

void CfxOptions::read(const QCommandLineParser &parser, CfxChoice *choice) const
{
    choice->url = parser.value(url);
    choice->handle = parser.value(handle);
    choice->password_file = parser.value(password_file);
    choice->ca_file = parser.value(ca);
    choice->certificate_file = parser.value(certificate);
    choice->key_file = parser.value(key);
    choice->outbox = parser.value(outbox);
    // Not given, the choice keeps its 60: value() would be empty and toInt() would make that 0.
    if (parser.isSet(heartbeat))
        choice->heartbeat_s = parser.value(heartbeat).toInt();
}

std::optional<CfxEndpoint::Settings> CfxChoice::settings(
    const QString &station, const QString &log, QString *problem) const
{
    CfxEndpoint::Settings settings;
    Phrase why;
    settings.broker.address = BrokerAddress::parse(url, &why);
    if (!why.isEmpty()) {
        *problem = why.in(Language::installed());
        return std::nullopt;
    }
    // A name, whether the station's or the host's, goes through handle_of() to become a handle; a
    // handle given outright is used as it is, problem() having checked it.
    const QString name = station.isEmpty() ? QSysInfo::machineHostName() : station;
    settings.handle = handle.isEmpty() ? CfxEndpoint::handle_of(name) : handle;
    // systemd joins several state folders with ':', and the first is taken:
    // "/var/lib/a:/var/lib/b" gives "/var/lib/a".
    const QString state = qEnvironmentVariable("STATE_DIRECTORY").section(QLatin1Char(':'), 0, 0);
    // under the service its state folder, which outlives a restart and is its own
    settings.outbox = !outbox.isEmpty() ? outbox
        : !state.isEmpty()              ? state + QStringLiteral("/cfx-outbox")
        : !log.isEmpty()                ? log + QStringLiteral(".cfx")
                                        : QString();
    if (settings.outbox.isEmpty()) {
        *problem = Say::tr("--cfx keeps its messages beside the --log FILE: give --log, "
                           "or --cfx-outbox and a folder");
        return std::nullopt;
    }
    const QString credentials = qEnvironmentVariable("CREDENTIALS_DIRECTORY");
    // Outside a service the path stays empty; without this test it would become "/cfx-password",
    // at the root of the file system.
    const QString credential = credentials.isEmpty()
        ? QString()
        : credentials + QLatin1Char('/') + QLatin1String(CfxOptions::kCredential);
    // A password file that was named wins without a look at whether it exists, so a mistyped path
    // is not quietly replaced by the service's credential.
    const QString from = !password_file.isEmpty() ? password_file
        : QFile::exists(credential)               ? credential
                                                  : QString();
    if (!settings.broker.address.user.isEmpty() && from.isEmpty()) {
        *problem = Say::tr("--cfx names the user %1: give its password in "
                           "--cfx-password-file, or as the service's credential %2")
                       .arg(settings.broker.address.user, QLatin1String(CfxOptions::kCredential));
        return std::nullopt;
    }
    // Read even when the URL names no user, so an unreadable file is still a problem;
    // options_for() hands the password on only together with a user.
    if (!from.isEmpty() && !read_password(from, &settings.broker.password, problem))
        return std::nullopt;
    settings.broker.ca_file = ca_file.isEmpty() && settings.broker.address.tls
        ? QLatin1String(kSystemAuthorities)
        : ca_file;
    settings.broker.certificate_file = certificate_file;
    settings.broker.key_file = key_file;
    settings.heartbeat_s = heartbeat_s;
    // The outbox limits and the time until a lost broker is a fault keep their default values, as
    // no option sets them.
    return settings;
}

std::unique_ptr<CfxEndpoint> CfxChoice::open(
    const QString &station, const QString &log, QString *problem) const
{
    // *problem is not touched here, so it has to come in empty for the caller to tell "not asked
    // for" from "failed".
    if (!active())
        return nullptr;
    const std::optional<CfxEndpoint::Settings> made = settings(station, log, problem);
    if (!made)
        return nullptr;
    Phrase why;
    std::unique_ptr<CfxEndpoint> endpoint = CfxEndpoint::open(*made, &why);
    if (!endpoint)
        *problem = why.in(Language::installed());
    return endpoint;
}
