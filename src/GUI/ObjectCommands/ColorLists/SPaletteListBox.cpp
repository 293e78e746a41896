/*
 * Lays out a fixed grid of swatches and keeps at most one selected. InitPaletteListBox stores a
 * one-byte position in each cell. The registry turns that byte into a drawing colour for DrawCell,
 * and a colour back into the byte that SelectSwatchIndex searches for. IsSelectableCell decides
 * both what can be chosen and what is painted. Selection changes and double clicks leave as
 * broadcasts.
 */
#include "GUI/ObjectCommands/ColorLists/SPaletteListBox.h"

#include "GUI/ObjectCommands/ColorLists/SColorChipDrawTask.h"
#include "GUI/ObjectCommands/SColorRegistry.h"
#include "GUI/Utility/SSparseTableSingleSelector.h"

#include "Toolbox/Includes/HORef.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/Controls/LTableArrayStorage.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"

namespace {

constexpr UInt8 kNoColorPosition = 0;

// The values are those SColorPalette passes on: 1 for the linear gradient command, 2 for the
// radial one.
bool IsGradient(SInt32 fillStyle) {
    return fillStyle == 1 || fillStyle == 2;
}

} // namespace

// The base constructor reads its own data from the stream first, so these four values must follow
// it in this order.
SPaletteListBox::SPaletteListBox(LStream* stream) : SSparseTableView(stream) {
    SPaletteListBoxInfo info{};
    *stream >> info.rows >> info.columns >> info.doubleClickMessage >> info.selectionMessage;
    SPaletteListBox::InitPaletteListBox(info);
    StartIdling();
}

// The cell count is multiplied in 64 bits: 65536 by 65536 would wrap to 0 in 32 bits and pass the
// limit.
void SPaletteListBox::InitPaletteListBox(const SPaletteListBoxInfo& info) {
    // Each cell keeps its position in one byte, and the frame is divided among the cells.
    if (info.rows < 1 || info.columns < 1 || SInt64(info.rows) * info.columns > kMaxCells)
        throw LException(err_BadLayout);
    // The division drops the remainder: a frame 100 wide with 16 columns gives cells of 6 and
    // leaves 4 pixels unused.
    SetColWidth(mFrameSize.width / info.columns);
    SetRowHeight(mFrameSize.height / info.rows);
    SetTableStorage(new LTableArrayStorage(this, 1));
    SetCustomHilite(true);
    mDoubleClickMessage = info.doubleClickMessage;
    mSelectionMessage = info.selectionMessage;
    // Brings the grid to the wanted size from whatever the base set up: 10 columns where 8 are
    // wanted removes 2 from column 9 on; 8 where 10 are wanted adds 2 after column 8.
    if (mCols > TableIndexT(info.columns)) RemoveCols(mCols - info.columns, info.columns + 1);
    if (mCols < TableIndexT(info.columns)) InsertCols(info.columns - mCols, mCols);
    if (mRows > TableIndexT(info.rows)) RemoveRows(mRows - info.rows, info.rows + 1);
    if (mRows < TableIndexT(info.rows)) InsertRows(info.rows - mRows, mRows);
    SetTableSelector(new SSparseTableSingleSelector(this));
    // Must come after the rows are settled, since PositionOf multiplies by mRows.
    for (TableIndexT col = 1; col <= mCols; ++col)
        for (TableIndexT row = 1; row <= mRows; ++row) {
            const STableCell cell{row, col};
            const UInt8 position = UInt8(PositionOf(cell));
            SetCellData(cell, &position, 1);
        }
}

// In a grid of 8 rows, row 3 of column 2 has position 1 * 8 + 2 = 10.
SInt32 SPaletteListBox::PositionOf(const STableCell& cell) const {
    return SInt32(cell.col - 1) * SInt32(mRows) + SInt32(cell.row - 1);
}

// Without a registry the swatch count is 0, so no cell passes and the whole grid stays blank.
Boolean SPaletteListBox::IsSelectableCell(const STableCell& cell) const {
    if (!IsValidCell(cell)) return false;
    const SColorRegistry* registry = SColorRegistry::Registry();
    const SInt32 count = registry == nullptr ? 0 : registry->GetSwatchCount();
    if (PositionOf(cell) >= count) return false;
    return !(IsGradient(mGradientType) && CellToColorCode(cell) == kNoColorPosition);
}

UInt8 SPaletteListBox::CellToColorCode(const STableCell& cell) const {
    UInt8 position = 0;
    UInt32 size = 1;
    GetCellData(cell, &position, size);
    return position;
}

// The 0 given without a selection is also the position of no colour; GetValue tells the two apart.
UInt8 SPaletteListBox::GetSelectedColorCode() const {
    STableCell cell;
    return GetSelectedCell(cell) ? CellToColorCode(cell) : kNoColorPosition;
}

SInt32 SPaletteListBox::GetValue() const {
    STableCell cell;
    return GetSelectedCell(cell) ? SInt32(CellToColorCode(cell)) : -1;
}

// Each position is stored in one cell only, so the first match is the right swatch. A position
// beyond the grid matches nothing, and the selection stays.
Boolean SPaletteListBox::SelectSwatchIndex(UInt32 color) {
    const SColorRegistry* registry = SColorRegistry::Registry();
    const UInt8 position =
        registry == nullptr ? kNoColorPosition : registry->SwatchIndexToColorCode(color);
    STableCell cell;
    if (!FindCellData(cell, &position, 1)) return false;
    SelectCell(cell);
    ScrollCellIntoFrame(cell);
    return true;
}

void SPaletteListBox::SetGradientType(SInt32 fillStyle) {
    if (fillStyle == mGradientType) return;
    // Set before the refresh, because DrawCell asks IsSelectableCell, which reads this type and
    // leaves the swatch blank for a gradient.
    mGradientType = fillStyle;
    STableCell cell;
    const UInt8 position = kNoColorPosition;
    if (FindCellData(cell, &position, 1)) RefreshCell(cell);
}

void SPaletteListBox::SelectionChanged() {
    if (mSelectionMessage != 0) BroadcastMessage(mSelectionMessage, this);
}

void SPaletteListBox::SpendTime(const EventRecord&) {}

void SPaletteListBox::ClickCell(const STableCell& cell, const SMouseDownEvent& mouseDown) {
    // The base handles the click first, so a listener to the double-click message can read the
    // swatch just clicked.
    SSparseTableView::ClickCell(cell, mouseDown);
    if (GetClickCount() == 2 && mDoubleClickMessage != 0)
        BroadcastMessage(mDoubleClickMessage, this);
}

void SPaletteListBox::DrawCell(const STableCell& cell, const Rect& localRect) {
    if (!IsSelectableCell(cell)) return;
    Rect chip = localRect;
    // The margin of one pixel is where FrameCell draws, so the selection frame stays off the chip:
    // a cell of 16 pixels holds a chip of 14.
    InsetRect(&chip, 1, 1);
    StColorPenState pen;
    StColorPenState::Normalize();
    const UInt8 position = CellToColorCode(cell);
    if (position == kNoColorPosition) {
        PaintNoColorChip(chip);
        return;
    }
    const SColorRegistry* registry = SColorRegistry::Registry();
    HORef<SColorChipDrawTask> task = new SColorChipDrawTask(
        this, chip, registry == nullptr ? 0 : registry->ColorCodeToSwatchIndex(position));
    task->Run();
}

void SPaletteListBox::FrameCell(const STableCell& cell, bool grey) {
    Rect r;
    // A cell without a rectangle, or a pane that cannot be focused, gets no frame.
    if (!GetLocalCellRect(cell, r) || !FocusDraw()) return;
    StColorPenState pen;
    StColorPenState::Normalize();
    // The mode must follow Normalize, which resets the pen.
    PenMode(patXor);
    if (grey) {
        Pattern pattern;
        PenPat(GetQDGlobalsGray(&pattern));
    }
    FrameRect(&r);
}

// The flag is ignored because a second drawing removes the frame. Both drawings must use the same
// pattern: a grey frame does not cancel a solid one.
void SPaletteListBox::HiliteCellActively(const STableCell& cell, Boolean) {
    FrameCell(cell, false);
}

void SPaletteListBox::HiliteCellInactively(const STableCell& cell, Boolean) {
    FrameCell(cell, true);
}
