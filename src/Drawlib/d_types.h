#pragma once
// The drawing library's geometry records. All of them are stored and copied byte for byte, so
// every field has a fixed width and the sizes are checked.

#include "Platform/Core/MacTypes.h"

// A drawing position: x first, then y (unlike the platform's Point).
struct APoint {
    SInt16 x;
    SInt16 y;
};

// A point of the design square: unsigned 16-bit uncoordinates, 0x8000 the middle.
struct UncoordinatePoint {
    UInt16 x;
    UInt16 y;
};

// The four control points of a cubic Bezier segment in uncoordinates.
struct BezierData {
    UInt16 x0, y0;
    UInt16 x1, y1;
    UInt16 x2, y2;
    UInt16 x3, y3;
};

// Placement types; tests on a placement use the bits (type & 1 frame, type & 6 arc).
enum : UInt8 {
    RectFrame = 1,
    ClockwiseArc = 2,
    WiddershinsArc = 4,
};

// The box of every drawn object.
struct Placement {
    UInt16 length;        // frame: width; arc: length of the band's middle line
    UInt16 breadth;       // frame: height; arc: thickness of the band
    APoint pivot;         // frame: centre of the box; arc: centre of the circle
    UInt16 baselineAngle; // rotation of the whole placement, 0x4000 = 90 degrees
    UInt16 skew;          // frame: signed slant of the sides; arc: the angle spanned
    SInt16 stretch;       // horizontal factor, 4096 = 1.0, negative = mirrored content
    UInt8 placementType;  // RectFrame, ClockwiseArc or WiddershinsArc
    UInt8 lengthFraction; // arc: fraction of the length in 1/256
};

// A placement with the frame bit, or with no arc bit, is a frame; the others are arcs.
inline bool IsArcPlacement(const Placement& p) {
    return (p.placementType & RectFrame) == 0 &&
           (p.placementType & (ClockwiseArc | WiddershinsArc)) != 0;
}
inline bool IsFramePlacement(const Placement& p) {
    return !IsArcPlacement(p);
}
inline bool IsWiddershinsPlacement(const Placement& p) {
    return IsArcPlacement(p) && (p.placementType & WiddershinsArc) != 0;
}

// A portion of the design square: left and top in 1/65536 of the square, width and height in
// 1/32768 (0x8000 = the whole square).
struct MappingRange {
    UInt16 left;
    UInt16 top;
    UInt16 width;
    UInt16 height;
};

// The target of a panel's turned map: a rectangle, the number of clockwise quarter turns (0..3)
// and a mirror flag (nonzero: mirrored left to right).
struct Rotangle {
    Rect rect;
    UInt8 rotation;
    UInt8 mirror;
};

// The map from layout coordinates of the source rectangle into the turned and mirrored target,
// which every site drawing and bounding operation takes.
struct Mapping {
    Rect source;
    Rotangle rotangle;
};

static_assert(sizeof(APoint) == 4);
static_assert(sizeof(UncoordinatePoint) == 4);
static_assert(sizeof(BezierData) == 16);
static_assert(sizeof(Placement) == 16);
static_assert(offsetof(Placement, pivot) == 4);
static_assert(offsetof(Placement, baselineAngle) == 8);
static_assert(offsetof(Placement, skew) == 10);
static_assert(offsetof(Placement, stretch) == 12);
static_assert(offsetof(Placement, placementType) == 14);
static_assert(offsetof(Placement, lengthFraction) == 15);
static_assert(sizeof(MappingRange) == 8);
static_assert(sizeof(Rotangle) == 10);
static_assert(sizeof(Mapping) == 18);
