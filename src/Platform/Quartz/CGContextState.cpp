// The graphics state of a context: saving and restoring, the transform, colours and lines.

#include "Platform/Quartz/CGContext.h"

#include "Platform/Quartz/CGContextRecord.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

cairo_matrix_t ToCairo(const CGAffineTransform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return m;
}

CGAffineTransform ToQuartz(const cairo_matrix_t& m) {
    // Cairo computes x' = xx x + xy y + x0, so xy is c and yx is b; the order here must match that
    // of ToCairo.
    return {CGFloat(m.xx), CGFloat(m.yx), CGFloat(m.xy),
            CGFloat(m.yy), CGFloat(m.x0), CGFloat(m.y0)};
}

// transform applied first, then the current one.
void Concat(CGContextRef c, const cairo_matrix_t& transform) {
    if (c == nullptr) return;
    cairo_matrix_t result;
    // cairo_matrix_multiply applies its first matrix first. The product leaves out the base, which
    // SetCTM adds when it sets Cairo's matrix.
    cairo_matrix_multiply(&result, &transform, &c->state.ctm);
    c->SetCTM(result);
}

void SetColor(double* color, CGFloat r, CGFloat g, CGFloat b, CGFloat a) {
    auto unit = [](CGFloat v) { return std::clamp(double(v), 0.0, 1.0); };
    // The colour is only recorded here and reaches Cairo through UseColor at painting time, so
    // fill and stroke colours can differ while Cairo has one source.
    color[0] = unit(r), color[1] = unit(g), color[2] = unit(b), color[3] = unit(a);
}

} // namespace

CGContextRef CGContextRetain(CGContextRef c) {
    return CGRetainObject(c);
}

void CGContextRelease(CGContextRef c) {
    CGReleaseObject(c);
}

void CGContextSaveGState(CGContextRef c) {
    if (c == nullptr) return;
    // The state is held in two stacks that must grow and shrink together: saved has the transform,
    // colours, alpha and text settings, while Cairo has the clip, line settings and antialiasing.
    c->saved.push_back(c->state);
    cairo_save(c->Cairo());
}

void CGContextRestoreGState(CGContextRef c) {
    // The empty test also stops cairo_restore from running without a matching save, which would
    // leave the Cairo context in a lasting error.
    if (c == nullptr || c->saved.empty()) return;
    cairo_restore(c->Cairo());
    c->state = c->saved.back();
    c->saved.pop_back();
    // cairo_restore brings back the matrix of the time of the save, but SetBase may have changed
    // the base since then. Setting the transform again rebuilds Cairo's matrix from the present
    // base.
    c->SetCTM(c->state.ctm);
}

void CGContextFlush(CGContextRef c) {
    if (c != nullptr) c->WriteBack();
}

void CGContextSynchronize(CGContextRef c) {
    CGContextFlush(c);
}

void CGContextTranslateCTM(CGContextRef c, CGFloat tx, CGFloat ty) {
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, tx, ty);
    Concat(c, m);
}

void CGContextScaleCTM(CGContextRef c, CGFloat sx, CGFloat sy) {
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, sx, sy);
    Concat(c, m);
}

void CGContextRotateCTM(CGContextRef c, CGFloat angle) {
    cairo_matrix_t m;
    cairo_matrix_init_rotate(&m, angle);
    Concat(c, m);
}

void CGContextConcatCTM(CGContextRef c, CGAffineTransform transform) {
    Concat(c, ToCairo(transform));
}

CGAffineTransform CGContextGetCTM(CGContextRef c) {
    // The base is left out, so a new context reports the identity even though its surface has y
    // running down.
    return c != nullptr ? ToQuartz(c->state.ctm) : CGAffineTransformIdentity;
}

void CGContextSetRGBFillColor(CGContextRef c, CGFloat red, CGFloat green, CGFloat blue,
                              CGFloat alpha) {
    if (c != nullptr) SetColor(c->state.fill, red, green, blue, alpha);
}

void CGContextSetRGBStrokeColor(CGContextRef c, CGFloat red, CGFloat green, CGFloat blue,
                                CGFloat alpha) {
    if (c != nullptr) SetColor(c->state.stroke, red, green, blue, alpha);
}

void CGContextSetGrayFillColor(CGContextRef c, CGFloat gray, CGFloat alpha) {
    CGContextSetRGBFillColor(c, gray, gray, gray, alpha);
}

void CGContextSetGrayStrokeColor(CGContextRef c, CGFloat gray, CGFloat alpha) {
    CGContextSetRGBStrokeColor(c, gray, gray, gray, alpha);
}

void CGContextSetAlpha(CGContextRef c, CGFloat alpha) {
    // Kept apart from the colours' own alpha and multiplied in when painting: a fill alpha of 0.5
    // under a context alpha of 0.5 paints at 0.25, whichever was set first.
    if (c != nullptr) c->state.alpha = std::clamp(double(alpha), 0.0, 1.0);
}

void CGContextSetLineWidth(CGContextRef c, CGFloat width) {
    // A negative or NaN width leaves the old one in place. Cairo applies the transform in force
    // when the stroke is made, so scaling after this call still changes the drawn thickness.
    if (c != nullptr && width >= 0) cairo_set_line_width(c->Cairo(), width);
}

void CGContextSetLineJoin(CGContextRef c, CGLineJoin join) {
    if (c == nullptr) return;
    // Indexed by the enum's value, so the order must follow CGLineJoin; the range test below
    // leaves the join unchanged for other values.
    cairo_line_join_t joins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_ROUND,
                                 CAIRO_LINE_JOIN_BEVEL};
    if (join >= kCGLineJoinMiter && join <= kCGLineJoinBevel)
        cairo_set_line_join(c->Cairo(), joins[join]);
}

void CGContextSetLineCap(CGContextRef c, CGLineCap cap) {
    if (c == nullptr) return;
    // The order follows CGLineCap's values 0 to 2, as with the joins.
    cairo_line_cap_t caps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_SQUARE};
    if (cap >= kCGLineCapButt && cap <= kCGLineCapSquare) cairo_set_line_cap(c->Cairo(), caps[cap]);
}

void CGContextSetMiterLimit(CGContextRef c, CGFloat limit) {
    if (c != nullptr) cairo_set_miter_limit(c->Cairo(), limit);
}

void CGContextSetLineDash(CGContextRef c, CGFloat phase, const CGFloat lengths[], size_t count) {
    if (c == nullptr) return;
    std::vector<double> dashes;
    if (lengths != nullptr) dashes.assign(lengths, lengths + count);
    // Cairo treats a negative length, or lengths that are all 0, as a lasting error, after which
    // Drawable would refuse everything. The negated test catches NaN as well. {3, 0} passes, while
    // {0, 0} and {4, -1} are cleared.
    bool valid = std::none_of(dashes.begin(), dashes.end(), [](double d) { return !(d >= 0); }) &&
                 std::any_of(dashes.begin(), dashes.end(), [](double d) { return d > 0; });
    if (!valid) dashes.clear();
    // A count of 0 turns dashing off, which also replaces a pattern set earlier.
    cairo_set_dash(c->Cairo(), dashes.data(), int(dashes.size()), phase);
}

void CGContextSetShouldAntialias(CGContextRef c, bool shouldAntialias) {
    if (c != nullptr)
        cairo_set_antialias(c->Cairo(),
                            shouldAntialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

void CGContextSetShouldSmoothFonts(CGContextRef c, bool shouldSmoothFonts) {
    // Recorded in the state alone, so it follows save and restore without a Cairo call here.
    if (c != nullptr) c->state.smoothFonts = shouldSmoothFonts;
}
