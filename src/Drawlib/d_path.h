#pragma once
// Building an Outline. Points come in the caller's units and are stored as fractions of the
// build frame (origin and extents), module-wide and kept until changed. A point d units from the
// origin along an extent e is stored as d * 65536 / e: 0 left of the origin (or with a zero
// extent), 0xFFFF at or beyond the extent. A negative extent counts d the other way.
//
// The functions return 0 or a result code of d_outline.h. A failed call keeps what was stored
// before it; counts that it had already raised stay raised.

#include "Drawlib/d_outline.h"

extern SInt16 buildOriginX, buildOriginY;
extern SInt16 buildNegationX, buildNegationY; // 0, or -1 for a negative extent
extern UInt16 buildExtentX, buildExtentY;

void BuildPathOrigin(SInt16 x, SInt16 y);
void BuildPathExtents(SInt16 width, SInt16 height);

// Empties the outline: counts 0, nothing pending, closed, orientation 0.
Outline* BuildPathStart(Outline* o);
// Begins a contour; a move-to with nothing after it is replaced by the next one.
UInt16 BuildPathMoveTo(Outline* o, SInt16 x, SInt16 y);
// Adds a line segment; see BuildTolPathVertex for the tolerance.
UInt16 BuildPathLineTo(Outline* o, SInt16 x, SInt16 y, UInt16 tolerance);
// Adds a cubic segment: control points 1 and 2, then the end point.
UInt16 BuildPathCurveTo(Outline* o, SInt16 x1, SInt16 y1, SInt16 x2, SInt16 y2, SInt16 x3,
                        SInt16 y3);
// Adds an elliptical arc as cubic segments, from the start angle to the end angle clockwise on
// the screen (equal angles: the whole ellipse). On a fresh outline it first moves to the start.
UInt16 BuildPathArcTo(Outline* o, SInt16 cx, SInt16 cy, UInt16 rx, UInt16 ry, UInt16 startAngle,
                      UInt16 endAngle);
// Completes the path with the last command.
UInt16 BuildPathEnd(Outline* o);

// Stores one converted vertex.
UInt16 BuildPathVertex(Outline* o, SInt16 x, SInt16 y);
// Stores one vertex of the pending line run. Once the run holds more than three segments, a
// vertex that falls into the same 2^tolerance cell as the one before it is replaced by the new
// one, so tolerance 0 merges only exact repeats.
UInt16 BuildTolPathVertex(Outline* o, SInt16 x, SInt16 y, UInt16 tolerance);

// Appends a packed path of the library's graphic and glyph format: a vertex count n (16 bits,
// least significant byte first), n vertices of 3 bytes (ExpandPathVertices) and command bytes up
// to one with the last-command bit. size is the number of bytes readable at packed; data that
// ends before the last command is malformed.
UInt16 BuildPathVexTo(Outline* o, const UInt8* packed, UInt32 size);
// The same for a path stored in a graphic, whose vertex count is big-endian.
UInt16 BuildStoredPathVexTo(Outline* o, const UInt8* packed, UInt32 size);

// Makes the outline the unit rectangle: one closed contour through the corners of the design
// square, clockwise on the screen, and raises the orientation.
Outline* BuildRectanglePath(Outline* o);

// Returns the build frame to its state at start-up.
void ResetPathBuilder();
