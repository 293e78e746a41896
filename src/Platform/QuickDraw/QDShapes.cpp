/*
 * Turns QuickDraw shapes into pixman regions, replacing what out held and returning false when a
 * step fails. Ovals and lines become boxes row by row, while polygons and wedges go through
 * QDOutlineFill. Framed rectangles and round rectangles are the filled shape less a copy inset by
 * the pen, arcs are an oval cut by a wedge, and framed polygons are a union of strokes from Line.
 * out must already be an initialised region, because its old storage is released before the new
 * shape is written.
 */
#include "Platform/QuickDraw/QDShapes.h"

#include "Platform/QuickDraw/QDOutlineFill.h"
#include "Platform/QuickDraw/QDRegionPixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using Boxes = std::vector<pixman_box32_t>;

bool Assign(pixman_region32_t* out, const Boxes& boxes) {
    pixman_region32_fini(out);
    if (boxes.empty()) {
        pixman_region32_init(out);
        return true;
    }
    if (pixman_region32_init_rects(out, boxes.data(), int(boxes.size()))) return true;
    // Leaves out as a valid empty region after a failure, so the caller can still release or reuse
    // it.
    pixman_region32_init(out);
    return false;
}

bool IsEmpty(const Rect& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

// Columns left out at each end of row `row` of an oval `width` by `height` pixels.
SInt32 OvalInset(SInt32 row, SInt32 width, SInt32 height) {
    double ry = height / 2.0, rx = width / 2.0;
    // Measures at the row's centre, as a fraction of the half height. For row 0 of an 8 by 8 oval,
    // dy is -0.875, half about 1.94 and the inset floor(4 - 1.94 + 0.5) = 2, which leaves 4
    // columns.
    double dy = (row + 0.5 - ry) / ry;
    double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    return SInt32(std::floor(rx - half + 0.5));
}

Rect Inset(const Rect& r, SInt32 dh, SInt32 dv) {
    return {SInt16(r.top + dv), SInt16(r.left + dh), SInt16(r.bottom - dv), SInt16(r.right - dh)};
}

bool PenFillsRect(const Rect& r, Point pen) {
    // True when the frame's opposite sides meet, leaving no hole. A width of 10 is filled by a pen
    // 5 wide, while a pen of 4 leaves 2 columns. Callers test this before Inset, which would
    // otherwise give an empty or inverted rectangle.
    return 2 * SInt32(pen.h) >= r.right - r.left || 2 * SInt32(pen.v) >= r.bottom - r.top;
}

bool Subtract(pixman_region32_t* out, pixman_region32_t* inner) {
    return pixman_region32_subtract(out, out, inner);
}

bool FillOutline(pixman_region32_t* out, const std::vector<Point>& points,
                 SInt32 firstRow = INT32_MIN, SInt32 endRow = INT32_MAX) {
    std::vector<QDOutlineFill::Edge> edges;
    for (size_t i = 0; i < points.size(); ++i) {
        QDOutlineFill::Edge edge;
        // The modulus joins the last point back to the first, so callers need not repeat the first
        // point.
        if (QDOutlineFill::MakeEdge(points[i], points[(i + 1) % points.size()], &edge))
            edges.push_back(edge);
    }
    return Assign(out, QDOutlineFill::Fill(std::move(edges), firstRow, endRow));
}

// A polygon from the rectangle's centre out along the arc's angles, far enough outside the
// oval that its sides never cut into it.
std::vector<Point> Wedge(const Rect& r, SInt32 startAngle, SInt32 arcAngle) {
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    const double w = r.right - r.left, h = r.bottom - r.top;
    auto at = [&](double degrees) {
        double a = degrees * M_PI / 180.0;
        // Angle 0 points up and angles grow clockwise: 90 lands at cx + w. The reach is the full
        // width and height, twice the oval's radii, so the straight chords between points stay
        // outside it.
        return Point{SInt16(std::lround(cy - std::cos(a) * h)),
                     SInt16(std::lround(cx + std::sin(a) * w))};
    };
    std::vector<Point> points{{SInt16(std::lround(cy)), SInt16(std::lround(cx))}};
    // Rounds up so that no step exceeds 30 degrees: an arc of 90 takes 3 steps, one of 91 takes 4.
    SInt32 steps = std::max<SInt32>(1, (arcAngle + 29) / 30);
    for (SInt32 i = 0; i <= steps; ++i)
        points.push_back(at(startAngle + double(arcAngle) * i / steps));
    return points;
}

// The oval shape cut to the arc's wedge.
bool CutToArc(pixman_region32_t* out, const Rect& r, SInt32 startAngle, SInt32 arcAngle) {
    // A negative arc is the same wedge swept from its other end: start 90 with arc -30 becomes
    // start 60 with arc 30.
    if (arcAngle < 0) {
        startAngle += arcAngle;
        arcAngle = -arcAngle;
    }
    if (arcAngle >= 360) return true;
    QDRegionPixels::Scoped wedge;
    return FillOutline(wedge.get(), Wedge(r, startAngle, arcAngle)) &&
           pixman_region32_intersect(out, out, wedge.get());
}

} // namespace

namespace QDShapes {

bool FilledRect(pixman_region32_t* out, const Rect& r) {
    if (IsEmpty(r)) return Assign(out, {});
    return Assign(out, {{r.left, r.top, r.right, r.bottom}});
}

bool FramedRect(pixman_region32_t* out, const Rect& r, Point pen) {
    if (IsEmpty(r) || pen.h <= 0 || pen.v <= 0) return Assign(out, {});
    if (!FilledRect(out, r)) return false;
    if (PenFillsRect(r, pen)) return true;
    QDRegionPixels::Scoped inner;
    return FilledRect(inner.get(), Inset(r, pen.h, pen.v)) && Subtract(out, inner.get());
}

bool FilledRoundRect(pixman_region32_t* out, const Rect& r, SInt32 ovalWidth, SInt32 ovalHeight) {
    if (IsEmpty(r)) return Assign(out, {});
    SInt32 width = r.right - r.left, height = r.bottom - r.top;
    SInt32 ow = std::min(ovalWidth, width), oh = std::min(ovalHeight, height);
    if (ow <= 0 || oh <= 0) return FilledRect(out, r);
    Boxes boxes;
    SInt32 band = oh / 2;
    for (SInt32 row = 0; row < height; ++row) {
        SInt32 inset = 0;
        if (row < band) {
            inset = OvalInset(row, ow, oh);
        } else if (height - 1 - row < band) {
            // Maps the bottom rows onto the oval's lower half. With height 20 and oh 8, band is 4,
            // and rows 16 to 19 use oval rows 4 to 7. Rows between the bands keep the full width,
            // as does the middle row of an odd oval.
            inset = OvalInset(oh - (height - row), ow, oh);
        }
        if (2 * inset >= width) continue;
        SInt32 y = r.top + row;
        boxes.push_back({r.left + inset, y, r.right - inset, y + 1});
    }
    return Assign(out, boxes);
}

bool FramedRoundRect(pixman_region32_t* out, const Rect& r, SInt32 ovalWidth, SInt32 ovalHeight,
                     Point pen) {
    if (IsEmpty(r) || pen.h <= 0 || pen.v <= 0) return Assign(out, {});
    if (!FilledRoundRect(out, r, ovalWidth, ovalHeight)) return false;
    if (PenFillsRect(r, pen)) return true;
    QDRegionPixels::Scoped inner;
    // The inner oval loses the pen at both ends, hence twice its size. When that leaves nothing,
    // FilledRoundRect falls back to square inner corners.
    return FilledRoundRect(inner.get(), Inset(r, pen.h, pen.v), ovalWidth - 2 * pen.h,
                           ovalHeight - 2 * pen.v) &&
           Subtract(out, inner.get());
}

bool FilledArc(pixman_region32_t* out, const Rect& r, SInt32 startAngle, SInt32 arcAngle) {
    return FilledRoundRect(out, r, r.right - r.left, r.bottom - r.top) &&
           CutToArc(out, r, startAngle, arcAngle);
}

bool FramedArc(pixman_region32_t* out, const Rect& r, SInt32 startAngle, SInt32 arcAngle,
               Point pen) {
    // Framing comes before cutting, so the pen follows the curve only and the wedge's straight
    // sides get no line.
    return FramedRoundRect(out, r, r.right - r.left, r.bottom - r.top, pen) &&
           CutToArc(out, r, startAngle, arcAngle);
}

bool FilledPolygon(pixman_region32_t* out, const Point* points, SInt32 count, const Rect& within) {
    if (count < 3) return Assign(out, {});
    return FillOutline(out, std::vector<Point>(points, points + count), within.top, within.bottom);
}

bool FramedPolygon(pixman_region32_t* out, const Point* points, SInt32 count, Point pen,
                   const Rect& within) {
    if (!Assign(out, {})) return false;
    QDRegionPixels::Scoped segment;
    // Strokes run only between neighbouring points; unlike FillOutline, nothing joins the last
    // point to the first.
    for (SInt32 i = 0; i + 1 < count; ++i) {
        if (!Line(segment.get(), points[i], points[i + 1], pen, within) ||
            !pixman_region32_union(out, out, segment.get()))
            return false;
    }
    return true;
}

bool FramedRegion(pixman_region32_t* out, const pixman_region32_t* rgn, Point pen) {
    if (pen.h <= 0 || pen.v <= 0) return Assign(out, {});
    RgnHandle inner = NewRgn();
    if (inner == nullptr) return false;
    bool built = pixman_region32_copy(&inner->pixels, const_cast<pixman_region32_t*>(rgn));
    if (built) {
        InsetRgn(inner, pen.h, pen.v);
        // The error is read before DisposeRgn, which sets it back to noErr.
        built = QDError() == noErr &&
                pixman_region32_subtract(out, const_cast<pixman_region32_t*>(rgn), &inner->pixels);
    }
    DisposeRgn(inner);
    return built;
}

bool Line(pixman_region32_t* out, Point from, Point to, Point pen, const Rect& within) {
    if (pen.h <= 0 || pen.v <= 0) return Assign(out, {});
    // Bresenham's walk; points of one row are joined into one box.
    SInt32 x = from.h, y = from.v;
    const SInt32 dx = std::abs(to.h - x), dy = -std::abs(to.v - y);
    const SInt32 sx = x < to.h ? 1 : -1, sy = y < to.v ? 1 : -1;
    SInt32 error = dx + dy, runStart = x;
    Boxes boxes;
    // A run under the one before it with the same columns lengthens that box, so a steep line
    // is a box per column change rather than one per row. Runs are cut to within.
    auto addRun = [&](SInt32 runEnd) {
        const SInt32 left = std::max<SInt32>(std::min(runStart, runEnd), within.left);
        // The pen hangs right of and below each point, so its width is added to the rightmost one.
        const SInt32 right = std::min<SInt32>(std::max(runStart, runEnd) + pen.h, within.right);
        const SInt32 top = std::max<SInt32>(y, within.top);
        const SInt32 bottom = std::min<SInt32>(y + pen.v, within.bottom);
        if (left >= right || top >= bottom) return;
        if (!boxes.empty() && boxes.back().x1 == left && boxes.back().x2 == right &&
            boxes.back().y2 >= top && boxes.back().y1 < top) {
            boxes.back().y2 = std::max(boxes.back().y2, bottom);
            return;
        }
        boxes.push_back({left, top, right, bottom});
    };
    while (x != to.h || y != to.v) {
        // Both tests use the error from before this step, so one step can move diagonally. From
        // (0, 0) to h 3, v 1, error starts at 2: x moves to 1, then both move to (2, 1), then x to
        // 3. That gives columns 0 to 1 in row 0 and 2 to 3 in row 1.
        SInt32 doubled = 2 * error;
        SInt32 nextX = x, nextY = y;
        if (doubled >= dy) {
            error += dy;
            nextX += sx;
        }
        if (doubled <= dx) {
            error += dx;
            nextY += sy;
        }
        if (nextY != y) {
            addRun(x);
            runStart = nextX;
        }
        x = nextX;
        y = nextY;
    }
    // The loop adds a run only on leaving its row, so the last one is added here. A line whose
    // ends coincide skips the loop and still gets one pen mark.
    addRun(x);
    return Assign(out, boxes);
}

} // namespace QDShapes
