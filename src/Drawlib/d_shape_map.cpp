#include "Drawlib/d_shape_map.h"

#include "Drawlib/d_fixed.h"

namespace {

constexpr UInt16 kLastColumn = kShapeTableSize - 1;

// The table's value at the design position u, interpolated between two columns.
SInt32 Interpolated(const UInt16* table, UInt16 u) {
    UInt16 c = u >> 8;
    SInt32 f = u & 0xFF;
    SInt32 a = table[c];
    SInt32 b = table[c + 1];
    return a + (((b - a) * f) >> 8);
}

// s * scale / 0x8000 + offset, pinned at the far edge of the square.
UInt16 Place(UInt16 s, UInt16 scale, UInt32 offset) {
    return SaturateUnsigned(SInt64(ScaleUnsigned(s, scale, 0x8000)) + offset);
}

} // namespace

void ShapeMap(UInt16* xs, UInt16* ys, UInt16 count, const MappingRange& range,
              const ShapeTable& table) {
    for (UInt16 i = 0; i < count; ++i) {
        UInt16 u = Place(xs[i], range.width, range.left);
        SInt32 t = Interpolated(table.top, u);
        SInt32 g = Interpolated(table.height, u);
        UInt16 v = Place(ys[i], range.height, range.top);
        ys[i] = Place(v, UInt16(g), UInt32(2 * t));
    }
}

void ShapeMapOutline(Outline* outline, MappingRange* range) {
    if ((vectorShapeFlags & 0xFF) == 0) return;
    if (!outline) {
        AdjustMappingRange(range, vectorShapeTable);
        return;
    }
    UInt16 n = StoredVertices(*outline);
    ShapeMap(outline->xs, outline->ys, n, *range, vectorShapeTable);
    range->top = 0;
    range->height = 0x8000;
}

void AdjustMappingRange(MappingRange* range, const ShapeTable& table) {
    const UInt32 x0 = range->left;
    const UInt32 y0 = range->top;
    const UInt32 h = range->height;
    // The columns of [x0, x0 + 2 * width) in design units, at least the first and at most the
    // table's last.
    const UInt32 first = x0 >> 8;
    UInt32 last = ((x0 / 2 + range->width + 127) >> 7);
    last = last > 0 ? last - 1 : 0;
    if (last < first) last = first;
    if (last > kLastColumn) last = kLastColumn;
    UInt32 low = 0x8000;
    UInt32 high = 0;
    for (UInt32 c = first; c <= last; ++c) {
        UInt32 g = table.height[c];
        UInt32 t = table.top[c];
        UInt32 lo = UInt32((UInt64(y0) * g) >> 16) + t;
        UInt32 hi = UInt32(((UInt64(h + y0 / 2) * g) + 0x7FFF) >> 15) + t;
        if (lo < low) low = lo;
        if (hi > high) high = hi;
    }
    range->top = SaturateUnsigned(2 * SInt64(low));
    range->height = SaturateUnsigned(SInt64(high) - low);
}
