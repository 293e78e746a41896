/*
 * Converts colours to pixel values and back, and works out transfer modes one pixel at a time.
 * Direct pixels convert by dropping or repeating bytes, while indexed ones need a search of the
 * colour table, whose answers are kept in the pixel map. The mode functions work on values alone,
 * so reading and writing the pixels is left to the caller.
 */
#include "Platform/QuickDraw/QDPixels.h"

namespace {

UInt64 Key(const RGBColor& c) {
    return (UInt64(c.red) << 32) | (UInt64(c.green) << 16) | c.blue;
}

// The differences are squared in 64 bits, since a single one can reach 65535 * 65535 = 4294836225
// and a sum of three would overflow 32 bits. Only 256 entries are searched because the index must
// fit a byte. An empty table gives 0.
UInt8 Nearest(const std::vector<RGBColor>& colors, const RGBColor& c) {
    UInt64 best = UINT64_MAX;
    size_t bestIndex = 0;
    for (size_t i = 0; i < colors.size() && i < 256; ++i) {
        int64_t dr = int64_t(colors[i].red) - c.red;
        int64_t dg = int64_t(colors[i].green) - c.green;
        int64_t db = int64_t(colors[i].blue) - c.blue;
        UInt64 distance = UInt64(dr * dr + dg * dg + db * db);
        if (distance < best) {
            best = distance;
            bestIndex = i;
            if (distance == 0) break;
        }
    }
    return UInt8(bestIndex);
}

// The boolean source modes on ink values.
QDPixels::Value Combine(SInt16 mode, QDPixels::Value s, QDPixels::Value d) {
    switch (mode) {
    case srcOr:
        return s | d;
    case srcXor:
        return s ^ d;
    case srcBic:
        return d & ~s;
    case notSrcCopy:
        return ~s;
    case notSrcOr:
        return d | ~s;
    case notSrcXor:
        return d ^ ~s;
    case notSrcBic:
        return d & s;
    default:
        return s;
    }
}

} // namespace

namespace QDPixels {

Value PackRGB24(const RGBColor& color) {
    return (Value(color.red >> 8) << 16) | (Value(color.green >> 8) << 8) | (color.blue >> 8);
}

RGBColor UnpackRGB24(Value value) {
    // Multiplying by 0x101 repeats the byte, so 0x80 becomes 0x8080 and 0xFF becomes the full
    // 0xFFFF.
    auto wide = [](Value c) { return UInt16((c & 0xFF) * 0x101); };
    return {wide(value >> 16), wide(value >> 8), wide(value)};
}

Value FromRGB(PixMap& pm, const RGBColor& color) {
    if (!IsIndexed(pm)) return PackRGB24(color);
    // The table is searched once for each new colour. A stored answer holds only as long as the
    // colour table stays the same.
    auto [it, added] = pm.nearest.try_emplace(Key(color), 0);
    if (added) it->second = Nearest(pm.colors, color);
    return it->second;
}

RGBColor ToRGB(const PixMap& pm, Value value) {
    if (IsIndexed(pm)) return value < pm.colors.size() ? pm.colors[value] : RGBColor{0, 0, 0};
    return UnpackRGB24(value);
}

void BeginAccess(PixMap& pm) {
    // Flushing finishes Cairo's pending drawing before the memory is touched directly.
    if (pm.surface) cairo_surface_flush(pm.surface.get());
}

void EndAccess(PixMap& pm) {
    if (pm.surface) cairo_surface_mark_dirty(pm.surface.get());
}

Value PatternResult(SInt16 mode, bool bit, Value dst, Value fore, Value back, Value invertMask) {
    switch (mode) {
    case patOr:
        return bit ? fore : dst;
    case patXor:
        return bit ? dst ^ invertMask : dst;
    case patBic:
        return bit ? back : dst;
    case notPatCopy:
        return bit ? back : fore;
    case notPatOr:
        return bit ? dst : fore;
    case notPatXor:
        return bit ? dst : dst ^ invertMask;
    case notPatBic:
        return bit ? dst : back;
    default:
        return bit ? fore : back;
    }
}

Value SourceResult(SInt16 mode, Value src, Value dst, Value invertMask, bool indexed) {
    if (mode == srcCopy) return src;
    // Direct colours hold light, not ink: turn them into ink and back.
    Value flip = indexed ? 0 : invertMask;
    // Black over white with srcOr: the ink values are 0xFFFFFF and 0, their union is 0xFFFFFF, and
    // flipping back gives 0, black. The mask clears the high bits that the inverting modes set.
    return (Combine(mode, src ^ flip, dst ^ flip) & invertMask) ^ flip;
}

} // namespace QDPixels
