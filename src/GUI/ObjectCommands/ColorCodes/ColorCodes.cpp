/*
 * Answers colour-code queries from one shared pointer to the installed maps. Each query tests that
 * pointer, then reads its map through a single bounds-checked lookup.
 */
#include "GUI/ObjectCommands/ColorCodes/ColorCodes.h"

namespace {

constexpr UInt8 kNoInvert = 0;
constexpr UInt8 kNoLighten = 0;
constexpr UInt8 kBlackCode = 17;

const ColorCodeMaps* sMaps;

// A negative code gets missing just as one past the end does: code 20 asked of the mono map
// arrives as -15.
UInt8 Lookup(std::span<const UInt8> map, SInt32 code, UInt8 missing) {
    if (code < 0 || size_t(code) >= map.size()) return missing;
    return map[size_t(code)];
}

} // namespace

void InstallColorCodeMaps(const ColorCodeMaps* maps) {
    sMaps = maps;
}

const ColorCodeMaps* InstalledColorCodeMaps() {
    return sMaps;
}

UInt8 InvertColorCode(UInt8 code) {
    return sMaps == nullptr ? kNoInvert : Lookup(sMaps->invert, code, kNoInvert);
}

UInt8 LightenColorCode(UInt8 code) {
    return sMaps == nullptr ? kNoLighten : Lookup(sMaps->lighten, code, kNoLighten);
}

UInt8 MonoColorCode(SInt16 code) {
    return sMaps == nullptr ? kBlackCode : Lookup(sMaps->mono, code, kBlackCode);
}
