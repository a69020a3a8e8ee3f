#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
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
    bool no_restart_reply = false;
    quint8 split_command = 0; // the reply to this command comes in two writes ...
    int split_pause_ms = 0; // ... this far apart
    quint8 stray_command = 0; // stray bytes go out just before the reply to this command
    QByteArray stray_bytes;
    int hangup_block = -1; // close the line when this block arrives
};

Q_DECLARE_METATYPE(BoxFaults)

struct ReceivedFrame
{
    QByteArray wire; // as it came over the line, stuffed
    QByteArray frame; // un-stuffed
    bool checksum_ok = false;

    quint8 command() const { return frame.size() > 3 ? quint8(frame[3]) : 0; }
};

// A box on the master side of a pseudo-terminal: the program under test
// opens device_path() like any serial port. It answers frames as the box's
// loader does, keeps a model of its flash, and logs the frames it receives:
// the last kLogFrames of them, and a count of every command.
class VirtualBox
{
public:
    static constexpr quint32 kFlashBase = 0x08004000;
    static constexpr int kFlashSize = 240 * 1024;
    // a few upgrades of the largest image that fits the flash
    static constexpr int kLogFrames = 8192;

    explicit VirtualBox(const QByteArray &image, const BoxFaults &faults = BoxFaults());
    ~VirtualBox();
    VirtualBox(const VirtualBox &) = delete;
    VirtualBox &operator=(const VirtualBox &) = delete;

    // Called on the box's own thread for every frame it receives. Set it
    // before start().
    std::function<void(const ReceivedFrame &)> on_frame;

    // Opens the pseudo-terminal and starts answering. False with a reason
    // when the system has no pseudo-terminal to give.
    bool start(QString *error = nullptr);
    void stop();

    QString device_path() const { return path; }
    QByteArray identity() const { return identity_bytes; }
    // The frames kept, oldest first, and how many older ones were let go.
    std::vector<ReceivedFrame> frames() const;
    qint64 frames_dropped() const;
    // Every frame received with this command, kept or not.
    int frames_with_command(quint8 command) const;
    QByteArray flash(quint32 address, int size) const;
    int restarts() const;
    bool hung_up() const { return hangup_done; }

    // The 13 identity bytes of an image, or empty when it has no info block.
    static QByteArray identity_of(const QByteArray &image);

private:
    struct PendingWrite
    {
        std::chrono::steady_clock::time_point due;
        QByteArray bytes;
    };

    void serve();
    void feed(const char *data, int size);
    void push_data(quint8 byte);
    void handle(const ReceivedFrame &received);
    void reply(
        quint8 command, const QByteArray &payload, int delay_ms = 0, bool bad_checksum = false);
    void send_at(std::chrono::steady_clock::time_point due, const QByteArray &bytes);
    void flush_due();
    void hang_up();

    const BoxFaults faults;
    QByteArray identity_bytes;
    QString path;
    int master = -1;
    int slave = -1; // held open so the master never sees the last close
    int wake[2] = {-1, -1};
    std::thread worker;
    std::atomic<bool> hangup_done {false};

    mutable std::mutex mutex; // guards everything below
    std::deque<ReceivedFrame> log;
    qint64 dropped = 0;
    std::array<int, 256> command_counts {};
    QByteArray flash_bytes;
    std::vector<int> block_attempts;
    int restart_count = 0;

    // parser state, serve thread only
    bool pending_start = false;
    bool in_frame = false;
    ReceivedFrame current;
    std::vector<PendingWrite> pending;
};
