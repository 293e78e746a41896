/*
 * Keeps one string per row in mTexts, beside the row count of the table view. Inserting and
 * removing rows change the table first and then mTexts by the same number, so that text index row
 * - 1 stays matched to its row.
 */
#include "Platform/Framework/Controls/LTextColumn.h"

#include "Platform/Framework/Controls/ControlText.h"
#include "Platform/Framework/Controls/LTableMultiSelector.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/LView.h"

#include <algorithm>

namespace {

// Called while the base classes are being constructed; null when there is no default view.
WindowRef BuildingWindow() {
    LView* view = LPane::GetDefaultView();
    return view != nullptr ? view->GetMacWindow() : nullptr;
}

} // namespace

LTextColumn::LTextColumn(LStream* stream)
    : LTableView(stream), LDragAndDrop(BuildingWindow(), this) {
    *stream >> mTextTraitsID >> mDoubleClickMessage;
    SetTableSelector(new LTableMultiSelector(this));
    // Brings any layout to one column: of 3 columns, 2 are removed from column 2 on.
    if (mCols > 1) LTableView::RemoveCols(mCols - 1, 2);
    if (mCols == 0) LTableView::InsertCols(1, 0);
    SetColWidth(std::max<SInt32>(mFrameSize.width, 1));
    // Rows made by the base constructor can't have gone through this class's InsertRows, so their
    // empty texts are added here.
    mTexts.resize(mRows);
}

void LTextColumn::SetCellData(const STableCell& cell, const std::string& text) {
    if (cell.row < 1 || cell.row > mTexts.size()) return;
    // Longer texts are cut to 255 bytes.
    mTexts[cell.row - 1] = text.substr(0, 255);
    RefreshCell(cell);
}

std::string LTextColumn::GetCellData(const STableCell& cell) const {
    return cell.row >= 1 && cell.row <= mTexts.size() ? mTexts[cell.row - 1] : std::string();
}

void LTextColumn::SetTextTraitsID(SInt16 id) {
    mTextTraitsID = id;
    Refresh();
}

void LTextColumn::InsertRows(UInt32 count, TableIndexT afterRow) {
    const TableIndexT before = mRows;
    LTableView::InsertRows(count, afterRow);
    // The count comes from the change in mRows, not from the argument. With 5 rows, inserting 2
    // after row 3 puts empty texts at indexes 3 and 4, the new rows 4 and 5; an afterRow past the
    // end appends.
    mTexts.insert(mTexts.begin() + std::min<size_t>(afterRow, mTexts.size()), mRows - before,
                  std::string());
}

void LTextColumn::RemoveRows(UInt32 count, TableIndexT fromRow) {
    const TableIndexT before = mRows;
    LTableView::RemoveRows(count, fromRow);
    const UInt32 removed = before - mRows;
    if (removed > 0)
        mTexts.erase(mTexts.begin() + (fromRow - 1), mTexts.begin() + (fromRow - 1 + removed));
}

void LTextColumn::ClickCell(const STableCell& cell, const SMouseDownEvent& mouseDown) {
    LTableView::ClickCell(cell, mouseDown);
    // A third quick click broadcasts again, as any count from 2 up passes.
    if (GetClickCount() >= 2 && mDoubleClickMessage != msg_Nothing)
        BroadcastMessage(mDoubleClickMessage, this);
}

void LTextColumn::SelectionChanged() {
    if (mValueMessage == msg_Nothing) return;
    // Listeners get a pointer to this local, so they must copy the value during the broadcast.
    SInt32 value = GetValue();
    BroadcastMessage(mValueMessage, &value);
}

void LTextColumn::DrawCell(const STableCell& cell, const Rect& localRect) {
    Rect text = localRect;
    text.left = SInt16(text.left + 4);
    text.right = SInt16(text.right - 4);
    ControlText::DrawLine(GetCellData(cell), text, mTextTraitsID,
                          ControlText::Justification(mTextTraitsID), IsEnabled());
}
