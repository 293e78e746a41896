// Paths of a context, and painting and clipping with them.

#include "Platform/Quartz/CGContext.h"

#include "Platform/Quartz/CGContextRecord.h"

#include <cmath>

namespace {

// Ready for path and painting calls.
cairo_t* Drawing(CGContextRef c) {
    // While the transform cannot be inverted Cairo still holds the last good matrix, so points
    // given then are dropped and not placed by that one.
    return c != nullptr && c->Drawable() ? c->Cairo() : nullptr;
}

// Callers must have checked Drawing(c) first. keepPath leaves the path for a stroke to follow;
// otherwise the fill uses it up.
void Fill(CGContextRef c, cairo_fill_rule_t rule, bool keepPath) {
    cairo_t* cr = c->Cairo();
    // Cairo has one source for fills and strokes alike, so the colour is set just before each
    // painting.
    c->UseColor(c->state.fill);
    cairo_set_fill_rule(cr, rule);
    keepPath ? cairo_fill_preserve(cr) : cairo_fill(cr);
}

void Stroke(CGContextRef c) {
    c->UseColor(c->state.stroke);
    cairo_stroke(c->Cairo());
}

void Clip(CGContextRef c, cairo_fill_rule_t rule) {
    cairo_t* cr = Drawing(c);
    if (cr == nullptr) return;
    cairo_set_fill_rule(cr, rule);
    // cairo_clip can only narrow the clip; a wider one comes back by restoring a state saved
    // earlier.
    cairo_clip(cr);
}

// The four quarter curves of an ellipse, counter-clockwise from the middle of its right side.
void AddEllipse(cairo_t* cr, const CGRect& r) {
    // This is 4/3 (sqrt 2 - 1), the control point distance, as a share of the radius, that puts
    // the middle of each curve on the ellipse. A width of 100 gives rx = 50 and kx of about 27.6.
    constexpr double kappa = 0.5522847498307936;
    double rx = r.size.width / 2.0, ry = r.size.height / 2.0;
    double cx = r.origin.x + rx, cy = r.origin.y + ry, kx = kappa * rx, ky = kappa * ry;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx + rx, cy);
    cairo_curve_to(cr, cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cairo_curve_to(cr, cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cairo_curve_to(cr, cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cairo_curve_to(cr, cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    // Closing makes a stroke join the end to the start instead of capping both.
    cairo_close_path(cr);
}

void AddRect(cairo_t* cr, const CGRect& r) {
    cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
}

} // namespace

void CGContextBeginPath(CGContextRef c) {
    if (cairo_t* cr = Drawing(c)) cairo_new_path(cr);
}

void CGContextMoveToPoint(CGContextRef c, CGFloat x, CGFloat y) {
    if (cairo_t* cr = Drawing(c)) cairo_move_to(cr, x, y);
}

void CGContextAddLineToPoint(CGContextRef c, CGFloat x, CGFloat y) {
    cairo_t* cr = Drawing(c);
    // Without a current point cairo_line_to would act as a move and start a path, hence the test.
    if (cr != nullptr && cairo_has_current_point(cr)) cairo_line_to(cr, x, y);
}

void CGContextAddCurveToPoint(CGContextRef c, CGFloat cp1x, CGFloat cp1y, CGFloat cp2x,
                              CGFloat cp2y, CGFloat x, CGFloat y) {
    cairo_t* cr = Drawing(c);
    if (cr != nullptr && cairo_has_current_point(cr))
        cairo_curve_to(cr, cp1x, cp1y, cp2x, cp2y, x, y);
}

void CGContextAddQuadCurveToPoint(CGContextRef c, CGFloat cpx, CGFloat cpy, CGFloat x, CGFloat y) {
    cairo_t* cr = Drawing(c);
    if (cr == nullptr || !cairo_has_current_point(cr)) return;
    double x0, y0;
    cairo_get_current_point(cr, &x0, &y0);
    // Raises the quadratic curve to the same curve as a cubic: each control point lies two thirds
    // of the way from an end point to the quadratic one. From (0, 0) by (30, 60) to (60, 0) they
    // are (20, 40) and (40, 40).
    cairo_curve_to(cr, x0 + 2.0 / 3.0 * (cpx - x0), y0 + 2.0 / 3.0 * (cpy - y0),
                   x + 2.0 / 3.0 * (cpx - x), y + 2.0 / 3.0 * (cpy - y), x, y);
}

void CGContextClosePath(CGContextRef c) {
    if (cairo_t* cr = Drawing(c)) cairo_close_path(cr);
}

void CGContextAddRect(CGContextRef c, CGRect rect) {
    if (cairo_t* cr = Drawing(c)) AddRect(cr, rect);
}

void CGContextAddEllipseInRect(CGContextRef c, CGRect rect) {
    if (cairo_t* cr = Drawing(c)) AddEllipse(cr, rect);
}

void CGContextAddArc(CGContextRef c, CGFloat x, CGFloat y, CGFloat radius, CGFloat startAngle,
                     CGFloat endAngle, int clockwise) {
    cairo_t* cr = Drawing(c);
    // Written as a negation so that a NaN radius is refused along with negative ones.
    if (cr == nullptr || !(radius >= 0)) return;
    // Cairo shifts endAngle by full turns until it lies in the direction of travel: from 0 to
    // -pi/2, cairo_arc goes on to 3pi/2, three quarters of a circle, while cairo_arc_negative
    // draws just the quarter.
    clockwise ? cairo_arc_negative(cr, x, y, radius, startAngle, endAngle)
              : cairo_arc(cr, x, y, radius, startAngle, endAngle);
}

bool CGContextIsPathEmpty(CGContextRef c) {
    // The test is for a current point, so a single MoveToPoint already makes the path not empty.
    return c == nullptr || !cairo_has_current_point(c->Cairo());
}

CGRect CGContextGetPathBoundingBox(CGContextRef c) {
    // The emptiness test also catches a null context before Drawable is called on it. The extents
    // are in the present user space, so changing the transform after building the path changes the
    // answer; line width is not counted.
    if (CGContextIsPathEmpty(c) || !c->Drawable()) return CGRectNull;
    double x1, y1, x2, y2;
    cairo_path_extents(c->Cairo(), &x1, &y1, &x2, &y2);
    return CGRectMake(CGFloat(x1), CGFloat(y1), CGFloat(x2 - x1), CGFloat(y2 - y1));
}

CGPoint CGContextGetPathCurrentPoint(CGContextRef c) {
    // An empty path gives (0, 0) too, so CGContextIsPathEmpty is needed to tell it from a real
    // point there.
    if (CGContextIsPathEmpty(c) || !c->Drawable()) return CGPointZero;
    double x, y;
    cairo_get_current_point(c->Cairo(), &x, &y);
    return CGPointMake(CGFloat(x), CGFloat(y));
}

void CGContextDrawPath(CGContextRef c, CGPathDrawingMode mode) {
    // A context that cannot draw keeps its path here instead of using it up.
    if (Drawing(c) == nullptr) return;
    switch (mode) {
    case kCGPathFill:
        Fill(c, CAIRO_FILL_RULE_WINDING, false);
        break;
    case kCGPathEOFill:
        Fill(c, CAIRO_FILL_RULE_EVEN_ODD, false);
        break;
    case kCGPathStroke:
        Stroke(c);
        break;
    case kCGPathFillStroke:
        // The fill comes first and keeps the path, so the stroke covers the fill's edge and then
        // uses the path up.
        Fill(c, CAIRO_FILL_RULE_WINDING, true);
        Stroke(c);
        break;
    case kCGPathEOFillStroke:
        Fill(c, CAIRO_FILL_RULE_EVEN_ODD, true);
        Stroke(c);
        break;
    default:
        // An unknown mode paints nothing but still drops the path, as the painting modes do.
        cairo_new_path(c->Cairo());
        break;
    }
}

void CGContextFillPath(CGContextRef c) {
    CGContextDrawPath(c, kCGPathFill);
}

void CGContextEOFillPath(CGContextRef c) {
    CGContextDrawPath(c, kCGPathEOFill);
}

void CGContextStrokePath(CGContextRef c) {
    CGContextDrawPath(c, kCGPathStroke);
}

void CGContextFillRect(CGContextRef c, CGRect rect) {
    // Starting afresh keeps an unfinished path from being painted together with the rectangle.
    CGContextBeginPath(c);
    CGContextAddRect(c, rect);
    CGContextFillPath(c);
}

void CGContextStrokeRect(CGContextRef c, CGRect rect) {
    CGContextBeginPath(c);
    CGContextAddRect(c, rect);
    CGContextStrokePath(c);
}

void CGContextStrokeRectWithWidth(CGContextRef c, CGRect rect, CGFloat width) {
    if (Drawing(c) == nullptr) return;
    // The line width lives in the Cairo context, so Cairo's own save is enough to bring it back. A
    // negative width is ignored by CGContextSetLineWidth, and the rectangle is then stroked at the
    // current width.
    CairoSaveGuard keep(c->Cairo());
    CGContextSetLineWidth(c, width);
    CGContextStrokeRect(c, rect);
}

void CGContextFillEllipseInRect(CGContextRef c, CGRect rect) {
    CGContextBeginPath(c);
    CGContextAddEllipseInRect(c, rect);
    CGContextFillPath(c);
}

void CGContextClearRect(CGContextRef c, CGRect rect) {
    cairo_t* cr = Drawing(c);
    if (cr == nullptr) return;
    CairoPathKeeper path(cr);
    CairoSaveGuard keep(cr);
    // The clear operator ignores the source, so no colour is set; the guard puts the normal
    // operator back.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    AddRect(cr, rect);
    cairo_fill(cr);
}

void CGContextClip(CGContextRef c) {
    Clip(c, CAIRO_FILL_RULE_WINDING);
}

void CGContextEOClip(CGContextRef c) {
    Clip(c, CAIRO_FILL_RULE_EVEN_ODD);
}

void CGContextClipToRect(CGContextRef c, CGRect rect) {
    cairo_t* cr = Drawing(c);
    if (cr == nullptr) return;
    // Only the path is kept: a save guard here would undo the new clip on leaving. The changed
    // fill rule may stay, as Fill and Clip set their own before use.
    CairoPathKeeper keep(cr);
    AddRect(cr, rect);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
}
