/*
 * Holds the cells of each list as a row-major vector of strings, with a parallel vector of
 * selection flags. Public calls go through Record to reach the list and mostly ignore a null one.
 * Adding and deleting rows or columns share one path that rebuilds both vectors under new data
 * bounds. Changes end in Draw, which hands the whole record to the view unless drawing is off. The
 * vectors' size must match the data bounds, since Index trusts them.
 */
#include "Platform/Lists/ListRecord.h"

#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/QDRegions.h"

#include <algorithm>
#include <cstring>

namespace {

// Bounds and visible cells are stored as SInt16, so no edge may pass this.
constexpr SInt32 kMaxExtent = 32767;

ListRec* Record(ListHandle list) {
    return list != nullptr ? *list : nullptr;
}

SInt32 Rows(const ListRec& r) {
    return SInt32(r.dataBounds.bottom) - r.dataBounds.top;
}
SInt32 Cols(const ListRec& r) {
    return SInt32(r.dataBounds.right) - r.dataBounds.left;
}

// Bottom and right are exclusive, as in all the rectangles of cells here.
bool InBounds(const ListRec& r, Cell c) {
    return c.v >= r.dataBounds.top && c.v < r.dataBounds.bottom && c.h >= r.dataBounds.left &&
           c.h < r.dataBounds.right;
}

// Valid just for cells that pass InBounds. With bounds starting at 0, 0 and three columns, row 2,
// column 1 is 2 * 3 + 1 = 7.
size_t Index(const ListRec& r, Cell c) {
    return size_t(c.v - r.dataBounds.top) * size_t(Cols(r)) + size_t(c.h - r.dataBounds.left);
}

// Derives the visible bottom and right from the top and left, counting a partly shown line as
// visible: a view 100 high with cells of 16 shows (100 + 15) / 16 = 7 rows. The result may reach
// past the data. The minimum of 1 guards the division.
void Recompute(ListRec& r) {
    const SInt32 height = std::max<SInt32>(1, r.cellSize.v);
    const SInt32 width = std::max<SInt32>(1, r.cellSize.h);
    const SInt32 viewHeight = std::max<SInt32>(0, SInt32(r.rView.bottom) - r.rView.top);
    const SInt32 viewWidth = std::max<SInt32>(0, SInt32(r.rView.right) - r.rView.left);
    r.visible.bottom =
        SInt16(std::min<SInt32>(kMaxExtent, r.visible.top + (viewHeight + height - 1) / height));
    r.visible.right =
        SInt16(std::min<SInt32>(kMaxExtent, r.visible.left + (viewWidth + width - 1) / width));
}

// With drawing off, a change is neither counted nor shown. There is no partial drawing: the view
// gets the whole list.
void Draw(ListRec& r) {
    if (!r.drawing) return;
    ++r.drawCount;
    if (r.view != nullptr) r.view->Show(r);
}

// Rebuilds the cells for new bounds, keeping those whose old row and column map to new ones.
template <class RowMap, class ColMap>
void Reshape(ListRec& r, const Rect& bounds, RowMap rowOf, ColMap colOf) {
    const SInt32 rows = SInt32(bounds.bottom) - bounds.top;
    const SInt32 cols = SInt32(bounds.right) - bounds.left;
    std::vector<std::string> cells(size_t(rows) * size_t(cols));
    std::vector<bool> selected(cells.size());
    for (SInt32 v = r.dataBounds.top; v < r.dataBounds.bottom; ++v) {
        // A map drops a line by giving a number outside the new bounds. -1 serves for this because
        // LNew refuses negative bounds.
        const SInt32 nv = rowOf(v);
        if (nv < bounds.top || nv >= bounds.bottom) continue;
        for (SInt32 h = r.dataBounds.left; h < r.dataBounds.right; ++h) {
            const SInt32 nh = colOf(h);
            if (nh < bounds.left || nh >= bounds.right) continue;
            const size_t from = Index(r, Cell{SInt16(v), SInt16(h)});
            const size_t to = size_t(nv - bounds.top) * size_t(cols) + size_t(nh - bounds.left);
            cells[to] = std::move(r.cells[from]);
            selected[to] = r.selected[from];
        }
    }
    // The bounds change after the loop, because Index finds the old cells through them.
    r.dataBounds = bounds;
    r.cells = std::move(cells);
    r.selected = std::move(selected);
}

// Rows and columns are added and deleted alike: `rows` picks the axis, whose sides of the data
// bounds are first (top, left) and end (bottom, right); the other axis keeps its numbers.
template <class LineMap>
void ReshapeAlong(ListRec& r, const Rect& bounds, bool rows, LineMap lineOf) {
    const auto same = [](SInt32 i) { return i; };
    if (rows)
        Reshape(r, bounds, lineOf, same);
    else
        Reshape(r, bounds, same, lineOf);
}

// Adds count lines before line at (at the end when at lies outside), up to the 16-bit limit;
// answers the number of the first line added.
SInt16 AddLines(ListRec& r, bool rows, SInt16 count, SInt16 at) {
    // Pointers to members let the same code work on top and bottom or on left and right.
    SInt16 Rect::*first = rows ? &Rect::top : &Rect::left;
    SInt16 Rect::*end = rows ? &Rect::bottom : &Rect::right;
    if (at < r.dataBounds.*first || at > r.dataBounds.*end) at = r.dataBounds.*end;
    // The count is trimmed to what the limit allows: with the end at 32760, asking for 10 lines
    // adds 7. A negative count adds none.
    const SInt32 n = std::clamp<SInt32>(count, 0, kMaxExtent - r.dataBounds.*end);
    if (n == 0) return at;
    Rect bounds = r.dataBounds;
    bounds.*end = SInt16(bounds.*end + n);
    ReshapeAlong(r, bounds, rows, [&](SInt32 i) { return i < at ? i : i + n; });
    Draw(r);
    return at;
}

// Deletes count lines from line at (every line for a count of 0); a negative count or a line
// outside the data changes nothing.
void DeleteLines(ListRec& r, bool rows, SInt16 count, SInt16 at) {
    SInt16 Rect::*first = rows ? &Rect::top : &Rect::left;
    SInt16 Rect::*end = rows ? &Rect::bottom : &Rect::right;
    // Takes the whole range whatever line was given. If there are no lines, the test below
    // returns, as the first line equals the end.
    if (count == 0) {
        at = r.dataBounds.*first;
        count = SInt16(rows ? Rows(r) : Cols(r));
    }
    if (count < 0 || at < r.dataBounds.*first || at >= r.dataBounds.*end) return;
    // Lines past the end are not counted: with 5 lines from 0, deleting 10 at 3 deletes 2.
    const SInt32 n = std::min<SInt32>(count, r.dataBounds.*end - at);
    Rect bounds = r.dataBounds;
    bounds.*end = SInt16(bounds.*end - n);
    ReshapeAlong(r, bounds, rows, [&](SInt32 i) { return i < at ? i : i >= at + n ? i - n : -1; });
    Draw(r);
}

} // namespace

// Null when a rectangle is missing or the data bounds are reversed or negative. Empty bounds are
// allowed, for lists filled later with LAddRow and LAddColumn. The unnamed parameters have no
// effect.
ListHandle LNew(const Rect* rView, const Rect* dataBounds, Point cSize, SInt16, WindowRef theWindow,
                Boolean drawIt, Boolean, Boolean, Boolean) {
    if (rView == nullptr || dataBounds == nullptr) return nullptr;
    const Rect& b = *dataBounds;
    if (b.bottom < b.top || b.right < b.left || b.top < 0 || b.left < 0) return nullptr;
    auto* r = new ListRec;
    r->rView = *rView;
    r->window = theWindow;
    r->dataBounds = b;
    r->cells.resize(size_t(Rows(*r)) * size_t(Cols(*r)));
    r->selected.resize(r->cells.size());
    r->cellSize = cSize;
    if (r->cellSize.v <= 0) r->cellSize.v = 16;
    // Without a width, the columns share the view: 300 pixels over 3 columns give 100 each. The
    // inner minimum covers a list that has no columns yet.
    if (r->cellSize.h <= 0)
        r->cellSize.h = SInt16(std::max<SInt32>(1, (SInt32(rView->right) - rView->left) /
                                                       std::max<SInt32>(1, Cols(*r))));
    r->visible.top = b.top;
    r->visible.left = b.left;
    Recompute(*r);
    r->drawing = drawIt != 0;
    r->master = r;
    // Made once the record is complete, since MakeView reads it. The result may be null, and Draw
    // then just counts.
    r->view = ListsGtk::MakeView(*r);
    Draw(*r);
    // The handle is the address of a field inside the record, so it is valid exactly as long as
    // the record is.
    return &r->master;
}

void LDispose(ListHandle list) {
    ListRec* r = Record(list);
    if (r == nullptr) return;
    // The view was made from the record, so it goes first, while the record still exists.
    delete r->view;
    delete r;
}

SInt16 LAddRow(SInt16 count, SInt16 rowNum, ListHandle list) {
    ListRec* r = Record(list);
    return r == nullptr ? 0 : AddLines(*r, true, count, rowNum);
}

SInt16 LAddColumn(SInt16 count, SInt16 colNum, ListHandle list) {
    ListRec* r = Record(list);
    return r == nullptr ? 0 : AddLines(*r, false, count, colNum);
}

void LDelRow(SInt16 count, SInt16 rowNum, ListHandle list) {
    if (ListRec* r = Record(list)) DeleteLines(*r, true, count, rowNum);
}

void LDelColumn(SInt16 count, SInt16 colNum, ListHandle list) {
    if (ListRec* r = Record(list)) DeleteLines(*r, false, count, colNum);
}

void LSetCell(const void* dataPtr, SInt16 dataLen, Cell theCell, ListHandle list) {
    ListRec* r = Record(list);
    if (r == nullptr || !InBounds(*r, theCell) || dataLen < 0) return;
    // A null pointer is accepted with length 0, which is how LClrCell empties a cell.
    if (dataPtr == nullptr && dataLen > 0) return;
    r->cells[Index(*r, theCell)].assign(static_cast<const char*>(dataPtr), size_t(dataLen));
    Draw(*r);
}

void LClrCell(Cell theCell, ListHandle list) {
    LSetCell(nullptr, 0, theCell, list);
}

// *dataLen is the buffer's room on entry and the number of bytes copied on return. Longer cells
// are cut, and a failed call sets it to 0, which looks the same as an empty cell.
void LGetCell(void* dataPtr, SInt16* dataLen, Cell theCell, ListHandle list) {
    if (dataLen == nullptr) return;
    ListRec* r = Record(list);
    if (r == nullptr || !InBounds(*r, theCell) || dataPtr == nullptr || *dataLen < 0) {
        *dataLen = 0;
        return;
    }
    const std::string& cell = r->cells[Index(*r, theCell)];
    const size_t n = std::min(cell.size(), size_t(*dataLen));
    if (n > 0) std::memcpy(dataPtr, cell.data(), n);
    *dataLen = SInt16(n);
}

void LSetSelect(Boolean setIt, Cell theCell, ListHandle list) {
    ListRec* r = Record(list);
    if (r == nullptr || !InBounds(*r, theCell)) return;
    r->selected[Index(*r, theCell)] = setIt != 0;
    Draw(*r);
}

// With next set, looks for the first selected cell in row order, starting with theCell itself, so
// a caller must step past a found cell before asking again. In a one-column list, after a hit in
// row 2, go on from row 3. theCell is left alone when nothing is found.
Boolean LGetSelect(Boolean next, Cell* theCell, ListHandle list) {
    ListRec* r = Record(list);
    if (r == nullptr || theCell == nullptr) return false;
    if (!next) return InBounds(*r, *theCell) && r->selected[Index(*r, *theCell)];
    Cell c = *theCell;
    if (c.v < r->dataBounds.top) c = Cell{r->dataBounds.top, r->dataBounds.left};
    if (c.h < r->dataBounds.left) c.h = r->dataBounds.left;
    for (SInt32 v = c.v; v < r->dataBounds.bottom; ++v) {
        // The starting column applies to the first row searched; later rows begin at the left. A
        // start beyond the right edge therefore moves on to the next row.
        for (SInt32 h = v == c.v ? c.h : r->dataBounds.left; h < r->dataBounds.right; ++h) {
            const Cell at{SInt16(v), SInt16(h)};
            if (r->selected[Index(*r, at)]) {
                *theCell = at;
                return true;
            }
        }
    }
    return false;
}

void LRect(Rect* cellRect, Cell theCell, ListHandle list) {
    if (cellRect == nullptr) return;
    *cellRect = Rect{};
    ListRec* r = Record(list);
    if (r == nullptr || !InBounds(*r, theCell)) return;
    // Measured from the first visible cell: with the view's top at 10, row 2 on top and cells 16
    // high, row 5 starts at 10 + 3 * 16 = 58. Cells scrolled out of view still get a rectangle,
    // which lies outside the view.
    const SInt32 top = r->rView.top + SInt32(theCell.v - r->visible.top) * r->cellSize.v;
    const SInt32 left = r->rView.left + SInt32(theCell.h - r->visible.left) * r->cellSize.h;
    // The sums are made in 32 bits and pinned, as a far cell could otherwise wrap round in 16.
    auto pin = [](SInt32 x) { return SInt16(std::clamp<SInt32>(x, -32768, 32767)); };
    *cellRect = Rect{pin(top), pin(left), pin(top + r->cellSize.v), pin(left + r->cellSize.h)};
}

void LScroll(SInt16 dCols, SInt16 dRows, ListHandle list) {
    ListRec* r = Record(list);
    if (r == nullptr) return;
    // The last row may be scrolled up to the top: with rows 0 to 9, the top stops at 9. For an
    // empty list the max keeps the upper limit from falling below the lower one, which std::clamp
    // does not allow.
    const SInt32 top =
        std::clamp<SInt32>(SInt32(r->visible.top) + dRows, r->dataBounds.top,
                           std::max<SInt32>(r->dataBounds.top, r->dataBounds.bottom - 1));
    const SInt32 left =
        std::clamp<SInt32>(SInt32(r->visible.left) + dCols, r->dataBounds.left,
                           std::max<SInt32>(r->dataBounds.left, r->dataBounds.right - 1));
    r->visible.top = SInt16(top);
    r->visible.left = SInt16(left);
    Recompute(*r);
    Draw(*r);
}

void LSetDrawingMode(Boolean drawIt, ListHandle list) {
    ListRec* r = Record(list);
    if (r == nullptr) return;
    const bool was = r->drawing;
    r->drawing = drawIt != 0;
    // What changed while drawing was off is shown now.
    if (r->drawing && !was) Draw(*r);
}

void LUpdate(RgnHandle theRgn, ListHandle list) {
    ListRec* r = Record(list);
    if (r == nullptr || theRgn == nullptr) return;
    // The region just decides whether to draw; if it touches the view, the whole list is shown.
    if (RectInRgn(&r->rView, theRgn)) Draw(*r);
}

// The cell is only checked against the bounds; the whole list is drawn.
void LDraw(Cell theCell, ListHandle list) {
    ListRec* r = Record(list);
    if (r == nullptr || !InBounds(*r, theCell)) return;
    Draw(*r);
}

// Fills the caller's rectangle, which must not be null, and returns the same pointer; an empty
// rectangle stands for a null list. The three getters that follow work alike.
Rect* GetListDataBounds(ListHandle list, Rect* bounds) {
    ListRec* r = Record(list);
    *bounds = r != nullptr ? r->dataBounds : Rect{};
    return bounds;
}

Rect* GetListVisibleCells(ListHandle list, Rect* visible) {
    ListRec* r = Record(list);
    *visible = r != nullptr ? r->visible : Rect{};
    return visible;
}

Rect* GetListViewBounds(ListHandle list, Rect* view) {
    ListRec* r = Record(list);
    *view = r != nullptr ? r->rView : Rect{};
    return view;
}

Point* GetListCellSize(ListHandle list, Point* size) {
    ListRec* r = Record(list);
    *size = r != nullptr ? r->cellSize : Point{};
    return size;
}

CGrafPtr GetListPort(ListHandle list) {
    ListRec* r = Record(list);
    return r != nullptr ? GetWindowPort(r->window) : nullptr;
}

SRefCon GetListRefCon(ListHandle list) {
    ListRec* r = Record(list);
    return r != nullptr ? r->refCon : 0;
}

void SetListRefCon(ListHandle list, SRefCon refCon) {
    if (ListRec* r = Record(list)) r->refCon = refCon;
}

namespace Lists {

bool DrawingIsOn(ListHandle list) {
    ListRec* r = Record(list);
    return r != nullptr && r->drawing;
}

// Counts draws made while drawing was on, including those of a list without a view.
UInt32 DrawCount(ListHandle list) {
    ListRec* r = Record(list);
    return r != nullptr ? r->drawCount : 0;
}

} // namespace Lists
