/*
 * Keeps three things in step: an outline tree, the storage with the cells' data, and the rows the
 * base table shows. Callers use wide-open numbers, while the base table is told only of rows that
 * come into view or go out of it. Insertions and openings take the exposed flags first, change the
 * tree, and let ShowExposure turn the difference into shown-row edits. Removal counts the shown
 * rows itself, since the rows have left the tree by the time the table is told. Storage rows are
 * added or removed along with tree rows, so both keep the same count.
 */
#include "Platform/Framework/Controls/LHierarchyTable.h"

#include "Platform/Framework/Controls/ControlTheme.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <algorithm>

LHierarchyTable::LHierarchyTable(const SPaneInfo& paneInfo, const SViewInfo& viewInfo)
    : LTableView(paneInfo, viewInfo) {}

// A virtual call made while the base constructor runs reaches the base's own InsertRows, not the
// override here, so the tree gets its rows in this body.
LHierarchyTable::LHierarchyTable(LStream* stream) : LTableView(stream) {
    // The layout's rows are rows at the top.
    mTree.InsertRows(mRows, 1, 0, false);
}

void LHierarchyTable::GetWideOpenTableSize(TableIndexT& outRows, TableIndexT& outCols) const {
    outRows = mTree.CountAllRows();
    outCols = mCols;
}

TableIndexT LHierarchyTable::GetWideOpenIndex(TableIndexT exposedRow) const {
    return mTree.GetWideOpenIndex(exposedRow);
}

TableIndexT LHierarchyTable::GetExposedIndex(TableIndexT wideOpenRow) const {
    return mTree.GetExposedIndex(wideOpenRow);
}

UInt32 LHierarchyTable::GetNestingLevel(TableIndexT wideOpenRow) const {
    return mTree.GetNestingLevel(wideOpenRow);
}

TableIndexT LHierarchyTable::GetParentIndex(TableIndexT wideOpenRow) const {
    return mTree.GetParentIndex(wideOpenRow);
}

TableIndexT LHierarchyTable::CountAllDescendents(TableIndexT wideOpenRow) const {
    return mTree.CountAllDescendants(wideOpenRow);
}

TableIndexT LHierarchyTable::CountExposedDescendents(TableIndexT wideOpenRow) const {
    return mTree.CountExposedDescendants(wideOpenRow);
}

Boolean LHierarchyTable::IsCollapsable(TableIndexT wideOpenRow) const {
    return mTree.IsCollapsable(wideOpenRow);
}

Boolean LHierarchyTable::IsExpanded(TableIndexT wideOpenRow) const {
    return mTree.IsExpanded(wideOpenRow);
}

void LHierarchyTable::MakeCollapsable(TableIndexT wideOpenRow, Boolean collapsable) {
    if (wideOpenRow < 1 || wideOpenRow > mTree.CountAllRows()) return;
    // Taken ahead of both changes below, because closing the row may hide its descendants and
    // ShowExposure can only find them by comparison.
    const std::vector<bool> before = mTree.ExposedRows();
    if (!collapsable) mTree.SetExpanded(wideOpenRow, false);
    mTree.SetCollapsable(wideOpenRow, collapsable);
    ShowExposure(before, true);
}

// Both vectors are indexed by wide-open row less one. Example: before {1,1,1,1} and now {1,0,0,1}.
// Row 1 is unchanged and makes `shown` 1; rows 2 and 3 form one run that went out, so two rows are
// removed from exposed row 2; row 4 is unchanged.
void LHierarchyTable::ShowExposure(const std::vector<bool>& before, Boolean refresh) {
    const std::vector<bool> now = mTree.ExposedRows();
    // Runs of rows that came into view or went out of it, in exposed numbers as they change.
    TableIndexT shown = 0;
    for (size_t i = 0; i < now.size();) {
        const bool was = i < before.size() && before[i];
        size_t end = i + 1;
        // A run goes on while both the old and the new flag match those of its first row, so each
        // run needs at most one edit.
        auto same = [&](size_t j) {
            return (j < before.size() && before[j]) == was && now[j] == now[i];
        };
        while (end < now.size() && same(end))
            ++end;
        const UInt32 count = UInt32(end - i);
        if (was && !now[i])
            RemoveShownRows(count, shown + 1, refresh);
        else if (!was && now[i])
            InsertShownRows(count, shown, refresh);
        // Counts the rows exposed now, those just inserted included and those just removed not. It
        // therefore matches the table as edited so far, which is the numbering the next edit
        // needs.
        if (now[i]) shown += count;
        i = end;
    }
}

TableIndexT LHierarchyTable::InsertTreeRows(UInt32 count, TableIndexT beforeRow, UInt32 level,
                                            const void* data, UInt32 dataSize, Boolean collapsable,
                                            Boolean refresh) {
    // The total stays within 0x7FFF rows: with 32760 present, a request for 10 adds 7. A result of
    // 0 means that nothing was added.
    count = std::min<UInt32>(count, 0x7FFF - mTree.CountAllRows());
    if (count == 0) return 0;
    std::vector<bool> before = mTree.ExposedRows();
    // The new rows enter the old flags as hidden, so that old and new flags line up row by row.
    // With flags {1,1} and one row put before row 2, they become {1,0,1}. `beforeRow` must lie
    // between 1 and the row count plus one.
    before.insert(before.begin() + (beforeRow - 1), count, false);
    mTree.InsertRows(count, beforeRow, level, collapsable);
    if (LTableStorage* storage = GetTableStorage()) {
        // The storage takes the row to insert after, hence the minus one. Rows and data are in
        // place before ShowExposure brings the rows into view.
        storage->InsertRows(count, beforeRow - 1);
        if (data != nullptr)
            for (TableIndexT row = beforeRow; row < beforeRow + count; ++row)
                for (TableIndexT col = 1; col <= mCols; ++col)
                    storage->SetCellData({row, col}, data, dataSize);
    }
    ShowExposure(before, refresh);
    return beforeRow;
}

TableIndexT LHierarchyTable::InsertSiblingRows(UInt32 count, TableIndexT afterRow, const void* data,
                                               UInt32 dataSize, Boolean collapsable,
                                               Boolean refresh) {
    if (afterRow > mTree.CountAllRows()) return 0;
    // Skips the whole subtree of `afterRow`: if row 2 has descendants 3 to 5, the new rows start
    // at 6 with the level of row 2. Starting at 3 would put them among its children.
    const TableIndexT beforeRow = afterRow == 0 ? 1 : mTree.GetLastDescendant(afterRow) + 1;
    return InsertTreeRows(count, beforeRow, mTree.GetNestingLevel(afterRow), data, dataSize,
                          collapsable, refresh);
}

TableIndexT LHierarchyTable::AddLastChildRow(TableIndexT parentRow, const void* data,
                                             UInt32 dataSize, Boolean collapsable,
                                             Boolean refresh) {
    if (parentRow > mTree.CountAllRows()) return 0;
    if (parentRow == 0)
        return InsertTreeRows(1, mTree.CountAllRows() + 1, 0, data, dataSize, collapsable, refresh);
    // The parent is marked but not opened by a call here; whether the child shows is left to the
    // exposed flags taken after the insertion.
    if (!mTree.IsCollapsable(parentRow)) MakeCollapsable(parentRow, true);
    return InsertTreeRows(1, mTree.GetLastDescendant(parentRow) + 1,
                          mTree.GetNestingLevel(parentRow) + 1, data, dataSize, collapsable,
                          refresh);
}

void LHierarchyTable::InsertRows(UInt32 count, TableIndexT afterRow) {
    InsertSiblingRows(count, afterRow, nullptr, 0, false, true);
}

void LHierarchyTable::RemoveRows(UInt32 count, TableIndexT fromRow) {
    RemoveRows(count, fromRow, true);
}

void LHierarchyTable::RemoveRows(UInt32 count, TableIndexT fromRow, Boolean refresh) {
    const TableIndexT rows = mTree.CountAllRows();
    if (count == 0 || fromRow == 0 || fromRow > rows) return;
    // The rows given and every descendant of theirs, which follow the last of them.
    TableIndexT last = std::min<TableIndexT>(fromRow + count - 1, rows);
    // The range grows until a row no deeper than its shallowest row follows. With levels
    // 0,1,2,1,0, removing row 1 extends to row 4, while removing rows 2 and 3 stops at 3, because
    // row 4 is a sibling at level 1.
    UInt32 shallowest = mTree.GetNestingLevel(fromRow);
    for (TableIndexT row = fromRow; row <= last; ++row)
        shallowest = std::min(shallowest, mTree.GetNestingLevel(row));
    while (last < rows && mTree.GetNestingLevel(last + 1) > shallowest)
        ++last;

    const std::vector<bool> exposed = mTree.ExposedRows();
    // Exposed rows inside one wide-open range are also adjacent in exposed numbers, so a start and
    // a count are enough for a single removal.
    TableIndexT firstShown = 0, shownCount = 0;
    for (TableIndexT row = 1; row <= last; ++row) {
        if (!exposed[row - 1]) continue;
        if (row < fromRow)
            ++firstShown;
        else
            ++shownCount;
    }
    // Read before the tree changes, as `fromRow` will then name another row or none. The parent
    // lies above the range, so its own number stays valid afterwards.
    const TableIndexT parent = mTree.GetParentIndex(fromRow);
    if (LTableStorage* storage = GetTableStorage())
        storage->RemoveRows(last - fromRow + 1, fromRow);
    mTree.RemoveRows(fromRow, last);
    if (shownCount > 0) RemoveShownRows(shownCount, firstShown + 1, refresh);
    // A parent left without children stays a row that can be opened; its triangle is redrawn.
    if (refresh && parent != 0)
        if (TableIndexT shown = mTree.GetExposedIndex(parent))
            for (TableIndexT col = 1; col <= mCols; ++col)
                RefreshCell({shown, col});
}

void LHierarchyTable::RemoveAllRows(Boolean refresh) {
    RemoveRows(mTree.CountAllRows(), 1, refresh);
}

// One snapshot covers the row and, for a deep change, its whole subtree, so the table is edited
// once for the final state and not for each row on the way.
void LHierarchyTable::SetSubtreeExpanded(TableIndexT wideOpenRow, Boolean expanded, Boolean deep) {
    if (!mTree.IsCollapsable(wideOpenRow)) return;
    const std::vector<bool> before = mTree.ExposedRows();
    mTree.SetExpanded(wideOpenRow, expanded);
    if (deep)
        for (TableIndexT row = wideOpenRow + 1; row <= mTree.GetLastDescendant(wideOpenRow); ++row)
            mTree.SetExpanded(row, expanded);
    ShowExposure(before, true);
    // The row itself stays as exposed as it was, so ShowExposure does not touch it; its cells are
    // redrawn here for the turned triangle. A hidden row gives 0 and is skipped.
    if (TableIndexT shown = mTree.GetExposedIndex(wideOpenRow))
        for (TableIndexT col = 1; col <= mCols; ++col)
            RefreshCell({shown, col});
}

void LHierarchyTable::ExpandRow(TableIndexT wideOpenRow) {
    SetSubtreeExpanded(wideOpenRow, true, false);
}

void LHierarchyTable::CollapseRow(TableIndexT wideOpenRow) {
    SetSubtreeExpanded(wideOpenRow, false, false);
}

void LHierarchyTable::DeepExpandRow(TableIndexT wideOpenRow) {
    SetSubtreeExpanded(wideOpenRow, true, true);
}

void LHierarchyTable::DeepCollapseRow(TableIndexT wideOpenRow) {
    SetSubtreeExpanded(wideOpenRow, false, true);
}

void LHierarchyTable::RevealRow(TableIndexT wideOpenRow) {
    // Filled from the nearest parent outward: for row 5 under 3 under 1, both closed, it holds {3,
    // 1}, and the reverse walk opens 1 first. Each goes through the virtual ExpandRow, so an
    // override sees it.
    std::vector<TableIndexT> closed;
    for (TableIndexT parent = mTree.GetParentIndex(wideOpenRow); parent != 0;
         parent = mTree.GetParentIndex(parent))
        if (!mTree.IsExpanded(parent)) closed.push_back(parent);
    // From the top down, so each row opened already shows.
    for (auto it = closed.rbegin(); it != closed.rend(); ++it)
        ExpandRow(*it);
}

// The storage is fitted to the tree at its end: 3 rows against 10 in the tree get 7 more after row
// 3, and 12 rows lose 2 from row 11.
void LHierarchyTable::SetTableStorage(LTableStorage* storage) {
    LTableView::SetTableStorage(storage);
    if (storage == nullptr) return;
    TableIndexT rows = 0, cols = 0;
    storage->GetStorageSize(rows, cols);
    const TableIndexT wideOpen = mTree.CountAllRows();
    if (rows < wideOpen)
        storage->InsertRows(wideOpen - rows, rows);
    else if (rows > wideOpen)
        storage->RemoveRows(rows - wideOpen, wideOpen + 1);
}

void LHierarchyTable::SetCellData(const STableCell& wideOpenCell, const void* data, UInt32 size) {
    LTableStorage* storage = GetTableStorage();
    if (storage == nullptr || wideOpenCell.row < 1 || wideOpenCell.row > mTree.CountAllRows() ||
        wideOpenCell.col < 1 || wideOpenCell.col > mCols)
        return;
    storage->SetCellData(wideOpenCell, data, size);
    // The data is stored for hidden rows too; only the redraw depends on the row being exposed.
    if (TableIndexT shown = mTree.GetExposedIndex(wideOpenCell.row))
        RefreshCell({shown, wideOpenCell.col});
}

void LHierarchyTable::SetFlagIndents(SInt16 width, SInt16 perLevel) {
    mFlagWidth = width;
    mFlagPerLevel = std::max<SInt16>(perLevel, 0);
    Refresh();
}

// The sums are done in 32 bits and capped at 0x7FFF, since a Rect holds 16-bit coordinates. A cell
// at left 10, level 2 and 16 per level puts the triangle at 42; with no width set and a row 18
// high it ends at 60.
void LHierarchyTable::CalcCellFlagRect(const STableCell& cell, Rect& outRect) const {
    outRect = {0, 0, 0, 0};
    Rect local;
    if (!GetLocalCellRect(cell, local)) return;
    const SInt32 level = SInt32(mTree.GetNestingLevel(mTree.GetWideOpenIndex(cell.row)));
    const SInt32 width = mFlagWidth >= 1 ? mFlagWidth : local.bottom - local.top;
    const SInt32 left = std::min<SInt32>(local.left + level * mFlagPerLevel, 0x7FFF);
    outRect = {local.top, SInt16(left), local.bottom,
               SInt16(std::min<SInt32>(left + width, 0x7FFF))};
}

void LHierarchyTable::DrawDropFlag(const STableCell& cell, TableIndexT wideOpenRow) {
    if (!mTree.IsCollapsable(wideOpenRow)) return;
    Rect flag;
    CalcCellFlagRect(cell, flag);
    if (EmptyRect(&flag)) return;
    ControlTheme::State state;
    state.active = IsActive();
    state.enabled = IsEnabled();
    state.value = mTree.IsExpanded(wideOpenRow) ? 1 : 0;
    ControlTheme::Draw(ControlTheme::Part::DisclosureTriangle, flag, state);
}
