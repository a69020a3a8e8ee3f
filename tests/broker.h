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
    // amqp://tova-station@127.0.0.1:PORT/ADDRESS
    QString url(const QString &address) const;

private:
    bool ctl(const QStringList &arguments, QString *problem);
    bool wait_for_port(bool open, int ms);
    QStringList environment() const;

    QString dir;
    QString node;
    int amqp_port = 0;
    int dist_port = 0;
    int epmd_port = 0;
    ChildProcess epmd; // the node's own, in the foreground: it ends with the test
    ChildProcess server;
};
