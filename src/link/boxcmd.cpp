/*
 * Runs one upgrade of the box in a worker thread: run() chains the steps with &&, so the first
 * step to return false ends the sequence. Steps exchange frames with the box through attempts(),
 * or through loops of their own for erase and write, and note what went wrong with fail(), which
 * keeps the first fault in outcome. Other threads steer the worker through run_state, whose
 * changes are made under pause_mutex so that a stop and the start of the erase cannot both win.
 * The setters take no lock, so they belong before start(), and most of outcome is to be read after
 * the thread has ended.
 */
#include "boxcmd.h"

#include "firmwareimage.h"
#include "serialline.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <utility>

namespace {
// Where the status sits in a reply: byte 5 for erase and check, byte 9 for a block write. Zero
// means the box accepted the command.
constexpr int kStatusByte = 5;
constexpr int kWriteStatusByte = 9;
} // namespace

// The two figures in value_dict are the percentages between which app_write() spreads its blocks.
MySerial::MySerial(const QString &file_name, QObject *parent)
    : QThread(parent)
    , file_name(file_name)
    , value_dict {{QStringLiteral("write"), 13}, {QStringLiteral("check"), 98}}
{
}

// The port was created in the worker thread, which has ended by now.
MySerial::~MySerial() = default;

void MySerial::set_ports(const QStringList &devices)
{
    explicit_ports = devices;
}

void MySerial::set_probe_attempts(int attempts)
{
    probe_attempts = qMax(attempts, 1);
}

void MySerial::set_pauses(int info_pause, int erase_pause)
{
    info_pause_ms = info_pause;
    erase_pause_ms = erase_pause;
}

void MySerial::set_fast_reads(bool fast)
{
    fast_reads = fast;
}

void MySerial::set_image(const QByteArray &raw)
{
    image_bytes = raw;
}

// Whichever changes run_state from Running first wins: this or app_erase(). When the exchange
// fails, expected holds the state found: Erasing gives false, and Stopping gives true for a
// repeated stop, unless abandon() set it after the erase had begun, which erase_started still
// shows.
bool MySerial::stop_before_erase()
{
    {
        std::lock_guard<std::mutex> lock(pause_mutex);
        int expected = Running;
        if (!run_state.compare_exchange_strong(expected, Stopping))
            return expected == Stopping && !erase_started.load();
    }
    pause_wake.notify_all();
    return true;
}

void MySerial::abandon()
{
    {
        // Changing the state under the mutex keeps pause() from missing the wake-up between
        // testing stopping() and going to sleep. The store is unconditional, so it overrides
        // Erasing too.
        std::lock_guard<std::mutex> lock(pause_mutex);
        abandoned = true;
        run_state = Stopping;
    }
    pause_wake.notify_all();
}

bool MySerial::pause(int ms)
{
    std::unique_lock<std::mutex> lock(pause_mutex);
    // wait_for returns what the predicate gives at the end, true for a stop, hence the negation. A
    // stop made before the call ends the wait at once.
    return !pause_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping(); });
}

bool MySerial::wait_beside_box(int ms)
{
    // Sleeps in slices of at most kLineLookMs, since a hang-up does not wake pause() and has to be
    // looked for between slices. The look after the loop catches a hang-up during the last slice.
    for (QDeadlineTimer deadline(ms); !deadline.hasExpired();) {
        if (!serial || serial->hung_up())
            return false;
        if (!pause(int(std::min<qint64>(timeouts::kLineLookMs, deadline.remainingTime()))))
            return false;
    }
    return !(serial && serial->hung_up());
}

QString MySerial::found_port() const
{
    // The device is read here while the worker may still be running, so it has a mutex of its own,
    // apart from the rest of outcome.
    std::lock_guard<std::mutex> lock(found_mutex);
    return outcome.device;
}

PortHold MySerial::hold_port() const
{
    return serial ? serial->hold() : PortHold();
}

bool MySerial::send_cmd(Command cmd, const QByteArray &payload)
{
    // Testing for a stop before each frame makes the attempts left after abandon() fail without
    // sending anything.
    return !stopping() && serial && serial->write_all(framecodec::build_frame(cmd, payload));
}

bool MySerial::receive_ans(QByteArray *reply, int max_bytes)
{
    if (!serial
        || !serial->read_window(
            max_bytes, kReadWindowMs, reply, fast_reads ? &framecodec::holds_one_reply : nullptr))
        return false;
    bool ok = false;
    framecodec::dehead(*reply, &ok);
    return ok;
}

// Error means nothing usable was exchanged: stopped, not sent, or not read as a frame. Otherwise
// the verdict is that of reply_tests(). write_block() depends on the difference, as it sends again
// after a Mismatch but not after an Error.
MySerial::Exchange MySerial::exchange(Command cmd, const QByteArray &payload, QByteArray *reply)
{
    if (!send_cmd(cmd, payload) || !receive_ans(reply))
        return Exchange::Error;
    return framecodec::reply_tests(*reply, cmd);
}

bool MySerial::attempts(
    Command cmd, const QByteArray &payload, int first, const QByteArray &expected)
{
    // Capturing expected by reference is sound because the other overload runs the test before it
    // returns.
    return attempts(cmd, payload, [first, &expected](const QByteArray &reply) {
        return framecodec::reply_bytes(reply, first, expected);
    });
}

bool MySerial::attempts(Command cmd, const QByteArray &payload,
    const std::function<Exchange(const QByteArray &reply)> &test)
{
    // a mismatch and an exchange error both just end the attempt here
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        outcome.retries += attempt > 0;
        // Cleared for each attempt, so that a send that fails does not leave the previous
        // attempt's reply to be taken for its own. After the loop, last_reply and last_exchange
        // describe the final attempt, which the callers use to name the fault.
        last_reply.clear();
        last_exchange = exchange(cmd, payload, &last_reply);
        if (last_exchange == Exchange::Accepted)
            last_exchange = test(last_reply);
        if (last_exchange == Exchange::Accepted)
            return true;
    }
    return false;
}

// Returns false whatever happens, so a step can end with "return fail(...)". The step and, if
// missing, the port are filled in here; later faults are dropped, as they often just follow from
// the first.
bool MySerial::fail(Failure failure)
{
    if (!outcome.failure.failed()) {
        failure.step = outcome.step;
        if (failure.device.isEmpty())
            failure.device = com;
        outcome.failure = std::move(failure);
    }
    return false;
}

bool MySerial::fail(Fault fault)
{
    return fail(failure_of(fault));
}

Failure MySerial::last_exchange_problem(Fault no_reply) const
{
    // The line's own fault goes first, because a dead line also leaves last_reply empty and would
    // otherwise pass for a silent box.
    if (serial && serial->has_failed())
        return serial->failure();
    // the restart's own fault stands for a bad reply too: the image was checked
    const bool own = no_reply == Fault::NoRestartReply || last_reply.isEmpty();
    Failure failure = failure_of(own ? no_reply : Fault::BadReply);
    failure.reply = last_reply;
    return failure;
}

Failure MySerial::at_block(Failure failure, int block, int blocks) const
{
    failure.block = block;
    failure.blocks = blocks;
    failure.address = app_address + quint32(block * firmware::kBlockSize);
    return failure;
}

void MySerial::disp_msg_value(const QString &tag, int value)
{
    // Entering a step is recorded here, and fail() takes the step from outcome, so each step calls
    // this before anything that can fail. A tag that stands for no step leaves the step as it was.
    if (const std::optional<Step> step = step_of_tag(tag))
        outcome.step = *step;
    emit state_signal(tag, value);
}

bool MySerial::app_boot()
{
    disp_msg_value(tag_of(Step::Boot), stage_value(Step::Boot));
    serial = std::make_unique<SerialLine>();
    // Both settings are made before open(), so that they are in force when the port is opened.
    serial->look_for_holders(look_for_holders);
    serial->keep_times(keeping_line_times ? &line_time_record : nullptr);
    if (!serial->open(com))
        return fail(serial->failure());
    if (!attempts(Command::Test, framecodec::default_payload()))
        return fail(last_exchange_problem());
    return true;
}

void MySerial::set_before_erase(std::function<bool(Failure *refused)> hook)
{
    before_erase = std::move(hook);
}

void MySerial::set_erase_sent(std::function<void()> hook)
{
    erase_sent = std::move(hook);
}

bool MySerial::app_erase()
{
    disp_msg_value(tag_of(Step::Erase), stage_value(Step::Erase));
    Failure refused;
    // The hook runs without pause_mutex held: it may call wait_beside_box(), whose pause() locks
    // that same mutex.
    if (before_erase && !stopping() && !before_erase(&refused))
        return fail(refused);
    {
        // from here on the box may be left without working firmware
        std::lock_guard<std::mutex> lock(pause_mutex);
        int expected = Running;
        // Fails when a stop came during the hook. No fault is noted then, since run() writes the
        // one for the stop.
        if (!run_state.compare_exchange_strong(expected, Erasing))
            return false;
        erase_started = true;
        outcome.erase_begun = true;
    }
    QByteArray payload(1, '\0');
    firmware::append_u32(payload, app_address);
    firmware::append_u32(payload, quint32(prog_data.size()));
    const Command cmd = Command::Erase;

    bool told_sent = false;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        outcome.retries += attempt > 0;
        last_reply.clear();
        if (!send_cmd(cmd, payload))
            continue;
        // The hook is called once, after the first send that succeeds, even if the erase command
        // has to be sent again.
        if (!told_sent && erase_sent) {
            told_sent = true;
            erase_sent();
        }
        // erasing takes the box a while: wait up to 10 reads for its reply
        QByteArray &reply = last_reply;
        bool read_ok = true;
        for (int read = 0; read < kEraseReads; ++read) {
            read_ok = receive_ans(&reply);
            // An empty read that counts as valid means the box is still busy, so the wait goes on.
            // A failed read or a reply of any kind ends it.
            if (!read_ok || !reply.isEmpty())
                break;
            if (!pause(erase_pause_ms))
                return false;
        }
        if (read_ok && !reply.isEmpty() && framecodec::reply_tests(reply, cmd) == Exchange::Accepted
            && framecodec::reply_bytes(reply, kStatusByte, QByteArray(1, '\0'))
                == Exchange::Accepted)
            return true;
    }
    // A well-formed reply to the erase command that still did not pass is a refusal, with the
    // box's status as its reason. The size test must come first, as byte 5 needs at least 6 bytes.
    if (last_reply.size() > kStatusByte
        && framecodec::reply_tests(last_reply, cmd) == Exchange::Accepted) {
        Failure refused = failure_of(Fault::EraseRefused);
        refused.status = quint8(last_reply[kStatusByte]);
        refused.reply = last_reply;
        return fail(refused);
    }
    return fail(last_exchange_problem());
}

bool MySerial::app_write()
{
    disp_msg_value(tag_of(Step::Write), stage_value(Step::Write));
    // Counts whole blocks, so prog_data has to be a multiple of kBlockSize for all of it to be
    // written.
    const int blocks = prog_data.size() / firmware::kBlockSize;
    const int first_percent = value_dict.value(QStringLiteral("write"));
    const int percent_span = value_dict.value(QStringLiteral("check")) - first_percent;
    outcome.blocks = blocks;

    for (int block = 0; block < blocks; ++block) {
        if (stopping())
            return false;
        outcome.block = block;
        // With 100 blocks, block 0 shows 13, block 50 shows 13 + 85 * 50 / 100 = 55 and block 99
        // shows 97; 98 is left to the check. The product is taken in 64 bits so that it cannot
        // overflow.
        const BlockEnd end = write_block(
            block, blocks, first_percent + int(qint64(percent_span) * block / blocks));
        if (end == BlockEnd::Refused)
            return false;
        blocks_unanswered += end == BlockEnd::Unanswered;
    }
    // Reset once the blocks are done, so that a stop in a later step is not reported at a block.
    // An early return leaves it set, and run() then adds the block to the stop's failure.
    outcome.block = -1;
    return true;
}

MySerial::BlockEnd MySerial::write_block(int block, int blocks, int percent)
{
    const int offset = block * firmware::kBlockSize;
    const quint32 address = app_address + quint32(offset);
    QByteArray payload(1, '\0');
    firmware::append_u32(payload, address);
    payload.append(prog_data.constData() + offset, firmware::kBlockSize);

    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        outcome.retries += attempt > 0;
        disp_msg_value(tag_of(Step::Write), percent);
        QByteArray reply;
        const Exchange tested = exchange(Command::Write, payload, &reply);
        if (tested == Exchange::Mismatch)
            continue; // send the block again
        const bool whole = tested == Exchange::Accepted && reply.size() > kWriteStatusByte;
        // A nonzero status is the box's own answer, so the block is not sent again and the step
        // ends here.
        if (whole && reply.at(kWriteStatusByte) != 0) {
            Failure refused = at_block(failure_of(Fault::BlockRefused), block, blocks);
            refused.status = quint8(reply[kWriteStatusByte]);
            refused.reply = reply;
            fail(refused);
            return BlockEnd::Refused;
        }
        if (serial && serial->has_failed()) {
            // the remaining blocks fail at once; the check step ends it
            fail(at_block(serial->failure(), block, blocks));
        }
        // done, or an exchange error: either way on to the next block;
        // the check step's sum catches a block that never arrived
        return whole ? BlockEnd::Accepted : BlockEnd::Unanswered;
    }
    // Reached when every attempt ended in a Mismatch.
    return BlockEnd::Unanswered;
}

bool MySerial::app_check()
{
    disp_msg_value(tag_of(Step::Check), stage_value(Step::Check));
    QByteArray payload;
    firmware::append_u16(payload, 0);
    firmware::append_u32(payload, app_address);
    firmware::append_u32(payload, quint32(prog_data.size()));
    firmware::append_u32(payload, firmware::word_sum(prog_data));
    const Command cmd = Command::Check;
    if (attempts(cmd, payload, kStatusByte, QByteArray(1, '\0')))
        return true;
    // A Mismatch can come from a garbled reply or from a nonzero status. Testing the frame again
    // tells them apart: if it is sound, the box did answer, and the sum is what differs. The count
    // of unanswered blocks goes along as a likely cause.
    if (last_exchange == Exchange::Mismatch
        && framecodec::reply_tests(last_reply, cmd) == Exchange::Accepted) {
        Failure mismatch = failure_of(Fault::ChecksumMismatch);
        mismatch.count = blocks_unanswered;
        mismatch.blocks = prog_data.size() / firmware::kBlockSize;
        mismatch.reply = last_reply;
        return fail(mismatch);
    }
    return fail(last_exchange_problem());
}

bool MySerial::app_reboot()
{
    disp_msg_value(tag_of(Step::Restart), stage_value(Step::Restart));
    if (!attempts(Command::Ok, framecodec::default_payload()))
        return fail(last_exchange_problem(Fault::NoRestartReply));
    return true;
}

void MySerial::run()
{
    int result = 0;
    if (identify_only) {
        if (box_found() && app_boot() && app_identify())
            result = 100;
    } else if (box_found() && app_boot() && app_info() && app_erase() && app_write() && app_check()
        && app_reboot()) {
        result = 100;
    }
    outcome.upgraded = result == 100 && !identify_only;
    outcome.identified = result == 100 && identify_only;
    // A stop that arrives after the last step has succeeded changes nothing: the result is 100 and
    // the upgrade counts as done.
    outcome.stopped = result == 0 && stopping();
    if (outcome.stopped) {
        // where it was stopped: in the step of an earlier fault, if any
        Failure stop = failure_of(abandoned ? Fault::Abandoned : Fault::Stopped);
        // The stop's failure replaces an earlier one but keeps its step, so a line lost while
        // writing and then stopped during the check is still placed in the write step.
        stop.step = outcome.failure.failed() ? outcome.failure.step : outcome.step;
        stop.device = com;
        if (outcome.block >= 0)
            stop = at_block(stop, outcome.block, outcome.blocks);
        outcome.failure = stop;
    } else if (result == 0 && !outcome.failure.failed()) {
        // Covers a step that returned false without noting a fault, so that a failed run does not
        // end without one.
        fail(Fault::Unknown);
    } else if (result == 100) {
        outcome.failure = Failure();
    }
    // a box whose image was written and checked has working firmware, even
    // when it did not answer the restart
    outcome.failure.without_firmware
        = !outcome.upgraded && outcome.erase_begun && outcome.step != Step::Restart;
    // Sent last, when outcome is complete: 100 for success, 0 for a failure or a stop.
    emit state_signal(QStringLiteral("ans"), result);
}
