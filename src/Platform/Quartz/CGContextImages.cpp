// Drawing images and shadings into a context.

#include "Platform/Quartz/CGContext.h"

#include "Platform/Quartz/CGContextRecord.h"

#include <algorithm>
#include <cstring>

namespace {

// Samples of the shading's function; enough that neighbouring stops differ by less than one
// step of an 8-bit component for any smooth function.
constexpr int kStops = 256;

// Adds one stop from the function's output, which holds the colour components first and then
// alpha. An alphaScale of 0 makes the stop transparent but keeps its colour.
void AddStop(cairo_pattern_t* pattern, double offset, const std::vector<CGFloat>& out,
             size_t components, double alphaScale) {
    // An output the function did not supply counts as 1, so a function without an alpha output
    // paints opaque.
    auto at = [&](size_t i) { return i < out.size() ? std::clamp(double(out[i]), 0.0, 1.0) : 1.0; };
    double r = at(0), g, b;
    if (components == 1) {
        g = b = r;
    } else {
        g = at(1), b = at(2);
    }
    // Matching works on three components, so grey has to be spread over r, g and b before this.
    QDColorMatch::Convert(r, g, b);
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
    // This makes 257 stops, from 0 / 256 to 256 / 256, so both ends are sampled exactly. Cairo
    // keeps stops of equal offset in the order they were added, so the transparent stop at 0 must
    // come before the loop and the one at 1 after it.
    for (int i = 0; i <= kStops; ++i) {
        double t = double(i) / kStops;
        AddStop(p, t, s.function->Evaluate(CGFloat(t)), s.components, 1);
    }
    if (!s.extendEnd) AddStop(p, 1, s.function->Evaluate(1), s.components, 0);
    // Padding repeats the outermost stop beyond each end: the end colour where extended, nothing
    // visible where that stop is transparent.
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    return pattern;
}

// The image's pixels converted by the colour matching session, or the image's own surface
// without one (or out of memory).
CairoSurface MatchedPixels(const CGImage& image) {
    cairo_surface_t* own = image.pixels.get();
    const QDColorMatch::Converter* converter = QDColorMatch::Current();
    // The added reference gives the caller one to release, just as with a fresh copy.
    if (converter == nullptr) return CairoSurface(cairo_surface_reference(own));
    const int width = int(image.width), height = int(image.height);
    CairoSurface copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // The loop below copies 4 bytes a pixel as ARGB32, so an image in another format is drawn
    // unconverted.
    if (cairo_surface_status(copy.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_image_surface_get_format(own) != CAIRO_FORMAT_ARGB32)
        return CairoSurface(cairo_surface_reference(own));
    // The bytes are read and written directly, so Cairo must finish with the source first and be
    // told afterwards that the copy changed.
    cairo_surface_flush(own);
    const int fromStride = cairo_image_surface_get_stride(own);
    const int toStride = cairo_image_surface_get_stride(copy.get());
    const UInt8* from = cairo_image_surface_get_data(own);
    UInt8* to = cairo_image_surface_get_data(copy.get());
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<UInt32*>(to + size_t(y) * size_t(toStride));
        // The two surfaces may pad their rows differently, so each row is copied by its own
        // stride.
        std::memcpy(row, from + size_t(y) * size_t(fromStride), size_t(width) * 4);
        converter->Pixels(row, size_t(width));
    }
    cairo_surface_mark_dirty(copy.get());
    return copy;
}

} // namespace

void CGContextDrawImage(CGContextRef c, CGRect rect, CGImageRef image) {
    if (c == nullptr || image == nullptr || !c->Drawable() || rect.size.width == 0 ||
        rect.size.height == 0)
        return;
    cairo_t* cr = c->Cairo();
    // Declared before the save guard and so destroyed after it: the path is put back once the
    // image's transform and clip are gone.
    CairoPathKeeper path(cr);
    CairoSaveGuard keep(cr);
    // Image rows run down while user space runs up, so the origin moves to the top edge and y is
    // flipped. A 100 by 50 image in a 200 by 100 rectangle at (10, 20) gets origin (10, 120) and
    // scale (2, -2); its lower edge lands at 120 - 100 = 20.
    cairo_translate(cr, rect.origin.x, rect.origin.y + rect.size.height);
    cairo_scale(cr, rect.size.width / double(image->width),
                -rect.size.height / double(image->height));
    CairoSurface pixels = MatchedPixels(*image);
    cairo_set_source_surface(cr, pixels.get(), 0, 0);
    cairo_pattern_t* source = cairo_get_source(cr);
    cairo_pattern_set_filter(source, image->interpolate ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Padding keeps the filter from blending the image's edges with transparency; the clip below
    // confines the padding to the rectangle.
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
    // Painting needs no path, so only the source has to be restored afterwards.
    CairoSaveGuard keep(cr);
    cairo_set_source(cr, pattern.get());
    cairo_paint_with_alpha(cr, c->state.alpha);
}
