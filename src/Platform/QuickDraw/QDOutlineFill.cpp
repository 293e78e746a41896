#include "Platform/QuickDraw/QDOutlineFill.h"

#include <algorithm>
#include <cstdint>

namespace {

using QDOutlineFill::Edge;

int64_t FloorDiv(int64_t num, int64_t den) {
    int64_t q = num / den;
    return (num % den != 0 && (num < 0) != (den < 0)) ? q - 1 : q;
}

// The first pixel column whose centre lies at or right of where the edge crosses the centre line
// of row y: ceil(x - 1/2) for the crossing x, in exact integer arithmetic.
SInt32 Crossing(const Edge& e, SInt32 y) {
    int64_t dy = e.y2 - e.y1, dx = e.x2 - e.x1;
    int64_t num = (2 * int64_t(e.x1) - 1) * dy + (2 * int64_t(y - e.y1) + 1) * dx;
    int64_t den = 2 * dy;
    return SInt32(-FloorDiv(-num, den));
}

using Spans = std::vector<SInt32>;

// The runs of row y that lie inside the outline, as pairs of start and end columns; crossings
// is scratch space kept between rows.
void RowSpans(const std::vector<const Edge*>& active, SInt32 y, Spans& crossings, Spans& runs) {
    crossings.clear();
    for (const Edge* e : active)
        crossings.push_back(Crossing(*e, y));
    std::sort(crossings.begin(), crossings.end());
    // Equal crossings cancel; what is left pairs into runs.
    runs.clear();
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
        if (crossings[i] == crossings[i + 1]) continue;
        if (!runs.empty() && runs.back() == crossings[i]) {
            runs.back() = crossings[i + 1];
        } else {
            runs.push_back(crossings[i]);
            runs.push_back(crossings[i + 1]);
        }
    }
}

// The first row after y where the active edges can cross it elsewhere: the next row for a
// slanted edge, otherwise where an edge ends or the next one starts.
SInt32 NextChange(const std::vector<const Edge*>& active, const std::vector<Edge>& edges,
                  size_t next, SInt32 y, SInt32 bottom) {
    SInt32 change = next < edges.size() ? std::min(edges[next].y1, bottom) : bottom;
    for (const Edge* e : active) {
        if (e->x1 != e->x2) return y + 1;
        change = std::min(change, e->y2);
    }
    return std::max(change, y + 1);
}

void AddBand(const Spans& spans, SInt32 top, SInt32 bottom, std::vector<pixman_box32_t>& boxes) {
    for (size_t i = 0; i + 1 < spans.size(); i += 2) {
        boxes.push_back({spans[i], top, spans[i + 1], bottom});
    }
}

} // namespace

namespace QDOutlineFill {

bool MakeEdge(Point from, Point to, Edge* edge) {
    if (from.v == to.v) return false;
    if (from.v > to.v) std::swap(from, to);
    *edge = {from.h, from.v, to.h, to.v};
    return true;
}

// Sweeps the rows from top to bottom, keeping the edges that cross each row, and joins rows
// with the same runs into one band.
std::vector<pixman_box32_t> Fill(std::vector<Edge> edges, SInt32 firstRow, SInt32 endRow) {
    std::vector<pixman_box32_t> boxes;
    if (edges.empty()) return boxes;
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y1 < b.y1; });
    SInt32 bottom = std::max_element(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) {
                        return a.y2 < b.y2;
                    })->y2;
    bottom = std::min(bottom, endRow);
    std::vector<const Edge*> active;
    Spans band, row, crossings;
    const SInt32 top = std::max(edges.front().y1, firstRow);
    SInt32 bandTop = top;
    size_t next = 0;
    // Rows where only vertical edges are active all have the same runs: they are taken at once.
    for (SInt32 y = top; y < bottom; y = NextChange(active, edges, next, y, bottom)) {
        std::erase_if(active, [y](const Edge* e) { return e->y2 <= y; });
        for (; next < edges.size() && edges[next].y1 <= y; ++next)
            if (edges[next].y2 > y) active.push_back(&edges[next]);
        RowSpans(active, y, crossings, row);
        if (row != band) {
            AddBand(band, bandTop, y, boxes);
            band.swap(row);
            bandTop = y;
        }
    }
    AddBand(band, bandTop, bottom, boxes);
    return boxes;
}

} // namespace QDOutlineFill
