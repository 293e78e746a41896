#pragma once
// Quartz contexts on QuickDraw ports. A context begun on a port draws into the port's pixels
// with its default space at the bottom left of the port's bounds, y up. The context is not
// clipped to the port's regions; ClipCGContextToRegion does that.
//
// A port of 8 bits is drawn through a 32-bit copy of its pixels, matched back to its colour
// table by CGContextFlush, CGContextSynchronize and QDEndCGContext. QuickDraw drawing into
// the port between the beginning and the end is not seen by the context.

#include "Platform/Quartz/CGContext.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDRegions.h"

// paramErr for a null port, a port without pixels or one that has a context begun already;
// memFullErr when out of memory. *contextPtr is null after a failure.
OSStatus QDBeginCGContext(CGrafPtr port, CGContextRef* contextPtr);
// Ends the context begun on the port and sets *contextPtr to null; paramErr when it is not
// the port's context. Disposing of the port ends its context too.
OSStatus QDEndCGContext(CGrafPtr port, CGContextRef* contextPtr);
// Makes the context's space follow the port's origin: the port's point (x, y) in its local
// coordinates, wherever SetOrigin has put them, is Quartz (x, height - y), height being the
// port's. At origin (0, 0) this is the default space.
OSStatus SyncCGContextOriginWithPort(CGContextRef context, CGrafPtr port);
// Intersects the context's clip with the region, given in the local coordinates of a port
// whose bounds are portRect, wherever the context's origin is. The path and the transform are
// left as they were.
OSStatus ClipCGContextToRegion(CGContextRef context, const Rect* portRect, RgnHandle region);
