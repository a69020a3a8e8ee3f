#pragma once

#include "loaderflash.h"
#include "wireformat.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// What a virtual box gets wrong on purpose. Blocks are counted from 0 by
// their address; "attempts" count the write frames received for one block.
struct BoxFaults
{
    bool silent = false; // answers nothing at all
    QByteArray identity; // report these identity bytes instead of the image's
    int write_status_block = -1; // answer this block with a nonzero status
    int no_reply_block = -1; // no reply to this block ...
    int no_reply_attempts = 0; // ... for its first n attempts
    int bad_checksum_block = -1; // a reply with a wrong checksum to this block ...
    int bad_checksum_attempts = 0; // ... for its first n attempts
    int erase_delay_ms = 0; // the erase reply comes this late
    quint8 erase_status = 0; // refuse the erase with this status, touching nothing
    bool no_restart_reply = false;
    quint8 split_command = 0; // the reply to this command comes in two writes ...
    int split_pause_ms = 0; // ... this far apart
    quint8 stray_command = 0; // stray bytes go out just before the reply to this command
    QByteArray stray_bytes;
    int hangup_block = -1; // close the line when this block arrives
    quint8 late_command = 0; // the reply to this command is held back ...
    int late_ms = 0; // ... this long on its way; later replies may overtake it
    quint8 overlong_command = 0; // the reply's length byte promises one byte more than it has
    quint8 stall_command = 0; // the box's own thread is held up once, before it answers this ...
    int stall_ms = 0; // ... this long, as a busy machine may hold it: not part of the line model
    quint8 unseen_lag_command = 0; // the first reply to this command is held up on its way ...
    int unseen_lag_ms = 0; // ... this long, past the box's own record, as a busy machine may
    // Once its restart reply has left, the box leaves the bus as a USB device
    // does when it resets, and comes back this much later as a new device
    // running its firmware, which does not answer the loader's probe. -1: it stays.
    int reenumerate_ms = -1;
    // ... and comes back in its loader still, its new firmware not started:
    // it answers a probe like a box
    bool back_in_loader = false;
    // It starts running its firmware, as a box back from its restart that its
    // owner plugs in again (a mocked USB device): frames kept, none answered.
    bool firmware_running = false;

    // The faults asked for most, by name.
    static constexpr char kOtherModel[] = "SOMEONE-ELSE!"; // another model's 13 identity bytes
    static BoxFaults silent_box()
    {
        BoxFaults faults;
        faults.silent = true;
        return faults;
    }
    static BoxFaults wrong_model()
    {
        BoxFaults faults;
        faults.identity = QByteArray(kOtherModel);
        return faults;
    }
    static BoxFaults refusing_block(int block)
    {
        BoxFaults faults;
        faults.write_status_block = block;
        return faults;
    }
};

// The line between the PC and the box. The default is instant: every byte
// arrives at once and the box answers at once.
struct LineModel
{
    int baud = 0; // 10 bits a byte at this rate, both ways; 0: instant
    int busy_ms = 0; // the box works this long on each command before it answers

    double byte_seconds() const { return baud > 0 ? 10.0 / baud : 0.0; }
};

Q_DECLARE_METATYPE(BoxFaults)

// When one reply left the box, against the line model. A box is hardware
// and never waits for the PC's processor; a virtual box shares it, and this
// tells a box that was late from a program that missed its window.
struct ReplyTiming
{
    qint64 frame = 0; // the number of the frame it answers
    quint8 command = 0;
    quint32 address = 0; // the block's address in a write reply, else 0
    double on_line_ms = 0; // modelled: the frame's bytes, the work, the reply's bytes
    double late_ms = 0; // how much later than modelled its last byte left
    int bytes = 0; // the reply as it crossed the line, stuffed
};

struct ReceivedFrame
{
    QByteArray wire; // as it came over the line, stuffed
    QByteArray frame; // un-stuffed
    bool checksum_ok = false;
    qint64 number = 0; // counted from 0 over every frame the box received

    quint8 command() const { return frame.size() > 3 ? quint8(frame[3]) : 0; }
};

// A box on the master side of a pseudo-terminal: the program under test
// opens device_path() like any serial port. It answers frames as the box's
// loader does, keeps a model of its flash, and logs the frames it receives:
// the last kLogFrames of them, and a count of every command.
class VirtualBox
{
public:
    static constexpr quint32 kFlashBase = LoaderFlash::kBase;
    static constexpr int kFlashSize = LoaderFlash::kSize;
    // a few upgrades of the largest image that fits the flash
    static constexpr int kLogFrames = 8192;

    explicit VirtualBox(const QByteArray &image, const BoxFaults &faults = BoxFaults(),
        const LineModel &line = LineModel());
    ~VirtualBox();
    VirtualBox(const VirtualBox &) = delete;
    VirtualBox &operator=(const VirtualBox &) = delete;

    // Called on the box's own thread for every frame it receives. Set it
    // before start().
    std::function<void(const ReceivedFrame &)> on_frame;

    // Opens the pseudo-terminal and starts answering. False with a reason
    // when the system has no pseudo-terminal to give.
    bool start(QString *error = nullptr);
    // Answers on a pseudo-terminal made elsewhere (a mocked device node),
    // whose master is given; device_path() is then the node's name.
    bool start_on(int pty_master, const QString &node, QString *error = nullptr);
    void stop();

    // Wake at least every millisecond, so that a stall of the box's own
    // thread shows in reply_timings() even while it waits for a frame.
    // Set it before start().
    void watch_stalls(bool on) { stall_watch = on; }

    QString device_path() const;
    // How often it has left the bus after a restart, and come back (counted
    // after on_back has run).
    int left_bus() const { return departures.load(); }
    int came_back() const { return returns.load(); }
    // Called on the box's own thread when it has come back, with its new
    // device path. A box started on a pseudo-terminal made elsewhere
    // (start_on) does not come back by itself: its owner makes the new device.
    std::function<void(const QString &)> on_back;
    // Called on the box's own thread as it hangs up (a --hangup-at fault),
    // before its pseudo-terminal's number is let go for anyone to take.
    std::function<void()> on_hang_up;
    QByteArray identity() const { return identity_bytes; }
    // The frames kept, oldest first, and how many older ones were let go.
    std::vector<ReceivedFrame> frames() const;
    qint64 frames_dropped() const;
    // Every frame received with this command, kept or not.
    int frames_with_command(quint8 command) const;
    QByteArray flash(quint32 address, int size) const;
    int restarts() const;
    // The exchanges the box answered, and the bytes of their frames and
    // replies as they crossed the line (stuffed): what a modelled line needs
    // at least.
    int answered() const;
    qint64 answered_line_bytes() const;
    bool hung_up() const { return hangup_done; }
    // Back from a restart running its firmware: frames are kept, none answered.
    bool running_firmware() const { return in_firmware; }
    // One entry for every reply, oldest first; final once the reply has left.
    std::vector<ReplyTiming> reply_timings() const;
    // Whether the box's thread runs at real-time priority, as asked at start.
    bool real_time() const { return real_time_granted; }

    // Called on the box's own thread once a reply's last byte has left.
    std::function<void(const ReplyTiming &)> on_reply_sent;

    // The 13 identity bytes of an image, or empty when it has no info block.
    static QByteArray identity_of(const QByteArray &image);

private:
    using Clock = std::chrono::steady_clock;
    struct PendingWrite
    {
        Clock::time_point due;
        QByteArray bytes;
        int timing = -1; // the reply's entry in timings
        bool last = false; // the reply's last piece
        Clock::duration read_stall {}; // how late the box read the frame it answers
    };
    bool serve_pty(const QString &node, QString *error);
    void serve();
    // One line's life: until it is stopped, hangs up or leaves the bus.
    void serve_line();
    bool answers_restart(int timing) const;
    void feed(const char *data, int size);
    void received(const wire::Frame &frame);
    void handle(const ReceivedFrame &received);
    // one handler for each command with a payload
    void erase(const QByteArray &payload);
    void write_block(const QByteArray &payload);
    void check(const QByteArray &payload);
    void reply(
        quint8 command, const QByteArray &payload, int delay_ms = 0, bool bad_checksum = false);
    void send_over_line(Clock::time_point ready, const QByteArray &bytes, Clock::duration lag,
        int timing, bool ends_reply);
    void ask_for_real_time();
    void flush_due();
    void note_piece_left(const PendingWrite &write);
    Clock::duration line_time(qint64 bytes) const;
    void hang_up();
    void leave_bus();
    // Waits out the time off the bus and opens a new pseudo-terminal; false
    // when stopped meanwhile or none could be had.
    bool come_back();

    const BoxFaults faults;
    const LineModel line;
    QByteArray identity_bytes;
    QString path;
    int master = -1;
    int slave = -1; // held open so the master never sees the last close
    // Off the bus: the old line's slave, held so that its number is no
    // other program's until a link to it has moved to the new line.
    int left_slave = -1;
    int wake[2] = {-1, -1};
    std::thread worker;
    std::atomic<bool> hangup_done {false};
    std::atomic<int> departures {0};
    std::atomic<int> returns {0};
    bool own_pty = false; // made by start(): the box can come back by itself
    std::atomic<bool> in_firmware {false};
    std::optional<Clock::time_point> leave_at; // a reset under way: off the bus then
    bool stall_watch = false;
    bool real_time_granted = false;

    mutable std::mutex mutex; // guards everything below
    std::deque<ReceivedFrame> log;
    qint64 dropped = 0;
    std::array<int, 256> command_counts {};
    LoaderFlash flash_model;
    int restart_count = 0;
    int answered_count = 0;
    qint64 answered_bytes = 0;
    std::vector<ReplyTiming> timings;

    // serve thread only
    wire::FrameReader reader;
    std::vector<PendingWrite> pending;
    Clock::time_point rx_free; // when the last byte from the PC has crossed
    Clock::time_point tx_free; // when the box's last reply byte has crossed
    qint64 frame_wire_bytes = 0; // of the frame being answered
    qint64 frame_number = 0; // of the frame being answered
    bool stalled = false; // the stall fault has been played
    bool lag_unseen = false; // and the unseen lag
    Clock::time_point frame_due; // when the frame being answered had arrived
    Clock::duration frame_read_stall {}; // how late its bytes were read
    Clock::time_point last_look; // when the thread last woke to look at the line
    Clock::duration wake_stall {}; // how late the thread woke, the last time
    Clock::duration current_read_stall {}; // of the frame being parsed
};
