/*
 * Replays recorded paths onto one Cairo image surface that lives as long as the object. The
 * constructor sets the transform, joins and caps once, and each Paint relies on them. Nothing
 * clears the surface between calls, so a later Paint draws over the earlier one.
 */
#include "CairoPathFloor.h"

#include <algorithm>

#include <cairo.h>

struct CairoPathFloor::Canvas {
    explicit Canvas(SInt16 s)
        : side(s), surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, s, s)),
          cr(cairo_create(surface)) {}
    ~Canvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    SInt16 side;
    // Declared before the context because members are initialised in this order and cairo_create
    // needs the surface.
    cairo_surface_t* surface;
    cairo_t* cr;
};

CairoPathFloor::CairoPathFloor(SInt16 side) : mCanvas(std::make_unique<Canvas>(side)) {
    cairo_t* cr = mCanvas->cr;
    cairo_matrix_t flip;
    // Maps y to side - y. With side 1000, a recorded y of 100 is passed by Paint as 900 and lands
    // back on row 100.
    cairo_matrix_init(&flip, 1, 0, 0, -1, 0, side);
    cairo_set_matrix(cr, &flip);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

CairoPathFloor::~CairoPathFloor() = default;

void CairoPathFloor::Paint(const std::vector<RecordedPath>& paths) {
    cairo_t* cr = mCanvas->cr;
    const double side = mCanvas->side;
    for (const RecordedPath& path : paths) {
        cairo_new_path(cr);
        for (const RecordedPath::Segment& s : path.segments) {
            switch (s.kind) {
            case RecordedPath::Segment::kMove:
                cairo_move_to(cr, s.xs[0], side - s.ys[0]);
                break;
            case RecordedPath::Segment::kLine:
                cairo_line_to(cr, s.xs[0], side - s.ys[0]);
                break;
            case RecordedPath::Segment::kCurve:
                cairo_curve_to(cr, s.xs[0], side - s.ys[0], s.xs[1], side - s.ys[1], s.xs[2],
                               side - s.ys[2]);
                break;
            case RecordedPath::Segment::kClose:
                cairo_close_path(cr);
                break;
            }
        }
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        if (path.filled) {
            // A plain fill would consume the path and leave the stroke below nothing to draw.
            if (path.framed)
                cairo_fill_preserve(cr);
            else
                cairo_fill(cr);
        }
        if (path.framed) {
            // Cairo strokes nothing at width 0, so such a pen becomes 1 wide.
            cairo_set_line_width(cr, std::max<UInt16>(path.width, 1));
            cairo_stroke(cr);
        }
    }
    cairo_surface_flush(mCanvas->surface);
}
