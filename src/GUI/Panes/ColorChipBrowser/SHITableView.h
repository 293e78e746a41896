#pragma once
// A view that divides its bounds into a grid of equal cells and keeps one selected cell. The
// grid is 4 by 4 unless a subclass sets its size when it is initialised; the subclass works
// out the cells' size from the bounds. Abstract: subclasses give the view's kind.

#include "Platform/Framework/Controls/TableCell.h"
#include "Platform/HIView/TView.h"

class SHITableView : public TView {
public:
    SInt32 GetColumns() const { return mColumns; }
    SInt32 GetRows() const { return mRows; }
    // The cell last selected (0, 0: none) and its rectangle.
    STableCell GetSelectedCell() const { return mSelectedCell; }
    TRect GetSelectedCellRect() const { return mSelectedRect; }

    // Whether the cell lies within the grid's last row and column (from 1).
    bool ValidCell(SInt32 row, SInt32 column) const;
    // The cell's rectangle in the view; empty for a cell beyond the grid.
    TRect GetCellBounds(SInt32 column, SInt32 row) const;
    // Selects the first cell, row by row, whose rectangle holds the point and redraws the view;
    // answers its index counted down each column from 0 ((column - 1) x rows + row - 1), cut to
    // 8 bits. A point in no cell: 0, and nothing changes.
    UInt8 SelectCell(const HIPoint& point);

protected:
    explicit SHITableView(HIViewRef view);

    // The 4 by 4 grid, the kit's initialisation, and the keyboard-focus and accessibility
    // interfaces.
    OSStatus Initialize(TCarbonEvent& event) override;
    void EnabledStateChanged() override;
    // Makes the part the view's value; not handled, so the click goes on.
    OSStatus ControlHit(ControlPartCode part, UInt32 modifiers) override;
    void Draw(RgnHandle limit, CGContextRef context) override;
    // The view's bounds grown by 3 on every side for the structure and content meta parts.
    OSStatus GetRegion(ControlPartCode part, RgnHandle region) override;
    ControlPartCode HitTest(const HIPoint& where) override;
    OSStatus TextInput(TCarbonEvent& event) override;
    OSStatus GetOptimalSizeSelf(HISize* size, float* baseline) override;

    // A white cell crossed by both diagonals in black.
    virtual void DrawCellX(CGContextRef context, const TRect& cell);

    // Makes the cell the selected one, its rectangle recorded, and redraws the view.
    void MakeSelected(const STableCell& cell, const TRect& rect);

    SInt32 mColumns = 4;
    SInt32 mRows = 4;
    float mCellWidth = 0;
    float mCellHeight = 0;

private:
    TRect mSelectedRect;
    STableCell mSelectedCell;
};
