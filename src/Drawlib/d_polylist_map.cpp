/*
 * Turns an object's cell into a range of the source area and maps outlines through the warp shape
 * into device coordinates. MapOutline works out the range and hands it to MapOutlineWithRange,
 * which does the mapping; CalculateVectorScale and MapThePolylist enter by the same path. The
 * globals vectorSource, vectorPlacement and the shape data are inputs, so they must be set before
 * a call. MappingCurvy maps nothing: it judges from the same shape and placement whether straight
 * lines stay straight.
 */
#include "Drawlib/d_polylist_map.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_placement_map.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_shape.h"
#include "Drawlib/d_shape_map.h"
#include "Drawlib/d_vertex.h"

namespace {

// Twice 0x3FFF is 0x7FFE, so a doubled extent still fits in a signed 16-bit number.
constexpr UInt16 kDoublingLimit = 0x3FFF;

struct Axis {
    UInt16 start;
    UInt16 cell;
    UInt16 outline;
    UInt16 source;
};

// v + d, pinned at the far edge of the square instead of wrapping to the near one.
void MoveUncoordinates(UInt16* values, UInt16 n, UInt16 d) {
    for (UInt16 i = 0; i < n; ++i)
        values[i] = SaturateUnsigned(SInt64(values[i]) + d);
}

// One axis of the range; the outline's values along it are adjusted to the range.
void RangeAxis(UInt16* rangeStart, UInt16* rangeSize, const Axis& a, UInt16* values, UInt16 count) {
    // Start and length stay in source units until the last two lines, which turn the start into
    // 65536ths of the source and the size into 32768ths, so a size equal to the source is 0x8000.
    UInt16 start = a.start;
    UInt16 length = a.cell;
    if (values) {
        UInt32 end = UInt32(a.start) + a.outline;
        // An outline that fits keeps its values; the range grows from the cell to the outline's
        // extent, because 0 to 0xFFFF stands for that extent. Without values the cell itself is
        // the range.
        if (end <= a.source) {
            length = a.outline;
        } else if (UInt32 o = end - a.source; o <= a.start) {
            // With source 1000, start 800 and outline 300, the end is 1100 and o is 100: the range
            // starts at 700 and the values move up by 100/300 of 65536, about 21845, so the
            // outline's near edge still falls at 800. The part beyond the source is pinned to the
            // edge.
            start = UInt16(a.start - o);
            length = a.outline;
            MoveUncoordinates(values, count, DivideUnsigned(o << 16, a.outline));
        } else {
            // There is no room to move back, so the range stays the cell and the values shrink by
            // cell / outline: a cell of 100 and an outline of 300 give a factor of about 21845 in
            // 65536.
            Normalize16Uncoordinates(values, count,
                                     DivideUnsigned(UInt32(a.cell) << 16, a.outline));
        }
    }
    *rangeStart = DivideUnsigned(UInt32(start) << 16, a.source);
    *rangeSize = ScaleUnsigned(length, 0x8000, a.source);
}

// The values are device coordinates by now, which may be negative, so they are read as signed.
void HalveAbout(UInt16* values, UInt16 n, SInt16 origin) {
    ScaleCoordinates(reinterpret_cast<SInt16*>(values), n, 1, 2, origin);
}

} // namespace

void CalculateVectorScale(Placement* placement, const MappingData* data) {
    // Must come first: it fills in the length and breadth read below. With no vectorPlacement it
    // leaves the placement as the caller passed it, and the scales come from those values.
    MapOutline(placement, nullptr, data);
    vectorXScale = ScaleUnsignedRounded(placement->length, data->outlineWidth, data->cellWidth);
    vectorYScale = ScaleUnsignedRounded(placement->breadth, data->outlineHeight, data->cellHeight);
}

void MapOutline(Placement* placement, Outline* outline, const MappingData* data) {
    MappingRange range;
    UInt16 n = outline ? StoredVertices(*outline) : 0;
    // Each axis is settled on its own, so an outline can be moved along one and squeezed along the
    // other.
    RangeAxis(&range.left, &range.width,
              {data->xStart, data->cellWidth, data->outlineWidth, vectorSource.width},
              outline ? outline->xs : nullptr, n);
    RangeAxis(&range.top, &range.height,
              {data->yStart, data->cellHeight, data->outlineHeight, vectorSource.height},
              outline ? outline->ys : nullptr, n);
    MapOutlineWithRange(placement, outline, &range);
}

void MapOutlineWithRange(Placement* placement, Outline* outline, MappingRange* range) {
    // Runs before the placement test, so the shape acts on the outline even when there is no
    // placement; both sub-placements below use the range as the shape leaves it.
    ShapeMapOutline(outline, range);
    if (!vectorPlacement) return; // nothing to map into
    const Placement& s = *vectorPlacement;
    if (placement) SubPlacement(placement, *range, s);
    if (!outline) return;
    if (s.stretch < 0) outline->orientation = SInt16(-outline->orientation);

    // Small placements map at twice the size and are halved back: half-unit precision.
    Placement scaled = s;
    // Both extents must be small, since the two axes are doubled and halved together. The pivot is
    // not doubled, which is why the halving is done about it.
    const bool doubled = s.length <= kDoublingLimit && s.breadth <= kDoublingLimit;
    if (doubled) {
        scaled.length = UInt16(s.length * 2);
        scaled.breadth = UInt16(s.breadth * 2);
    }
    Placement local;
    SubPlacement(&local, *range, scaled);
    SetUpPlacementMap(local);
    const UInt16 n = StoredVertices(*outline);
    PlacementMap(outline->xs, outline->ys, n);
    if (doubled) {
        HalveAbout(outline->xs, n, s.pivot.x);
        HalveAbout(outline->ys, n, s.pivot.y);
    }
}

void MapThePolylist(const MappingData* data) {
    MapOutline(nullptr, &ThePolylist(), data);
}

UInt16 MappingCurvy() {
    const UInt16 topKind = vectorShapeFlags & kShapeTopKindMask;
    const UInt16 bottomKind = (vectorShapeFlags & kShapeBottomKindMask) >> 4;
    const SInt32 w2 = vectorShapeData.topEdge.leftHeight;
    const SInt32 w12 = vectorShapeData.topEdge.rightHeight;
    const SInt32 w14 = vectorShapeData.bottomEdge.leftHeight;
    const SInt32 w24 = vectorShapeData.bottomEdge.rightHeight;
    // The result can be 2, 4 or 6 as well as 1, so callers may only test it for nonzero.
    const UInt16 arc = vectorPlacement ? (vectorPlacement->placementType & 6) : 0;

    SInt32 d = 0;
    if (topKind == 1) {
        // Edge heights on opposite sides of zero count as bent, whatever their difference.
        if ((w2 < 0) != (w12 < 0)) return 1;
        d = w12 - w2;
    } else if (topKind != 0) {
        return 1;
    }
    switch (bottomKind) {
    case 0:
    case 5:
    case 6:
        return d != 0 ? 1 : arc;
    case 4:
        return arc;
    case 1:
        // Straight only when the bottom edge rises by exactly as much as the top and both its ends
        // lie on the same side of 0x4000. Top heights 0x1000 and 0x2000 with bottom heights 0x5000
        // and 0x6000 pass: both differences are 0x1000.
        if (w24 - w14 != d || ((w24 <= 0x4000) != (w14 <= 0x4000))) return 1;
        return arc;
    default:
        return 1;
    }
}
