/*
 * Supplies the cell geometry, the selection and neutral event handling for a grid view. A subclass
 * sets the rows, columns and cell size; GetCellBounds turns these into rectangles, SelectCell
 * searches those rectangles for a point, and MakeSelected records the result and has the view
 * redrawn. The cell size starts at zero, so it must be set before points are looked up.
 */
#include "GUI/Panes/ColorChipBrowser/SHITableView.h"

#include "Platform/QuickDraw/QDRegions.h"

#include <cmath>

namespace {

// The auto-invalidation flags the grid starts with: activation, highlighting and value.
constexpr OptionBits kGridAutoInvalidate = TView::kAutoInvalidateOnActivate |
                                           TView::kAutoInvalidateOnHilite |
                                           TView::kAutoInvalidateOnValueChange;
// How far the view's region reaches past its bounds.
constexpr CGFloat kRegionOutset = 3;

} // namespace

SHITableView::SHITableView(HIViewRef view) : TView(view) {
    ChangeAutoInvalidateFlags(kGridAutoInvalidate, 0);
}

// Only the upper ends are tested, so callers pass positions counted from 1.
bool SHITableView::ValidCell(SInt32 row, SInt32 column) const {
    return row <= mRows && column <= mColumns;
}

TRect SHITableView::GetCellBounds(SInt32 column, SInt32 row) const {
    if (!ValidCell(row, column)) return TRect();
    // With cells 20 wide, column 3 starts at x = 40.
    return TRect(CGFloat(column - 1) * mCellWidth, CGFloat(row - 1) * mCellHeight, mCellWidth,
                 mCellHeight);
}

// Searching the rectangles that GetCellBounds gives keeps hits in line with what a subclass draws
// from them. In a grid of 4 rows, row 2 of column 3 answers (3 - 1) x 4 + 2 - 1 = 9, although the
// search itself runs along the rows.
UInt8 SHITableView::SelectCell(const HIPoint& point) {
    for (SInt32 row = 1; row <= mRows; ++row) {
        for (SInt32 column = 1; column <= mColumns; ++column) {
            const TRect cell = GetCellBounds(column, row);
            if (!cell.Contains(point)) continue;
            STableCell selected;
            selected.SetCell(TableIndexT(row), TableIndexT(column));
            MakeSelected(selected, cell);
            return UInt8((column - 1) * mRows + row - 1);
        }
    }
    return 0;
}

void SHITableView::MakeSelected(const STableCell& cell, const TRect& rect) {
    mSelectedRect = rect;
    mSelectedCell = cell;
    // The whole view is redrawn, so the mark on the cell selected before goes too.
    Invalidate();
}

OSStatus SHITableView::Initialize(TCarbonEvent& event) {
    mColumns = 4;
    mRows = 4;
    const OSStatus status = TView::Initialize(event);
    if (status != noErr) return status;
    ActivateInterface(kKeyboardFocus);
    ActivateInterface(kAccessibility);
    return noErr;
}

void SHITableView::EnabledStateChanged() {
    Invalidate();
}

OSStatus SHITableView::ControlHit(ControlPartCode part, UInt32) {
    SetValue(part);
    return eventNotHandledErr;
}

void SHITableView::Draw(RgnHandle, CGContextRef) {}

OSStatus SHITableView::GetRegion(ControlPartCode part, RgnHandle region) {
    // For other parts the caller's region is left untouched and the call still succeeds.
    if (part != kControlStructureMetaPart && part != kControlContentMetaPart) return noErr;
    TRect grown = Bounds();
    // A negative inset grows the rectangle: bounds from 0 to 100 become -3 to 103, then are
    // rounded to the whole coordinates a region takes.
    grown.Inset(-kRegionOutset, -kRegionOutset);
    SetRectRgn(region, SInt16(std::lround(grown.MinX())), SInt16(std::lround(grown.MinY())),
               SInt16(std::lround(grown.MaxX())), SInt16(std::lround(grown.MaxY())));
    return noErr;
}

ControlPartCode SHITableView::HitTest(const HIPoint&) {
    return kControlNoPart;
}

OSStatus SHITableView::TextInput(TCarbonEvent&) {
    return eventNotHandledErr;
}

OSStatus SHITableView::GetOptimalSizeSelf(HISize*, float*) {
    return noErr;
}

void SHITableView::DrawCellX(CGContextRef context, const TRect& cell) {
    CGContextSetRGBFillColor(context, 1, 1, 1, 1);
    CGContextFillRect(context, cell);
    CGContextSetRGBStrokeColor(context, 0, 0, 0, 1);
    CGContextBeginPath(context);
    CGContextMoveToPoint(context, cell.MinX(), cell.MinY());
    CGContextAddLineToPoint(context, cell.MaxX(), cell.MaxY());
    // The second move starts a separate line, so one stroke draws both diagonals without joining
    // their ends.
    CGContextMoveToPoint(context, cell.MaxX(), cell.MinY());
    CGContextAddLineToPoint(context, cell.MinX(), cell.MaxY());
    CGContextStrokePath(context);
}
