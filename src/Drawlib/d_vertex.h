#pragma once
// In-place transforms of vertex arrays: parallel arrays of n x values and n y values, signed
// coordinates or unsigned design-square uncoordinates as each operation says. n = 0 does nothing.

#include "Drawlib/d_types.h"

// Turns about (cx, cy) by the 2.14 cosine c and sine s.
void RotateVerticesTrig(SInt16* xs, SInt16* ys, UInt16 n, SInt16 c, SInt16 s, SInt16 cx, SInt16 cy);
void RotateVertices(SInt16* xs, SInt16* ys, UInt16 n, UInt16 angle, SInt16 cx, SInt16 cy);
// Turns and scales by the 2.14 factor; angle 0 leaves the vertices alone, scale included.
void RotateAndScale(SInt16* xs, SInt16* ys, UInt16 n, UInt16 angle, SInt16 scale, SInt16 cx,
                    SInt16 cy);
// Turns one point about the centre, or about (0, 0) when there is none.
void RotatePoint(APoint* p, UInt16 angle, const APoint* center = nullptr);
// Turns with x divided by e / f, so a stretched frame turns as if it were upright.
void RotateStretchedVertices(SInt16* xs, SInt16* ys, UInt16 n, UInt16 angle, SInt16 cx, SInt16 cy,
                             SInt16 e, UInt16 f);
// v = origin + (v - origin) * numerator / denominator.
void ScaleCoordinates(SInt16* values, UInt16 n, SInt16 numerator, UInt16 denominator,
                      SInt16 origin);
void ScaleVerticesTowardsPoint(SInt16* xs, SInt16* ys, UInt16 n, SInt16 factor, SInt16 px,
                               SInt16 py);
void SkewVertices(SInt16* xs, SInt16* ys, UInt16 n, SInt16 fx, SInt16 fy, SInt16 base);
void ItalicizeVertices(UInt16* xs, const UInt16* ys, UInt16 n, UInt16 base, UInt16 factor);

void OffsetUncoordinates(UInt16* values, UInt16 n, UInt16 d);
// v = (v * f) >> 16.
void Scale16Uncoordinates(UInt16* values, UInt16 n, UInt16 f);
// v = (v << 16) / f, saturating.
void Normalize16Uncoordinates(UInt16* values, UInt16 n, UInt16 f);
// Mirror of the design square.
void InvertUncoordinates(UInt16* values, UInt16 n);
// Quarter turns of the design square: clockwise on the screen and back.
void FlipVerticesClockwise(UInt16* xs, UInt16* ys, UInt16 n);
void FlipVerticesCounterclockwise(UInt16* xs, UInt16* ys, UInt16 n);
// Returns the largest value and writes the smallest; n = 0 gives 0 and 0xFFFF.
UInt16 BoundUncoordinates(UInt16* minimum, const UInt16* values, UInt16 n);
// The same for signed values; n = 0 gives -0x8000 and 0x7FFF.
SInt16 BoundCoordinates(SInt16* minimum, const SInt16* values, UInt16 n);
// Unpacks 3-byte path vertices (12 bits per axis) to the middle of their 16-bit cells.
void ExpandPathVertices(UInt16* xs, UInt16* ys, UInt16 n, const UInt8* packed);
void FillAPointArray(APoint* points, const SInt16* xs, const SInt16* ys, UInt16 n);
