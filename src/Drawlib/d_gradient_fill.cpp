#include "Drawlib/d_gradient.h"

#include "Drawlib/d_abort.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_gradient_shading.h"
#include "Drawlib/d_pstext.h"
#include "Drawlib/d_quartz.h"
#include "Drawlib/d_settings.h"
#include "Platform/QuickDraw/QDDrawing.h"

#include <cmath>
#include <utility>

namespace {

// The degree-to-radian factor of the line layout.
constexpr double kDegreeToRadian = 0.0175;
constexpr int kPercent = 100;
constexpr int kHalfway = 50;

Point MakePoint(SInt64 h, SInt64 v) {
    return {SaturateSigned(v), SaturateSigned(h)};
}

// The lines of a linear fill: line i starts i pixels down the side edge through (x0, y0) and runs
// `width` across, rising by `skew`; steep lines start i pixels along the top edge and run `width`
// down, leaning back by `skew`. There are `count` of them, one colour step each.
struct LinearLines {
    int x0, y0;
    int direction; // +1 rightwards from the left edge, -1 leftwards from the right edge
    int width;     // across the lines' run; the rectangle's height when steep
    int height;
    bool steep;
    int skew;
    int count;
};

// The angle brought into 0 to 90 degrees: the colours swap with each half turn and each
// reflection of the quadrant.
LinearLines LayOutLines(const Rect& r, RGBColor* c1, RGBColor* c2, int angle) {
    LinearLines l;
    angle = GradientDegrees(angle);
    if (angle > 180) {
        std::swap(*c1, *c2);
        angle -= 180;
    }
    l.x0 = r.left;
    l.y0 = r.top;
    l.direction = 1;
    if (angle > 90) {
        angle = 180 - angle;
        l.x0 = r.right;
        l.direction = -1;
        std::swap(*c1, *c2);
    }
    l.width = int(r.right) - r.left;
    l.height = int(r.bottom) - r.top;
    l.steep = angle > 45;
    if (l.steep) {
        std::swap(l.width, l.height);
        angle = 90 - angle;
    }
    l.skew = int(std::trunc(std::tan(angle * kDegreeToRadian) * l.width));
    l.count = l.height + l.skew;
    return l;
}

// c1 + i x delta / n per component, truncating; 64 bits, so no step overflows.
RGBColor StepColor(const RGBColor& c1, const GradientDeltas& d, SInt64 i, SInt64 n) {
    return {UInt16(c1.red + i * d.red / n), UInt16(c1.green + i * d.green / n),
            UInt16(c1.blue + i * d.blue / n)};
}

// start + trunc(delta x i / radius).
UInt16 RingComponent(UInt16 start, SInt32 delta, int i, double radius) {
    return UInt16(start + SInt32(std::trunc(double(delta) * i / radius)));
}

void ShadingColor(const RGBColor& c, CGFloat out[4]) {
    const CGRGB rgb = RGB2CGRGB(c);
    out[0] = rgb.red;
    out[1] = rgb.green;
    out[2] = rgb.blue;
    out[3] = 1.0f;
}

// One shading across the lines: from the corner the first line starts at to the foot of the
// perpendicular on the last line, so the colours lie along the angle as the lines would.
SInt16 ShadeLines(const Rect& r, const LinearLines& l, const RGBColor& c1, const RGBColor& c2) {
    if (l.count <= 0) return 0;
    const double nx = l.steep ? double(l.direction) * l.width : double(l.direction) * l.skew;
    const double ny = l.steep ? double(l.skew) : double(l.width);
    const double squared = nx * nx + ny * ny;
    if (squared == 0) return 0; // nothing to cover
    const double along = double(l.count) * l.width / squared;
    const CGPoint from = Coords2CGPoint(SaturateSigned(l.x0), SaturateSigned(l.y0));
    const CGPoint to = CGPointMake(CGFloat(from.x + along * nx), CGFloat(from.y - along * ny));
    const CGRect clip = Rect2CGRect(r);
    CGFloat start[4], end[4];
    ShadingColor(c1, start);
    ShadingColor(c2, end);
    return ShadeRectColor(start, end, &clip, from, to, theContext);
}

// One ring of a radial gradient, of half-side i around the centre.
void PaintRing(int cx, int cy, int i, const RGBColor& c, UInt8 postScript) {
    if (postScript) {
        char text[160];
        FormatText(text, sizeof text,
                   "newpath %u X %u X %u X R\r%d %d %u 0 360 arc closepath stroke\r",
                   unsigned(c.red), unsigned(c.green), unsigned(c.blue), cx, cy, unsigned(i));
        SendPostScript(text);
        return;
    }
    RGBForeColor(&c);
    const Rect ring = {SaturateSigned(SInt64(cy) - i), SaturateSigned(SInt64(cx) - i),
                       SaturateSigned(SInt64(cy) + i), SaturateSigned(SInt64(cx) + i)};
    FrameOval(&ring);
}

} // namespace

SInt16 LinearFill(const Rect* rect, const RGBColor* c1, const RGBColor* c2, SInt16 angle,
                  GradientLineProc line) {
    if (rect == nullptr || c1 == nullptr || c2 == nullptr) return 2;
    RGBColor first = *c1, last = *c2;
    const LinearLines l = LayOutLines(*rect, &first, &last, angle);
    // PostScript lines stay PostScript even where a Quartz context is current.
    if (theContext != nullptr && line != PS_FillLine) return ShadeLines(*rect, l, first, last);
    if (line == nullptr) return 2;
    const GradientDeltas d = GradientDeltasBetween(first, last);
    const SInt64 dir = l.direction;
    for (int i = 0; i < l.count; ++i) {
        const RGBColor c = StepColor(first, d, i, l.count);
        if (!l.steep)
            line(MakePoint(l.x0, SInt64(l.y0) + i),
                 MakePoint(l.x0 + dir * l.width, SInt64(l.y0) + i - l.skew), &c);
        else
            line(MakePoint(l.x0 + dir * i, l.y0),
                 MakePoint(l.x0 + dir * (i - l.skew), SInt64(l.y0) + l.width), &c);
        if (DrawAbortFunction() != 0) return 1;
    }
    return 0;
}

SInt16 RadialGradient(RGBColor start, const GradientDeltas& deltas, UInt8 postScript) {
    const Rect b = TSDraw_FillBounds();
    SInt16 centreH, centreV;
    TSDraw_RadialCenter(&centreH, &centreV);
    const int dh = centreH * (int(b.right) - b.left) / kPercent;
    const int dv = centreV * (int(b.bottom) - b.top) / kPercent;
    const int cx = SaturateSigned(SInt64(b.left) + dh), cy = SaturateSigned(SInt64(b.top) + dv);
    // To the farthest corner.
    const double rx = centreH <= kHalfway ? b.right - cx : cx - b.left;
    const double ry = centreV <= kHalfway ? b.bottom - cy : cy - b.top;
    const double radius = std::sqrt(rx * rx + ry * ry);

    if (!postScript && theContext != nullptr) {
        const Rect offset = {SInt16(cy), SInt16(cx), SaturateSigned(SInt64(b.bottom) + dv),
                             SaturateSigned(SInt64(b.right) + dh)};
        CGFloat s[4], e[4];
        ShadingColor(start, s);
        ShadingColor(GradientColorAfter(start, deltas), e);
        return ShadeRadialColor(s, e, Rect2CGRect(offset), radius, theContext);
    }
    for (int i = 0; i < radius; ++i) {
        const RGBColor c = {RingComponent(start.red, deltas.red, i, radius),
                            RingComponent(start.green, deltas.green, i, radius),
                            RingComponent(start.blue, deltas.blue, i, radius)};
        PaintRing(cx, cy, i, c, postScript);
        if (DrawAbortFunction() != 0) return 1;
    }
    return 0;
}

void Q_FillLine(Point from, Point to, const RGBColor* color) {
    RGBForeColor(color);
    MoveTo(from.h, from.v);
    LineTo(to.h, to.v);
}

void PS_FillLine(Point from, Point to, const RGBColor* color) {
    char text[160];
    FormatText(text, sizeof text,
               "newpath %hu X %hu X %hu X R\r%hd %hd moveto \r%hd %hd lineto closepath stroke \r",
               color->red, color->green, color->blue, from.h, from.v, to.h, to.v);
    SendPostScript(text);
}
