#pragma once
// The colour registry's answers for colour codes: the inverted, lightened and monochrome code
// of a code. The registry installs its maps when it is built; until then (and in programs
// without one) the answers are those of no registry: 0, 0 and 17 (black).

#include "Platform/Core/MacTypes.h"

#include <span>

// The registry's maps, indexed by code (the mono map by code - 35). Codes beyond a map's end
// have no entry there.
struct ColorCodeMaps {
    std::span<const UInt8> invert;
    std::span<const UInt8> lighten;
    std::span<const UInt8> mono;
};

// The registry's own maps, which must outlive their installation; null removes them.
void InstallColorCodeMaps(const ColorCodeMaps* maps);
const ColorCodeMaps* InstalledColorCodeMaps();

// 0 without a registry or beyond its invert map.
UInt8 InvertColorCode(UInt8 code);
// 0 without a registry or beyond its lighten map.
UInt8 LightenColorCode(UInt8 code);
// code is a colour code - 35; 17 without a registry or beyond (or before) its mono map.
UInt8 MonoColorCode(SInt16 code);
