#pragma once
// Stroking a polylist into a given Quartz context. The caller saves the context's graphics state
// and sets the stroke colour and width; DrawCGPathStop strokes the path and restores the state.
// Points are converted against the port (Coords2CGPoint) or, with adjust set, against the port
// and the given rectangle (AdjustCoords2CGPointPB).
//
// The steps give 0; DrawCGPathStop gives 2, logged, when there is no context to draw into.

#include "Drawlib/d_device.h"

// Nothing for a null pair, two zero colours or an empty polylist; 2 when its counts run past its
// vertices.
SInt16 DrawTheCGPolylist(const ColorPair* colors, UInt32 brush, CGContextRef context, bool adjust,
                         Rect r);
// Each polygon as a move-to and lines, closed when closeFlag is nonzero, then stroked.
SInt16 DrawPolylistAsCGPath(const ColorPair* colors, UInt32 brush, const SInt16* xs,
                            const SInt16* ys, const UInt16* counts, UInt16 closeFlag,
                            CGContextRef context, bool adjust, Rect r);

SInt16 DrawCGPathStart(CGContextRef context);
SInt16 DrawCGPathMoveto(CGContextRef context, SInt16 x, SInt16 y, bool adjust, Rect r);
SInt16 DrawCGPathLineto(CGContextRef context, SInt16 x, SInt16 y, bool adjust, Rect r);
// Two control points and the end point.
SInt16 DrawCGPathCurveto(CGContextRef context, const SInt16* xs, const SInt16* ys, bool adjust,
                         Rect r);
SInt16 DrawCGPathClose(CGContextRef context);
SInt16 DrawCGPathStop(CGContextRef context);
