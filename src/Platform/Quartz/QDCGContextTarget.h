#pragma once
// While a port has a target, the Quartz contexts begun on it draw on that Cairo surface in place
// of the port's pixels, with the same default space carried onto the target: a print job's page,
// whose units are points where the port's pixels are dots, or, for benchmarks and tests that look
// at what a port's drawing asks of Cairo, a recording surface. QuickDraw's own drawing into the
// port still goes to its pixels.

#include "Platform/QuickDraw/QDPorts.h"

#include <cairo.h>

// The port holds a reference to the target until another is set or the port goes; null
// gives the port's own pixels back. Contexts begun before keep drawing where they began.
// pixelsToTarget maps the port's pixels (0, 0 its first) to the target's units; none: the same.
void QDSetCGContextTarget(CGrafPtr port, cairo_surface_t* target,
                          const cairo_matrix_t* pixelsToTarget = nullptr);
