#pragma once
// Polygons for the tests of the effect geometry: loading contours into the current polylist
// through the polylist builder, reading polygons back and exact reference geometry in floating
// point (areas, point-in-polygon, clipping to a horizontal band).

#include "Drawlib/d_polylist.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace polylist_test {

using Contour = std::vector<std::pair<int, int>>;
using Contours = std::vector<Contour>;

// Builds the contours into the current polylist, without edge breaking.
inline void LoadPolylist(const Contours& contours) {
    StartPolylist(kNoLineBreaking);
    for (const Contour& c : contours) {
        for (auto [x, y] : c)
            AddVertex(UInt16(x), UInt16(y));
        FinishPolygon();
    }
}

inline Contour Reversed(Contour c) {
    std::reverse(c.begin(), c.end());
    return c;
}

inline Contours Reversed(const Contours& contours) {
    Contours out;
    for (const Contour& c : contours)
        out.push_back(Reversed(c));
    return out;
}

struct P {
    double x, y;
};
using Polygon = std::vector<P>;

// The polygons of the current polylist, with unsigned coordinates.
inline std::vector<Polygon> PolylistPolygons() {
    const Outline& o = ThePolylist();
    std::vector<Polygon> out;
    UInt32 v = 0;
    for (UInt16 k = 0; k < kPolylistCountEntries && o.polygonCounts[k] != 0; ++k) {
        out.emplace_back();
        for (UInt16 i = 0; i < o.polygonCounts[k] && v < o.vertexCount; ++i, ++v)
            out.back().push_back({double(o.xs[v]), double(o.ys[v])});
    }
    return out;
}

inline std::vector<Polygon> ToPolygons(const Contours& contours) {
    std::vector<Polygon> out;
    for (const Contour& c : contours) {
        out.emplace_back();
        for (auto [x, y] : c)
            out.back().push_back({double(x), double(y)});
    }
    return out;
}

// Twice the signed area of all polygons together (holes count against their outline).
inline double SignedArea(const std::vector<Polygon>& polygons) {
    double a = 0;
    for (const Polygon& poly : polygons)
        for (size_t i = 0; i < poly.size(); ++i) {
            const P& p = poly[i];
            const P& q = poly[(i + 1) % poly.size()];
            a += p.x * q.y - q.x * p.y;
        }
    return a;
}

// Even-odd containment over all polygons.
inline bool Inside(const std::vector<Polygon>& polygons, P pt) {
    bool in = false;
    for (const Polygon& poly : polygons)
        for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
            const P& a = poly[i];
            const P& b = poly[j];
            if ((a.y > pt.y) != (b.y > pt.y) &&
                pt.x < a.x + (pt.y - a.y) * (b.x - a.x) / (b.y - a.y))
                in = !in;
        }
    return in;
}

// The polygon clipped to the half plane where keep(y) holds, the boundary at y = cut.
template <typename Keep> Polygon ClipHalfPlane(const Polygon& poly, double cut, Keep keep) {
    Polygon out;
    for (size_t i = 0; i < poly.size(); ++i) {
        const P& a = poly[i];
        const P& b = poly[(i + 1) % poly.size()];
        if (keep(a.y)) out.push_back(a);
        if (keep(a.y) != keep(b.y)) {
            const double t = (cut - a.y) / (b.y - a.y);
            out.push_back({a.x + t * (b.x - a.x), cut});
        }
    }
    return out;
}

// The polygons clipped to the band lower <= y <= upper.
inline std::vector<Polygon> ClipToBand(const std::vector<Polygon>& polygons, double lower,
                                       double upper) {
    std::vector<Polygon> out;
    for (const Polygon& poly : polygons) {
        Polygon c = ClipHalfPlane(poly, lower, [&](double y) { return y >= lower; });
        c = ClipHalfPlane(c, upper, [&](double y) { return y <= upper; });
        if (c.size() >= 3) out.push_back(c);
    }
    return out;
}

} // namespace polylist_test
