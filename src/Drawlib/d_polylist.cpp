#include "Drawlib/d_polylist.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_polylist_map.h"

#include <cstring>
#include <initializer_list>

VectorWorkspace vectorWorkspace;
UInt16 vectorXScale, vectorYScale;
UInt16 lineBreakingXScale, lineBreakingYScale;
UncoordinatePoint firstPoint, lastPoint;
UInt16 polygonStarted;
UInt16 curveScalar = kDefaultCurveScalar;
VectorSource vectorSource;
Placement* vectorPlacement;
UInt16 vectorUseRunArray;

namespace {

constexpr UInt16 kPieceLength = 10; // device units per piece of a broken edge

// Extra points that break a move of d halved units into pieces of at most 10 device units.
UInt16 ExtraPoints(SInt16 d, UInt16 scale) {
    if (scale == 0) return 0;
    UInt32 h = (UInt32(2u * Abs(d)) * scale) >> 16;
    return h > 0 ? UInt16((h - 1) / kPieceLength) : 0;
}

// Stores n evenly spaced points from lastPoint towards (x, y), not including either end.
void StoreBreakPoints(Outline& p, UInt16 n, SInt16 dx, SInt16 dy) {
    UInt32 stepX = UInt32(DivideSignedRoundedLong(SInt32(dx) * 65536, UInt16(n + 1)) * 2);
    UInt32 stepY = UInt32(DivideSignedRoundedLong(SInt32(dy) * 65536, UInt16(n + 1)) * 2);
    UInt32 sx = (UInt32(lastPoint.x) << 16) + 0x8000;
    UInt32 sy = (UInt32(lastPoint.y) << 16) + 0x8000;
    UInt16 at = p.vertexCount;
    for (UInt16 i = 0; i < n; ++i) {
        sx += stepX;
        sy += stepY;
        p.xs[at + i] = UInt16(sx >> 16);
        p.ys[at + i] = UInt16(sy >> 16);
    }
}

// An open polygon has its count entry in the count area; a polylist copied in from elsewhere may
// not agree with the builder's state.
bool OpenPolygonHasEntry(const Outline& p) {
    return p.contourCount > 0 && p.contourCount <= kPolylistPolygonLimit;
}

} // namespace

void EmptyThePolylist() {
    Outline& p = ThePolylist();
    p.vertexCount = 0;
    p.contourCount = 0;
    p.polygonCounts[0] = 0;
    polygonStarted = 0;
}

void StartPolylist(LineBreakingCode code) {
    lineBreakingXScale = vectorXScale;
    lineBreakingYScale = vectorYScale;
    if (code != kFullLineBreaking) {
        lineBreakingYScale = 0;
        if (code == kNoLineBreaking || (code == kCurvyLineBreaking && !MappingCurvy()))
            lineBreakingXScale = 0;
    }
    EmptyThePolylist();
    Outline& p = ThePolylist();
    p.commandCount = 0;
    p.pendingCommand = 0;
    p.closed = 1;
    p.orientation = 0;
}

SInt16 AddVertex(UInt16 x, UInt16 y) {
    Outline& p = ThePolylist();
    SInt16 dx = SInt16((x >> 1) - (lastPoint.x >> 1));
    SInt16 dy = SInt16((y >> 1) - (lastPoint.y >> 1));
    UInt16 n = 0;
    if (polygonStarted) {
        n = ExtraPoints(dx, lineBreakingXScale);
        UInt16 ny = ExtraPoints(dy, lineBreakingYScale);
        if (ny > n) n = ny;
    }
    if (UInt32(p.vertexCount) + n + 1 > kPolylistVertexLimit) return -1;
    if (polygonStarted && !OpenPolygonHasEntry(p)) return -1;
    if (!polygonStarted) {
        // The count area holds 180 polygons and the terminator.
        if (p.contourCount >= kPolylistPolygonLimit) return -1;
        ++p.contourCount;
        p.polygonCounts[p.contourCount] = 0;
        firstPoint = {x, y};
    }
    p.polygonCounts[p.contourCount - 1] += UInt16(n + 1);
    if (n > 0) StoreBreakPoints(p, n, dx, dy);
    p.vertexCount = UInt16(p.vertexCount + n);
    p.xs[p.vertexCount] = x;
    p.ys[p.vertexCount] = y;
    ++p.vertexCount;
    lastPoint = {x, y};
    polygonStarted = 0xFFFF;
    return 0;
}

SInt16 FinishPolygon() {
    if (!polygonStarted) return 0;
    if (firstPoint.x != lastPoint.x || firstPoint.y != lastPoint.y) {
        if (AddVertex(firstPoint.x, firstPoint.y) != 0) return -1;
    }
    polygonStarted = 0;
    // The last vertex repeats the first: the closing edge is implied.
    Outline& p = ThePolylist();
    if (!OpenPolygonHasEntry(p)) return 0;
    UInt16& count = p.polygonCounts[p.contourCount - 1];
    if (count == 0 || p.vertexCount == 0) return 0;
    --p.vertexCount;
    // A polygon of one point would end the count list early: it is dropped.
    if (--count == 0) --p.contourCount;
    return 0;
}

SInt16 DecrementVectorScale() {
    if ((vectorXScale | vectorYScale) <= 7) return -1;
    for (UInt16* s : {&vectorXScale, &vectorYScale, &lineBreakingXScale, &lineBreakingYScale})
        *s = UInt16(*s - *s / 8);
    return 0;
}

void CopyPolylistToAlternate() {
    std::memcpy(&vectorWorkspace.pathOutline, &vectorWorkspace.polylist, sizeof(Outline));
}

void CopyAlternateToPolylist() {
    std::memcpy(&vectorWorkspace.polylist, &vectorWorkspace.pathOutline, sizeof(Outline));
}

void ResetPolylistState() {
    std::memset(&vectorWorkspace, 0, sizeof vectorWorkspace);
    vectorXScale = vectorYScale = 0;
    lineBreakingXScale = lineBreakingYScale = 0;
    firstPoint = lastPoint = {0, 0};
    polygonStarted = 0;
    curveScalar = kDefaultCurveScalar;
    vectorSource = {0, 0};
    vectorPlacement = nullptr;
    vectorUseRunArray = 0;
}
