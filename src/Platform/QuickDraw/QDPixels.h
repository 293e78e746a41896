#pragma once
// Reading and writing the pixels of a pixel map, matching colours to its colour table, and the
// arithmetic of the transfer modes. Pixel values are in the pixel map's own form: 0xRRGGBB
// for 32 bits, a table index for 8 bits. Columns and rows count from the memory's first pixel.

#include "Platform/QuickDraw/QDPortRecord.h"

namespace QDPixels {

using Value = UInt32;

inline bool IsIndexed(const PixMap& pm) {
    return pm.pixelSize == 8;
}

// The bits that invert a pixel.
inline Value InvertMask(const PixMap& pm) {
    return IsIndexed(pm) ? 0xFF : 0xFFFFFF;
}

inline Value Read(const PixMap& pm, SInt32 col, SInt32 row) {
    const UInt8* line = pm.base + size_t(row) * size_t(pm.rowBytes);
    if (IsIndexed(pm)) return line[col];
    return reinterpret_cast<const UInt32*>(line)[col] & 0xFFFFFF;
}

inline void Write(PixMap& pm, SInt32 col, SInt32 row, Value value) {
    UInt8* line = pm.base + size_t(row) * size_t(pm.rowBytes);
    if (IsIndexed(pm)) {
        line[col] = UInt8(value);
    } else {
        reinterpret_cast<UInt32*>(line)[col] = 0xFF000000 | value;
    }
}

// The pixel value nearest to the colour: the first table entry of least squared distance.
// A colour as a 32-bit pixel, 0x00RRGGBB, and back (each byte widened to 16 bits).
Value PackRGB24(const RGBColor& color);
RGBColor UnpackRGB24(Value value);

Value FromRGB(PixMap& pm, const RGBColor& color);
// The colour of a pixel value; an index beyond the table is black.
RGBColor ToRGB(const PixMap& pm, Value value);

// Brackets direct access to the memory, so that Cairo's view of a 32-bit surface stays true.
void BeginAccess(PixMap& pm);
void EndAccess(PixMap& pm);

// A pattern mode: the pixel for a pattern bit, given the pixel there and the pen's colours.
Value PatternResult(SInt16 mode, bool bit, Value dst, Value fore, Value back, Value invertMask);

// A source mode of CopyBits. The boolean modes combine ink (set bits of an index, clear bits
// of a direct colour), so srcOr darkens and srcBic lightens at every depth.
Value SourceResult(SInt16 mode, Value src, Value dst, Value invertMask, bool indexed);

} // namespace QDPixels
