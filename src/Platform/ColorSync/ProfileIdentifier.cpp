/*
 * Packs the fields into a flat byte string and unpacks them again, handling multi-byte numbers one
 * byte at a time so that the host's byte order does not matter.
 */
#include "Platform/ColorSync/ProfileIdentifier.h"

#include <algorithm>

namespace ProfileIdentifier {

namespace {

constexpr size_t kFixedSize = 2 + 16 + 4 + 1;

} // namespace

std::optional<Fields> Read(std::span<const UInt8> bytes) {
    if (bytes.size() < kFixedSize) return std::nullopt;
    if (((bytes[0] << 8) | bytes[1]) != kVersion) return std::nullopt;
    Fields fields;
    std::copy_n(bytes.begin() + 2, 16, fields.profileID.begin());
    fields.profileClass =
        OSType((UInt32(bytes[18]) << 24) | (bytes[19] << 16) | (bytes[20] << 8) | bytes[21]);
    const size_t length = bytes[22];
    // The size check above keeps this subtraction from wrapping. With 30 bytes, 30 - 23 = 7 are
    // left for text, so a length of 8 is refused; bytes beyond the text are ignored.
    if (length > bytes.size() - kFixedSize) return std::nullopt;
    fields.description.assign(reinterpret_cast<const char*>(bytes.data() + kFixedSize), length);
    return fields;
}

std::vector<UInt8> Write(const Fields& fields) {
    // Cut before the cast to UInt8 below, which would turn 300 into 44.
    const size_t length = std::min<size_t>(fields.description.size(), 255);
    std::vector<UInt8> bytes{UInt8(kVersion >> 8), UInt8(kVersion & 0xFF)};
    bytes.insert(bytes.end(), fields.profileID.begin(), fields.profileID.end());
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(UInt8(fields.profileClass >> shift));
    bytes.push_back(UInt8(length));
    bytes.insert(bytes.end(), fields.description.begin(),
                 fields.description.begin() + long(length));
    return bytes;
}

} // namespace ProfileIdentifier
