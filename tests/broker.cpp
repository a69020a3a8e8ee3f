/*
 * Runs a private RabbitMQ node for a test and waits on its ports to learn its state. start() picks
 * the ports, writes the configuration, starts epmd and then the server, and returns once the AMQP
 * port takes connections. The later calls build on that: ctl() runs rabbitmqctl against the same
 * node with the same environment, and stop_app() and start_app() wait for the port to close or
 * open again. stop() ends the server before epmd, and the destructor calls it.
 */
#include "broker.h"

#include "loopback.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <unistd.h>

namespace {
// start() writes it twice, into the broker's configuration and into password_file(), so that the
// broker and its clients agree.
const char *const kPassword = "line-secret-7";
const char *const kServer = "/usr/lib/rabbitmq/bin/rabbitmq-server";
const char *const kCtl = "/usr/lib/rabbitmq/bin/rabbitmqctl";
// Spent waiting for the AMQP port, after a first start and again after start_app().
constexpr int kStartMs = 90000; // a loaded 2-core PC takes its time to boot Erlang
constexpr int kCtlMs = 60000;

// True only when the file opened and took every byte; a file already there is emptied first.
bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

// The process id keeps the node names of test processes running side by side apart, and the digits
// from the object's address help with several brokers in one process. Nothing is started or
// written here.
Broker::Broker(const QString &folder)
    : dir(folder)
    , node(QStringLiteral("tova-test-%1-%2@localhost")
               .arg(QCoreApplication::applicationPid())
               .arg(quintptr(this) % 100000))
{
}

Broker::~Broker()
{
    stop();
}

QString Broker::password_file() const
{
    return dir + QStringLiteral("/password");
}

// Trimmed because start() ends the file with a newline. A file that cannot be opened gives an
// empty string, as before start().
QString Broker::password() const
{
    QFile file(password_file());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

QString Broker::url(const QString &address) const
{
    return QStringLiteral("amqp://%1@127.0.0.1:%2/%3").arg(user()).arg(amqp_port).arg(address);
}

// Only stores the paths; a certificate path that is not empty is what makes start() add the TLS
// listener.
void Broker::take_tls(const QString &authority, const QString &certificate, const QString &key)
{
    tls_authority = authority;
    tls_certificate = certificate;
    tls_key = key;
}

QString Broker::tls_url(const QString &address) const
{
    return QStringLiteral("amqps://%1@localhost:%2/%3").arg(user()).arg(tls_port).arg(address);
}

// Shared by epmd, the server and every rabbitmqctl call. They must agree on HOME, where Erlang
// keeps its cookie, and on the epmd port, or rabbitmqctl could not reach the node.
QStringList Broker::environment() const
{
    QStringList environment = QProcess::systemEnvironment();
    const QString erl_args
        = QStringLiteral("-start_epmd false -kernel inet_dist_use_interface {127,0,0,1}");
    // Appended after the system's variables because a later entry replaces an earlier one of the
    // same name, so the test's HOME wins over the user's.
    environment << QStringLiteral("HOME=%1").arg(dir)
                << QStringLiteral("RABBITMQ_NODENAME=%1").arg(node)
                << QStringLiteral("RABBITMQ_CONFIG_FILE=%1/rabbitmq").arg(dir)
                << QStringLiteral("RABBITMQ_ENABLED_PLUGINS_FILE=%1/enabled_plugins").arg(dir)
                << QStringLiteral("RABBITMQ_MNESIA_BASE=%1/mnesia").arg(dir)
                << QStringLiteral("RABBITMQ_LOG_BASE=%1/log").arg(dir)
                << QStringLiteral("RABBITMQ_PID_FILE=%1/pid").arg(dir)
                << QStringLiteral("RABBITMQ_DIST_PORT=%1").arg(dist_port)
                << QStringLiteral("RABBITMQ_SERVER_ADDITIONAL_ERL_ARGS=%1").arg(erl_args)
                << QStringLiteral("RABBITMQ_CTL_ERL_ARGS=-start_epmd false")
                << QStringLiteral("ERL_EPMD_PORT=%1").arg(epmd_port)
                << QStringLiteral("ERL_EPMD_ADDRESS=127.0.0.1");
    return environment;
}

bool Broker::start(QString *problem)
{
    amqp_port = free_loopback_port();
    dist_port = free_loopback_port();
    epmd_port = free_loopback_port();
    // 0 means no port was found. The ports are picked one after another, so the same number may
    // come up twice, and two listeners cannot share it.
    if (amqp_port == 0 || dist_port == 0 || epmd_port == 0 || dist_port == amqp_port
        || epmd_port == amqp_port || epmd_port == dist_port) {
        *problem = QStringLiteral("no free ports on 127.0.0.1");
        return false;
    }
    QByteArray config = QStringLiteral("listeners.tcp.default = 127.0.0.1:%1\n"
                                       "loopback_users = none\n"
                                       "default_user = %2\n"
                                       "default_pass = %3\n"
                                       "log.console = false\n")
                            .arg(amqp_port)
                            .arg(user(), QLatin1String(kPassword))
                            .toUtf8();
    if (!tls_certificate.isEmpty()) {
        tls_port = free_loopback_port();
        // a client without a certificate of the authority's is refused
        config += QStringLiteral("listeners.ssl.default = 127.0.0.1:%1\n"
                                 "ssl_options.cacertfile = %2\n"
                                 "ssl_options.certfile = %3\n"
                                 "ssl_options.keyfile = %4\n"
                                 "ssl_options.verify = verify_peer\n"
                                 "ssl_options.fail_if_no_peer_cert = true\n")
                      .arg(tls_port)
                      .arg(tls_authority, tls_certificate, tls_key)
                      .toUtf8();
    }
    // The names match what environment() announces: rabbitmq.conf for the configuration,
    // enabled_plugins for the plugin list. The folder has to exist before epmd and the server open
    // their output files in it.
    if (!QDir().mkpath(dir) || !write_file(dir + QStringLiteral("/rabbitmq.conf"), config)
        || !write_file(dir + QStringLiteral("/enabled_plugins"), "[rabbitmq_amqp1_0].\n")
        || !write_file(password_file(), QByteArray(kPassword) + '\n')) {
        *problem = QStringLiteral("%1: the broker's files cannot be written").arg(dir);
        return false;
    }
    epmd.setEnvironment(environment());
    epmd.setProcessChannelMode(QProcess::MergedChannels);
    epmd.setStandardOutputFile(dir + QStringLiteral("/epmd.out"));
    epmd.start(QStringLiteral("/usr/bin/epmd"),
        {QStringLiteral("-address"), QStringLiteral("127.0.0.1"), QStringLiteral("-port"),
            QString::number(epmd_port)});
    // The node is told not to start an epmd itself, so this one should be listening before the
    // server tries to register with it.
    const QDeadlineTimer epmd_up(10000);
    while (!loopback_port_listens(epmd_port) && !epmd_up.hasExpired())
        QThread::msleep(50);
    server.setEnvironment(environment());
    // the script stops the node it started on SIGTERM; on SIGKILL it would leave it running
    server.set_death_signal(SIGTERM);
    server.setStandardInputFile(QProcess::nullDevice());
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.setStandardOutputFile(dir + QStringLiteral("/server.out"));
    server.start(QString::fromLatin1(kServer), QStringList());
    // This tells only that the script was launched; whether the broker is up shows when its port
    // opens, below. A failure from here on leaves epmd running until stop() or the destructor.
    if (!server.waitForStarted(10000)) {
        *problem = QStringLiteral("%1 does not start: %2")
                       .arg(QLatin1String(kServer), server.errorString());
        return false;
    }
    if (!wait_for_port(true, kStartMs)) {
        *problem = QStringLiteral("the broker took no connection on port %1 within %2 s; see %3")
                       .arg(amqp_port)
                       .arg(kStartMs / 1000)
                       .arg(dir + QStringLiteral("/server.out"));
        return false;
    }
    return true;
}

// Does nothing for a process that is not running, so it may be called twice or without a start().
// The server gets 30 s to shut its node down after SIGTERM before it is killed; epmd goes last, as
// the node is registered with it.
void Broker::stop()
{
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        if (!server.waitForFinished(30000)) {
            server.kill();
            server.waitForFinished(5000);
        }
    }
    if (epmd.state() != QProcess::NotRunning) {
        epmd.kill();
        epmd.waitForFinished(5000);
    }
}

bool Broker::ctl(const QStringList &arguments, QString *problem)
{
    QProcess process;
    process.setEnvironment(environment());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QLatin1String(kCtl), QStringList {QStringLiteral("-n"), node} + arguments);
    // A tool that cannot be started, runs past 60 s or exits with a nonzero status counts as
    // failed. Its merged output becomes the reason given.
    if (!process.waitForFinished(kCtlMs) || process.exitCode() != 0) {
        *problem = QStringLiteral("rabbitmqctl %1: %2")
                       .arg(arguments.join(QLatin1Char(' ')),
                           QString::fromLocal8Bit(process.readAll()).trimmed());
        return false;
    }
    return true;
}

// Evaluated inside the node, so no AMQP client is needed. The arguments after the name make the
// queue durable (true), not auto-deleted (false), without extra arguments and with no exclusive
// owner. The name goes into an Erlang string as it is, so it must hold no quotes or backslashes.
bool Broker::declare_queue(const QString &name, QString *problem)
{
    const QString declare = QStringLiteral(
        "rabbit_amqqueue:declare(rabbit_misc:r(<<\"/\">>, queue, <<\"%1\">>), true, false, [], "
        "none, <<\"tova-test\">>).")
                                .arg(name);
    return ctl({QStringLiteral("eval"), declare}, problem);
}

// rabbitmqctl returning is not enough: a test that goes on from here relies on connections being
// refused.
bool Broker::stop_app(QString *problem)
{
    return ctl({QStringLiteral("stop_app")}, problem) && wait_for_port(false, kCtlMs);
}

bool Broker::start_app(QString *problem)
{
    if (!ctl({QStringLiteral("start_app")}, problem))
        return false;
    if (!wait_for_port(true, kStartMs)) {
        *problem = QStringLiteral("the broker took no connection again");
        return false;
    }
    return true;
}

// Polls amqp_port every 200 ms until it is in the wanted state, open or closed; false when the
// time runs out first.
bool Broker::wait_for_port(bool open, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (loopback_port_listens(amqp_port) == open)
            return true;
        QThread::msleep(200);
    }
    return false;
}
