#pragma once
// The geometry of drawing an EPS picture into its placement: fitting the placement to the
// picture's proportions, the angle conversions, and the numbers of the prologue that maps the
// picture's measured box onto the fitted placement.

#include "Drawlib/d_types.h"
#include "Platform/Core/MacTypes.h"
#include "Toolbox/MRect.h"

struct Typegraphic;

// Gives the placement the proportions of the bounds (resized in place, top left kept: the
// size asked for already has the bounds' proportions, so no proportion is kept for it) and
// puts its bounding rectangle in out. Empty bounds, or a placement of zero width or height,
// leave the placement as it was.
void RecalcEpsPlacement(MRect& out, const MRect& bounds, Typegraphic* record);

// 0 for 0, else the low 16 bits of the integer part of 65536 - degrees * 65536 / 360.
UInt16 DegreesToAngle(float degrees);
// (BaselineAngleToDegrees, its inverse, is the drawing library's.)
// The tangent of a skew angle from the drawing library's 2.14 sine and cosine; the largest
// single-precision value when the cosine is 0.
float SkewTangent(UInt16 skew);

// The observed bounds (device space, y reversed about the interpreter's page height) as a
// bounding box in PostScript space, in the form the declared bounds take: left = llx, top =
// lly, right = urx, bottom = ury. Empty bounds stay empty.
MRect PSBoundsOfObserved(const Rect& observed);

// What the prologue writes, in its order, from the placement and the bounds: observed and
// PostScript bounds unskewed (o0, p0) and under the placement's skew (ok, pk). An empty
// PostScript rectangle stands for the observed one, taken into PostScript space.
struct EPSPrologueNumbers {
    float tx1, ty1, cx, cy, degrees, sx, sy, tx2, ty2, tangent;
};
// False, with the placement as it was, when the skewed observed bounds are empty (the picture
// draws nothing). Otherwise the placement ends fitted for its angle and skew.
bool ComputeEpsPrologue(Placement& placement, const MRect& o0, MRect p0, const MRect& ok, MRect pk,
                        EPSPrologueNumbers& numbers);
