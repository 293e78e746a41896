/*
 * Pairs a one-column table with a vector of texts, one text for each row. Row changes go through
 * the InsertRows and RemoveRows overrides, which alter the base table first and then the vector by
 * the same number of rows. Selection lives in the base table, and the texts are looked up from it
 * when drawing or describing the list.
 */
#include "Platform/Framework/Controls/LListBox.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Controls/ControlText.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/Framework/UReanimator.h"

#include <algorithm>
#include <cstring>

namespace {

enum : UInt8 {
    kUpArrowChar = 0x1E,
    kDownArrowChar = 0x1F,
};

SPaneInfo PaneRecord(LStream& stream) {
    SPaneInfo pane{};
    ReadPaneInfo(stream, pane);
    return pane;
}

} // namespace

// The base needs the pane record as an argument, so PaneRecord reads it from the stream first; the
// body then goes on with the fields behind it, in layout order.
LListBox::LListBox(LStream* stream)
    : LTableView(PaneRecord(*stream), SViewInfo{{0, 0}, {0, 0}, {1, 1}, 0}) {
    SInt16 count = 0;
    *stream >> mDoubleClickMessage >> mTextTraitsID >> count;
    if (count < 0) LException::Throw(err_BadLayout, "a list box of a negative count");
    InsertCols(1, 0);
    SetColWidth(std::max<SInt32>(mFrameSize.width, 1));
    // A text size of 12 gives rows 18 high, and no row is lower than 8.
    SetRowHeight(std::max<SInt32>(UTextTraits::LoadTextTraits(mTextTraitsID).size + 6, 8));
    for (SInt16 i = 0; i < count; ++i) {
        Str255 text;
        stream->ReadPString(text);
        AddItem(std::string(ControlText::Of(text)));
    }
}

void LListBox::AddItem(const std::string& text) {
    InsertRows(1, mRows);
    // InsertRows has just appended an empty text, which is filled here. The cut at 255 keeps the
    // length within the one length byte that GetDescriptor writes.
    mItems.back() = text.substr(0, 255);
}

std::string LListBox::GetItem(TableIndexT row) const {
    return row >= 1 && row <= mItems.size() ? mItems[row - 1] : std::string();
}

TableIndexT LListBox::GetSelectedRow() const {
    STableCell cell;
    return GetSelectedCell(cell) ? cell.row : 0;
}

StringPtr LListBox::GetDescriptor(Str255 outDescriptor) const {
    const std::string text = GetItem(GetSelectedRow());
    outDescriptor[0] = UInt8(text.size());
    std::memcpy(outDescriptor + 1, text.data(), text.size());
    return outDescriptor;
}

void LListBox::InsertRows(UInt32 count, TableIndexT afterRow) {
    const TableIndexT before = mRows;
    LTableView::InsertRows(count, afterRow);
    // Measured from the row count and not taken from `count`, so the texts follow what the base
    // table really did.
    const UInt32 added = mRows - before;
    mItems.insert(mItems.begin() + std::min<size_t>(afterRow, mItems.size()), added, std::string());
}

void LListBox::RemoveRows(UInt32 count, TableIndexT fromRow) {
    const TableIndexT before = mRows;
    LTableView::RemoveRows(count, fromRow);
    const UInt32 removed = before - mRows;
    if (removed > 0)
        mItems.erase(mItems.begin() + (fromRow - 1), mItems.begin() + (fromRow - 1 + removed));
}

Boolean LListBox::HandleKeyPress(const EventRecord& keyEvent) {
    const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
    if ((ch != kUpArrowChar && ch != kDownArrowChar) || (keyEvent.modifiers & cmdKey) || mRows == 0)
        return LCommander::HandleKeyPress(keyEvent);
    const TableIndexT row = GetSelectedRow();
    // With nothing selected, either arrow picks row 1. At the first or last row the selection
    // stays put: with 5 rows, Down on row 5 gives min(6, 5).
    const TableIndexT next =
        ch == kUpArrowChar ? (row <= 1 ? 1 : row - 1) : (row == 0 ? 1 : std::min(row + 1, mRows));
    SelectCell({next, 1});
    return true;
}

void LListBox::ClickCell(const STableCell& cell, const SMouseDownEvent& mouseDown) {
    // Becoming the target is what brings later arrow keys to this list.
    if (!IsTarget()) SwitchTarget(this);
    LTableView::ClickCell(cell, mouseDown);
    if (GetClickCount() >= 2 && mDoubleClickMessage != msg_Nothing)
        BroadcastMessage(mDoubleClickMessage, this);
}

void LListBox::DrawCell(const STableCell& cell, const Rect& localRect) {
    Rect text = localRect;
    text.left = SInt16(text.left + 4);
    ControlText::DrawLine(GetItem(cell.row), text, mTextTraitsID, teFlushLeft, IsEnabled());
}
