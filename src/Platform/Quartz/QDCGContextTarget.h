#pragma once
// For benchmarks and tests that look at what a port's drawing asks of Cairo: while a port has
// a target, the Quartz contexts begun on it draw on that Cairo surface (a recording surface,
// say) in place of the port's pixels, with the same default space. QuickDraw's own drawing into
// the port still goes to its pixels.

#include "Platform/QuickDraw/QDPorts.h"

#include <cairo.h>

// The port holds a reference to the target until another is set or the port goes; null
// gives the port's own pixels back. Contexts begun before keep drawing where they began.
void QDSetCGContextTarget(CGrafPtr port, cairo_surface_t* target);
