/*
 * Wraps a Cairo surface in a Quartz context with a bottom-left origin, and lends out the Cairo
 * context behind one.
 */
#include "Platform/Quartz/CGContextCairo.h"

#include "Platform/Quartz/CGContextRecord.h"

CGContextRef CGContextCreateForCairoSurface(cairo_surface_t* surface, CGFloat height) {
    if (surface == nullptr || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return nullptr;
    return CGContext::Create(surface, CGFlipFor(height));
}

cairo_t* CGContextGetCairo(CGContextRef c) {
    return c != nullptr ? c->Cairo() : nullptr;
}
