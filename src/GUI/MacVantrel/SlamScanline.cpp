/*
 * Copies one stored row into a world's row, from the first pixel on or from the last one back.
 * Both functions drop an incomplete pixel at the row's end, and destinationStep advances the
 * output separately from the input, so a step wider than a pixel leaves the bytes between
 * untouched.
 */
#include "GUI/MacVantrel/SlamScanline.h"

#include <cstring>

namespace {

constexpr SInt16 kInvert = 0x4;
constexpr SInt16 kLighten = 0x2;

UInt8 Apply(UInt8 b, SInt16 mode) {
    if (mode & kInvert) b = UInt8(~b);
    // Cannot overflow: 0xFF gives 0x7F + 0x80 = 0xFF. With both bits set, 0x40 becomes 0xBF, then
    // 0xDF.
    if (mode & kLighten) b = UInt8((b >> 1) + 0x80);
    return b;
}

// One stored pixel (bytes in stored order) into the world's pixel.
void PutPixel(const UInt8* source, UInt8* destination, size_t bytesPerPixel, SInt16 mode) {
    if (bytesPerPixel != 4) {
        std::memcpy(destination, source, bytesPerPixel);
        return;
    }
    const UInt32 r = Apply(source[1], mode);
    const UInt32 g = Apply(source[2], mode);
    const UInt32 b = Apply(source[3], mode);
    const UInt32 pixel = 0xFF000000u | (r << 16) | (g << 8) | b;
    std::memcpy(destination, &pixel, 4);
}

} // namespace

void SlamScanline(const UInt8* source, size_t byteCount, UInt8* destination, size_t bytesPerPixel,
                  size_t destinationStep, SInt16 mode) {
    if (bytesPerPixel == 0) return;
    if (bytesPerPixel != 4) mode = 1;
    if (bytesPerPixel != 4 && destinationStep == bytesPerPixel && mode == 1) {
        std::memcpy(destination, source, byteCount - byteCount % bytesPerPixel);
        return;
    }
    for (size_t i = 0; i + bytesPerPixel <= byteCount; i += bytesPerPixel) {
        PutPixel(source + i, destination, bytesPerPixel, mode);
        destination += destinationStep;
    }
}

void ReverseSlamScanline(const UInt8* source, size_t byteCount, UInt8* destination,
                         size_t bytesPerPixel, size_t destinationStep, SInt16 mode) {
    if (bytesPerPixel == 0) return;
    if (bytesPerPixel != 4) mode = 1;
    // Counts down from one past the index, as an unsigned i cannot go below 0; three pixels are
    // read as 2, 1, 0.
    for (size_t i = byteCount / bytesPerPixel; i > 0; --i) {
        PutPixel(source + (i - 1) * bytesPerPixel, destination, bytesPerPixel, mode);
        destination += destinationStep;
    }
}
