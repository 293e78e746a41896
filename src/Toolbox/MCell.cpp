/*
 * Starts at the list's top left cell and orders cells by row, then column.
 */
#include "Toolbox/MCell.h"

MCell::MCell(const MList& list) : m_list(&list) {
    const Rect bounds = list.GetDataBounds();
    m_cell.v = bounds.top;
    m_cell.h = bounds.left;
}

int MCell::operator!=(const MCell& other) const {
    // Widened first, so a 16-bit difference cannot overflow.
    SInt32 d = SInt32(m_cell.v) - SInt32(other.m_cell.v);
    if (d == 0) d = SInt32(m_cell.h) - SInt32(other.m_cell.h);
    return d > 0 ? 1 : d < 0 ? -1 : 0;
}
