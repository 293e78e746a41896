/*
 * Builds the record that joins a Cairo context, its surface and, for some contexts, a port. SetCTM
 * combines the user transform with the base matrix for Cairo, and WriteBack carries finished
 * pixels to the port.
 */
#include "Platform/Quartz/CGContextRecord.h"

#include "Platform/QuickDraw/QDPortCairo.h"

#include <new>

cairo_matrix_t CGFlipFor(double height) {
    cairo_matrix_t flip;
    // For a height of 100, y = 0 maps to surface row 100 and y = 100 to row 0.
    cairo_matrix_init(&flip, 1, 0, 0, -1, 0, height);
    return flip;
}

CGContext* CGContext::Create(cairo_surface_t* target, const cairo_matrix_t& base) {
    CairoContext cr(cairo_create(target));
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    auto* c = new (std::nothrow) CGContext;
    if (c == nullptr) return nullptr;
    c->cr = std::move(cr);
    c->target = CairoSurface::Share(target);
    c->base = base;
    cairo_matrix_init_identity(&c->state.ctm);
    cairo_set_matrix(c->Cairo(), &base);
    return c;
}

CGContext::~CGContext() {
    WriteBack();
    // The port must not go on pointing at a context that is gone.
    if (port != nullptr) port->client = nullptr;
}

bool CGContext::Drawable() const {
    return !state.degenerate && cairo_status(Cairo()) == CAIRO_STATUS_SUCCESS;
}

void CGContext::SetCTM(const cairo_matrix_t& t) {
    cairo_matrix_t inverse = t;
    state.ctm = t;
    state.degenerate = cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS;
    // Setting a singular matrix would put the Cairo context into a lasting error, so it keeps the
    // previous one and Drawable blocks the drawing.
    if (state.degenerate) return;
    cairo_matrix_t full;
    cairo_matrix_multiply(&full, &t, &base);
    cairo_set_matrix(Cairo(), &full);
}

void CGContext::SetBase(const cairo_matrix_t& newBase) {
    base = newBase;
    SetCTM(state.ctm);
}

void CGContext::WriteBack() {
    cairo_surface_flush(target.get());
    if (port != nullptr && shadow) QDPixMapFromSurface(&port->pixMap, shadow.get());
}

void CGContext::PortDisposed() {
    // The port ends its context as QDEndCGContext would; a context retained elsewhere lives on,
    // drawing into the port's surface no longer seen.
    WriteBack();
    // Cleared before Release, since the destructor may run there and would otherwise use the port
    // again.
    port = nullptr;
    Release();
}
