#include "Drawlib/v_half_kerns.h"

#include <array>

namespace {

constexpr UInt16 kFoundryCodeCount = 288;

struct CodeRange {
    UInt16 first, last;
};

// The half-kerning codes: spaces, quotes, dashes, points and the like.
constexpr CodeRange kHalfKerningCodes[] = {
    {0, 0},     {2, 2},     {7, 7},     {10, 14},   {26, 30},   {62, 64},   {94, 94},   {170, 179},
    {184, 190}, {193, 193}, {198, 200}, {205, 208}, {211, 215}, {218, 218}, {250, 260}, {262, 263},
};

// One bit a code, the most significant bit of each byte first.
constexpr std::array<UInt8, kFoundryCodeCount / 8> MakeHalfKerningBits() {
    std::array<UInt8, kFoundryCodeCount / 8> bits{};
    for (const CodeRange& range : kHalfKerningCodes)
        for (UInt16 code = range.first; code <= range.last; ++code)
            bits[code / 8] = UInt8(bits[code / 8] | (0x80 >> (code % 8)));
    return bits;
}

constexpr auto halfKerningBitArray = MakeHalfKerningBits();

} // namespace

UInt16 FoundryCharacterHalfKerns(UInt16 foundryCode) {
    if (foundryCode >= kFoundryCodeCount) return 0;
    return (halfKerningBitArray[foundryCode / 8] & (0x80 >> (foundryCode % 8))) != 0 ? 0x80 : 0;
}
