/*
 * Repacks pixel buffers between bytes, 4-bit halves, bit planes and three-byte pixels. The
 * functions share no mutable state, allocate nothing and rely on the caller for buffers of the
 * right size. Those that shrink a buffer in place work from the front, so that writing stays
 * behind reading.
 */
#include "GUI/MacVantrel/PixelConverters.h"

// Index 6 is binary 01 10, the pixels 1 and 2, so its entry is 0x12.
const UInt8 nybble_pair_table[16] = {0x00, 0x01, 0x02, 0x03, 0x10, 0x11, 0x12, 0x13,
                                     0x20, 0x21, 0x22, 0x23, 0x30, 0x31, 0x32, 0x33};

namespace {

// Dividing the sum by 48 keeps the level within four bits: white gives 765 / 48 = 15, black gives
// 0.
UInt8 GreyNybble(const UInt8* pixel) {
    return UInt8((unsigned(pixel[0]) + pixel[1] + pixel[2]) / 48);
}

} // namespace

UInt16 ImportColorsMask(const UInt8* bytes, size_t count) {
    UInt16 mask = 0;
    for (size_t i = 0; i < count && mask != 0xFFFF; ++i)
        mask = UInt16(mask | (1u << (bytes[i] & 0x0F)) | (1u << (bytes[i] >> 4)));
    return mask;
}

void ImportBytesToNybbles(UInt8* buffer, size_t count, const UInt8 map[256]) {
    size_t out = 0;
    // One byte is written for every two read, so out cannot pass i and no unread byte is lost.
    for (size_t i = 0; i + 1 < count; i += 2)
        buffer[out++] = UInt8((map[buffer[i]] << 4) | (map[buffer[i + 1]] & 0x0F));
    if (count % 2 != 0) buffer[out] = UInt8(map[buffer[count - 1]] << 4);
}

void ImportPixelsToNybbles(UInt8* buffer, size_t pixelCount) {
    size_t out = 0;
    for (size_t i = 0; i + 1 < pixelCount; i += 2) {
        const UInt8 high = GreyNybble(buffer + 3 * i);
        const UInt8 low = GreyNybble(buffer + 3 * (i + 1));
        buffer[out++] = UInt8(~((high << 4) | low));
    }
    // The whole byte is inverted, so the unused low half ends as 15: a white last pixel gives
    // 0x0F.
    if (pixelCount % 2 != 0) buffer[out] = UInt8(~(GreyNybble(buffer + 3 * (pixelCount - 1)) << 4));
}

// The two buffers must not overlap, since writing a pixel could replace plane bytes that are still
// to be read.
void ImportPlanesToRGB(UInt8* destination, const UInt8* planes, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount; ++i) {
        destination[3 * i] = planes[2 * pixelCount + i];
        destination[3 * i + 1] = planes[pixelCount + i];
        destination[3 * i + 2] = planes[i];
    }
}

void ImportReverseRGB(UInt8* buffer, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount; ++i) {
        const UInt8 first = buffer[3 * i];
        buffer[3 * i] = buffer[3 * i + 2];
        buffer[3 * i + 2] = first;
    }
}

void ImportInvertBGR(UInt8* buffer, size_t pixelCount) {
    for (size_t i = 0; i < 3 * pixelCount; ++i)
        buffer[i] = UInt8(~buffer[i]);
}

void ImportLightenBGR(UInt8* buffer, size_t pixelCount) {
    for (size_t i = 0; i < 3 * pixelCount; ++i)
        buffer[i] = UInt8((buffer[i] >> 1) | 0x80);
}

void ImportAverageBGR(UInt8* buffer, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount; ++i) {
        UInt8* pixel = buffer + 3 * i;
        const UInt8 average = UInt8((unsigned(pixel[0]) + pixel[1] + pixel[2]) / 3);
        pixel[0] = pixel[1] = pixel[2] = average;
    }
}

void ImportPlanesToNybbles(UInt8* destination, const UInt8* planes, size_t planeCount,
                           size_t bytesPerPlane) {
    if (planeCount > 4) planeCount = 4;
    for (size_t position = 0; position < bytesPerPlane; ++position) {
        UInt8 plane[4] = {0, 0, 0, 0};
        for (size_t k = 0; k < planeCount; ++k)
            plane[k] = planes[k * bytesPerPlane + position];
        UInt8 pixels[8];
        // Bit 7 becomes the first pixel. Where only planes 0 and 3 have the bit set, the pixel is
        // 8 + 1 = 9.
        for (int bit = 7; bit >= 0; --bit) {
            const auto at = [&](int k) { return (plane[k] >> bit) & 1; };
            pixels[7 - bit] = UInt8(at(0) * 8 + at(1) * 4 + at(2) * 2 + at(3));
        }
        for (int m = 0; m < 4; ++m)
            *destination++ = UInt8(pixels[2 * m] | (pixels[2 * m + 1] << 4));
    }
}

// A count of 5 reads 3 source bytes and writes 6, so the destination needs room for the count
// rounded up to even.
void ImportPairsToNybbles(UInt8* destination, const UInt8* source, size_t count) {
    for (size_t i = 0; i < (count + 1) / 2; ++i) {
        *destination++ = nybble_pair_table[source[i] & 0x0F];
        *destination++ = nybble_pair_table[source[i] >> 4];
    }
}
