#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <vector>

// The box's flash as its loader sees it: the application area from
// 0x08004000, erased to FF, programmed a block at a time (programming can
// only clear bits), and summed for the check. It starts out holding an old
// application, so that an image written without erasing shows. Not
// thread-safe: its box guards it.
class LoaderFlash
{
public:
    static constexpr quint32 kBase = 0x08004000;
    static constexpr int kSize = 240 * 1024;
    static constexpr int kBlockSize = 128;

    LoaderFlash();

    // False, touching nothing, when the range is not all in the flash.
    bool erase(qint64 address, qint64 length);
    // The block that begins at address; none when no block does.
    std::optional<int> block_at(quint32 address) const;
    // Counts one write frame for the block; returns how many came before it.
    int count_attempt(int block);
    // Programs kBlockSize bytes into the block.
    void program(int block, const char *data);
    // The sum of the range's little-endian words; none when it is not all
    // in the flash.
    std::optional<quint32> sum(qint64 address, qint64 length) const;
    QByteArray read(quint32 address, int size) const;

private:
    bool holds(qint64 address, qint64 length) const;

    QByteArray bytes;
    std::vector<int> attempts; // write frames received, per block
};
