#pragma once
// Maps between rectangles: by centres and sizes, the fit of one rectangle's proportions into
// another, and the turned and mirrored map that carries a placement into a panel's target.

#include "Drawlib/d_types.h"

// Maps a coordinate about the rectangles' centres, scaled by their sizes; a source of zero size
// maps everything to the target's centre.
SInt16 RectangleCenterMapX(SInt16 x, const Rect& source, const Rect& target);
SInt16 RectangleCenterMapY(SInt16 y, const Rect& source, const Rect& target);
void RectangleCenterMapPoint(APoint* p, const Rect& source, const Rect& target);
// The same map with the centres taken as averages of the edges and rounded scaling.
void RectangleMapPoint(APoint* out, const APoint& p, const Rect& source, const Rect& target);
// Maps the pivot and scales length and breadth by target height / source height.
void RectangleMapPlacement(Placement* out, const Placement& p, const Rect& source,
                           const Rect& target);
// The largest copy of the shape's proportions centred in the bounds.
void FitRectangle(Rect* out, const Rect& shape, const Rect& bounds);
// The placement in the turned and mirrored target; out may be the same record as p.
void RotangleMap(Placement* out, const Placement& p, const Rect& source, const Rotangle& target);
