#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

// The line's side of a test: takes what the broker holds at an address,
// over AMQP 1.0 with Qpid Proton, in a thread of its own, and accepts each
// message once it has kept it.
class CfxReceiver
{
public:
    struct Received
    {
        QByteArray body; // the data section's bytes
        QString id; // the message id
        QString content_type;
        QString subject;
        QString reply_to;
        bool durable = false;
        QHash<QString, QString> properties; // the application properties
        qint64 arrived_ms = 0; // when it reached the receiver, ms since the epoch
    };

    // url: amqp://user@host:port/address; password: the user's
    CfxReceiver(const QString &url, const QString &password);
    ~CfxReceiver();
    CfxReceiver(const CfxReceiver &) = delete;
    CfxReceiver &operator=(const CfxReceiver &) = delete;

    // Waits at most ms for at least count messages in all.
    bool wait_for(int count, int ms);
    QList<Received> messages() const;

    class Handler;

private:
    std::unique_ptr<Handler> handler;
};
