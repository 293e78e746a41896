#pragma once
// A List Manager list: its bounds in cell units, its rows and columns, its cells and drawing.
// The list is not owned.

#include "Platform/Lists/Lists.h"

class MList {
public:
    // A null list throws LException err_NilPointer.
    explicit MList(ListHandle list);
    virtual ~MList() = default;

    operator ListHandle() const { return m_list; }

    SInt16 Rows() const;
    SInt16 Cols() const;
    Rect GetDataBounds() const;
    Rect GetVisible() const;

    // The number of the first column or row added.
    SInt16 AddColumn(SInt16 column, SInt16 count);
    SInt16 AddRow(SInt16 row, SInt16 count);
    void DelColumn(SInt16 column, SInt16 count);
    void DelRow(SInt16 row, SInt16 count);

    void SetCellData(const void* data, SInt16 length, Point cell);
    // The cell's rectangle in the list's port.
    void GetCellBounds(Rect& bounds, Point cell) const;
    void SetDrawingMode(Boolean on);
    void Update(RgnHandle rgn);
    // Draws what lies in the visible region of the list's port.
    void Update();

    // The visible cell within the data bounds whose rectangle holds where, into cell; false
    // when none does.
    bool GetPointCell(Point& cell, Point where) const;

protected:
    ListHandle m_list;
};
