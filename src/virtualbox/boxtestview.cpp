// What a test reads of the box while it runs or after: the frames it took,
// its flash, its replies' timings and its counts, each under its lock.

#include "virtualbox.h"

std::vector<ReceivedFrame> VirtualBox::frames() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return std::vector<ReceivedFrame>(log.begin(), log.end());
}

qint64 VirtualBox::frames_dropped() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return dropped;
}

int VirtualBox::frames_with_command(quint8 command) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return command_counts[command];
}

QByteArray VirtualBox::flash(quint32 address, int size) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return flash_model.read(address, size);
}

std::vector<ReplyTiming> VirtualBox::reply_timings() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return timings;
}

int VirtualBox::restarts() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return restart_count;
}

int VirtualBox::answered() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return answered_count;
}

qint64 VirtualBox::answered_line_bytes() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return answered_bytes;
}
