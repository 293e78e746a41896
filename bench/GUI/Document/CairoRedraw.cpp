/*
 * Points the window port's context target at a Cairo recording surface for one canvas redraw, then
 * replays that recording onto image surfaces and frames the paper's border on top. Paint draws
 * straight into the window image, while PaintAndCopy goes through the offscreen image and Copy.
 * Both Cairo contexts live as long as the object, so state one method sets on a context carries
 * over to the next.
 */
#include "CairoRedraw.h"

#include "Platform/Quartz/QDCGContextTarget.h"

#include <cairo.h>

namespace {

cairo_surface_t* Recording() {
    const cairo_rectangle_t extents = {0, 0, CardCanvas::kWidth, CardCanvas::kHeight};
    return cairo_recording_surface_create(CAIRO_CONTENT_COLOR, &extents);
}

cairo_surface_t* Image() {
    return cairo_image_surface_create(CAIRO_FORMAT_RGB24, CardCanvas::kWidth, CardCanvas::kHeight);
}

// The one-pixel outline QuickDraw's FrameRect paints inside the rectangle, in black.
void Frame(cairo_t* cr, const Rect& r) {
    const double w = r.right - r.left, h = r.bottom - r.top;
    cairo_new_path(cr);
    // Under the even-odd rule the area inside both rectangles counts twice and stays unpainted,
    // leaving only the ring between them. A 10 by 6 rectangle has an inner one of 8 by 4, so 60 -
    // 32 = 28 pixels turn black.
    cairo_rectangle(cr, r.left, r.top, w, h);
    cairo_rectangle(cr, r.left + 1, r.top + 1, w - 2, h - 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
}

void Replay(cairo_t* cr, cairo_surface_t* recording) {
    cairo_set_source_surface(cr, recording, 0, 0);
    cairo_paint(cr);
}

} // namespace

struct CairoRedraw::Surfaces {
    Surfaces()
        : recording(Recording()), nothing(Recording()), window(Image()), offscreen(Image()),
          windowCr(cairo_create(window)), offscreenCr(cairo_create(offscreen)) {}
    ~Surfaces() {
        cairo_destroy(offscreenCr);
        cairo_destroy(windowCr);
        cairo_surface_destroy(offscreen);
        cairo_surface_destroy(window);
        cairo_surface_destroy(nothing);
        cairo_surface_destroy(recording);
    }
    cairo_surface_t* recording;
    cairo_surface_t* nothing;
    cairo_surface_t* window;
    cairo_surface_t* offscreen;
    // The contexts are declared after the surfaces because members are initialised in declaration
    // order and cairo_create needs its surface to exist.
    cairo_t* windowCr;
    cairo_t* offscreenCr;
    Rect border{};
};

CairoRedraw::CairoRedraw(CardCanvas& canvas) : mSurfaces(std::make_unique<Surfaces>()) {
    mSurfaces->border = canvas.PortBorder();
    QDSetCGContextTarget(canvas.WindowPort(), mSurfaces->recording);
    canvas.Redraw();
    // The redirection has to end here, or the next redraw would go into the recording as well and
    // leave the window's own pixels stale.
    QDSetCGContextTarget(canvas.WindowPort(), nullptr);
    // The window shows the redraw's pixels again for DifferingPixels.
    canvas.Redraw();
}

CairoRedraw::~CairoRedraw() = default;

void CairoRedraw::Paint() {
    Replay(mSurfaces->windowCr, mSurfaces->recording);
    Frame(mSurfaces->windowCr, mSurfaces->border);
    cairo_surface_flush(mSurfaces->window);
}

void CairoRedraw::PaintAndCopy() {
    Replay(mSurfaces->offscreenCr, mSurfaces->recording);
    Frame(mSurfaces->offscreenCr, mSurfaces->border);
    Copy();
}

void CairoRedraw::FrameBorder() {
    Frame(mSurfaces->windowCr, mSurfaces->border);
    cairo_surface_flush(mSurfaces->window);
}

void CairoRedraw::Erase() {
    cairo_t* cr = mSurfaces->offscreenCr;
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // The context is reused, so the operator goes back to OVER for the Replay and Frame calls that
    // follow.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_surface_flush(mSurfaces->offscreen);
}

void CairoRedraw::Copy() {
    cairo_t* cr = mSurfaces->windowCr;
    cairo_surface_flush(mSurfaces->offscreen);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, mSurfaces->offscreen, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_surface_flush(mSurfaces->window);
}

void CairoRedraw::ReplayNothing() {
    Replay(mSurfaces->windowCr, mSurfaces->nothing);
    cairo_surface_flush(mSurfaces->window);
}

size_t CairoRedraw::DifferingPixels(const CardCanvas& canvas) {
    Paint();
    const std::vector<UInt32> redrawn = canvas.Pixels(canvas.WindowPort());
    const auto* data = cairo_image_surface_get_data(mSurfaces->window);
    const int stride = cairo_image_surface_get_stride(mSurfaces->window);
    size_t differing = 0, at = 0;
    for (int y = 0; y < CardCanvas::kHeight; ++y) {
        // Rows are stepped by the stride in bytes, not by the width: at a stride of 4800, row 2
        // starts at byte 9600. The top byte of an RGB24 pixel is undefined, hence the mask below.
        const auto* row = reinterpret_cast<const UInt32*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < CardCanvas::kWidth; ++x)
            differing += (row[x] & 0xFFFFFF) != redrawn[at++];
    }
    return differing;
}
