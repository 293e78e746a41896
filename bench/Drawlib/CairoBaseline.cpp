#include "CairoBaseline.h"

#include <cairo.h>

using BenchShapes::kSide;

struct CairoBaseline::Canvas {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSide, kSide);
    cairo_t* cr = cairo_create(surface);
    ~Canvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

namespace {

// Device pixels (y down) in the y-up space the transform maps back, as Quartz coordinates are.
double Up(SInt16 y) {
    return kSide - double(y);
}

} // namespace

CairoBaseline::CairoBaseline() : mCanvas(std::make_unique<Canvas>()) {
    cairo_t* cr = mCanvas->cr;
    cairo_matrix_t flip;
    cairo_matrix_init(&flip, 1, 0, 0, -1, 0, kSide);
    cairo_set_matrix(cr, &flip);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1);
}

CairoBaseline::~CairoBaseline() = default;

void CairoBaseline::TracePolygon(const BenchShapes::Polygon& p) {
    cairo_t* cr = mCanvas->cr;
    cairo_new_path(cr);
    cairo_move_to(cr, p.xs[0], Up(p.ys[0]));
    for (int i = 1; i < BenchShapes::kVertices; ++i)
        cairo_line_to(cr, p.xs[i], Up(p.ys[i]));
    cairo_close_path(cr);
}

void CairoBaseline::FillPolygon(const BenchShapes::Polygon& p) {
    cairo_t* cr = mCanvas->cr;
    TracePolygon(p);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_surface_flush(mCanvas->surface);
}

void CairoBaseline::FillAndStrokePolygon(const BenchShapes::Polygon& p) {
    cairo_t* cr = mCanvas->cr;
    TracePolygon(p);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    cairo_surface_flush(mCanvas->surface);
}

void CairoBaseline::FillCurves(const BenchShapes::Curves& c) {
    cairo_t* cr = mCanvas->cr;
    cairo_new_path(cr);
    cairo_move_to(cr, c.startX, Up(c.startY));
    for (const auto& k : c.curves)
        cairo_curve_to(cr, k[0], Up(k[1]), k[2], Up(k[3]), k[4], Up(k[5]));
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_surface_flush(mCanvas->surface);
}
