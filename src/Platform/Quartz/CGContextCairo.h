#pragma once
// Quartz contexts and Cairo, for the platform layer's own code (printing, text). Nothing
// outside src/Platform includes this.

#include "Platform/Quartz/CGContext.h"
#include "Platform/QuickDraw/CairoHandles.h"

// A context drawing on any Cairo surface (a print job's page among them) whose drawable area
// is height units high: Quartz's default space with the origin at the surface's bottom left.
// Null when Cairo cannot draw there or out of memory.
CGContextRef CGContextCreateForCairoSurface(cairo_surface_t* surface, CGFloat height);

// The Cairo context behind a Quartz context, its matrix mapping user space to the surface.
// Borrowed; null for a null context.
cairo_t* CGContextGetCairo(CGContextRef c);
