// The size of a region in QuickDraw's own record: a 10-byte header (size and bounds), then
// for each row where pixels change from inside to outside or back, the row, the columns
// where they change and an end mark (2 bytes each), and a final end mark.

#include "Platform/QuickDraw/QDRegions.h"

#include "Platform/QuickDraw/QDRegionPixels.h"

#include <algorithm>
#include <vector>

namespace {

using Columns = std::vector<SInt32>;

constexpr SInt32 kHeaderBytes = 10;

// The columns where one band's pixels change, into `edges`. A band's boxes come sorted and
// apart, so the columns come in order; edges shared by touching boxes cancel out.
void Changes(const std::vector<pixman_box32_t>& boxes, size_t first, size_t last, Columns& edges) {
    edges.clear();
    for (size_t i = first; i < last; ++i) {
        if (!edges.empty() && edges.back() == boxes[i].x1)
            edges.pop_back();
        else
            edges.push_back(boxes[i].x1);
        edges.push_back(boxes[i].x2);
    }
}

// How many columns change between two rows: those in one set but not the other.
size_t Between(const Columns& above, const Columns& below) {
    size_t count = 0, i = 0, j = 0;
    while (i < above.size() && j < below.size()) {
        if (above[i] == below[j]) {
            ++i, ++j;
        } else {
            ++count;
            above[i] < below[j] ? ++i : ++j;
        }
    }
    return count + (above.size() - i) + (below.size() - j);
}

SInt32 RowBytes(size_t changes) {
    return changes == 0 ? 0 : SInt32(4 + 2 * changes);
}

} // namespace

SInt32 QDRegionSize(RgnHandle rgn) {
    if (rgn == nullptr) return 0;
    std::vector<pixman_box32_t> boxes = QDRegionPixels::Boxes(rgn);
    if (boxes.size() <= 1) return kHeaderBytes;
    int64_t bytes = kHeaderBytes + 2;
    Columns previous, current;
    SInt32 previousBottom = boxes.front().y1;
    for (size_t first = 0; first < boxes.size();) {
        size_t last = first;
        while (last < boxes.size() && boxes[last].y1 == boxes[first].y1)
            ++last;
        if (boxes[first].y1 != previousBottom) {
            bytes += RowBytes(previous.size()); // the rows between bands are empty
            previous.clear();
        }
        Changes(boxes, first, last, current);
        bytes += RowBytes(Between(previous, current));
        previous.swap(current);
        previousBottom = boxes[first].y2;
        first = last;
    }
    bytes += RowBytes(previous.size());
    return SInt32(std::min<int64_t>(bytes, 0x7FFFFFFF));
}
