#pragma once
// The outline of a hierarchical table: its rows in wide-open order (every row, as if all were
// open), each with its nesting level, whether it can be opened and whether it is. A row's
// descendants follow it, deeper than it; a row is exposed when every row above it in its
// ancestry is open. Rows are numbered from 1, in wide-open or in exposed order.

#include "Platform/Framework/Controls/TableCell.h"

#include <vector>

class CollapsableTree {
public:
    TableIndexT CountAllRows() const { return TableIndexT(mRows.size()); }
    TableIndexT CountExposedRows() const;

    // 0 for a row that is hidden or not the tree's.
    TableIndexT GetExposedIndex(TableIndexT wideOpenRow) const;
    TableIndexT GetWideOpenIndex(TableIndexT exposedRow) const;
    // The wide-open row's level: 0 at the top (and for a row that is not the tree's).
    UInt32 GetNestingLevel(TableIndexT wideOpenRow) const;
    // The row's parent, 0 at the top.
    TableIndexT GetParentIndex(TableIndexT wideOpenRow) const;
    // The wide-open row of the last descendant of the row (the row itself without any).
    TableIndexT GetLastDescendant(TableIndexT wideOpenRow) const;
    TableIndexT CountAllDescendants(TableIndexT wideOpenRow) const;
    // The descendants that show while the row shows.
    TableIndexT CountExposedDescendants(TableIndexT wideOpenRow) const;
    Boolean IsCollapsable(TableIndexT wideOpenRow) const;
    Boolean IsExpanded(TableIndexT wideOpenRow) const;
    // Whether every row the row descends from is open.
    Boolean IsExposed(TableIndexT wideOpenRow) const;
    // Whether each wide-open row is exposed, in wide-open order.
    std::vector<bool> ExposedRows() const;

    // Inserts rows at the wide-open position `beforeRow` (1 to the count + 1), each at the level
    // given; new rows are collapsed.
    void InsertRows(UInt32 count, TableIndexT beforeRow, UInt32 level, Boolean collapsable);
    // Removes the rows from `fromRow` to `lastRow` (wide-open).
    void RemoveRows(TableIndexT fromRow, TableIndexT lastRow);
    void SetCollapsable(TableIndexT wideOpenRow, Boolean collapsable);
    void SetExpanded(TableIndexT wideOpenRow, Boolean expanded);

private:
    struct Row {
        UInt32 level;
        bool collapsable;
        bool expanded;
    };
    bool Holds(TableIndexT row) const { return row >= 1 && row <= mRows.size(); }
    const Row& At(TableIndexT row) const { return mRows[row - 1]; }

    std::vector<Row> mRows;
};
