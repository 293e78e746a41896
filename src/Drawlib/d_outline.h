#pragma once
// The drawing library's path buffer: contours of move-to, line and cubic-curve runs over a fixed
// array of design-square vertices. A polylist uses the same record with the vertex count of each
// polygon in the command area.

#include "Platform/Core/MacTypes.h"

constexpr UInt16 kOutlineVertexLimit = 1800;
constexpr UInt16 kOutlineContourLimit = 180;
constexpr UInt16 kOutlineCommandLimit = 362;
// A polylist's count area: one entry per polygon and the terminating 0.
constexpr UInt16 kPolylistCountEntries = kOutlineCommandLimit / 2;
constexpr UInt16 kPolylistPolygonLimit = kPolylistCountEntries - 1;

// Command byte: the run's flags and its number of segments.
enum : UInt8 {
    kPathLastCommand = 0x80, // last command of the path
    kPathMoveTo = 0x40,      // the run begins a contour with one move-to vertex
    kPathLines = 0x20,       // one vertex per segment; clear: three per cubic segment
    kPathSegmentMask = 0x1F, // segments in the run, 0 to 31
};
constexpr UInt8 kPathRunLimit = 31;

// Result codes of the path builders (0 is success).
enum : UInt16 {
    kPathMalformed = 8,     // a segment with no contour begun, or a malformed packed path
    kPathCommandsFull = 9,  // a 363rd command byte
    kPathContoursFull = 10, // a 181st contour
    kPathVerticesFull = 11, // an 1801st vertex
};

struct Outline {
    UInt16 vertexCount;
    UInt16 contourCount;  // path: contours completed; polylist: polygons
    UInt16 commandCount;  // path: command bytes stored
    UInt8 pendingCommand; // path: the command byte being built, 0 when none
    UInt8 closed;         // nonzero: closed shapes to fill; 0: open lines
    SInt16 orientation;   // winding: 0 unsettled; a mirroring placement negates it
    union {
        UInt8 commands[kOutlineCommandLimit];
        UInt16 polygonCounts[kPolylistCountEntries]; // polylist: counts ended by a 0 entry
    };
    UInt16 xs[kOutlineVertexLimit];
    UInt16 ys[kOutlineVertexLimit];
};

// The vertex count, never more than the arrays hold: outlines may be filled elsewhere.
inline UInt16 StoredVertices(const Outline& o) {
    return o.vertexCount < kOutlineVertexLimit ? o.vertexCount : kOutlineVertexLimit;
}

static_assert(sizeof(Outline) == 7572);
static_assert(offsetof(Outline, commands) == 10);
static_assert(offsetof(Outline, xs) == 372);
static_assert(offsetof(Outline, ys) == 3972);
