#pragma once
// The six kinds of icon data, their sizes and the colours of their pixels. For the platform
// layer's own code.

#include "Platform/QuickDraw/QDDrawingTypes.h"

namespace IconKinds {

struct Kind {
    ResType type;
    SInt16 side;  // pixels
    SInt16 depth; // 1: image and mask
    size_t bytes;
};

constexpr Kind kKinds[] = {
    {FourCC("ICN#"), 32, 1, 256}, {FourCC("icl4"), 32, 4, 512}, {FourCC("icl8"), 32, 8, 1024},
    {FourCC("ics#"), 16, 1, 64},  {FourCC("ics4"), 16, 4, 128}, {FourCC("ics8"), 16, 8, 256},
};
constexpr size_t kKindCount = sizeof kKinds / sizeof kKinds[0];

// The slot of a type in a suite, or -1.
int Slot(ResType type);

// The colour of a pixel value of 4 or 8-bit icons: the system's 16 and 256-colour tables.
RGBColor Color(SInt16 depth, UInt8 value);
// The nearest pixel value of a colour.
UInt8 Nearest(SInt16 depth, const RGBColor& color);

} // namespace IconKinds
