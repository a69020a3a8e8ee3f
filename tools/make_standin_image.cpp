// Writes the stand-in application image that the program carries until the
// box makers hand over their real firmware. It has what the loader checks:
// a Cortex-M vector table for an image linked at 0x08004000, the info
// pointer in the reserved vector slot at offset 52, and an info block of
// 4 marker bytes and 13 identity bytes. The rest is deterministic filler.
//
//   make_standin_image OUT.bin

#include "helpoption.h"
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
constexpr uint32_t kLinkAddress = 0x08004000;
constexpr size_t kImageSize = 47080;
constexpr uint32_t kInfoAddress = 0x0800F254;
constexpr uint32_t kInitialStack = 0x20005000;
constexpr uint32_t kResetHandler = kLinkAddress + 0x201; // Thumb: odd
constexpr uint32_t kDefaultHandler = kLinkAddress + 0x2F1;
constexpr int kVectors = 64;
constexpr int kCodeStart = kVectors * 4;
const char kMarker[4] = {'T', 'O', 'V', 'A'};
const char kIdentity[13] = {'K', 'a', 'l', 'v', 'o', 'T', 'o', 'v', 'a', 'V', '1', '.', '7'};

void put_u32(std::vector<uint8_t> &image, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        image[offset + i] = uint8_t(value >> (8 * i));
}
} // namespace

int main(int argc, char **argv)
{
    const int handled = help_or_version(argc, argv, "make_standin_image OUT.bin",
        "Writes the stand-in application image to OUT.bin.");
    if (handled >= 0)
        return handled;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.bin\n", argv[0]);
        return 2;
    }
    std::vector<uint8_t> image(kImageSize, 0);

    // filler that looks like code: every byte value occurs, 0xA5 among them
    uint32_t state = 0x2545F491;
    for (size_t i = kCodeStart; i < kImageSize; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        image[i] = uint8_t(state);
    }

    put_u32(image, 0, kInitialStack);
    put_u32(image, 4, kResetHandler);
    for (int vector = 2; vector < kVectors; ++vector) {
        const bool reserved = (vector >= 7 && vector <= 10) || vector == 13;
        put_u32(image, size_t(vector) * 4, reserved ? 0 : kDefaultHandler);
    }
    put_u32(image, 52, kInfoAddress);

    const size_t info = kInfoAddress - kLinkAddress;
    std::memcpy(&image[info], kMarker, sizeof kMarker);
    std::memcpy(&image[info + sizeof kMarker], kIdentity, sizeof kIdentity);

    FILE *out = std::fopen(argv[1], "wb");
    if (!out || std::fwrite(image.data(), 1, image.size(), out) != image.size()
        || std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
