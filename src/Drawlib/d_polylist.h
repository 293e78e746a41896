#pragma once
// Polylists: outlines flattened into polygons (or open polylines) of straight edges, built in the
// module-wide vector workspace. Curves are flattened by adaptive subdivision to a fraction of a
// device unit, and long edges can be broken into pieces of at most 10 device units so that a
// bending map bends them too. A path that does not fit is rebuilt at 7/8 of the scale, again and
// again, until it fits.
//
// A polylist holds at most 1799 vertices and 180 polygons; a closed polygon does not repeat its
// first vertex.

#include "Drawlib/d_outline.h"
#include "Drawlib/d_types.h"

struct VectorWorkspace {
    Outline polylist;
    Outline pathOutline; // the path being built; also the alternate polylist
    // Working coordinates of a device's polygon fill, shared with the wrap tables.
    union {
        struct {
            SInt16 xs[kOutlineVertexLimit];
            SInt16 ys[kOutlineVertexLimit];
        } deviceScratch;
        struct {
            SInt16 next[kOutlineVertexLimit];
            SInt16 previous[kOutlineVertexLimit];
        } wrap;
    };
};
static_assert(sizeof(VectorWorkspace) == 22344);

constexpr UInt16 kPolylistVertexLimit = kOutlineVertexLimit - 1;
constexpr UInt16 kDefaultCurveScalar = 2048;

// 0: no edge breaking; 1: edges broken by their horizontal extent when the mapping is curvy;
// 2: edges broken in both directions always.
using LineBreakingCode = UInt16;
constexpr LineBreakingCode kNoLineBreaking = 0;
constexpr LineBreakingCode kCurvyLineBreaking = 1;
constexpr LineBreakingCode kFullLineBreaking = 2;

struct VectorSource {
    UInt16 width;
    UInt16 height;
};

extern VectorWorkspace vectorWorkspace;
// The device size that the outline's full range 0..0xFFFF maps to.
extern UInt16 vectorXScale, vectorYScale;
// 0: no breaking in that direction.
extern UInt16 lineBreakingXScale, lineBreakingYScale;
extern UncoordinatePoint firstPoint, lastPoint;
extern UInt16 polygonStarted; // 0 or 0xFFFF
// Flatness of curves: curveScalar / scale design units, 1/32 of a device unit by default.
extern UInt16 curveScalar;
// Width and height of the whole source area in source units.
extern VectorSource vectorSource;
// The placement the current object is drawn in.
extern Placement* vectorPlacement;
// 1 while the object's letters or items may be drawn as runs of one colour; the renderers that
// draw a letter in parts clear it.
extern UInt16 vectorUseRunArray;

// The polylist and the path outline of the workspace.
inline Outline& ThePolylist() {
    return vectorWorkspace.polylist;
}
inline Outline& ThePathOutline() {
    return vectorWorkspace.pathOutline;
}

// Empties the polylist (closed, orientation 0) and sets the line-breaking scales for the code.
void StartPolylist(LineBreakingCode code);
// Empties the polylist (no vertices, no polygons, none open), keeping its other settings.
void EmptyThePolylist();
// Adds a vertex to the open polygon, starting one when none is open. 0, or -1 with nothing
// changed when the vertices or the polygons would not fit.
SInt16 AddVertex(UInt16 x, UInt16 y);
// Adds the curve from its start point (normally lastPoint) as straight edges; 0 or -1.
SInt16 AddCurve(const BezierData* curve);
// Closes the open polygon with an edge back to its first vertex; 0 or -1.
SInt16 FinishPolygon();

// Flattens the path outline into the polylist at the current scales, shrinking them by eighths
// until it fits; -1, with the polylist empty, when even the smallest scale does not fit.
SInt16 BuildThePathPolylist(LineBreakingCode code);
// The same at full scale without edge breaking; the scales are restored afterwards.
SInt16 BuildThePolylistFullScale();
// Takes an eighth off the vector and line-breaking scales; -1 when both are at most 7.
SInt16 DecrementVectorScale();

void CopyPolylistToAlternate();
void CopyAlternateToPolylist();

// Returns the workspace and the builder's variables to their state at start-up.
void ResetPolylistState();
