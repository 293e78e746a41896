#pragma once
// Drawing a placement's grab handles, the line from its pivot to the rotation handle and its
// outline, on the current device or into a Quartz context; and drawing a placement's outline.
//
// Which elements are drawn follows the metrics' showMask (d_grab.h). The first nonzero result of
// a drawing step ends the drawing and is returned; what the drawing changes comes back in every
// case.

#include "Drawlib/d_device.h"
#include "Drawlib/d_grab.h"
#include "Drawlib/d_shape.h"

// On the current device: the shown handles' squares (DrawGrabHandle), then the rotation line,
// then the outline, each 1 pixel wide in the colour. A current Quartz context is left with line
// width 1.
SInt16 DrawPlacementGrabs(const Placement& p, const GrabMetrics& metrics, UInt32 color);
// Into the context: the rotation line, the outline (a frame's always as the polygon through
// its handles), then the shown handles (DrawCGGrabHandle). The context's stroke colour and
// width are the caller's; portRect places the points (AdjustCoords2CGPointPB).
SInt16 DrawCGPlacementGrabs(const Placement& p, const GrabMetrics& metrics, UInt32 color,
                            CGContextRef context, Rect portRect);
// Strokes the segments between consecutive points into the context, nothing for colour 0 or no
// points. The brush is not read. 0.
SInt16 DrawCGPolylineOrPath(const SInt16* xs, const SInt16* ys, UInt16 count, UInt32 color,
                            UInt32 brush, CGContextRef context, Rect portRect);

// The placement's outline, bent by the shape (or none), in the colours with a round brush of
// the diameter, on the current device or into the context (adjust: convert the points against
// portRect). vectorPlacement is the placement while it draws and comes back afterwards.
SInt16 DrawPlacement(const Placement& p, const ShapeData* shape, const ColorPair* colors,
                     UInt16 brush);
SInt16 DrawCGPlacement(const Placement& p, const ShapeData* shape, const ColorPair* colors,
                       UInt16 brush, CGContextRef context, bool adjust, Rect portRect);
