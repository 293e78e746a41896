#pragma once
// A table whose rows form an outline: each row has a nesting level, a row that can be opened
// shows a disclosure triangle, and its descendants show only while it and the rows above it
// are open. Rows are numbered two ways: wide-open (every row, as if all were open), which is
// how the storage keeps the cells' data, and exposed (the rows shown), which is how the table
// view draws, selects and scrolls. The storage is told of rows in wide-open numbers.

#include "Platform/Framework/Controls/CollapsableTree.h"
#include "Platform/Framework/Controls/LTableView.h"

class LHierarchyTable : public LTableView {
public:
    LHierarchyTable(const SPaneInfo& paneInfo, const SViewInfo& viewInfo);
    explicit LHierarchyTable(LStream* stream);

    void GetWideOpenTableSize(TableIndexT& outRows, TableIndexT& outCols) const;
    TableIndexT GetWideOpenIndex(TableIndexT exposedRow) const;
    // 0 for a hidden row.
    TableIndexT GetExposedIndex(TableIndexT wideOpenRow) const;
    UInt32 GetNestingLevel(TableIndexT wideOpenRow) const;
    TableIndexT GetParentIndex(TableIndexT wideOpenRow) const;
    TableIndexT CountAllDescendents(TableIndexT wideOpenRow) const;
    TableIndexT CountExposedDescendents(TableIndexT wideOpenRow) const;
    Boolean IsCollapsable(TableIndexT wideOpenRow) const;
    Boolean IsExpanded(TableIndexT wideOpenRow) const;
    // Marks a row as one that can be opened or not (one that cannot is closed).
    void MakeCollapsable(TableIndexT wideOpenRow, Boolean collapsable);

    // Rows at the level of `afterRow`, after it and its descendants, each holding the data
    // (0 for rows at the top, above the others); the wide-open row of the first.
    TableIndexT InsertSiblingRows(UInt32 count, TableIndexT afterRow, const void* data,
                                  UInt32 dataSize, Boolean collapsable, Boolean refresh);
    // A row after the last descendant of `parentRow`, one level deeper (0: a last row at the
    // top); the parent becomes a row that can be opened. Its wide-open row, or 0.
    TableIndexT AddLastChildRow(TableIndexT parentRow, const void* data, UInt32 dataSize,
                                Boolean collapsable, Boolean refresh);
    // Sibling rows without data after the wide-open row.
    void InsertRows(UInt32 count, TableIndexT afterRow) override;
    // Removes `count` wide-open rows from `fromRow`, with every descendant of theirs.
    void RemoveRows(UInt32 count, TableIndexT fromRow) override;
    void RemoveRows(UInt32 count, TableIndexT fromRow, Boolean refresh);
    void RemoveAllRows(Boolean refresh);

    virtual void ExpandRow(TableIndexT wideOpenRow);
    virtual void CollapseRow(TableIndexT wideOpenRow);
    // Opens or closes the row and every row below it that can be opened.
    virtual void DeepExpandRow(TableIndexT wideOpenRow);
    virtual void DeepCollapseRow(TableIndexT wideOpenRow);
    // Opens the rows the row descends from, so that it shows.
    void RevealRow(TableIndexT wideOpenRow);

    // A storage made for the rows shown is given a cell for every wide-open row.
    void SetTableStorage(LTableStorage* storage) override;
    // The data of a cell in wide-open numbering; the exposed cell is drawn again.
    void SetCellData(const STableCell& wideOpenCell, const void* data, UInt32 size) override;

    // The room of the disclosure triangles: from the cell's left, `perLevel` pixels per
    // nesting level, then the triangle's own `width` (the row's height when below 1).
    void SetFlagIndents(SInt16 width, SInt16 perLevel);
    // The local rectangle of the disclosure triangle of an exposed cell (empty for none).
    virtual void CalcCellFlagRect(const STableCell& cell, Rect& outRect) const;

protected:
    // Draws the disclosure triangle of the exposed cell whose wide-open row is given, for a
    // row that can be opened, pointing down when it is open.
    virtual void DrawDropFlag(const STableCell& cell, TableIndexT wideOpenRow);

    CollapsableTree mTree;

private:
    // Brings the shown rows in line with the tree after it changed, given which wide-open rows
    // were exposed before (rows new to the tree were not).
    void ShowExposure(const std::vector<bool>& before, Boolean refresh);
    void SetSubtreeExpanded(TableIndexT wideOpenRow, Boolean expanded, Boolean deep);
    TableIndexT InsertTreeRows(UInt32 count, TableIndexT beforeRow, UInt32 level, const void* data,
                               UInt32 dataSize, Boolean collapsable, Boolean refresh);

    SInt16 mFlagWidth = 0;
    SInt16 mFlagPerLevel = 16;
};
