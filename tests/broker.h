#pragma once

#include "childprocess.h"

#include <QString>

// A RabbitMQ node of a test's own, with its AMQP 1.0 plugin: its own
// folder, its own ports on 127.0.0.1 and its own epmd, so that it meets no
// other test's broker nor the PC's. It ends with the test.
class Broker
{
public:
    // folder: empty, the test's own
    explicit Broker(const QString &folder);
    ~Broker();
    Broker(const Broker &) = delete;
    Broker &operator=(const Broker &) = delete;

    // Before start(): an amqps listener too, on a port of its own, with the
    // broker's certificate and key and the authority whose certificates it
    // asks of its clients (PEM files).
    void take_tls(const QString &authority, const QString &certificate, const QString &key);

    // Starts the node and waits until it takes connections.
    bool start(QString *problem);
    void stop();
    // The broker's application stopped and started again, its node and
    // its durable queues kept: the broker away, as a restart is.
    bool stop_app(QString *problem);
    bool start_app(QString *problem);

    // A durable queue, as a line's broker has one for its stations: what
    // it holds outlives the broker's restart.
    bool declare_queue(const QString &name, QString *problem);

    int port() const { return amqp_port; }
    static QString user() { return QStringLiteral("tova-station"); }
    QString password_file() const;
    QString password() const; // what the file holds
    // amqp://tova-station@127.0.0.1:PORT/ADDRESS
    QString url(const QString &address) const;
    // amqps://tova-station@localhost:PORT/ADDRESS, the name in its certificate
    QString tls_url(const QString &address) const;

private:
    bool ctl(const QStringList &arguments, QString *problem);
    bool wait_for_port(bool open, int ms);
    QStringList environment() const;

    QString dir;
    QString node;
    int amqp_port = 0;
    int tls_port = 0;
    QString tls_authority, tls_certificate, tls_key;
    int dist_port = 0;
    int epmd_port = 0;
    ChildProcess epmd; // the node's own, in the foreground: it ends with the test
    ChildProcess server;
};
