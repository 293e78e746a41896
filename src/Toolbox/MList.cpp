#include "Toolbox/MList.h"

#include "Platform/Core/LException.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Toolbox/MNewRegion.h"

MList::MList(ListHandle list) : m_list(list) {
    if (list == nullptr) LException::Throw(err_NilPointer);
}

SInt16 MList::Rows() const {
    Rect r = GetDataBounds();
    return SInt16(r.bottom - r.top);
}

SInt16 MList::Cols() const {
    Rect r = GetDataBounds();
    return SInt16(r.right - r.left);
}

Rect MList::GetDataBounds() const {
    Rect r;
    GetListDataBounds(m_list, &r);
    return r;
}

Rect MList::GetVisible() const {
    Rect r;
    GetListVisibleCells(m_list, &r);
    return r;
}

SInt16 MList::AddColumn(SInt16 column, SInt16 count) {
    return LAddColumn(count, column, m_list);
}

SInt16 MList::AddRow(SInt16 row, SInt16 count) {
    return LAddRow(count, row, m_list);
}

void MList::DelColumn(SInt16 column, SInt16 count) {
    LDelColumn(count, column, m_list);
}

void MList::DelRow(SInt16 row, SInt16 count) {
    LDelRow(count, row, m_list);
}

void MList::SetCellData(const void* data, SInt16 length, Point cell) {
    LSetCell(data, length, cell, m_list);
}

void MList::GetCellBounds(Rect& bounds, Point cell) const {
    LRect(&bounds, cell, m_list);
}

void MList::SetDrawingMode(Boolean on) {
    LSetDrawingMode(on, m_list);
}

void MList::Update(RgnHandle rgn) {
    LUpdate(rgn, m_list);
}

void MList::Update() {
    MNewRegion visible(NewRgn());
    GetPortVisibleRegion(GetListPort(m_list), visible);
    Update(visible);
}

bool MList::GetPointCell(Point& cell, Point where) const {
    const Rect visible = GetVisible();
    const Rect bounds = GetDataBounds();
    for (SInt32 v = visible.top; v < visible.bottom; ++v) {
        for (SInt32 h = visible.left; h < visible.right; ++h) {
            cell.v = SInt16(v);
            cell.h = SInt16(h);
            if (v < bounds.top || v >= bounds.bottom || h < bounds.left || h >= bounds.right)
                continue;
            Rect r;
            GetCellBounds(r, cell);
            if (PtInRect(where, &r)) return true;
        }
    }
    return false;
}
