#pragma once

#include "cfxmessages.h"
#include "cfxsender.h"
#include "failurestreaks.h"
#include "imagefacts.h"
#include "outbox.h"
#include "result.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <mutex>

class MetricsFile;
class Station;

// The station as an endpoint of the line's CFX network: each box's upgrade
// told as a work transaction, its faults as they come and go, and the
// station itself as it connects, lives and shuts down. Every message goes
// into the outbox first, in the order it is made; the sender takes it to
// the broker from there.
class CfxEndpoint : public QObject
{
    Q_OBJECT

public:
    struct Settings
    {
        QString handle; // the endpoint's CFX handle
        BrokerSettings broker;
        QString outbox; // the folder
        Outbox::Limits limits;
        int heartbeat_s = 60;
        // how long the broker may be away before it is a fault of the station
        int broker_fault_ms = 60000;
    };

    // Opens the outbox; none, with why, when it cannot be.
    static std::unique_ptr<CfxEndpoint> open(const Settings &settings, Phrase *problem);
    ~CfxEndpoint() override;

    // For UpgradeJob::erase_starting: puts the box's WorkStarted in the
    // outbox, in the box's worker thread, before its erase begins.
    std::function<void(const Result &, const ImageFacts &)> erase_hook();

    // Follows the station's ends, says the station has connected, and
    // starts the heartbeat and the sender.
    void start(Station &station);
    // Says the station shuts down, and gives the sender at most ms to take
    // what is left to the broker; the rest goes at the next start.
    void finish(int ms);

    Outbox::Depth depth() const { return outbox->depth(); }
    std::int64_t refused() const { return outbox->refused(); }
    CfxSender::Status sender_status() const { return sender->status(); }
    QString handle() const { return settings.handle; }
    // The outbox and the broker as the --metrics file says them.
    QByteArray metrics_text() const;
    // Adds them to the station's metrics file, none or one, as they change.
    void report_in(MetricsFile *metrics);

    // A CFX handle from a station's name: what a handle may hold, the rest
    // as '-'.
    static QString handle_of(const QString &station);
    // Empty when handle may be one; else why not.
    static QString handle_problem(const QString &handle);

Q_SIGNALS:
    // For a person, once each time it changes: the outbox full or not
    // writable, the broker lost for longer than a fault allows and back.
    // line: in English, for standard error and the journal; shown: the same
    // in the person's language. Error: said at priority err where a journal
    // takes it.
    void said(const QString &line, const QString &shown, bool error);
    // The outbox or the broker changed: a message put or taken, the
    // broker lost or reached. From any thread.
    void figures_changed();

private:
    explicit CfxEndpoint(const Settings &settings);
    // Any thread.
    void put(cfx::Message message, const QJsonObject &body);
    void box_ended(const Result &result);
    void sender_changed(const CfxSender::Status &status);
    // Offers what waits in memory to the outbox again.
    void write_unwritten();
    void slot_streak(const Result &box);
    void raise_fault(const QString &key, const cfx::Fault &fault);
    void clear_fault(const QString &key);

    const Settings settings;
    std::unique_ptr<Outbox> outbox;
    std::unique_ptr<CfxSender> sender;
    QTimer heartbeat;
    QTimer broker_fault;
    QTimer rewrite; // while messages wait in memory for room in the outbox

    std::mutex put_lock; // the outbox's full and not writable, said once
    bool full_said = false;
    bool failing_said = false;

    std::mutex started_lock; // what each transaction's WorkStarted said
    QHash<QUuid, ImageFacts> started_images;

    QString operator_now; // active at the station, as the line was told
    bool reached = false; // the broker, once since the start
    bool unreached_said = false;

    FailureStreaks streaks;
    QHash<QString, cfx::Fault> active_faults; // by key: a slot's place, or the broker
};
