#pragma once
// Polylists turned into QuickDraw regions, and regions painted and framed behind a guard against
// too little stack, for the screen, offscreen and pin-printer devices. With a Quartz context
// current the conversion draws the polylist into the context as it goes (filled and stroked, or
// stroked only, with the port's pen) and the region it gives is the polylist's bounding box.
//
// Polylists are passed as in d_device.h.

#include "Drawlib/d_types.h"
#include "Platform/QuickDraw/QDRegions.h"

// A region of this size or more (QDRegionSize) is rebuilt at a reduced scale.
constexpr SInt32 sMaxRegionSize = 16384;
// The stack required above the region's size before painting it, and above twice its size
// before framing it.
constexpr SInt32 sMinStackSpace = 4096;
// The largest divisor of the reduced-scale rebuild.
constexpr SInt16 kMaxRegionDivisor = 1023;

// Fills rgn from the polylist. In Quartz mode `fill` chooses filling and stroking over stroking
// only; a fill with a gradient fill style only builds the path, which SafePaintRgn then fills.
// A point that lies on the way from the current point to the next point is left out. A region
// too large, or that could not be built, is built again from the coordinates divided by 2, 3,
// ... and scaled back up. 0; the device's error or an abort as soon as it is reported; 2 when
// not even 1/1023 of the polylist makes a region. Only regions of QuickDraw mode are cached.
SInt16 Polylist2Region(RgnHandle rgn, const SInt16* xs, const SInt16* ys, const UInt16* counts,
                       UInt8 fill);

// Paints the region with the pen, or fills it with the current gradient; in Quartz mode the
// polylist's own path is filled. 0 for an empty region; 2 without the stack margin or for an
// unknown fill style; a failed gradient gives its failure and an abort during it 1.
SInt16 SafePaintRgn(RgnHandle rgn);
// Frames the region with the pen (QuickDraw mode; in Quartz mode the conversion has stroked
// the outline already), or with the gradient's outline. Results as SafePaintRgn's.
SInt16 SafeFrameRgn(RgnHandle rgn);

// True when p1 can be passed over: p2 continues the line from `current` through p1 in the same
// direction.
bool PolylistPointContinues(APoint current, APoint p1, APoint p2);
