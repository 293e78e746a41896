#pragma once
// Ports and pixel maps as Cairo sees them, for the platform layer's own code (Quartz contexts,
// windows, printing). Nothing outside src/Platform includes this.

#include "Platform/QuickDraw/CairoHandles.h"
#include "Platform/QuickDraw/QDPorts.h"

#include <vector>

// A port drawing into an image surface of Cairo's RGB24 or ARGB32 form at least as large as
// bounds, whose first pixel is bounds' top left; the port holds a reference to the surface.
// Null when the surface is of another kind or too small, or when out of memory.
CGrafPtr QDCreatePortForSurface(cairo_surface_t* surface, const Rect* bounds);
// Disposes of a port made by QDCreatePortForSurface (disposing of the current port leaves no
// current port).
void QDDisposePort(CGrafPtr port);

// The Cairo surface of a 32-bit pixel map, borrowed; null for any other.
cairo_surface_t* QDPixMapSurface(const PixMap* pm);
// A surface with the pixel map's pixels: its own surface for 32 bits, a new RGB24 copy with
// the indexes expanded through the colour table for 8 bits. Empty for a pixel map without
// memory, or when out of memory.
CairoSurface QDPixMapToSurface(const PixMap* pm);
// Writes the pixels of an RGB24 or ARGB32 surface at least as large as an 8-bit pixel map
// into it, each matched to the nearest colour of its table. Does nothing for other pixel maps.
void QDPixMapFromSurface(PixMap* pm, cairo_surface_t* surface);

// The rectangles that make up the region, in bands from top to bottom.
std::vector<Rect> QDRegionRects(RgnHandle rgn);
