// Regions in QuickDraw's own record, and the size of that record.

#include "Platform/QuickDraw/QDRegionCodec.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/QuickDraw/QDCoordinates.h"
#include "Platform/QuickDraw/QDRegionPixels.h"

#include <algorithm>
#include <iterator>

namespace {

using Columns = std::vector<SInt32>;

// Five 16-bit values: the record's size, then top, left, bottom and right.
constexpr SInt32 kHeaderBytes = 10;
constexpr SInt16 kEndMark = 0x7FFF;

// The columns where one band's pixels change, into `edges`. A band's boxes come sorted and
// apart, so the columns come in order; edges shared by touching boxes cancel out.
void Changes(const std::vector<pixman_box32_t>& boxes, size_t first, size_t last, Columns& edges) {
    // Boxes covering columns 0 to 10 and 10 to 20 give 0, 20: the second box's x1 equals the last
    // edge, which is taken back out. The list therefore has an even length, alternating between
    // entering and leaving.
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
size_t ChangeCount(const Columns& above, const Columns& below) {
    // Merges the two sorted lists, passing over columns found in both. It has to agree with
    // Between, which builds the same set, because QDRegionSize counts what QDFlattenRegion writes.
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

// The columns that change between two rows.
Columns Between(const Columns& above, const Columns& below) {
    Columns diff;
    std::set_symmetric_difference(above.begin(), above.end(), below.begin(), below.end(),
                                  std::back_inserter(diff));
    return diff;
}

// Walks the bands of a region of more than one box from top to bottom: band(y, above, below)
// for each row where pixels change, with the columns of the row above and of the row.
template <class Band> void ForEachChangeRow(const std::vector<pixman_box32_t>& boxes, Band band) {
    // The list must not be empty, as front() is read at once; both callers return early for one
    // box or none. Take a box of columns 0 to 10 in rows 0 to 10 above one of columns 0 to 20 in
    // rows 10 to 20. The calls are row 0 with {} and {0, 10}, row 10 with {0, 10} and {0, 20}, and
    // row 20 with {0, 20} and {}.
    Columns previous, current;
    const Columns none;
    SInt32 previousBottom = boxes.front().y1;
    for (size_t first = 0; first < boxes.size();) {
        // A band is the run of boxes with the same top.
        size_t last = first;
        while (last < boxes.size() && boxes[last].y1 == boxes[first].y1)
            ++last;
        if (boxes[first].y1 != previousBottom && !previous.empty()) {
            band(previousBottom, previous, none); // the rows between bands are empty
            previous.clear();
        }
        Changes(boxes, first, last, current);
        band(boxes[first].y1, previous, current);
        previous.swap(current);
        previousBottom = boxes[first].y2;
        first = last;
    }
    // Closes the outline below the last band; a reader would otherwise find it left open.
    if (!previous.empty()) band(previousBottom, previous, none);
}

// Two bytes for the row, two for its end mark and two for each column; a row without changes is
// not written at all.
int64_t RowBytes(size_t changes) {
    return changes == 0 ? 0 : 4 + 2 * int64_t(changes);
}

Rect Bounds(RgnHandle rgn) {
    Rect bounds;
    GetRegionBounds(rgn, &bounds);
    return bounds;
}

void AppendRect(std::vector<UInt8>& out, const Rect& r) {
    for (SInt16 v : {r.top, r.left, r.bottom, r.right})
        AppendBE16(out, UInt16(v));
}

std::vector<UInt8> RectangleRecord(const Rect& bounds) {
    std::vector<UInt8> out;
    AppendBE16(out, kHeaderBytes);
    AppendRect(out, bounds);
    return out;
}

class RecordReader {
public:
    RecordReader(const UInt8* data, size_t end) : mData(data), mEnd(end) {}
    bool Next(SInt16* value) {
        // The end is that of the record, not of the buffer, so a damaged record cannot run on into
        // the bytes after it. On failure neither the position nor *value changes.
        if (mPos + 2 > mEnd) return false;
        *value = SInt16(ReadBE16(mData + mPos));
        mPos += 2;
        return true;
    }
    size_t Position() const { return mPos; }
    void Seek(size_t pos) { mPos = pos; }

private:
    const UInt8* mData;
    size_t mEnd;
    size_t mPos = 0;
};

// The rows of a record after its header, into boxes.
bool ReadRows(RecordReader& in, std::vector<pixman_box32_t>& boxes) {
    // The columns that bound the inside pixels of the rows from previousRow on. Each row read
    // toggles some of them, and its length stays even because every accepted row has an even
    // number of changes.
    Columns inside;
    // One less than the lowest coordinate, so that a first row at that coordinate still counts as
    // further down.
    SInt32 previousRow = kQDPlaneMin - 1;
    for (;;) {
        SInt16 row;
        if (!in.Next(&row)) return false;
        // The end is good only when the last row closed every span.
        if (row == kEndMark) return inside.empty();
        if (row <= previousRow) return false;
        // These boxes cover the rows above the new one, so they are made before its changes are
        // applied. Rows 0: {0, 10}, 10: {10, 20} and 20: {0, 20} give columns 0 to 10 for rows 0
        // to 10, then 0 to 20 for rows 10 to 20, and end with nothing inside.
        for (size_t i = 0; i + 1 < inside.size(); i += 2)
            boxes.push_back({inside[i], previousRow, inside[i + 1], row});
        Columns changes;
        for (SInt16 column;;) {
            if (!in.Next(&column)) return false;
            if (column == kEndMark) break;
            // Strictly rising columns are what Between needs, and they rule out a column given
            // twice.
            if (!changes.empty() && column <= changes.back()) return false;
            changes.push_back(column);
        }
        if (changes.size() % 2 != 0) return false;
        inside = Between(inside, changes);
        previousRow = row;
    }
}

} // namespace

SInt32 QDRegionSize(RgnHandle rgn) {
    if (rgn == nullptr) return 0;
    std::vector<pixman_box32_t> boxes = QDRegionPixels::Boxes(rgn);
    if (boxes.size() <= 1) return kHeaderBytes;
    // The header and the final end mark. Three rows of two changes add 8 bytes each, which makes
    // 36 in all.
    int64_t bytes = kHeaderBytes + 2;
    ForEachChangeRow(boxes, [&](SInt32, const Columns& above, const Columns& below) {
        bytes += RowBytes(ChangeCount(above, below));
    });
    // Summed in 64 bits and held to the largest SInt32 instead of wrapping.
    return SInt32(std::min<int64_t>(bytes, 0x7FFFFFFF));
}

std::vector<UInt8> QDFlattenRegion(RgnHandle rgn) {
    if (rgn == nullptr) return RectangleRecord({0, 0, 0, 0});
    std::vector<pixman_box32_t> boxes = QDRegionPixels::Boxes(rgn);
    const Rect bounds = Bounds(rgn);
    // The size is worked out before any row is written, so a record that is too long is never
    // begun.
    if (boxes.size() <= 1 || QDRegionSize(rgn) > 0x7FFF) return RectangleRecord(bounds);
    std::vector<UInt8> out = RectangleRecord(bounds);
    ForEachChangeRow(boxes, [&](SInt32 row, const Columns& above, const Columns& below) {
        const Columns changes = Between(above, below);
        // Matches RowBytes, which counts such a row as nothing.
        if (changes.empty()) return;
        AppendBE16(out, UInt16(row));
        for (SInt32 column : changes)
            AppendBE16(out, UInt16(column));
        AppendBE16(out, kEndMark);
    });
    AppendBE16(out, kEndMark);
    // RectangleRecord put 10 here; the true size is known only now that the rows are in.
    WriteBE16(out.data(), UInt16(out.size()));
    return out;
}

bool QDUnflattenRegion(const UInt8* data, size_t size, RgnHandle rgn, size_t* used) {
    if (rgn == nullptr) return false;
    // Emptied before anything is checked, so the failure returns below leave no old shape behind.
    SetEmptyRgn(rgn);
    if (size < size_t(kHeaderBytes)) return false;
    const size_t recordSize = ReadBE16(data);
    // The record must hold its own header and lie wholly within the bytes given; *used is set only
    // after this.
    if (recordSize < size_t(kHeaderBytes) || recordSize > size) return false;
    const Rect bounds = {SInt16(ReadBE16(data + 2)), SInt16(ReadBE16(data + 4)),
                         SInt16(ReadBE16(data + 6)), SInt16(ReadBE16(data + 8))};
    *used = recordSize;
    if (recordSize == size_t(kHeaderBytes)) {
        // Bounds without area are a valid empty region, which rgn already is.
        if (bounds.right > bounds.left && bounds.bottom > bounds.top) RectRgn(rgn, &bounds);
        return QDError() == noErr;
    }
    // From here the shape comes from the rows alone; the header's bounds are not used for it.
    RecordReader in(data, recordSize);
    in.Seek(kHeaderBytes);
    std::vector<pixman_box32_t> boxes;
    // Boxes gathered before a bad row are dropped, as rgn is assigned only after the whole record
    // has been read.
    if (!ReadRows(in, boxes)) return false;
    QDRegionPixels::Assign(rgn, boxes);
    return QDError() == noErr;
}
