#pragma once
// Known outlines and an exact model of where they land: the outline's lines and curves sampled
// in floating point, bent by the shape tables and carried through a placement with continuous
// trigonometry, so that polylists can be measured against the curve they stand for.

#include "Drawlib/d_outline.h"
#include "Drawlib/d_path.h"
#include "Drawlib/d_placement_map.h"
#include "Drawlib/d_shape.h"
#include "Drawlib/d_types.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace outline_test {

struct Pt {
    double x, y;
};

// Caller units of the build frame below: a quarter of a design unit.
inline void UseQuarterUnits() {
    BuildPathOrigin(0, 0);
    BuildPathExtents(0x4000, 0x4000);
}
inline SInt16 Q(UInt32 design) {
    return SInt16(design / 4);
}

// The design square's outline, clockwise on the screen.
inline void BuildSquare(Outline* o) {
    BuildRectanglePath(o);
}

// A circle of four curves about the middle of the square.
inline void BuildCircle(Outline* o) {
    UseQuarterUnits();
    BuildPathStart(o);
    BuildPathArcTo(o, Q(0x8000), Q(0x8000), Q(0x7000), Q(0x7000), 0, 0);
    BuildPathEnd(o);
}

// A letter D: a clockwise outer contour of lines and curves and a counterclockwise hole.
inline void BuildLetter(Outline* o) {
    UseQuarterUnits();
    BuildPathStart(o);
    BuildPathMoveTo(o, Q(0x2000), Q(0x1000));
    BuildPathLineTo(o, Q(0x9000), Q(0x1000), 0);
    BuildPathCurveTo(o, Q(0xE000), Q(0x1000), Q(0xF000), Q(0x5000), Q(0xF000), Q(0x8000));
    BuildPathCurveTo(o, Q(0xF000), Q(0xB000), Q(0xE000), Q(0xF000), Q(0x9000), Q(0xF000));
    BuildPathLineTo(o, Q(0x2000), Q(0xF000), 0);
    BuildPathMoveTo(o, Q(0x5000), Q(0x4000));
    BuildPathLineTo(o, Q(0x5000), Q(0xC000), 0);
    BuildPathLineTo(o, Q(0x9000), Q(0xC000), 0);
    BuildPathCurveTo(o, Q(0xB800), Q(0xC000), Q(0xC000), Q(0xA000), Q(0xC000), Q(0x8000));
    BuildPathCurveTo(o, Q(0xC000), Q(0x6000), Q(0xB800), Q(0x4000), Q(0x9000), Q(0x4000));
    BuildPathEnd(o);
}

// Each contour of a closed path, sampled densely in design units (closing edge included).
inline std::vector<std::vector<Pt>> SampleContours(const Outline& o, int perSegment = 512) {
    std::vector<std::vector<Pt>> contours;
    UInt32 v = 0;
    Pt last = {0, 0}, first = {0, 0};
    auto close = [&] {
        if (contours.empty() || (last.x == first.x && last.y == first.y)) return;
        for (int k = 1; k <= perSegment; ++k) {
            double t = double(k) / perSegment;
            contours.back().push_back(
                {last.x + t * (first.x - last.x), last.y + t * (first.y - last.y)});
        }
    };
    for (UInt16 i = 0; i < o.commandCount; ++i) {
        UInt8 c = o.commands[i];
        if (c & kPathMoveTo) {
            close();
            contours.emplace_back();
            first = last = {double(o.xs[v]), double(o.ys[v])};
            contours.back().push_back(first);
            ++v;
        }
        for (int s = 0; s < (c & kPathSegmentMask); ++s) {
            if (c & kPathLines) {
                Pt end = {double(o.xs[v]), double(o.ys[v])};
                for (int k = 1; k <= perSegment; ++k) {
                    double t = double(k) / perSegment;
                    contours.back().push_back(
                        {last.x + t * (end.x - last.x), last.y + t * (end.y - last.y)});
                }
                last = end;
                v += 1;
                continue;
            }
            Pt p[4] = {last,
                       {double(o.xs[v]), double(o.ys[v])},
                       {double(o.xs[v + 1]), double(o.ys[v + 1])},
                       {double(o.xs[v + 2]), double(o.ys[v + 2])}};
            for (int k = 1; k <= perSegment; ++k) {
                double t = double(k) / perSegment, r = 1 - t;
                double a = r * r * r, b = 3 * t * r * r, cc = 3 * t * t * r, d = t * t * t;
                contours.back().push_back({a * p[0].x + b * p[1].x + cc * p[2].x + d * p[3].x,
                                           a * p[0].y + b * p[1].y + cc * p[2].y + d * p[3].y});
            }
            last = p[3];
            v += 3;
        }
        if (c & kPathLastCommand) break;
    }
    close();
    return contours;
}

inline double Radians(double angle) {
    return angle * 2 * std::numbers::pi / 65536;
}

// The warp of a whole-square range, interpolating the shape tables exactly.
inline Pt Warp(const ShapeTable& table, Pt d) {
    double u = std::fmin(d.x, 65535.0);
    int c = int(u) >> 8;
    double f = (u - c * 256) / 256;
    double t = table.top[c] + (table.top[c + 1] - table.top[c]) * f;
    double g = table.height[c] + (table.height[c + 1] - table.height[c]) * f;
    return {d.x, d.y * g / 32768 + 2 * t};
}

// Where a design point lands in the placement, as the map means it: the frame's corners spanned
// bilinearly, the arc's band swept with continuous angles and radii.
inline Pt ExactMap(const Placement& p, Pt d) {
    double u = d.x / 65536, v = d.y / 65536;
    if (IsArcPlacement(p)) {
        double span = p.skew;
        double h = p.breadth - 1.0;
        double outside = ArcPlacementOutsideRadius(p);
        double angle, r;
        if (IsWiddershinsPlacement(p)) {
            double start = UInt16(p.baselineAngle + p.skew / 2 + 0x4000);
            angle = start - u * (span - 1);
            r = (outside - p.breadth) + v * h;
        } else {
            double start = UInt16(p.baselineAngle - (p.skew / 2 + 0x4000));
            angle = start + u * (span - 1);
            r = outside - v * h;
        }
        return {p.pivot.x + r * std::cos(Radians(angle)), p.pivot.y + r * std::sin(Radians(angle))};
    }
    APoint c[4];
    QuadPlacement(c, p);
    Pt top = {c[0].x + u * (c[1].x - c[0].x), c[0].y + u * (c[1].y - c[0].y)};
    Pt bottom = {c[2].x + u * (c[3].x - c[2].x), c[2].y + u * (c[3].y - c[2].y)};
    return {top.x + v * (bottom.x - top.x), top.y + v * (bottom.y - top.y)};
}

// The polylist mapping works at twice the size for small placements and halves the result
// about the pivot; the exact model does the same in floating point.
inline Pt ExactPlacementMap(const Placement& p, Pt d) {
    if (p.length > 0x3FFF || p.breadth > 0x3FFF) return ExactMap(p, d);
    Placement doubled = p;
    doubled.length = UInt16(p.length * 2);
    doubled.breadth = UInt16(p.breadth * 2);
    Pt m = ExactMap(doubled, d);
    return {p.pivot.x + (m.x - p.pivot.x) / 2, p.pivot.y + (m.y - p.pivot.y) / 2};
}

// The distance from p to the segment in the max norm: how far in x or y, whichever is more,
// the nearest point of the segment lies. The norm is convex along the segment, so its least
// value is at an end or where one of its two terms vanishes or the two meet.
inline double SegmentDistance(Pt p, Pt a, Pt b) {
    const double ux = a.x - p.x, uy = a.y - p.y, dx = b.x - a.x, dy = b.y - a.y;
    auto at = [&](double t) { return std::fmax(std::fabs(ux + t * dx), std::fabs(uy + t * dy)); };
    double best = std::fmin(at(0), at(1));
    const double candidates[4][2] = {{-ux, dx}, {-uy, dy}, {uy - ux, dx - dy}, {-uy - ux, dx + dy}};
    for (const auto& c : candidates) {
        if (c[1] == 0) continue;
        double t = c[0] / c[1];
        if (t > 0 && t < 1) best = std::fmin(best, at(t));
    }
    return best;
}

// The max-norm distance from the point to the closed polyline of dense samples: the nearest of
// every 8th sample, then the segments around it.
inline double DistanceToCurve(Pt p, const std::vector<Pt>& curve) {
    const long n = long(curve.size());
    long near = 0;
    double nearest = INFINITY;
    for (long i = 0; i < n; i += 8) {
        double d = std::hypot(curve[i].x - p.x, curve[i].y - p.y);
        if (d < nearest) nearest = d, near = i;
    }
    double best = INFINITY;
    for (long k = near - 24; k <= near + 24; ++k) {
        long i = ((k % n) + n) % n;
        best = std::fmin(best, SegmentDistance(p, curve[i], curve[(i + 1) % n]));
    }
    return best;
}

// Twice the signed area; positive for a polygon that turns clockwise on the screen.
template <typename Point> double SignedArea(const std::vector<Point>& poly) {
    double a = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const auto& p = poly[i];
        const auto& q = poly[(i + 1) % poly.size()];
        a += double(p.x) * q.y - double(q.x) * p.y;
    }
    return a;
}

// The polygons of a polylist, read through its count list.
inline std::vector<std::vector<Pt>> Polygons(const Outline& poly, bool mapped) {
    std::vector<std::vector<Pt>> out;
    UInt32 v = 0;
    for (UInt16 k = 0; k < kPolylistCountEntries && poly.polygonCounts[k] != 0; ++k) {
        out.emplace_back();
        for (UInt16 i = 0; i < poly.polygonCounts[k]; ++i, ++v) {
            if (mapped)
                out.back().push_back({double(SInt16(poly.xs[v])), double(SInt16(poly.ys[v]))});
            else
                out.back().push_back({double(poly.xs[v]), double(poly.ys[v])});
        }
    }
    return out;
}

} // namespace outline_test
