#pragma once

#include "brokeraddress.h"
#include "phrase.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class Outbox;

// What a station needs to reach its broker. The password is read by the
// caller from a file or a credential, never from the command line.
struct BrokerSettings
{
    BrokerAddress address;
    QString password;
    QString ca_file; // amqps: the authority the broker's certificate must come from
    QString certificate_file; // amqps: the station's own, when the broker asks for one
    QString key_file;
};

// Sends an outbox's messages to the broker over AMQP 1.0 (Qpid Proton), in
// a thread of its own: in order, each removed from the outbox only once the
// broker has accepted it. A broker away, a network cut or a refused login
// is waited out, the connection tried again, and what was not accepted is
// sent again from the first, with its UniqueID. Nothing here ever waits for
// a box, nor a box for it.
// Whether the broker takes the station: a login and a link to the address,
// opened and closed again within ms. Empty when it does; else why not.
Phrase broker_problem(const BrokerSettings &settings, int ms);

class CfxSender
{
public:
    struct Status
    {
        bool connected = false;
        Phrase problem; // why it is not connected, or what the broker last refused
        std::int64_t since_ms = 0; // when it last connected or lost the broker
        std::int64_t accepted = 0;
        std::int64_t rejected = 0; // refused by the broker: set aside, never sent again
    };
    // The problem before the first try has ended.
    static constexpr const char *kNotYetConnected = QT_TRANSLATE_NOOP("cfx", "not yet connected");
    static Phrase not_yet_connected() { return Phrase("cfx", kNotYetConnected); }
    // Called in the sender's thread whenever the status changes.
    using Changed = std::function<void(const Status &)>;

    CfxSender(Outbox &outbox, BrokerSettings settings, Changed changed);
    ~CfxSender();
    CfxSender(const CfxSender &) = delete;
    CfxSender &operator=(const CfxSender &) = delete;

    // Starts the thread. A message put in the outbox is sent within a
    // tenth of a second.
    void start();
    // Waits at most ms for the outbox to be sent and accepted, for a clean
    // stop; false when messages are left (they go at the next start).
    bool finish(int ms);
    // Stops at once; what was not accepted stays in the outbox.
    void stop();

    Status status() const;

    class Handler;

private:
    std::unique_ptr<Handler> handler;
    std::thread thread;
};
