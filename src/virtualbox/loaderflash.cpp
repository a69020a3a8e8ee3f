/*
 * Models a flash memory in a byte array: erase sets bytes to 0xFF, and program can only clear
 * bits. Addresses count from kBase, and holds checks the range for erase, block_at and sum.
 * block_at turns an address into the block index that count_attempt and program take unchecked.
 */
#include "loaderflash.h"

#include "wireformat.h"

#include <algorithm>

namespace {
// the old application
QByteArray old_firmware(int size)
{
    QByteArray bytes(size, '\0');
    // The fixed seed gives the same bytes for every new flash.
    quint32 state = 0x1234567u;
    for (char &byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = char(state >> 16);
    }
    return bytes;
}
} // namespace

LoaderFlash::LoaderFlash()
    : bytes(old_firmware(kSize))
    , attempts(kSize / kBlockSize, 0)
{
}

bool LoaderFlash::holds(qint64 address, qint64 length) const
{
    const qint64 offset = address - kBase;
    return offset >= 0 && length >= 0 && offset + length <= kSize;
}

bool LoaderFlash::erase(qint64 address, qint64 length)
{
    if (!holds(address, length))
        return false;
    std::fill_n(bytes.begin() + (address - kBase), length, char(0xFF));
    return true;
}

std::optional<int> LoaderFlash::block_at(quint32 address) const
{
    const qint64 offset = qint64(address) - kBase;
    if (!holds(address, kBlockSize) || offset % kBlockSize != 0)
        return std::nullopt;
    return int(offset / kBlockSize);
}

int LoaderFlash::count_attempt(int block)
{
    // Returns the count before this attempt, so 0 for a block's first.
    return attempts[size_t(block)]++;
}

void LoaderFlash::program(int block, const char *data)
{
    // New data is ANDed in: 0x5A over an erased 0xFF stores 0x5A, but 0x0F on top of that leaves
    // 0x0A.
    const int offset = block * kBlockSize;
    for (int i = 0; i < kBlockSize; ++i)
        bytes[offset + i] = char(bytes[offset + i] & data[i]);
}

std::optional<quint32> LoaderFlash::sum(qint64 address, qint64 length) const
{
    if (!holds(address, length))
        return std::nullopt;
    const qint64 offset = address - kBase;
    // Adds whole 32-bit words and wraps on overflow: a length of 10 covers two words and leaves
    // out the last 2 bytes.
    quint32 total = 0;
    for (qint64 i = 0; i + 4 <= length; i += 4)
        total += wire::u32_at(bytes, int(offset + i));
    return total;
}

QByteArray LoaderFlash::read(quint32 address, int size) const
{
    return bytes.mid(int(qint64(address) - kBase), size);
}
