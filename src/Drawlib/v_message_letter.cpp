/*
 * Builds one letter's path and draws it into its cell. DoChar first tries to map the path
 * directly, which needs a device that takes paths and a path that fits the source; otherwise it
 * flattens the path to a polylist and maps that. The routes share the workspace's path outline, so
 * the path must be built before either is used.
 */
#include "Drawlib/v_message_letter.h"

#include "Drawlib/d_bounds.h"
#include "Drawlib/d_drawpath.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_vertex.h"
#include "Drawlib/v_forge.h"
#include "Drawlib/v_modifiers.h"

#include <algorithm>

namespace {

// The result when a letter's polylist does not fit the workspace.
constexpr UInt16 kPolylistFull = 16;

// Saturates at 0xFFFF, since a scale above 0x7FFF would wrap when doubled.
UInt16 Doubled(UInt16 scale) {
    return scale > 0x7FFF ? 0xFFFF : UInt16(scale * 2);
}

// One axis of a mapping fitted to the path's extent along it: the start moves so that the
// path's ink keeps its place while the edge becomes the origin.
struct AxisFit {
    UInt16* start;
    UInt16* size;
    UInt16* values;
    UInt16 edge;
    UInt16 source;
    UInt16 low, high; // the path's extent in whole units
};

AxisFit FitOf(UInt16* start, UInt16* size, UInt16* values, UInt16 n, UInt16 edge, UInt16 source) {
    UInt16 minimum;
    const UInt16 maximum = BoundUncoordinates(&minimum, values, n);
    // The low end is rounded down and the high end up, so the whole units enclose the ink: values
    // from 300 to 1000 give 1 and 4.
    const UInt16 high = UInt16(std::min<UInt32>((UInt32(maximum) + 255) / 256, 0xFFFF));
    return {start, size, values, edge, source, UInt16(minimum / 256), high};
}

bool Fits(const AxisFit& a) {
    // Signed 32-bit sums keep a start left of the edge from wrapping to a large value.
    const SInt32 start = *a.start;
    return start + a.low >= a.edge && start + a.high - a.edge < a.source;
}

// Requires that Fits held, so the ink's low end is at least as large as the shift needed. With
// start 3, edge 5, low 4 and high 10, the points move down by 2 units, the start becomes 5 and
// then 0, and the size is 8 + 1 = 9.
void Fit(AxisFit& a, UInt16 n) {
    if (*a.start < a.edge) {
        const UInt16 shift = std::min<UInt16>(UInt16(a.edge - *a.start), a.low);
        OffsetUncoordinates(a.values, n, UInt16(-(shift * 256)));
        *a.start = UInt16(*a.start + shift);
        a.high = UInt16(a.high - shift);
    }
    *a.start = UInt16(*a.start - a.edge);
    *a.size = UInt16(a.high + 1);
}

} // namespace

UInt16 Build64KCharPath(SInt16 letter) {
    if (UInt16 err = Forge(kFoundryBuildPath, &ThePathOutline(), letter, letter)) return err;
    return ModifyThePath(letter);
}

UInt16 Build32KCharPath(SInt16 letter, SInt16 dx, SInt16 dy) {
    if (UInt16 err = Build64KCharPath(letter)) return err;
    Outline& path = ThePathOutline();
    const UInt16 n = StoredVertices(path);
    Scale16Uncoordinates(path.xs, n, 0x8000);
    Scale16Uncoordinates(path.ys, n, 0x8000);
    // A chart unit is 128 at half size, so dx = 3 adds 384. Halving the path first leaves the
    // upper half of the 16-bit range free for the move, and doubling the scales restores the drawn
    // size.
    if (dx > 0) OffsetUncoordinates(path.xs, n, UInt16(dx * 128));
    if (dy > 0) OffsetUncoordinates(path.ys, n, UInt16(dy * 128));
    vectorXScale = Doubled(vectorXScale);
    vectorYScale = Doubled(vectorYScale);
    return 0;
}

UInt16 BuildCharPolylist(const DrawingData* data, LineBreakingCode code) {
    if (BuildThePathPolylist(code) < 0) return kPolylistFull;
    Outline& polylist = ThePolylist();
    const UInt16 n = StoredVertices(polylist);
    const MappingData& m = data->mapping;
    // Converts the left edge to the outline's own range: with an outline width of 256, an edge of
    // 3 gives 768, three units in 8.8. The subtraction is done by adding the 16-bit negative.
    const UInt32 dx = m.outlineWidth != 0 ? (UInt32(data->leftEdge) << 16) / m.outlineWidth : 0;
    const UInt32 dy = m.outlineHeight != 0 ? (UInt32(data->rowTop) << 16) / m.outlineHeight : 0;
    if (dx != 0) OffsetUncoordinates(polylist.xs, n, UInt16(-dx));
    if (dy != 0) OffsetUncoordinates(polylist.ys, n, UInt16(-dy));
    return 0;
}

bool PreparePathForMapping(DrawingData* data) {
    Outline& path = ThePathOutline();
    const UInt16 n = StoredVertices(path);
    MappingData& m = data->mapping;
    AxisFit x = FitOf(&m.xStart, &m.cellWidth, path.xs, n, data->leftEdge, vectorSource.width);
    AxisFit y = FitOf(&m.yStart, &m.cellHeight, path.ys, n, data->rowTop, vectorSource.height);
    // Both axes are tested before either is changed, so on false the path and the mapping are
    // untouched and the polylist route can still use them.
    if (!Fits(x) || !Fits(y)) return false;
    Fit(x, n);
    Fit(y, n);
    return true;
}

bool PreDoChar(const MappingData* mapping, UInt32 brush) {
    Placement cell;
    CalculateVectorScale(&cell, mapping);
    Rect bounds;
    BoundPlacement(&bounds, cell);
    return BrushedRectangleVisible(bounds, brush) != 0;
}

UInt16 DoChar(const DrawingData* data, const ColorPair* colours, UInt32 brush) {
    if (colours != nullptr && colours->fill == 0 && colours->frame == 0) return 0;
    if (UInt16 err = Build64KCharPath(SInt16(data->letter))) return err;
    // The fitting works on a copy, because the polylist route needs the unfitted mapping.
    DrawingData fitted = *data;
    if (colours != nullptr && DoMapThePath() && PreparePathForMapping(&fitted))
        return UInt16(DoThePath(&fitted.mapping, colours, brush));
    if (UInt16 err = BuildCharPolylist(data, kCurvyLineBreaking)) return err;
    return UInt16(DoThePolylist(&data->mapping, colours, brush));
}
