/*
 * Upgrades one box in a worker thread and brings what happens there back to the thread this object
 * lives in. The constructor gives the worker its image and two hooks; the first, called before the
 * erase, lets it begin only after the loader check, the line's check-in and the erase note, in
 * that order. Stage messages are queued under a mutex by take_stage() and emitted by hand_on().
 * Once the worker has finished, result() joins its report with the label, operator, note and
 * transaction kept here.
 */
#include "upgraderun.h"

#include "boxcmd.h"
#include "erasenotes.h"
#include "pathnames.h"
#include "recordlog.h"
#include "reportresult.h"

#include <QJsonObject>
#include <QTimer>

namespace {
// What the line's check-in is told of a box
QJsonObject check_in_facts(const Result &box, const ImageFacts &image, const QString &station)
{
    // A fact that is not known goes out as JSON null, not as an empty string: a box without a
    // label sends "label": null.
    const auto text_or_null = [](bool has, const QString &text) {
        return has ? QJsonValue(pathnames::as_text(text)) : QJsonValue();
    };
    return {{QStringLiteral("station"), station},
        {QStringLiteral("slot"), text_or_null(box.usb.found(), box.usb.slot)},
        {QStringLiteral("slot_label"), text_or_null(!box.slot_label.isEmpty(), box.slot_label)},
        {QStringLiteral("port"), pathnames::as_text(box.device)},
        {QStringLiteral("usb_serial"), text_or_null(box.usb.has_serial, box.usb.usb_serial)},
        {QStringLiteral("box_identity"), firmware::identity_text(box.box_identity)},
        {QStringLiteral("image"), image.name}, {QStringLiteral("image_sha256"), image.sha256},
        // the MES may hold a unit by its label, and know who put it on the bench
        {QStringLiteral("label"), text_or_null(!box.label.isEmpty(), box.label)},
        {QStringLiteral("operator"),
            text_or_null(!box.operator_name.isEmpty(), box.operator_name)}};
}
} // namespace

// Only a list of exactly one port sets given; with two ports, or none named, it stays empty and
// device() asks the worker which port it found. given_usb is read from given, so given must stay
// declared before it.
UpgradeRun::UpgradeRun(const UpgradeJob &job, const std::optional<QStringList> &ports,
    int probe_attempts, QObject *parent)
    : QObject(parent)
    , worker(std::make_unique<MySerial>(job.image_name))
    , catalogue(job.catalogue)
    , run_image(job.facts)
    , given(ports && ports->size() == 1 ? ports->first() : QString())
    , given_usb(given.isEmpty() ? UsbSlot() : usb_slot_of(given))
{
    worker->set_image(job.image);
    if (catalogue)
        worker->set_catalogue(catalogue);
    worker->set_fast_reads(job.fast_reads);
    worker->set_probe_attempts(probe_attempts);
    worker->set_look_for_holders(true);
    if (ports)
        worker->set_ports(*ports);
    // runs in the worker's thread; this run waits for that thread before it goes
    worker->set_before_erase([this, notes = job.notes, check_in = job.check_in,
                                 station = job.station, labels = job.slot_labels,
                                 erase_starting = job.erase_starting](Failure *refused) {
        // Checked first, so that a box that came back in its loader is neither asked about at the
        // line nor noted as about to be erased.
        if (back_in_loader()) {
            *refused = failure_of(Fault::FirmwareNotStarted);
            return false;
        }
        Result box;
        box.device = device();
        box.start = start_time;
        box.usb = given.isEmpty() ? usb_slot_of(box.device) : given_usb;
        box.slot_label = labels.of(box.device, box.usb);
        box.label = label;
        box.operator_name = operator_name;
        box.box_answered_info = worker->report().box_answered_info;
        box.box_identity = worker->report().box_identity;
        const ImageFacts image = chosen_image();
        if (check_in.active()) {
            // Atomic, since at_check_in() reads it from other threads; cleared before the answer
            // is acted on, so a refusal does not leave it set.
            checking_in = true;
            const bool go = ask_the_line(check_in, check_in_facts(box, image, station), refused);
            checking_in = false;
            if (!go)
                return false;
        }
        box.transaction = QUuid::createUuid();
        if (notes) {
            Phrase why;
            erase_note = notes->note(box, image, &why);
            if (erase_note.isEmpty()) {
                *refused = failure_of(Fault::NoteUnwritten, why);
                return false;
            }
        }
        // Kept only after the note is written: a box refused at the check-in or for want of a note
        // ends with a null transaction.
        transaction = box.transaction;
        if (erase_starting)
            erase_starting(box, image);
        return true;
    });
    worker->set_erase_sent([this, notes = job.notes] {
        if (notes)
            notes->mark_erase_sent(erase_note);
    });
    // taken in the worker's thread: one wake of this thread per message
    // handed on, not one per block
    connect(
        worker.get(), &MySerial::state_signal, this, &UpgradeRun::take_stage, Qt::DirectConnection);
    // With this object as the context, the lambda runs in this object's thread.
    connect(worker.get(), &MySerial::box_identified, this,
        [this](const QByteArray &box_identity, int image_index) {
            Q_EMIT identified(box_identity, image_at(image_index));
        });
    // the report is whole once the thread has ended
    connect(worker.get(), &QThread::finished, this, [this] {
        // Progress held back by take_stage() is emitted here, so listeners get the last percent
        // before finished(). A hand-on still queued then finds nothing to emit.
        hand_on();
        Q_EMIT finished(result());
    });
}

UpgradeRun::~UpgradeRun()
{
    // Disconnected first, so that no signal of the worker reaches an object being destroyed. The
    // wait is needed because the hooks use this object's members from the worker's thread.
    disconnect(worker.get(), nullptr, this, nullptr);
    worker->abandon();
    worker->wait();
}

void UpgradeRun::start()
{
    // Set before the thread starts, because the hook before the erase reads it there.
    start_time = QDateTime::currentDateTimeUtc();
    clock.start();
    worker->start();
    if (worker->isRunning() || worker->isFinished())
        return;
    // the system has no thread to spare: this port fails, nothing else
    no_thread = true;
    // Posted rather than emitted here, so that the caller gets finished() only after start() has
    // returned.
    QTimer::singleShot(0, this, [this] { Q_EMIT finished(result()); });
}

void UpgradeRun::take_stage(const QString &tag, int value)
{
    // When not every stage is wanted, a message equal to the last is dropped and newer progress
    // replaces older. If one tag brings 10, 11 and 12 before a hand-on, 10 is queued, 11 is queued
    // after it, and 12 overwrites 11: listeners get 10 and 12.
    const std::lock_guard<std::mutex> lock(taken_guard);
    if (!every_stage) {
        if (tag == taken_tag && value == taken_value)
            return;
        const bool progress = tag == taken_tag && tag != QLatin1String("ans");
        taken_tag = tag;
        taken_value = value;
        // kept_progress also promises that taken is not empty, as back() needs; hand_on() clears
        // it whenever it empties the queue.
        if (progress && kept_progress) {
            taken.back().second = value;
        } else {
            taken.emplace_back(tag, value);
            kept_progress = progress;
        }
        // a step's progress waits for the next hand-on; a new step does not
        if (hand_on_posted
            || (progress && since_posted.isValid() && since_posted.elapsed() < kProgressMs))
            return;
    } else {
        taken.emplace_back(tag, value);
        if (hand_on_posted)
            return;
    }
    // One hand-on is queued at a time, and messages taken before it runs go with it. No timer is
    // set for progress held back: the next hand-on or the thread's end carries it.
    hand_on_posted = true;
    since_posted.start();
    QMetaObject::invokeMethod(this, &UpgradeRun::hand_on, Qt::QueuedConnection);
}

void UpgradeRun::hand_on()
{
    std::deque<std::pair<QString, int>> messages;
    {
        // The lock covers only the swap, so slots run without holding up the worker. The flags are
        // cleared under the same lock, so a message taken later posts its own hand-on.
        const std::lock_guard<std::mutex> lock(taken_guard);
        messages.swap(taken);
        kept_progress = false;
        hand_on_posted = false;
    }
    for (const auto &[tag, value] : messages) {
        if (const std::optional<Step> step = step_of_tag(tag)) {
            last_step = *step;
            last_value = value;
        }
        Q_EMIT stage(tag, value);
    }
}

void UpgradeRun::expect_back(const QString &usb_serial, bool again)
{
    // An empty serial still counts as expecting a box; without this call back_in_loader() is
    // false.
    expected_back = usb_serial;
    back_again = again;
}

bool UpgradeRun::back_in_loader() const
{
    if (!expected_back)
        return false;
    if (expected_back->isEmpty())
        return back_again;
    // a serial the system has not told yet is taken for the box's own
    const UsbSlot now = given.isEmpty() ? usb_slot_of(device()) : usb_slot_of(given);
    // With "A1" expected, a port telling "A1" or no serial yet is the same box; one telling "B2"
    // is another and may be written.
    return !now.has_serial || now.usb_serial == *expected_back;
}

// The facts are gathered once and sent unchanged at each asking. line_waiting() is emitted with a
// reason before each wait, and once empty when an answer ends the waiting.
bool UpgradeRun::ask_the_line(const CheckIn &check_in, const QJsonObject &facts, Failure *refused)
{
    const auto stop = [this] { return worker->stop_asked(); };
    bool waited = false;
    for (;;) {
        const CheckIn::Answer answer = check_in.ask(facts, stop);
        if (answer.verdict != CheckIn::Verdict::Unanswered && waited)
            Q_EMIT line_waiting(Phrase());
        switch (answer.verdict) {
        case CheckIn::Verdict::Go:
            return true;
        case CheckIn::Verdict::Held:
            *refused = failure_of(Fault::CheckInRefused, answer.reason);
            return false;
        case CheckIn::Verdict::Unanswered:
            break;
        }
        // an MES that does not answer holds no box: it waits, untouched,
        // until the line answers, the box leaves or the station stops
        *refused = failure_of(Fault::CheckInUnanswered, answer.reason);
        // Looked at before the wait is announced; the unanswered failure set above then stands as
        // the reason.
        if (stop())
            return false;
        waited = true;
        Q_EMIT line_waiting(answer.reason);
        if (!worker->wait_beside_box(CheckIn::kAskAgainMs))
            return false;
    }
}

bool UpgradeRun::port_was_busy() const
{
    const MySerial::Report &report = worker->report();
    const bool at_probe
        = report.passed_over.size() == 1 && report.passed_over.front().failure.fault == Fault::Busy;
    // or the box's port, let go after its probe, was taken before its boot step
    const bool at_boot = report.failure.fault == Fault::Busy && report.failure.step == Step::Boot;
    return !given.isEmpty() && !report.stopped && (at_probe || at_boot);
}

bool UpgradeRun::erase_begun() const
{
    return worker->erase_has_begun();
}

bool UpgradeRun::stop_before_erase()
{
    return worker->stop_before_erase();
}

void UpgradeRun::abandon()
{
    worker->abandon();
}

PortHold UpgradeRun::keep_port() const
{
    return worker->hold_port();
}

QString UpgradeRun::device() const
{
    return given.isEmpty() ? worker->found_port() : given;
}

Progress UpgradeRun::progress() const
{
    // The step and value are changed by hand_on(), so they lag behind the worker by what is still
    // queued.
    return {device(), given_usb.slot, last_step, last_value, double(clock.elapsed()) / 1000.0};
}

ImageFacts UpgradeRun::chosen_image() const
{
    return image_at(worker->report().image_index);
}

ImageFacts UpgradeRun::image_at(int index) const
{
    if (!catalogue)
        return run_image;
    // With a catalogue, -1 gives empty facts, not the run's own image. Any other index must be
    // within images().
    return index >= 0 ? describe_image(catalogue->images()[index]) : ImageFacts();
}

Result UpgradeRun::result() const
{
    RunFacts facts;
    facts.device = device();
    facts.given = given;
    facts.given_usb = given_usb;
    facts.start = start_time;
    facts.seconds = double(clock.nsecsElapsed()) / 1e9;
    facts.no_thread = no_thread;
    facts.erase_note = erase_note;
    facts.transaction = transaction;
    if (catalogue)
        facts.image = chosen_image();
    Result ended = result_of_report(worker->report(), facts);
    ended.label = label;
    ended.operator_name = operator_name;
    // Ports passed over get the operator but not the label, which belongs to the box upgraded.
    for (Result &port : ended.passed_over)
        port.operator_name = operator_name;
    return ended;
}
