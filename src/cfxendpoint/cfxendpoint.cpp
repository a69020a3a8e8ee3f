/*
 * Turns what happens at a station into CFX messages, puts them in a durable outbox and lets a
 * sender carry them to the broker. open() builds the outbox, the sender and the timers; start()
 * announces the endpoint and listens to the station; erase_hook() and box_ended() report the
 * beginning and end of a box's work; finish() signs off and gives the sender time to empty the
 * outbox. Every message passes through put(), which worker threads call too, so its flags have a
 * mutex and so do the images of started boxes. Faults stay in active_faults under a key until
 * cleared, and each heartbeat repeats them.
 */
#include "cfxendpoint.h"

#include "language.h"

#include "checkin.h"
#include "faulttext.h"
#include "firmwareimage.h"
#include "metrics.h"
#include "pathnames.h"
#include "prometheustext.h"
#include "recordlog.h"
#include "station.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {
// A line for a person: in English for standard error and the journal, and
// in the person's language for the window.
Phrase words(const char *source)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks, or the translation is not
    // found.
    return Phrase("cfx", source);
}

// in English for the journal, in the program's language for the person
void tell(CfxEndpoint *endpoint, const Phrase &line, bool error)
{
    // Emitted on the caller's thread, which is a box's worker when put() was called from the erase
    // hook.
    Q_EMIT endpoint->said(line.english(), line.in(Language::installed()), error);
}
} // namespace

namespace {
// Shared by handle_of(), which cuts to it, and handle_problem(), which refuses anything longer, so
// a derived handle cannot fail for its length.
constexpr int kHandleMost = 128;
// how often messages waiting in memory are offered again to a full outbox
constexpr int kRewriteMs = 1000;

// A box as the line knows it: by the label given for it, else by its USB
// serial where it has one, else by where it is plugged in
cfx::Unit unit_of(const Result &box)
{
    // With neither label nor serial, slot A1 on port /dev/ttyUSB0 gives "A1@/dev/ttyUSB0"; without
    // a slot the port stands alone.
    const QString port = pathnames::as_text(box.device);
    const QString place = box.usb.found() ? box.usb.slot : QString();
    cfx::Unit unit;
    if (!box.label.isEmpty())
        unit.identifier = box.label;
    else if (box.usb.has_serial && !box.usb.usb_serial.isEmpty())
        unit.identifier = pathnames::as_text(box.usb.usb_serial);
    else
        unit.identifier = place.isEmpty() ? port : place + QLatin1Char('@') + port;
    // one box a transaction: the first position; the slot names it
    unit.position_number = 1;
    unit.position_name = slot_of(box);
    return unit;
}

// Maps an outcome to the result told in UnitsProcessed. A failure is looked at more closely here
// than in work_result(): a station that died during the box gives Error, any other failure gives
// Failed.
cfx::ProcessingResult processing_result(const Result &box)
{
    switch (box.outcome) {
    case Outcome::Upgraded:
        return cfx::ProcessingResult::Succeeded;
    case Outcome::Stopped:
        return cfx::ProcessingResult::Aborted;
    case Outcome::NoBox:
    case Outcome::Failed:
        break;
    }
    // the station itself could not finish: an error of the process, not a fault of the box
    return box.failure.fault == Fault::StationDied ? cfx::ProcessingResult::Error
                                                   : cfx::ProcessingResult::Failed;
}

// WorkResult has no Error, so a box whose station died is Failed here while processing_result()
// calls the same box Error.
cfx::WorkResult work_result(const Result &box)
{
    switch (box.outcome) {
    case Outcome::Upgraded:
        return cfx::WorkResult::Completed;
    case Outcome::Stopped:
        return cfx::WorkResult::Aborted;
    case Outcome::NoBox:
    case Outcome::Failed:
        break;
    }
    return cfx::WorkResult::Failed;
}
} // namespace

CfxEndpoint::CfxEndpoint(const Settings &settings)
    : settings(settings)
{
}

// The sender works on the outbox by reference and its callback holds a plain pointer to this
// object, so it is stopped before any member is destroyed. It is null when open() gave up at the
// outbox.
CfxEndpoint::~CfxEndpoint()
{
    if (sender)
        sender->stop();
}

std::unique_ptr<CfxEndpoint> CfxEndpoint::open(const Settings &settings, Phrase *problem)
{
    std::unique_ptr<CfxEndpoint> endpoint(new CfxEndpoint(settings));
    endpoint->outbox = Outbox::open(settings.outbox, settings.limits, problem);
    if (!endpoint->outbox)
        return nullptr;
    // The callbacks below outlive this function's unique_ptr, which is moved to the caller; the
    // object itself stays where it is, so the plain pointer remains good.
    CfxEndpoint *const self = endpoint.get();
    endpoint->sender = std::make_unique<CfxSender>(
        *endpoint->outbox, settings.broker, [self](const CfxSender::Status &status) {
            // from the sender's thread to this object's
            QMetaObject::invokeMethod(
                self, [self, status] { self->sender_changed(status); }, Qt::QueuedConnection);
        });
    // Only the interval is set here. The timer starts when put() finds that a message could not be
    // written, and stops when none waits.
    endpoint->rewrite.setInterval(kRewriteMs);
    connect(&endpoint->rewrite, &QTimer::timeout, self, &CfxEndpoint::write_unwritten);
    // A grace period: sender_changed() starts it when the connection is missing and stops it on
    // connecting, so a break shorter than broker_fault_ms raises no fault.
    endpoint->broker_fault.setSingleShot(true);
    endpoint->broker_fault.setInterval(settings.broker_fault_ms);
    connect(&endpoint->broker_fault, &QTimer::timeout, self, [self] {
        const CfxSender::Status status = self->sender->status();
        cfx::Fault fault;
        fault.occurrence = QUuid::createUuid();
        fault.cause = cfx::FaultCause::SoftwareFailure;
        fault.severity = cfx::FaultSeverity::Warning;
        fault.code = QStringLiteral("broker-unreachable");
        fault.description
            = QStringLiteral("the station cannot reach its broker %1: %2")
                  .arg(self->settings.broker.address.shown(), status.problem.english());
        // The fault is dated from the sender's last change of state, not from the moment the timer
        // ran out.
        fault.created = QDateTime::fromMSecsSinceEpoch(status.since_ms);
        // The message waits in the outbox like the others, so the line learns of the break once
        // the broker is back, with its FaultCleared after it.
        self->raise_fault(QStringLiteral("broker"), fault);
        //: %1: the broker, %2: why (the broker's or the system's words), %3: the outbox's folder
        const Phrase line
            = words(QT_TRANSLATE_NOOP("cfx",
                        "CFX: the station cannot reach its broker %1: %2; its messages wait in %3"))
                  .arg(self->settings.broker.address.shown())
                  .arg(status.problem)
                  .arg(pathnames::printable(self->settings.outbox));
        tell(self, line, true);
    });
    return endpoint;
}

QString CfxEndpoint::handle_of(const QString &station)
{
    QString handle = station;
    handle.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("-"));
    return handle.left(kHandleMost);
}

QString CfxEndpoint::handle_problem(const QString &handle)
{
    // The first character must be a letter or a digit, which also rules out an empty handle. An
    // empty return means the handle will do.
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]*$"));
    if (handle.size() > kHandleMost || !allowed.match(handle).hasMatch())
        return words(QT_TRANSLATE_NOOP("cfx",
                         "'%1' is no CFX handle: give up to %2 letters, digits, '.', '-' and '_', "
                         "such as Kalvo.TovaStation.line3-7"))
            .arg(BrokerAddress::said_back(handle))
            .arg(kHandleMost)
            .in(Language::installed());
    return QString();
}

// Wraps the body in an envelope and hands it to the outbox, then tells the person about trouble
// once per spell instead of once per message. Can be called from any thread that runs a box as
// well as from this object's own.
void CfxEndpoint::put(cfx::Message message, const QJsonObject &body)
{
    cfx::Envelope envelope;
    envelope.message = message;
    // Made once and stored within the message's bytes, so a message sent again carries the same id
    // and the receiver can tell it is a repeat.
    envelope.unique_id = QUuid::createUuid();
    envelope.time = QDateTime::currentDateTime();
    envelope.source = settings.handle;
    envelope.body = body;
    Phrase problem;
    const Outbox::Put put = outbox->put(cfx::envelope_json(envelope), &problem);
    Q_EMIT figures_changed();
    // Guards the two flags alone; the outbox has its own locks, and its disk work is over by now.
    const std::lock_guard<std::mutex> held(put_lock);
    // A message written ends both spells, so the next trouble is announced anew.
    if (put == Outbox::Put::Written) {
        full_said = false;
        failing_said = false;
        return;
    }
    // This message is gone, unlike an unwritten one, so nothing is scheduled for it.
    if (put == Outbox::Put::Full && !full_said) {
        full_said = true;
        const Outbox::Depth depth = outbox->depth();
        //: %1: the outbox's folder, %2: how many messages, %3: their megabytes, %4: when the oldest
        //: was made
        const Phrase line = words(
            QT_TRANSLATE_NOOP("cfx",
                "CFX: the outbox %1 is full (%2 messages, %3 MB, the oldest of %4): new messages "
                "are "
                "not kept until the broker takes the old ones; the records and the journal go on"))
                                .arg(pathnames::printable(settings.outbox))
                                .arg(depth.messages)
                                .arg(QString::number(double(depth.bytes) / 1e6, 'f', 1))
                                .arg(QDateTime::fromMSecsSinceEpoch(depth.oldest_ms)
                                         .toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        tell(this, line, true);
    }
    // Outside the failing_said test, so the timer is asked for after each unwritten message, not
    // just after the one that was announced.
    if (put == Outbox::Put::Unwritten) {
        // from a box's worker thread too: the timer is this object's
        QMetaObject::invokeMethod(
            this, [this] { rewrite.start(); }, Qt::QueuedConnection);
    }
    if (put == Outbox::Put::Unwritten && !failing_said) {
        failing_said = true;
        //: %1: why the outbox's folder takes no file (the system's words)
        const Phrase line
            = words(QT_TRANSLATE_NOOP("cfx",
                        "CFX: the outbox takes no message: %1; the messages wait in memory, in "
                        "order, and are "
                        "written as soon as it has room; the records and the journal go on"))
                  .arg(problem);
        tell(this, line, true);
    }
}

// Run by the rewrite timer, and once more by finish() as a last attempt.
void CfxEndpoint::write_unwritten()
{
    Phrase problem;
    // Something still waits: the timer keeps running, and the reason is dropped because put() has
    // already told it.
    if (!outbox->write_unwritten(&problem))
        return;
    rewrite.stop();
    Q_EMIT figures_changed();
    {
        // The flag is changed under the lock, and the line below is said after the lock is
        // released.
        const std::lock_guard<std::mutex> held(put_lock);
        if (!failing_said)
            return;
        failing_said = false;
    }
    const Phrase line = words(
        QT_TRANSLATE_NOOP("cfx",
            "CFX: the outbox %1 takes messages again; those that waited in memory are written"))
                            .arg(pathnames::printable(settings.outbox));
    tell(this, line, false);
}

// Returns the call to make when a box's erase begins; from then on the box counts as a
// transaction. It holds this object by pointer, so the endpoint must outlive its use.
std::function<void(const Result &, const ImageFacts &)> CfxEndpoint::erase_hook()
{
    return [this](const Result &box, const ImageFacts &image) {
        {
            // Remembered by transaction because the final result may come without an image name;
            // box_ended() takes the entry out again. Workers insert while this object's thread
            // removes, hence the lock.
            const std::lock_guard<std::mutex> held(started_lock);
            started_images.insert(box.transaction, image);
        }
        put(cfx::Message::WorkStarted, cfx::work_started(box.transaction, unit_of(box)));
    };
}

// The order counts: EndpointConnected is queued before anything the station reports through the
// signals connected below, and the sender starts last, when the first messages are already in the
// outbox.
void CfxEndpoint::start(Station &station)
{
    put(cfx::Message::EndpointConnected, cfx::endpoint_connected(settings.handle, {}, {}));
    connect(&station, &Station::finished, this, &CfxEndpoint::box_ended);
    // Someone may be signed in before the endpoint listens, and no operator_changed would tell of
    // them.
    operator_now = station.operator_name();
    if (!operator_now.isEmpty())
        put(cfx::Message::OperatorActivated, cfx::operator_activated(operator_now));
    connect(&station, &Station::operator_changed, this,
        [this](const QString &before, const QString &now) {
            // The one who leaves is reported before the one who comes. Either name can be empty,
            // at the first sign-in or when the station is left unattended, and then that half is
            // skipped.
            if (!before.isEmpty())
                put(cfx::Message::OperatorDeactivated, cfx::operator_deactivated(before));
            if (!now.isEmpty())
                put(cfx::Message::OperatorActivated, cfx::operator_activated(now));
            operator_now = now;
        });
    heartbeat.setInterval(settings.heartbeat_s * 1000);
    // The faults are read anew at each beat, so one raised or cleared in between shows in the next
    // heartbeat.
    connect(&heartbeat, &QTimer::timeout, this, [this] {
        put(cfx::Message::Heartbeat,
            cfx::heartbeat(settings.handle, settings.heartbeat_s, active_faults.values()));
    });
    heartbeat.start();
    sender->start();
}

// Signs off in a fixed order: no more heartbeats, the operator leaves, the endpoint shuts down,
// memory is written out, and then the sender gets up to ms to deliver.
void CfxEndpoint::finish(int ms)
{
    // Stopped first, so that no heartbeat is put after EndpointShuttingDown.
    heartbeat.stop();
    // nobody is at a station that has stopped
    if (!operator_now.isEmpty())
        put(cfx::Message::OperatorDeactivated, cfx::operator_deactivated(operator_now));
    put(cfx::Message::EndpointShuttingDown, cfx::endpoint_shutting_down(settings.handle));
    write_unwritten();
    rewrite.stop();
    // Counted after the last attempt to write. What still waits in memory ends with the process,
    // while what is in files is sent at the next start; that is why the two cases below are told
    // apart, the first as an error and the second not.
    const int lost = outbox->depth().unwritten;
    if (lost > 0) {
        //: %1: how many messages, %2: the outbox's folder
        const Phrase line = words(
            QT_TRANSLATE_NOOP("cfx",
                "CFX: %1 messages are lost: the outbox %2 had no room for them before the station "
                "stopped"))
                                .arg(lost)
                                .arg(pathnames::printable(settings.outbox));
        tell(this, line, true);
    }
    if (!sender->finish(ms)) {
        const Outbox::Depth depth = outbox->depth();
        //: %1: how many messages, %2: the outbox's folder, %3: the broker, %4: why they did not go
        const Phrase line = words(
            QT_TRANSLATE_NOOP("cfx",
                "CFX: %1 messages wait in %2 for the broker %3 (%4); they go at the next start"))
                                .arg(depth.messages)
                                .arg(pathnames::printable(settings.outbox))
                                .arg(settings.broker.address.shown())
                                .arg(sender->status().problem);
        tell(this, line, false);
    }
    sender->stop();
}

void CfxEndpoint::box_ended(const Result &result)
{
    // One result can cover several boxes; each is reported as a transaction of its own.
    for (const Result &box : ports_of(result)) {
        // Before the transaction test, so that a box which ended before its erase is passed to the
        // slot's streak too.
        slot_streak(box);
        // a box that ended before its erase was never a transaction of the line's;
        // one the line's check-in held is told as a unit its validation refused
        if (box.transaction.isNull()) {
            if (box.failure.fault == Fault::CheckInRefused)
                put(cfx::Message::ValidateUnitsResponse,
                    cfx::units_refused(
                        unit_of(box), CheckIn::kHeldStatus, box.failure.detail.english()));
            continue;
        }
        ImageFacts image = box.image;
        {
            // The box's own image facts win; the remembered ones fill in when it has no name. The
            // entry is removed in both cases, or the map would grow by one for each box.
            const std::lock_guard<std::mutex> held(started_lock);
            if (image.name.isEmpty())
                image = started_images.value(box.transaction);
            started_images.remove(box.transaction);
        }
        cfx::ProcessFacts facts;
        // Leaves the file name without its folders: "images/a/fw.bin" becomes "fw.bin".
        facts.image = pathnames::as_text(image.name).section(QLatin1Char('/'), -1);
        facts.image_sha256 = image.sha256;
        facts.image_identity = image.identity;
        if (box.box_answered_info)
            facts.box_identity = firmware::identity_text(box.box_identity);
        // Left empty for an upgraded box, which is how ProcessFacts says that nothing failed.
        if (box.outcome != Outcome::Upgraded)
            facts.fault = fault_text::code(box.failure.fault);
        facts.operator_name = box.operator_name;
        facts.seconds = box.seconds;
        // Built once, so that UnitsProcessed and WorkCompleted name the same unit in the same
        // position. WorkCompleted goes second, as it closes the transaction.
        const cfx::Unit unit = unit_of(box);
        put(cfx::Message::UnitsProcessed,
            cfx::units_processed(box.transaction, processing_result(box), unit, facts));
        put(cfx::Message::WorkCompleted,
            cfx::work_completed(box.transaction, work_result(box), unit));
    }
}

// Raises a fault for a slot after several failed boxes in a row and clears it when a box succeeds
// there. The place is the key both for the streak and in active_faults.
void CfxEndpoint::slot_streak(const Result &box)
{
    // Without a device there is no slot to hold the result against.
    if (box.device.isEmpty())
        return;
    const QString place = place_of(box.device, box.usb);
    const int streak = streaks.add(place, box.outcome, box.failure.fault);
    // The second test keeps it to one fault per spell: further failures in the same slot raise no
    // new occurrence while the first is active.
    if (streak >= FailureStreaks::kCallTechnician && !active_faults.contains(place)) {
        const cfx::Unit unit = unit_of(box);
        cfx::Fault fault;
        fault.occurrence = QUuid::createUuid();
        fault.cause = cfx::FaultCause::ElectricalFailure;
        fault.severity = cfx::FaultSeverity::Error;
        fault.code = QStringLiteral("slot-failing");
        fault.description = QStringLiteral("slot %1 has failed %2 boxes in a row, the last: %3")
                                .arg(unit.position_name)
                                .arg(streak)
                                .arg(fault_text::code(box.failure.fault));
        fault.created = QDateTime::currentDateTime();
        raise_fault(place, fault);
    } else if (streak == 0 && box.outcome == Outcome::Upgraded) {
        clear_fault(place);
    }
}

// Inserting replaces a fault already held under the key, whose occurrence could then not be
// cleared. Both callers see to it that none is active first.
void CfxEndpoint::raise_fault(const QString &key, const cfx::Fault &fault)
{
    active_faults.insert(key, fault);
    put(cfx::Message::FaultOccurred, cfx::fault_occurred(fault));
}

void CfxEndpoint::clear_fault(const QString &key)
{
    // Most upgraded boxes come from slots without a fault, so finding nothing is the ordinary
    // case.
    const auto found = active_faults.find(key);
    if (found == active_faults.end())
        return;
    // Uses the stored occurrence, which ties this message to its FaultOccurred, and so comes
    // before the entry is erased.
    put(cfx::Message::FaultCleared, cfx::fault_cleared(found->occurrence));
    active_faults.erase(found);
}

QByteArray CfxEndpoint::metrics_text() const
{
    // Each of the two is read once, so the figures taken from one of them belong to the same
    // moment.
    const Outbox::Depth now = outbox->depth();
    const CfxSender::Status sent = sender->status();
    QByteArray out;
    // Writes the description and then one sample without labels, so a figure's name is given in
    // one place for both.
    const auto figure = [&out](const char *name, const char *type, const char *help, double value) {
        prometheus_text::describe(out, name, type, help);
        prometheus_text::sample(out, name, QString(), value);
    };
    figure("tova_cfx_outbox_messages", "gauge",
        "CFX messages waiting in the outbox for the broker to accept them.", now.messages);
    figure(
        "tova_cfx_outbox_bytes", "gauge", "The bytes of the messages waiting.", double(now.bytes));
    // Kept in milliseconds and given in seconds: 1500 ms becomes 1.5. An empty outbox has 0 here,
    // which a rule on age must leave out.
    figure("tova_cfx_outbox_oldest_timestamp_seconds", "gauge",
        "When the oldest message waiting was written, in seconds since the epoch (its age: "
        "time() minus this); 0 when none waits.",
        double(now.oldest_ms) / 1000.0);
    figure("tova_cfx_unwritten_messages", "gauge",
        "CFX messages waiting in memory because the outbox takes none (a full disk).",
        now.unwritten);
    figure("tova_cfx_outbox_refused_total", "counter",
        "Messages not kept because the outbox was at its bound.", double(outbox->refused()));
    figure("tova_cfx_broker_connected", "gauge", "1 while the station is connected to its broker.",
        sent.connected ? 1 : 0);
    figure("tova_cfx_broker_since_timestamp_seconds", "gauge",
        "When the station last connected to its broker or lost it, in seconds since the epoch.",
        double(sent.since_ms) / 1000.0);
    figure("tova_cfx_messages_accepted_total", "counter",
        "Messages the broker has accepted since the start.", double(sent.accepted));
    figure("tova_cfx_messages_rejected_total", "counter",
        "Messages the broker refused for good, set aside in the outbox.", double(sent.rejected));
    return out;
}

// Metrics are optional; without a file nothing is connected. The callback holds this object by
// pointer, so it must not be called once the endpoint is gone.
void CfxEndpoint::report_in(MetricsFile *metrics)
{
    if (!metrics)
        return;
    metrics->add_lines([this] { return metrics_text(); });
    connect(this, &CfxEndpoint::figures_changed, metrics, &MetricsFile::changed);
}

// Runs on this object's thread, queued there by the callback in open(), so it can use the timers
// and active_faults without a lock.
void CfxEndpoint::sender_changed(const CfxSender::Status &status)
{
    Q_EMIT figures_changed();
    if (status.connected) {
        // Stays set for the rest of the run: after one success a lost broker is announced through
        // the timed fault, not at once.
        reached = true;
        broker_fault.stop();
        // A break that ended before the timer ran out raised no fault, so its end is not announced
        // either.
        if (active_faults.contains(QStringLiteral("broker"))) {
            clear_fault(QStringLiteral("broker"));
            const Phrase line
                = words(QT_TRANSLATE_NOOP("cfx", "CFX: the broker %1 is reached again"))
                      .arg(settings.broker.address.shown());
            tell(this, line, false);
        }
        return;
    }
    // a broker that is never reached is most often one that refuses this
    // station (its login, its certificate, its address): said at once
    if (!reached && !unreached_said && status.problem != CfxSender::not_yet_connected()) {
        unreached_said = true;
        //: %1: the broker, %2: why (the broker's or the system's words), %3: the outbox's folder
        const Phrase line = words(QT_TRANSLATE_NOOP("cfx",
                                      "CFX: the broker %1 cannot be reached: %2; the messages wait "
                                      "in %3, and the boxes go on"))
                                .arg(settings.broker.address.shown())
                                .arg(status.problem)
                                .arg(pathnames::printable(settings.outbox));
        tell(this, line, true);
    }
    // A timer already running is left alone; starting it again at each failed attempt would push
    // the fault back each time. Once the fault is active there is nothing more to wait for.
    if (!broker_fault.isActive() && !active_faults.contains(QStringLiteral("broker")))
        broker_fault.start();
}
