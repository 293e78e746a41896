#pragma once
// Profile identifiers of our form, big-endian: a 16-bit version (1), the 16-byte ICC profile ID,
// the 32-bit device class and the description as a length-byte string. Read like outside
// bytes: another version, bytes shorter than the fixed fields or a description running past
// the bytes are no identifier.

#include "Platform/Core/MacTypes.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ProfileIdentifier {

constexpr UInt16 kVersion = 1;

struct Fields {
    std::array<UInt8, 16> profileID{};
    OSType profileClass = 0;
    std::string description; // Mac Roman, at most 255 bytes
};

std::optional<Fields> Read(std::span<const UInt8> bytes);
// The description is cut to 255 bytes.
std::vector<UInt8> Write(const Fields& fields);

} // namespace ProfileIdentifier
