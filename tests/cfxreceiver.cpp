/*
 * Receives messages from an AMQP 1.0 address on a thread of its own and keeps them for a test to
 * look at. The handler runs a Proton container there, connects again whenever the transport
 * closes, and appends each message to a list under a lock. The test's thread waits on that list
 * with wait_for() and copies it with messages().
 */
#include "cfxreceiver.h"

#include <QDateTime>

#include <QDeadlineTimer>
#include <QUrl>

#include <proton/connection.hpp>
#include <proton/connection_options.hpp>
#include <proton/container.hpp>
#include <proton/delivery.hpp>
#include <proton/message.hpp>
#include <proton/message_id.hpp>
#include <proton/messaging_handler.hpp>
#include <proton/receiver_options.hpp>
#include <proton/transport.hpp>
#include <proton/work_queue.hpp>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class CfxReceiver::Handler : public proton::messaging_handler
{
public:
    Handler(const QString &url, const QString &password)
    {
        const QUrl parsed(url);
        connection_url
            = QStringLiteral("amqp://%1:%2").arg(parsed.host()).arg(parsed.port()).toStdString();
        address = parsed.path(QUrl::FullyDecoded).mid(1).toStdString();
        options.user(parsed.userName().toStdString());
        options.password(password.toStdString());
        // Proton does not send PLAIN over an unencrypted connection unless the next option allows
        // it.
        options.sasl_allowed_mechs("PLAIN");
        options.sasl_allow_insecure_mechs(true);
        thread = std::thread([this] { container.run(); });
    }

    ~Handler() override
    {
        // Set before the container stops, so that the closing transport schedules no new
        // connection. The join then keeps the members alive until the last callback is done.
        stopping = true;
        container.stop();
        thread.join();
    }

    void on_container_start(proton::container &started) override
    {
        started.open_receiver(connection_url + "/" + address, options);
    }

    // a broker away and back: taken up again, as the line's receiver would
    void on_transport_close(proton::transport &) override
    {
        // An attempt that fails closes its transport too and lands here again, so it retries every
        // 200 ms or so until the broker is back.
        if (!stopping)
            container.schedule(proton::duration(kAgainMs),
                [this] { container.open_receiver(connection_url + "/" + address, options); });
    }

    // the broker away, and the test's own stop: neither is the receiver's to judge
    void on_error(const proton::error_condition &) override { }

    void on_message(proton::delivery &delivery, proton::message &message) override
    {
        Received got;
        got.arrived_ms = QDateTime::currentMSecsSinceEpoch();
        // The body must be AMQP binary; get() throws for another type.
        const proton::binary body = proton::get<proton::binary>(message.body());
        got.body = QByteArray(reinterpret_cast<const char *>(body.data()), int(body.size()));
        got.id = QString::fromStdString(proton::to_string(message.id()));
        got.content_type = QString::fromStdString(message.content_type());
        got.subject = QString::fromStdString(message.subject());
        got.reply_to = QString::fromStdString(message.reply_to());
        got.durable = message.durable();
        // A property the message lacks is left out of the map, so a test can tell it from an empty
        // one.
        for (const char *key : {"cfx-topic", "cfx-message", "cfx-handle", "cfx-target"}) {
            if (message.properties().exists(key))
                got.properties.insert(QLatin1String(key),
                    QString::fromStdString(
                        proton::get<std::string>(message.properties().get(key))));
        }
        {
            const std::lock_guard<std::mutex> held(lock);
            received << got;
        }
        arrived.notify_all();
        // Accepted only once it is recorded, so a message the broker lets go of is already in the
        // list.
        delivery.accept();
    }

    static constexpr int kAgainMs = 200;
    std::atomic<bool> stopping {false};
    std::string connection_url;
    std::string address;
    proton::connection_options options;
    proton::container container {*this};
    std::thread thread;
    mutable std::mutex lock;
    std::condition_variable arrived;
    QList<Received> received;
};

CfxReceiver::CfxReceiver(const QString &url, const QString &password)
    : handler(std::make_unique<Handler>(url, password))
{
}

// Defaulted here, where Handler is a complete type and can be deleted.
CfxReceiver::~CfxReceiver() = default;

// Counts all messages since construction, not just new ones: with three already held, wait_for(3,
// 1000) returns true at once.
bool CfxReceiver::wait_for(int count, int ms)
{
    std::unique_lock<std::mutex> held(handler->lock);
    return handler->arrived.wait_for(held, std::chrono::milliseconds(ms),
        [this, count] { return handler->received.size() >= count; });
}

QList<CfxReceiver::Received> CfxReceiver::messages() const
{
    const std::lock_guard<std::mutex> held(handler->lock);
    return handler->received;
}
