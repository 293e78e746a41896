/*
 * Gives a hierarchy table keyboard control: Home, End, Up and Down choose a target cell, which is
 * then selected alone and scrolled into view, while Command with Left or Right closes or opens the
 * selected row. The host flag decides who gets the key: it is cleared on entry and set again on
 * the paths that leave the key to the table.
 */
#include "GUI/Panes/LayoutListBox/SHierarchyKeyAttachment.h"

#include "GUI/Panes/LayoutListBox/SelectAlone.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Controls/LHierarchyTable.h"

namespace {

enum : UInt8 {
    kHomeKey = 0x01,
    kEndKey = 0x04,
    kLeftArrow = 0x1C,
    kRightArrow = 0x1D,
    kUpArrow = 0x1E,
    kDownArrow = 0x1F,
};

// Whether the cell lies wholly inside the table's frame.
bool InFrame(const LHierarchyTable& table, const STableCell& cell) {
    Rect cellRect, frame;
    // A cell or frame without a rectangle counts as outside, so MoveTo then scrolls.
    if (!table.GetLocalCellRect(cell, cellRect) || !table.CalcLocalFrameRect(frame)) return false;
    return cellRect.left >= frame.left && cellRect.right <= frame.right &&
           cellRect.top >= frame.top && cellRect.bottom <= frame.bottom;
}

} // namespace

SHierarchyKeyAttachment::SHierarchyKeyAttachment(LHierarchyTable* table)
    : LAttachment(msg_KeyPress, true), mTable(table) {}

void SHierarchyKeyAttachment::ExecuteSelf(MessageT, void* ioParam) {
    SetExecuteHost(false);
    if (ioParam == nullptr || mTable == nullptr) {
        SetExecuteHost(true);
        return;
    }
    const auto& event = *static_cast<const EventRecord*>(ioParam);

    STableCell selected;
    // A selection that is no longer a valid cell is treated as none, so Up starts from the last
    // cell and Down from the first.
    const bool hasSelection = mTable->GetSelectedCell(selected) && mTable->IsValidCell(selected);
    TableIndexT rows = 0, cols = 0;
    mTable->GetTableSize(rows, cols);
    STableCell first, last;
    mTable->IndexToCell(1, first);
    mTable->IndexToCell(rows * cols, last);
    TableIndexT at = 0;
    if (hasSelection) mTable->CellToIndex(selected, at);

    STableCell target;
    switch (UInt8(event.message & charCodeMask)) {
    case kHomeKey:
        target = first;
        break;
    case kEndKey:
        target = last;
        break;
    case kUpArrow:
        // At the first cell the key is used up without effect, and the host doesn't see it; Down
        // at the last cell does the same.
        if (hasSelection && selected == first) return;
        if (hasSelection)
            mTable->IndexToCell(at - 1, target);
        else
            target = last;
        break;
    case kDownArrow:
        if (hasSelection && selected == last) return;
        if (hasSelection)
            mTable->IndexToCell(at + 1, target);
        else
            target = first;
        break;
    case kLeftArrow:
    case kRightArrow:
        if ((event.modifiers & cmdKey) == 0) {
            SetExecuteHost(true);
            return;
        }
        if (hasSelection)
            OpenOrClose(selected, (event.message & charCodeMask) == kRightArrow,
                        (event.modifiers & optionKey) != 0);
        return;
    default:
        SetExecuteHost(true);
        return;
    }
    // Guards against a target that is no cell, as in an empty table, where rows * cols is 0.
    if (mTable->IsValidCell(target)) MoveTo(target);
}

void SHierarchyKeyAttachment::MoveTo(const STableCell& cell) {
    SelectAlone(*mTable, cell);
    if (InFrame(*mTable, cell)) return;
    SPoint32 before, after;
    mTable->GetScrollPosition(before);
    mTable->ScrollCellIntoFrame(cell);
    mTable->GetScrollPosition(after);
    // Only the vertical part of the scroll is kept. If the position went from 0 to 40 across, the
    // image is scrolled by 0 - 40 = -40 to undo it, so moving through wide cells doesn't shift the
    // view sideways.
    if (after.h != before.h) mTable->ScrollPinnedImageBy(before.h - after.h, 0, true);
}

void SHierarchyKeyAttachment::OpenOrClose(const STableCell& selected, bool open, bool deep) {
    // The selection counts only the rows now shown, while the expand and collapse calls count all
    // rows, including those inside closed ones; hence the conversion. 0 means there is no such
    // row.
    const TableIndexT row = mTable->GetWideOpenIndex(selected.row);
    if (row == 0 || !mTable->IsCollapsable(row)) return;
    if (open && deep)
        mTable->DeepExpandRow(row);
    else if (open)
        mTable->ExpandRow(row);
    else if (deep)
        mTable->DeepCollapseRow(row);
    else
        mTable->CollapseRow(row);
    // The selected cell still names the same row, since the rows that appear or go lie below it.
    mTable->RefreshCell(selected);
}
