#pragma once
// QuickDraw's rectangle and point utilities. Coordinates are signed 16-bit; results that would
// leave that range are pinned to it instead of wrapping.

#include "Platform/Core/MacTypes.h"

void SetRect(Rect* r, SInt16 left, SInt16 top, SInt16 right, SInt16 bottom);
void OffsetRect(Rect* r, SInt16 dh, SInt16 dv);
// Moves left and right inward by dh, top and bottom by dv; a result with no width or height
// becomes (0, 0, 0, 0).
void InsetRect(Rect* r, SInt16 dh, SInt16 dv);
// The intersection; (0, 0, 0, 0) and false when the two do not overlap.
Boolean SectRect(const Rect* a, const Rect* b, Rect* dst);
// The smallest rectangle holding both; an empty operand holds nothing and is passed over.
void UnionRect(const Rect* a, const Rect* b, Rect* dst);
Boolean EmptyRect(const Rect* r);
Boolean EqualRect(const Rect* a, const Rect* b);
Boolean PtInRect(Point pt, const Rect* r);
// The smallest rectangle with both points as corners.
void Pt2Rect(Point a, Point b, Rect* dst);
// The point of r nearest to pt (right and bottom are exclusive), packed v in the high half and
// h in the low half.
SInt32 PinRect(const Rect* r, Point pt);

// Maps a point or rectangle from src's coordinates onto dst's (scaled and moved). A source
// without width or height has no scale; the point or rectangle is then left as it is.
void MapPt(Point* pt, const Rect* src, const Rect* dst);
void MapRect(Rect* r, const Rect* src, const Rect* dst);
