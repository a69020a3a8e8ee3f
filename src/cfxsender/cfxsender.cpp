/*
 * Carries the outbox's messages to an AMQP broker in order, and takes each out of the queue only
 * on the broker's word, so a lost connection leads to sending again and not to loss; a message may
 * therefore arrive twice. Callbacks, timers and sending all run in the container's one thread. A
 * timer, the broker's credit and its answers each lead to send_more(), and a closed transport
 * leads to a new connection after a growing pause. Other threads see the status under status_lock.
 * A separate probe, with a container of its own and no outbox, asks once whether the broker can be
 * reached.
 */
#include "cfxsender.h"

#include "outbox.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <proton/connection.hpp>
#include <proton/connection_options.hpp>
#include <proton/container.hpp>
#include <proton/delivery_mode.hpp>
#include <proton/duration.hpp>
#include <proton/error_condition.hpp>
#include <proton/message.hpp>
#include <proton/message_id.hpp>
#include <proton/messaging_handler.hpp>
#include <proton/sender.hpp>
#include <proton/sender_options.hpp>
#include <proton/session.hpp>
#include <proton/ssl.hpp>
#include <proton/timestamp.hpp>
#include <proton/tracker.hpp>
#include <proton/transport.hpp>
#include <proton/work_queue.hpp>

#include <algorithm>
#include <deque>

namespace {
// How many messages may wait for the broker's word at once
constexpr std::size_t kInFlight = 64;
// A new message is looked for this often; the boxes never wait for it
constexpr int kLookMs = 100;
// The pause before a new connection doubles between these two: 1, 2, 4, 8, 16, then 30 s for as
// long as no link opens.
constexpr int kFirstRetryMs = 1000;
constexpr int kLastRetryMs = 30000;
// Proton gives up a connection on which nothing has arrived for this long, so a broker that
// vanishes without closing is noticed too.
constexpr int kIdleTimeoutMs = 30000;

std::int64_t now_ms()
{
    return QDateTime::currentMSecsSinceEpoch();
}

std::string std_text(const QString &text)
{
    return text.toStdString();
}

// The message as the CFX SDK puts an envelope on the wire: its JSON as a
// data section, and the envelope's facts in the properties a broker routes by.
proton::message wire_message(const QByteArray &envelope)
{
    // Parsed for the properties alone; the body below is the envelope's bytes as they were stored.
    const QJsonObject object = QJsonDocument::fromJson(envelope).object();
    const QString name = object.value(QStringLiteral("MessageName")).toString();
    const QString source = object.value(QStringLiteral("Source")).toString();
    const QString target = object.value(QStringLiteral("Target")).toString();
    // All before the last dot: "CFX.Production.WorkStarted" gives "CFX.Production", and a name
    // without a dot gives an empty topic.
    const QString topic = name.section(QLatin1Char('.'), 0, -2);
    proton::message message;
    // This makes Proton encode the binary body as a data section; without it the body would go out
    // as a single AMQP value.
    message.inferred(true);
    message.body(proton::binary(envelope.constData(), envelope.constData() + envelope.size()));
    message.durable(true);
    message.id(std_text(object.value(QStringLiteral("UniqueID")).toString()));
    if (!target.isEmpty())
        message.to(std_text(target));
    message.reply_to(std_text(source));
    message.content_type("application/json; charset=\"utf-8\"");
    // A time that cannot be read leaves the property unset and does not hold the message back.
    const QDateTime time = QDateTime::fromString(
        object.value(QStringLiteral("TimeStamp")).toString(), Qt::ISODateWithMs);
    if (time.isValid())
        message.creation_time(proton::timestamp(time.toMSecsSinceEpoch()));
    message.subject(std_text(source + QLatin1Char('.') + name));
    auto &properties = message.properties();
    properties.put("cfx-topic", std_text(topic));
    properties.put("cfx-message", std_text(name));
    properties.put("cfx-handle", std_text(source));
    if (!target.isEmpty())
        properties.put("cfx-target", std_text(target));
    return message;
}

proton::connection_options options_for(const BrokerSettings &settings)
{
    proton::connection_options options;
    options.idle_timeout(proton::duration(kIdleTimeoutMs));
    if (!settings.address.user.isEmpty()) {
        options.user(std_text(settings.address.user));
        options.password(std_text(settings.password));
        options.sasl_allowed_mechs("PLAIN");
        // a password in the clear only where the site chose amqp:// itself
        options.sasl_allow_insecure_mechs(!settings.address.tls);
    }
    // Both branches ask for VERIFY_PEER_NAME, which checks that the certificate names this host as
    // well as that the authority signed it. A new branch has to ask for it too.
    if (settings.address.tls) {
        const std::string authority = std_text(settings.ca_file);
        if (!settings.certificate_file.isEmpty())
            options.ssl_client_options(proton::ssl_client_options(
                proton::ssl_certificate(
                    std_text(settings.certificate_file), std_text(settings.key_file)),
                authority, proton::ssl::VERIFY_PEER_NAME));
        else
            options.ssl_client_options(
                proton::ssl_client_options(authority, proton::ssl::VERIFY_PEER_NAME));
    }
    return options;
}

// the broker's or the library's own words, as they came
Phrase words_of(const proton::error_condition &error)
{
    // No error gives an empty Phrase, which give_up() and lost() read as "no reason known". Where
    // the broker sends no description, the condition's name, such as "amqp:not-found", is shown
    // instead.
    if (error.empty())
        return Phrase();
    const QString description = QString::fromStdString(error.description());
    return Phrase::as_is(
        description.isEmpty() ? QString::fromStdString(error.name()) : description);
}
} // namespace

// Lives in the sender's thread: every call below is made by the container.
class CfxSender::Handler : public proton::messaging_handler
{
public:
    Handler(Outbox &outbox, BrokerSettings settings, Changed changed)
        : outbox(outbox)
        , settings(std::move(settings))
        , changed(std::move(changed))
    {
    }

    // Declared first, so it is built before the other members and destroyed after them. It makes
    // no callback until run(), by when they all exist.
    proton::container container {*this};
    Outbox &outbox;
    const BrokerSettings settings;
    const Changed changed;
    // Set by stop() from another thread, hence atomic. Once true, no new connection and no further
    // look at the outbox is scheduled.
    std::atomic<bool> stopping {false};

    mutable std::mutex status_lock;
    std::condition_variable status_changed;
    Status current;

    void on_container_start(proton::container &) override
    {
        connect();
        look_again();
    }

    void on_connection_open(proton::connection &connection) override
    {
        proton::sender_options options;
        // Sent unsettled, so that the broker's answer comes back to the tracker callbacks below.
        // Sent at most once, messages would get no answer and stay in the outbox.
        options.delivery_mode(proton::delivery_mode::AT_LEAST_ONCE);
        connection.open_sender(std_text(settings.address.target), options);
    }

    void on_sender_open(proton::sender &opened) override
    {
        link = opened;
        // Put back here and not when the connection opens: a broker that takes the connection but
        // refuses the link still meets the growing pause.
        retry_ms = kFirstRetryMs;
        // what was sent and not accepted before goes again, from the first
        in_flight.clear();
        // 0 starts again at the outbox's front. Messages accepted earlier have left it, so what
        // goes out again is what had no answer.
        last_sent = 0;
        update([](Status &status) {
            status.connected = true;
            status.problem = Phrase();
            status.since_ms = now_ms();
        });
        send_more();
    }

    void on_sendable(proton::sender &) override { send_more(); }

    void on_tracker_accept(proton::tracker &tracker) override
    {
        const std::uint64_t number = settle(tracker);
        if (number == 0)
            return;
        // one step for whoever waits: gone from the outbox, and counted
        update([this, number](Status &status) {
            outbox.remove(number);
            ++status.accepted;
        });
        send_more();
    }

    void on_tracker_reject(proton::tracker &tracker) override
    {
        const std::uint64_t number = settle(tracker);
        if (number == 0)
            return;
        // sent again it would be refused again, and hold up every one after it
        outbox.reject(number);
        // The link stays up, so connected is not touched; the problem stands until the connection
        // is lost or a link opens anew.
        update([number](Status &status) {
            ++status.rejected;
            status.problem = Phrase(
                "cfx", QT_TRANSLATE_NOOP("cfx", "the broker refused message %1, set aside"))
                                 .arg(qint64(number));
        });
        send_more();
    }

    // in_flight is left to on_transport_close(), which clears it. Sent again on the same link, the
    // message would come after later ones that are already on their way.
    void on_tracker_release(proton::tracker &) override
    {
        // not taken, not refused: sent again, in order, after a new connection
        if (connection)
            connection.close();
    }

    // the link, its session or the connection refused or ended: said, and
    // the connection closed, to be made again after a pause
    void on_sender_error(proton::sender &failed) override { give_up(words_of(failed.error())); }
    void on_session_error(proton::session &failed) override { give_up(words_of(failed.error())); }
    void on_connection_error(proton::connection &failed) override
    {
        give_up(words_of(failed.error()));
    }
    void on_sender_close(proton::sender &) override { give_up(Phrase()); }
    // The transport itself has failed, so there is nothing to close; the words are noted before
    // on_transport_close() runs.
    void on_transport_error(proton::transport &failed) override { lost(words_of(failed.error())); }

    // every other error (a session's, the container's own shutdown): the
    // connection's own errors say what the station needs to know
    void on_error(const proton::error_condition &) override { }

    // The one place that schedules a new connection, whichever way the old one ended. The handles
    // are emptied first because connect() does nothing while connection is set.
    void on_transport_close(proton::transport &) override
    {
        link = proton::sender();
        connection = proton::connection();
        in_flight.clear();
        // Still marked connected means that no error was told before the close; otherwise the
        // earlier words are kept, as they say more.
        if (is_connected())
            lost(Phrase("cfx", QT_TRANSLATE_NOOP("cfx", "the connection closed")));
        if (!stopping)
            container.schedule(proton::duration(retry_ms), [this] { connect(); });
        retry_ms = std::min(retry_ms * 2, kLastRetryMs);
    }

    // Any thread: waits for a change of status, at most until deadline.
    template<typename Done> bool wait_until(Done done, std::int64_t deadline_ms)
    {
        // done runs with status_lock held, so it must not call status() or anything else that
        // takes this lock. It is asked before the deadline is looked at, so even a wait of 0 ms
        // can succeed. The wait wakes at least every kLookMs, because the outbox can change
        // without a notice.
        std::unique_lock<std::mutex> held(status_lock);
        while (!done()) {
            const std::int64_t left = deadline_ms - now_ms();
            if (left <= 0)
                return false;
            status_changed.wait_for(
                held, std::chrono::milliseconds(std::min<std::int64_t>(left, kLookMs)));
        }
        return true;
    }

private:
    // This and the fields below belong to the container's thread alone and have no lock; other
    // threads must not touch them.
    proton::connection connection;
    proton::sender link;
    // Messages sent and not yet answered, oldest first, each with its outbox number.
    std::deque<std::pair<proton::tracker, std::uint64_t>> in_flight;
    std::uint64_t last_sent = 0;
    int retry_ms = kFirstRetryMs;

    void connect()
    {
        if (stopping || connection)
            return;
        connection
            = container.connect(std_text(settings.address.connection_url()), options_for(settings));
    }

    // the outbox is looked at every kLookMs, whatever else happens
    void look_again()
    {
        if (stopping)
            return;
        // sent from the connection's own work queue: a transfer made from a
        // timer of the container waits unwritten for the connection's next event
        if (connection && connection.active())
            connection.work_queue().add([this] { send_more(); });
        container.schedule(proton::duration(kLookMs), [this] { look_again(); });
    }

    void send_more()
    {
        // Bounded twice: with credit for 100 and nothing in flight, 64 go out, and each answer
        // then makes room for one more. link is tested first, as it is an empty handle between
        // connections.
        while (link && link.active() && link.credit() > 0 && in_flight.size() < kInFlight) {
            const std::optional<Outbox::Message> next = outbox.after(last_sent);
            if (!next)
                break;
            in_flight.emplace_back(link.send(wire_message(next->bytes)), next->number);
            last_sent = next->number;
        }
        // Changes nothing, so changed is not called, but it wakes wait_until() to look at the
        // outbox again.
        update([](Status &) {});
    }

    // Matches an answer to its outbox number and forgets the tracker. 0 means it is not in flight,
    // as with one from before in_flight was cleared; the callers then leave the outbox alone.
    std::uint64_t settle(const proton::tracker &tracker)
    {
        const auto found = std::find_if(in_flight.begin(), in_flight.end(),
            [&tracker](const auto &each) { return each.first == tracker; });
        if (found == in_flight.end())
            return 0;
        const std::uint64_t number = found->second;
        in_flight.erase(found);
        return number;
    }

    bool is_connected() const
    {
        const std::lock_guard<std::mutex> held(status_lock);
        return current.connected;
    }

    void give_up(const Phrase &why)
    {
        // With no reason and the loss already noted there is nothing new to say. This keeps the
        // words of on_sender_error() when on_sender_close() follows with none.
        if (!why.isEmpty() || is_connected())
            lost(why);
        if (connection && connection.active())
            connection.close();
    }

    // since_ms moves when a connection is lost, not at each failed try after it: lost at t, with
    // tries failing 1, 3 and 7 s later, it still says t. So it tells how long the broker has been
    // away.
    void lost(const Phrase &why)
    {
        update([why](Status &status) {
            if (status.connected || status.since_ms == 0)
                status.since_ms = now_ms();
            status.connected = false;
            status.problem = why.isEmpty()
                ? Phrase("cfx", QT_TRANSLATE_NOOP("cfx", "the broker cannot be reached"))
                : why;
        });
    }

    // The change is made under the lock, but changed is called after its release with a copy, so
    // it may call status() without locking itself out. It runs in the container's thread and holds
    // up sending while it does. A new since_ms alone is no difference and is not told.
    template<typename Change> void update(Change change)
    {
        Status now;
        bool differs = false;
        {
            const std::lock_guard<std::mutex> held(status_lock);
            const Status before = current;
            change(current);
            now = current;
            differs = before.connected != now.connected || before.problem != now.problem
                || before.accepted != now.accepted || before.rejected != now.rejected;
        }
        status_changed.notify_all();
        if (differs && changed)
            changed(now);
    }
};

namespace {
// One connection and link, opened and closed: the doctor's question.
class Probe : public proton::messaging_handler
{
public:
    explicit Probe(const BrokerSettings &settings)
        : settings(settings)
    {
    }

    void on_container_start(proton::container &container) override
    {
        container.connect(std_text(settings.address.connection_url()), options_for(settings));
    }
    void on_connection_open(proton::connection &connection) override
    {
        connection.open_sender(std_text(settings.address.target));
    }
    void on_sender_open(proton::sender &sender) override
    {
        // Answered before the close, so an error that the closing brings comes too late to count.
        answered(Phrase());
        sender.connection().close();
    }
    void on_sender_error(proton::sender &failed) override { answered(words_of(failed.error())); }
    void on_session_error(proton::session &failed) override { answered(words_of(failed.error())); }
    void on_connection_error(proton::connection &failed) override
    {
        answered(words_of(failed.error()));
    }
    void on_transport_error(proton::transport &failed) override
    {
        answered(words_of(failed.error()));
    }
    // Unlike the sender's handler, which ignores these, the probe takes them as an answer, so that
    // the caller need not wait out its time.
    void on_error(const proton::error_condition &error) override { answered(words_of(error)); }

    std::optional<Phrase> wait(int ms)
    {
        std::unique_lock<std::mutex> held(lock);
        // The test also covers an answer that came before the wait began. An empty Phrase is an
        // answer, the link having opened; no value at all means that nothing was heard in time.
        done.wait_for(held, std::chrono::milliseconds(ms), [this] { return result.has_value(); });
        return result;
    }

private:
    void answered(const Phrase &why)
    {
        const std::lock_guard<std::mutex> held(lock);
        // The first answer stands: one failure can bring several callbacks, and a close follows a
        // success.
        if (!result)
            result = why;
        done.notify_all();
    }

    const BrokerSettings settings;
    std::mutex lock;
    std::condition_variable done;
    std::optional<Phrase> result;
};
} // namespace

Phrase broker_problem(const BrokerSettings &settings, int ms)
{
    // The container calls into probe from the thread, so probe is declared first and the thread
    // joined before either goes. stop() comes before join(), which could otherwise wait on a
    // connection attempt that outlasts ms. An empty result means that the link opened.
    Probe probe(settings);
    proton::container container(probe);
    std::thread thread([&container] { container.run(); });
    const std::optional<Phrase> answer = probe.wait(ms);
    container.stop();
    thread.join();
    if (!answer)
        return Phrase("cfx", QT_TRANSLATE_NOOP("cfx", "no answer within %1 s")).arg(ms / 1000);
    return *answer;
}

CfxSender::CfxSender(Outbox &outbox, BrokerSettings settings, Changed changed)
    : handler(std::make_unique<Handler>(outbox, std::move(settings), std::move(changed)))
{
}

CfxSender::~CfxSender()
{
    // The thread runs inside handler, so it has to end before handler goes; destroying a
    // std::thread still joinable would also end the program.
    stop();
}

void CfxSender::start()
{
    if (thread.joinable())
        return;
    {
        // Set before the thread exists, so status() has a time and a reason from the start. If the
        // first connection fails, lost() finds since_ms set and keeps it, and the absence counts
        // from here.
        const std::lock_guard<std::mutex> held(handler->status_lock);
        handler->current.since_ms = now_ms();
        handler->current.problem = not_yet_connected();
    }
    thread = std::thread([this] { handler->container.run(); });
}

bool CfxSender::finish(int ms)
{
    Outbox &outbox = handler->outbox;
    // Waits and no more: the thread goes on sending as before, and stop() is still to be called.
    // False means that messages were left when the time was up. Before start() nothing empties the
    // outbox, so waiting messages cost the full ms.
    return handler->wait_until([&outbox] { return outbox.depth().messages == 0; }, now_ms() + ms);
}

void CfxSender::stop()
{
    if (!thread.joinable())
        return;
    // Set before the container stops, so that the transport closing on the way out does not
    // schedule another connection.
    handler->stopping = true;
    handler->container.stop();
    thread.join();
}

CfxSender::Status CfxSender::status() const
{
    const std::lock_guard<std::mutex> held(handler->status_lock);
    return handler->current;
}
