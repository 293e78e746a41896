/*
 * Scans raw picture bytes for the marks that end a complete stream, without decoding or keeping
 * anything.
 */
#include "Platform/GraphicsImport/PictureStreams.h"

#include <cstring>

bool JPEGIsWhole(const std::uint8_t* bytes, std::size_t size) {
    auto marker = [&](std::size_t i, std::uint8_t code) {
        return bytes[i] == 0xFF && bytes[i + 1] == code;
    };
    std::size_t lastScan = 0;
    for (std::size_t i = 0; i + 1 < size; ++i)
        if (marker(i, 0xDA)) lastScan = i;
    // Starting at the last scan passes over the end marker of a thumbnail embedded earlier; with
    // no scan found the search starts at 0.
    for (std::size_t i = lastScan; i + 1 < size; ++i)
        if (marker(i, 0xD9)) return true;
    return false;
}

bool PNGIsWhole(const std::uint8_t* bytes, std::size_t size) {
    // The 8-byte signature, then chunks of a 4-byte length, a 4-byte type, the data and a
    // 4-byte CRC.
    constexpr std::size_t kSignature = 8, kChunkFields = 12;
    std::size_t at = kSignature;
    while (at <= size && size - at >= kChunkFields) {
        const std::uint32_t length = (std::uint32_t(bytes[at]) << 24) |
                                     (std::uint32_t(bytes[at + 1]) << 16) |
                                     (std::uint32_t(bytes[at + 2]) << 8) | bytes[at + 3];
        // Compared by subtraction, which the loop condition keeps from wrapping, so a huge length
        // cannot overflow the sum.
        if (length > size - at - kChunkFields) return false;
        if (std::memcmp(bytes + at + 4, "IEND", 4) == 0) return true;
        at += kChunkFields + length;
    }
    return false;
}
