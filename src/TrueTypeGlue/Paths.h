#pragma once
// Contour paths in 16.16 fixed point, made from glyph outlines: one pointer block of 32-bit
// words holding the contour count and then each contour: its point count n, ⌈n / 32⌉ words of
// control bits (bit 31 of the first word for point 0, bit 30 for point 1 and so on; a set bit
// marks a control point, off the curve) and its n points, x then y. A walker splits a contour
// into lines and quadratic curves; the framing functions draw them into the current port.
//
// The functions work on blocks these functions made. One that makes a block gives null when
// memory is short (and for an outline that contradicts itself).

#include "TrueTypeGlue/GlyphOutline.h"

#include "Platform/QuickDraw/QDDrawingTypes.h"

struct FixPoint {
    Fixed x, y;
};

// Three points: start, control and end.
struct curve {
    FixPoint start, control, end;
};

// One contour: its point count, its control bits and its points follow.
struct path {
    SInt32 pointCount;
};

// The contour count; the contours follow.
struct paths {
    SInt32 contourCount;
};

struct pathWalker {
    SInt32 isLine;    // 1 the segment is a line (start and end), 0 a quadratic curve
    curve segment;    // the current segment
    SInt32 index;     // the next point to visit
    SInt32 lastIndex; // n - 1
    const UInt32* controlBits;
    const FixPoint* points;
};

paths* OutlineToPaths(const GlyphOutline* outline);
// Writes the control bits of count points; the word after the last one written.
UInt32* PackControlBits(UInt32* out, const UInt8* onCurve, SInt32 count);
bool OnCurve(const UInt32* controlBits, SInt32 index);
const UInt32* PathControlBits(const path* contour);
const FixPoint* PathPoints(const path* contour);
FixPoint* PathPoints(path* contour);
const path* FirstPath(const paths* p);
const path* NextPath(const path* contour);

void InitPathWalker(pathWalker* walker, const path* contour);
// Makes the next segment current; true while one was made.
bool NextPathSegment(pathWalker* walker);

// Draws a quadratic curve with the pen as 2^depth lines.
void FrameCurve(const curve* c, SInt32 depth);
// Frames one contour; the contour after it.
const path* FramePath(const path* contour, SInt32 flag);
// Frames every contour (the flag is handed on and not used).
void FramePaths(const paths* p, SInt32 flag);
// A 5 by 5 oval at every point: painted on the curve, filled with gray for a control point.
void MarkPaths(const paths* p);

// A new block of the contours of both; the first is disposed of (with none, a copy of the
// second). Null when memory is short, the first then left as it was.
paths* AppendPaths(paths* first, const paths* second);
void DisposePaths(paths* p);
// The bounds of all points rounded to whole units.
void GetPathsBounds(const paths* p, Rect* bounds);
void OffsetPaths(paths* p, Fixed dx, Fixed dy);
void ScalePaths(paths* p, Fixed sx, Fixed sy);
// Maps the source rectangle onto the destination.
void MapPaths(paths* p, const Rect* source, const Rect* destination);
SInt32 SizeOfPaths(const paths* p);
paths* CopyPaths(const paths* p);

// The paths of the string in the current port's font, size and pen location, scaled by the
// scale per unit of the font's em (a negative y draws the letters upright in the port); the pen
// after the string goes to endPen. Null when the font has no TrueType resource.
paths* Text2Paths(ConstStr255Param text, FixPoint scale, FixPoint* endPen);
// Frames the string's paths, marks their points when asked and leaves the pen after the string.
void FrameText(ConstStr255Param text, FixPoint scale, bool mark);
