/*
 * Builds the tables of a warp shape from its two edges. Each drawn edge is laid as a polyline in
 * the vector workspace, replacing the polylist held there, and then sampled column by column. The
 * order top, bottom, heights is fixed: some bottoms are derived from the finished top, and the
 * last step turns the bottom table into heights in place. SetVectorShape keeps the last shape
 * built, so choosing it again costs only a comparison.
 */
#include "Drawlib/d_shape.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_polylist.h"

#include <cstring>

ShapeTable vectorShapeTable;
UInt16 vectorShapeTableAverageHeight;
ShapeData vectorShapeData;
UInt16 vectorShapeFlags;
UInt16 vectorShapeAverageHeight = 0x8000;

namespace {

// Edge points are moved into the middle of the unsigned range, leaving room around the frame.
constexpr UInt16 kEdgeOffset = 0x2000;
constexpr UInt16 kEdgeLeft = kEdgeOffset;
constexpr UInt16 kEdgeRight = kEdgeOffset + 0x4000;
constexpr UInt16 kEdgeBottom = kEdgeOffset + 0x4000;
constexpr UInt16 kFlatteningScale = 0x404;
// 256 steps of 64 make 0x4000, so the 257 columns run from the left edge to the right edge
// inclusive.
constexpr UInt16 kColumnStep = 64;

// Only the low 16 bits count, read as signed: -0x1000 becomes 0x1000. Inputs from -0x2000 to
// 0x5FFF stay below 0x8000, which matters because HeightAt reads the points back as signed values.
UInt16 Shifted(SInt32 v) {
    return UInt16(SInt16(v) + kEdgeOffset);
}

// Flattens the edge's curve into the workspace's polylist, coarser each time it does not fit.
void FlattenEdgeCurve(const BezierData& curve) {
    const UInt16 savedX = vectorXScale;
    const UInt16 savedY = vectorYScale;
    vectorXScale = vectorYScale = kFlatteningScale;
    // Each try starts the polylist afresh. The scales halve from 0x404 through 0x202 and 0x101
    // down to 0, where the last try is kept whatever AddCurve returned. The workspace's own scales
    // are put back afterwards.
    for (;;) {
        StartPolylist(kNoLineBreaking);
        AddVertex(curve.x0, curve.y0);
        if (AddCurve(&curve) == 0 || (vectorXScale | vectorYScale) == 0) break;
        vectorXScale /= 2;
        vectorYScale /= 2;
    }
    vectorXScale = savedX;
    vectorYScale = savedY;
}

void StraightEdge(UInt16 leftY, UInt16 rightY) {
    StartPolylist(kNoLineBreaking);
    AddVertex(kEdgeLeft, leftY);
    AddVertex(kEdgeRight, rightY);
}

UInt16 Largest(const UInt16* table) {
    UInt16 m = 0;
    for (UInt16 i = 0; i < kShapeTableSize; ++i)
        if (table[i] > m) m = table[i];
    return m;
}

UInt16 Smallest(const UInt16* table) {
    UInt16 m = 0xFFFF;
    for (UInt16 i = 0; i < kShapeTableSize; ++i)
        if (table[i] < m) m = table[i];
    return m;
}

// The height of the polyline at x, from the first point at or beyond it; *at keeps the search's
// place for the next position.
SInt32 HeightAt(const Outline& line, UInt16 n, UInt16* at, SInt16 x) {
    // The search only moves forward, so calls must come with rising x and a place that starts at
    // 0; n must be at least 1. Beyond the last point the line keeps that point's height.
    UInt16 i = *at;
    while (i + 1 < n && SInt16(line.xs[i]) < x)
        ++i;
    *at = i;
    const SInt16 x1 = SInt16(line.xs[i]);
    const SInt16 y1 = SInt16(line.ys[i]);
    if (i == 0 || x1 <= x) return y1;
    const SInt16 x0 = SInt16(line.xs[i - 1]);
    const SInt16 y0 = SInt16(line.ys[i - 1]);
    if (x0 == x1) return y1;
    // Halfway between heights 0x2000 and 0x4000 this gives 0x3000. The product of two 16-bit
    // differences can exceed 32 bits, hence the wide type.
    return y0 + DivideRoundedWide(SInt64(x - x0) * (y1 - y0), SInt64(x1) - x0);
}

} // namespace

void BuildShapeTableEdge(UInt16* table, const ShapeEdge& edge, SInt16 kind) {
    const UInt16 left = Shifted(edge.leftHeight);
    const UInt16 right = Shifted(edge.rightHeight);
    if (kind == -1) {
        StraightEdge(kEdgeBottom, kEdgeBottom);
    } else if (kind == 0) {
        StraightEdge(kEdgeOffset, kEdgeOffset);
    } else if (kind == 1) {
        StraightEdge(left, right);
    } else {
        BezierData c = {kEdgeLeft,
                        left,
                        Shifted(edge.control1X),
                        Shifted(edge.control1Y),
                        Shifted(edge.control2X),
                        Shifted(edge.control2Y),
                        kEdgeRight,
                        right};
        // The shifted frame has its middle at 0x4000, so 0x8000 - x1 reflects 0x3000 to 0x5000.
        // The edge's own second control point and right height are ignored for this kind.
        if (kind == 3) {
            // The second control point mirrors the first about the middle; the ends are level.
            c.x2 = UInt16(0x8000 - c.x1);
            c.y2 = c.y1;
            c.y3 = c.y0;
        }
        FlattenEdgeCurve(c);
    }
    InterpolateShapeTableEdge(table);
}

void InterpolateShapeTableEdge(UInt16* table) {
    const Outline& line = ThePolylist();
    const UInt16 n = StoredVertices(line);
    if (n == 0) {
        std::memset(table, 0, kShapeTableSize * sizeof(UInt16));
        return;
    }
    UInt16 at = 0;
    for (UInt16 k = 0; k < kShapeTableSize; ++k) {
        const SInt16 x = SInt16(kEdgeLeft + k * kColumnStep);
        SInt32 h = HeightAt(line, n, &at, x) - kEdgeOffset;
        // A curve may swing outside the frame, so its height is cut to 0..0x4000. Doubling then
        // makes 0x8000 the full height.
        h = h < 0 ? 0 : h > 0x4000 ? 0x4000 : h;
        table[k] = UInt16(2 * h);
    }
}

void BuildShapeTableTop(const ShapeData& shape) {
    UInt16* top = vectorShapeTable.top;
    BuildShapeTableEdge(top, shape.topEdge, SInt16(shape.shapeFlags & kShapeTopKindMask));
    if (shape.shapeFlags & kShapeNormalize) {
        // Subtracting the smallest offset moves the whole edge up until its highest point touches
        // 0, with its form unchanged.
        const UInt16 lowest = Smallest(top);
        for (UInt16 i = 0; i < kShapeTableSize; ++i)
            top[i] = UInt16(top[i] - lowest);
    }
}

void BuildShapeTableBottom(const ShapeData& shape) {
    const UInt16* top = vectorShapeTable.top;
    UInt16* bottom = vectorShapeTable.height;
    const UInt16 kind = (shape.shapeFlags & kShapeBottomKindMask) >> 4;
    switch (kind) {
    case 0:
        // Kind 0 means flat at the top to BuildShapeTableEdge, so a flat bottom is asked for with
        // -1.
        BuildShapeTableEdge(bottom, shape.bottomEdge, -1);
        break;
    case 4: {
        // The lowest point of the top lands on 0x8000: with a largest offset of 0x2000 the drop is
        // 0x6000, the same in every column.
        const UInt16 drop = UInt16(0x8000 - Largest(top));
        for (UInt16 i = 0; i < kShapeTableSize; ++i)
            bottom[i] = UInt16(top[i] + drop);
        break;
    }
    case 5:
        for (UInt16 i = 0; i < kShapeTableSize; ++i)
            bottom[i] = UInt16(0x8000 - top[i]);
        break;
    case 6:
        for (UInt16 i = 0; i < kShapeTableSize; ++i)
            bottom[kShapeTableSize - 1 - i] = UInt16(0x8000 - top[i]);
        break;
    default:
        BuildShapeTableEdge(bottom, shape.bottomEdge, SInt16(kind));
        break;
    }
}

void BuildShapeTableHeights(const ShapeData& shape) {
    UInt16* top = vectorShapeTable.top;
    UInt16* bottom = vectorShapeTable.height;
    const UInt16 kind = (shape.shapeFlags & kShapeBottomKindMask) >> 4;
    UInt16 d = 0;
    // Lowers the bottom until its lowest point reaches 0x8000. A parallel bottom (kind 4) touches
    // it already.
    if ((shape.shapeFlags & kShapeNormalize) && kind != 4) d = UInt16(0x8000 - Largest(bottom));
    UInt32 sum = 0;
    for (UInt16 i = 0; i < kShapeTableSize; ++i) {
        bottom[i] = UInt16(bottom[i] + d);
        // Where the edges cross, the two are exchanged, since the unsigned difference below would
        // wrap round.
        if (bottom[i] < top[i]) Exchange(&bottom[i], &top[i], sizeof(UInt16));
        bottom[i] = UInt16(bottom[i] - top[i]);
        sum += bottom[i];
    }
    vectorShapeTableAverageHeight = DivideUnsigned(sum, kShapeTableSize);
}

void SetVectorShape(const ShapeData* shape) {
    // The tables and the stored shape are left alone, so returning to the same shape later needs
    // no rebuild.
    if (!shape || (shape->shapeFlags & 0xFF) == 0) {
        vectorShapeFlags = 0;
        vectorShapeAverageHeight = 0x8000;
        return;
    }
    // All bytes are compared, so a difference in a reserved field alone also causes a rebuild.
    if (std::memcmp(shape, &vectorShapeData, sizeof(ShapeData)) != 0) {
        std::memcpy(&vectorShapeData, shape, sizeof(ShapeData));
        BuildShapeTableTop(*shape);
        BuildShapeTableBottom(*shape);
        BuildShapeTableHeights(*shape);
    }
    vectorShapeFlags = shape->shapeFlags;
    vectorShapeAverageHeight = vectorShapeTableAverageHeight;
}

// The stored shape is cleared together with the tables; otherwise choosing that shape again would
// match it and use the zeroed tables.
void ResetVectorShape() {
    std::memset(&vectorShapeTable, 0, sizeof vectorShapeTable);
    vectorShapeTableAverageHeight = 0;
    std::memset(&vectorShapeData, 0, sizeof vectorShapeData);
    vectorShapeFlags = 0;
    vectorShapeAverageHeight = 0x8000;
}
