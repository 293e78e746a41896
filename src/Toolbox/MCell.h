#pragma once
// A cell of a list: a row and a column, from the list's first cell on.

#include "Toolbox/MList.h"

class MCell {
public:
    // The list's first cell: the top row and the left column of its data bounds.
    explicit MCell(const MList& list);

    SInt16& Row() { return m_cell.v; }
    SInt16& Col() { return m_cell.h; }
    const SInt16& Row() const { return m_cell.v; }
    const SInt16& Col() const { return m_cell.h; }
    operator Point() const { return m_cell; }

    // Row-major order: 1 when this cell comes later than other, -1 when earlier, 0 when the
    // same cell.
    int operator!=(const MCell& other) const;

private:
    Point m_cell;
    const MList* m_list;
};
