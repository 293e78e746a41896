#include "Platform/Quartz/QDCGContext.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Quartz/CGContextRecord.h"
#include "Platform/Quartz/QDCGContextTarget.h"
#include "Platform/QuickDraw/QDPortCairo.h"

namespace {

// A map into the port's pixels carried on into its context target's units, when it has one.
cairo_matrix_t OntoTarget(CGrafPtr port, const cairo_matrix_t& toPixels) {
    if (!port->contextTarget) return toPixels;
    cairo_matrix_t result;
    cairo_matrix_multiply(&result, &toPixels, &port->contextTargetMatrix);
    return result;
}

// The port's default space: Quartz (0, 0) at the bottom left of the port's bounds.
cairo_matrix_t PortBase(CGrafPtr port) {
    const Rect &pr = port->portRect, &pb = port->pixMap.bounds;
    cairo_matrix_t base;
    cairo_matrix_init(&base, 1, 0, 0, -1, pr.left - pb.left, pr.bottom - pb.top);
    return OntoTarget(port, base);
}

// Restores the matrix at the end of a block.
class MatrixKeeper {
public:
    explicit MatrixKeeper(cairo_t* cr) : mCr(cr) { cairo_get_matrix(cr, &mMatrix); }
    ~MatrixKeeper() { cairo_set_matrix(mCr, &mMatrix); }
    MatrixKeeper(const MatrixKeeper&) = delete;
    MatrixKeeper& operator=(const MatrixKeeper&) = delete;

private:
    cairo_t* mCr;
    cairo_matrix_t mMatrix;
};

} // namespace

OSStatus QDBeginCGContext(CGrafPtr port, CGContextRef* contextPtr) {
    *contextPtr = nullptr;
    if (port == nullptr || port->pixMap.base == nullptr || port->client != nullptr) return paramErr;
    const bool redirected = static_cast<bool>(port->contextTarget);
    CairoSurface surface = redirected ? CairoSurface::Share(port->contextTarget.get())
                                      : QDPixMapToSurface(&port->pixMap);
    if (!surface) return memFullErr;
    CGContext* c = CGContext::Create(surface.get(), PortBase(port));
    if (c == nullptr) return memFullErr;
    c->port = port;
    if (!redirected && surface.get() != port->pixMap.surface.get()) c->shadow = surface;
    port->client = c;
    *contextPtr = c;
    return noErr;
}

OSStatus QDEndCGContext(CGrafPtr port, CGContextRef* contextPtr) {
    CGContextRef c = *contextPtr;
    if (port == nullptr || c == nullptr || c->port != port) return paramErr;
    c->WriteBack();
    port->client = nullptr;
    c->port = nullptr;
    c->Release();
    *contextPtr = nullptr;
    return noErr;
}

// The port's local coordinates: Quartz (x, height - y) is the port's point (x, y), wherever
// SetOrigin has put the origin (the pixel map's bounds are the local place of its pixels).
cairo_matrix_t LocalBase(CGrafPtr port) {
    const Rect &pr = port->portRect, &pb = port->pixMap.bounds;
    cairo_matrix_t base;
    cairo_matrix_init(&base, 1, 0, 0, -1, -pb.left, (pr.bottom - pr.top) - pb.top);
    return OntoTarget(port, base);
}

OSStatus SyncCGContextOriginWithPort(CGContextRef context, CGrafPtr port) {
    if (context == nullptr || port == nullptr) return paramErr;
    context->SetBase(LocalBase(port));
    return noErr;
}

OSStatus ClipCGContextToRegion(CGContextRef context, const Rect* portRect, RgnHandle region) {
    if (context == nullptr || portRect == nullptr || region == nullptr) return paramErr;
    cairo_t* cr = context->Cairo();
    CairoPathKeeper path(cr);
    MatrixKeeper matrix(cr);
    // The region is placed in the port's default space, whatever the context's origin.
    const cairo_matrix_t base = context->port != nullptr ? PortBase(context->port) : context->base;
    cairo_set_matrix(cr, &base);
    for (const Rect& r : QDRegionRects(region))
        cairo_rectangle(cr, r.left - portRect->left, portRect->bottom - r.bottom, r.right - r.left,
                        r.bottom - r.top);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
    return noErr;
}

void QDSetCGContextTarget(CGrafPtr port, cairo_surface_t* target,
                          const cairo_matrix_t* pixelsToTarget) {
    if (port == nullptr) return;
    port->contextTarget = target != nullptr ? CairoSurface::Share(target) : CairoSurface();
    if (pixelsToTarget != nullptr && target != nullptr)
        port->contextTargetMatrix = *pixelsToTarget;
    else
        cairo_matrix_init_identity(&port->contextTargetMatrix);
}
