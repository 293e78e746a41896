// Drawing images and shadings into a context.

#include "Platform/Quartz/CGContext.h"

#include "Platform/Quartz/CGContextRecord.h"

#include <algorithm>

namespace {

// Samples of the shading's function; enough that neighbouring stops differ by less than one
// step of an 8-bit component for any smooth function.
constexpr int kStops = 256;

void AddStop(cairo_pattern_t* pattern, double offset, const std::vector<CGFloat>& out,
             size_t components, double alphaScale) {
    auto at = [&](size_t i) { return i < out.size() ? std::clamp(double(out[i]), 0.0, 1.0) : 1.0; };
    double r = at(0), g, b;
    if (components == 1) {
        g = b = r;
    } else {
        g = at(1), b = at(2);
    }
    cairo_pattern_add_color_stop_rgba(pattern, offset, r, g, b, at(components) * alphaScale);
}

CairoPattern Gradient(const CGShading& s) {
    CairoPattern pattern(s.radial
                             ? cairo_pattern_create_radial(s.start.x, s.start.y, s.startRadius,
                                                           s.end.x, s.end.y, s.endRadius)
                             : cairo_pattern_create_linear(s.start.x, s.start.y, s.end.x, s.end.y));
    cairo_pattern_t* p = pattern.get();
    // An end that is not extended stops at a transparent stop just outside it.
    if (!s.extendStart) AddStop(p, 0, s.function->Evaluate(0), s.components, 0);
    for (int i = 0; i <= kStops; ++i) {
        double t = double(i) / kStops;
        AddStop(p, t, s.function->Evaluate(CGFloat(t)), s.components, 1);
    }
    if (!s.extendEnd) AddStop(p, 1, s.function->Evaluate(1), s.components, 0);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    return pattern;
}

} // namespace

void CGContextDrawImage(CGContextRef c, CGRect rect, CGImageRef image) {
    if (c == nullptr || image == nullptr || !c->Drawable() || rect.size.width == 0 ||
        rect.size.height == 0)
        return;
    cairo_t* cr = c->Cairo();
    CairoPathKeeper path(cr);
    CairoSaveGuard keep(cr);
    cairo_translate(cr, rect.origin.x, rect.origin.y + rect.size.height);
    cairo_scale(cr, rect.size.width / double(image->width),
                -rect.size.height / double(image->height));
    cairo_set_source_surface(cr, image->pixels.get(), 0, 0);
    cairo_pattern_t* source = cairo_get_source(cr);
    cairo_pattern_set_filter(source, image->interpolate ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, double(image->width), double(image->height));
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, c->state.alpha);
}

void CGContextDrawShading(CGContextRef c, CGShadingRef shading) {
    if (c == nullptr || shading == nullptr || !c->Drawable()) return;
    CairoPattern pattern = Gradient(*shading);
    if (cairo_pattern_status(pattern.get()) != CAIRO_STATUS_SUCCESS) return;
    cairo_t* cr = c->Cairo();
    CairoSaveGuard keep(cr);
    cairo_set_source(cr, pattern.get());
    cairo_paint_with_alpha(cr, c->state.alpha);
}
