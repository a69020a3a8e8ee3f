// What the box's loader does with each frame that reaches it: the probe,
// the boot test, the info request, the erase, each block, the check and
// the restart, each answered (or not) as its faults say.

#include "virtualbox.h"

#include "wireformat.h"

namespace {
using wire::u32_at;
} // namespace

void VirtualBox::handle(const ReceivedFrame &received)
{
    const QByteArray &f = received.frame;
    if (!received.checksum_ok || quint8(f[1]) != wire::kToBox || f.size() < 5 || faults.silent
        || faults.firmware_running || in_firmware)
        return;
    const quint8 command = quint8(f[3]);
    // Stalls once per box, and on the serving thread, so replies already pending wait as well.
    if (command == faults.stall_command && !stalled) {
        stalled = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(faults.stall_ms));
    }
    // Four bytes precede the payload and one follows it, so a five-byte frame has an empty
    // payload.
    const QByteArray payload = f.mid(4, f.size() - 5);
    switch (command) {
    case 0x01: // test
        reply(command, QByteArray(2, '\0'));
        break;
    case 0xB0: // stay in the loader; no reply
        break;
    case 0xE0: // info
        reply(command, identity_bytes);
        break;
    case 0xF1:
        erase(payload);
        break;
    case 0xF2:
        write_block(payload);
        break;
    case 0xF3:
        check(payload);
        break;
    case 0xF4: // restart into the application
        if (faults.no_restart_reply)
            return;
        {
            // Counted before the reply is queued, so whoever has seen the reply finds the count
            // already raised.
            std::lock_guard<std::mutex> lock(mutex);
            ++restart_count;
        }
        reply(command, QByteArray(2, '\0'));
        break;
    default:
        break;
    }
}

void VirtualBox::erase(const QByteArray &payload)
{
    // Address in bytes 1 to 4, length in 5 to 8; a shorter payload gets no answer.
    if (payload.size() < 9)
        return;
    if (faults.erase_status != 0) {
        reply(0xF1, QByteArray(1, '\0') + char(faults.erase_status), faults.erase_delay_ms);
        return;
    }
    bool fits = false;
    {
        // The lock must end before reply(), which takes the same non-recursive mutex and would
        // deadlock.
        std::lock_guard<std::mutex> lock(mutex);
        fits = flash_model.erase(u32_at(payload, 1), u32_at(payload, 5));
    }
    QByteArray answer(1, '\0');
    answer.append(char(fits ? 0 : 1));
    // The flash is already erased here; the delay only holds back the answer, without blocking the
    // thread.
    reply(0xF1, answer, faults.erase_delay_ms);
}

void VirtualBox::write_block(const QByteArray &payload)
{
    if (payload.size() < 5 + LoaderFlash::kBlockSize)
        return;
    const quint32 address = u32_at(payload, 1);
    int attempt = 0;
    std::optional<int> block;
    {
        std::lock_guard<std::mutex> lock(mutex);
        block = flash_model.block_at(address);
        // The count excludes this frame: with no_reply_attempts at 2, attempts 0 and 1 go
        // unanswered and the third frame is answered.
        if (block)
            attempt = flash_model.count_attempt(*block);
    }
    if (block && *block == faults.hangup_block) {
        hang_up();
        return;
    }
    if (block && *block == faults.no_reply_block && attempt < faults.no_reply_attempts)
        return;
    // A garbled reply still carries its status, but the block is left unprogrammed until a later
    // attempt gets past the fault.
    const bool bad_checksum
        = block && *block == faults.bad_checksum_block && attempt < faults.bad_checksum_attempts;
    quint8 status = block ? 0 : 1;
    if (block && *block == faults.write_status_block)
        status = 2;
    // Status 0 implies that block holds a value, so the dereference below is valid.
    if (status == 0 && !bad_checksum) {
        std::lock_guard<std::mutex> lock(mutex);
        flash_model.program(*block, payload.constData() + 5);
    }
    QByteArray answer(1, '\0');
    // The address goes at offset 1, where reply() reads it back for the timing record.
    wire::put_u32(answer, address);
    answer.append(char(status));
    reply(0xF2, answer, 0, bad_checksum);
}

void VirtualBox::check(const QByteArray &payload)
{
    // The fields start at offset 2 here: address, length and expected sum, four bytes each, end at
    // 14.
    if (payload.size() < 14)
        return;
    std::optional<quint32> sum;
    {
        std::lock_guard<std::mutex> lock(mutex);
        sum = flash_model.sum(u32_at(payload, 2), u32_at(payload, 6));
    }
    QByteArray answer(1, '\0');
    // A range outside the flash has no sum and answers 1, just as a mismatch does.
    answer.append(char(sum && *sum == u32_at(payload, 10) ? 0 : 1));
    reply(0xF3, answer);
}
