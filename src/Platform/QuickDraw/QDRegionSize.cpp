// The size of a region in QuickDraw's own record: a 10-byte header (size and bounds), then
// for each row where pixels change from inside to outside or back, the row, the columns
// where they change and an end mark (2 bytes each), and a final end mark.

#include "Platform/QuickDraw/QDRegions.h"

#include "Platform/QuickDraw/QDRegionPixels.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

using Columns = std::vector<SInt32>;

constexpr SInt32 kHeaderBytes = 10;

// The columns where one band's pixels change; edges shared by touching boxes cancel out.
Columns Changes(const std::vector<pixman_box32_t>& boxes, size_t first, size_t last) {
    Columns edges;
    for (size_t i = first; i < last; ++i) {
        edges.push_back(boxes[i].x1);
        edges.push_back(boxes[i].x2);
    }
    std::sort(edges.begin(), edges.end());
    Columns kept;
    for (size_t i = 0; i < edges.size(); ++i) {
        if (i + 1 < edges.size() && edges[i] == edges[i + 1]) {
            ++i;
            continue;
        }
        kept.push_back(edges[i]);
    }
    return kept;
}

// The columns that change between two rows: those in one set but not the other.
Columns Between(const Columns& above, const Columns& below) {
    Columns diff;
    std::set_symmetric_difference(above.begin(), above.end(), below.begin(), below.end(),
                                  std::back_inserter(diff));
    return diff;
}

SInt32 RowBytes(const Columns& changes) {
    return changes.empty() ? 0 : SInt32(4 + 2 * changes.size());
}

} // namespace

SInt32 QDRegionSize(RgnHandle rgn) {
    if (rgn == nullptr) return 0;
    std::vector<pixman_box32_t> boxes = QDRegionPixels::Boxes(rgn);
    if (boxes.size() <= 1) return kHeaderBytes;
    int64_t bytes = kHeaderBytes + 2;
    Columns previous;
    SInt32 previousBottom = boxes.front().y1;
    for (size_t first = 0; first < boxes.size();) {
        size_t last = first;
        while (last < boxes.size() && boxes[last].y1 == boxes[first].y1)
            ++last;
        if (boxes[first].y1 != previousBottom) {
            bytes += RowBytes(previous); // the rows between bands are empty
            previous.clear();
        }
        Columns current = Changes(boxes, first, last);
        bytes += RowBytes(Between(previous, current));
        previous = std::move(current);
        previousBottom = boxes[first].y2;
        first = last;
    }
    bytes += RowBytes(previous);
    return SInt32(std::min<int64_t>(bytes, 0x7FFFFFFF));
}
