/*
 * Draws highlight shapes with plain Cairo calls into an ARGB image held in memory, and counts the
 * pixels they leave. Draw starts from an empty image each time, so the count tells of the last
 * call alone and not of a sum.
 */
#include "CairoOverlay.h"

#include <cairo.h>

namespace {

constexpr double kGrey = 0.1;

} // namespace

// Defined here so that the header needs no Cairo types.
struct CairoOverlay::Surface {
    cairo_surface_t* image;
    int clipWidth;
    int clipHeight;
};

// With a width of 800 and a room of 15 the image stays 800 wide and the clip ends at 785.
CairoOverlay::CairoOverlay(int width, int height, int scrollBarRoom)
    : mSurface(new Surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                           width - scrollBarRoom, height - scrollBarRoom}) {}

CairoOverlay::~CairoOverlay() {
    cairo_surface_destroy(mSurface->image);
    delete mSurface;
}

void CairoOverlay::Draw(const std::vector<HighlightShape>& shapes) {
    cairo_t* cr = cairo_create(mSurface->image);
    // Cleared before the clip is set, so the strip kept for the scroll bars is emptied too. The
    // context is new in each call, so an earlier clip cannot limit this.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_rectangle(cr, 0, 0, mSurface->clipWidth, mSurface->clipHeight);
    cairo_clip(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1);
    for (const HighlightShape& shape : shapes) {
        cairo_set_source_rgb(cr, kGrey, kGrey, kGrey);
        if ((shape.showMask & kShowRotateLine) != 0) {
            // Half a pixel puts the line on pixel centres: at x = 10 a one pixel wide upright line
            // spans 10 to 11, exactly one column.
            cairo_move_to(cr, shape.pivotX + 0.5, shape.pivotY + 0.5);
            cairo_line_to(cr, shape.rotateX + 0.5, shape.rotateY + 0.5);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, shape.xs[0] + 0.5, shape.ys[0] + 0.5);
        for (int i = 1; i < 4; ++i)
            cairo_line_to(cr, shape.xs[i] + 0.5, shape.ys[i] + 0.5);
        cairo_close_path(cr);
        cairo_stroke(cr);
        for (int i = 0; i < kGrabHandleCount; ++i) {
            // Bit i of the mask stands for handle i; positions of handles not shown are not read.
            if ((shape.showMask & (1u << i)) == 0) continue;
            // The library's squares, inset by 2 in Quartz's space one pixel taller than the
            // handle, moved one pixel right and down (dark) and left and up (light).
            const double x = shape.handleLeft[i], y = shape.handleTop[i];
            const double w = shape.handleWidth - 4, h = shape.handleHeight - 3;
            // Dark first, so that the light square lies over it. A handle 9 by 9 at (20, 30) gives
            // squares 5 by 6, dark at (23, 32) and light at (21, 30).
            cairo_set_source_rgba(cr, 0, 0, 0.1, 0.7);
            cairo_rectangle(cr, x + 3, y + 2, w, h);
            cairo_fill(cr);
            cairo_set_source_rgba(cr, 0.8, 0.8, 0.8, 0.8);
            cairo_rectangle(cr, x + 1, y, w, h);
            cairo_fill(cr);
        }
    }
    cairo_destroy(cr);
    // PixelsDrawn reads the memory directly, which Cairo asks to be preceded by a flush.
    cairo_surface_flush(mSurface->image);
}

size_t CairoOverlay::PixelsDrawn() const {
    cairo_surface_t* image = mSurface->image;
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    size_t drawn = 0;
    for (int y = 0; y < cairo_image_surface_get_height(image); ++y) {
        // The stride is in bytes and may exceed the row's pixels, so rows are found by it. Colours
        // are premultiplied by alpha, so a fully clear pixel is 0, while opaque black still
        // counts.
        const auto* row = reinterpret_cast<const unsigned int*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < cairo_image_surface_get_width(image); ++x)
            drawn += row[x] != 0 ? 1 : 0;
    }
    return drawn;
}
