#pragma once
// A table view: a view whose image is a grid of cells of one row height and one column width,
// each drawn by DrawCell (the subclass holds what the cells show). A click selects the cell
// under it through the table's selector (a single selector unless another is given); selected
// cells are drawn highlighted.
//
// From a layout: the pane and view records, then the number of rows and of columns, the row
// height and the column width (32-bit each; heights and widths below 1 are 1).

#include "Platform/Framework/Controls/LTableSelector.h"
#include "Platform/Framework/Panes/LView.h"

#include <memory>

class LTableView : public LView {
public:
    static constexpr ClassIDT class_ID = FourCC("tabv");

    LTableView(const SPaneInfo& paneInfo, const SViewInfo& viewInfo);
    explicit LTableView(LStream* stream);
    ~LTableView() override;

    void GetTableSize(TableIndexT& outRows, TableIndexT& outCols) const;
    virtual void InsertRows(UInt32 count, TableIndexT afterRow);
    virtual void RemoveRows(UInt32 count, TableIndexT fromRow);
    virtual void InsertCols(UInt32 count, TableIndexT afterCol);
    virtual void RemoveCols(UInt32 count, TableIndexT fromCol);
    void SetRowHeight(SInt32 height);
    void SetColWidth(SInt32 width);
    SInt32 GetRowHeight() const { return mRowHeight; }
    SInt32 GetColWidth() const { return mColWidth; }

    Boolean IsValidCell(const STableCell& cell) const;
    // The cell at the image point; false (and the null cell) outside the cells.
    Boolean GetCellHitBy(const SPoint32& imagePoint, STableCell& outCell) const;
    // The cell's rectangle in local coordinates; false when it is not a cell or not in 16-bit
    // coordinates.
    Boolean GetLocalCellRect(const STableCell& cell, Rect& outRect) const;

    // The selection, through the selector. The table owns the selector given.
    void SetTableSelector(LTableSelector* selector);
    LTableSelector* GetTableSelector() const { return mSelector.get(); }
    virtual void SelectCell(const STableCell& cell);
    virtual void UnselectAllCells();
    Boolean CellIsSelected(const STableCell& cell) const;
    // The first selected cell (false and the null cell when none is).
    Boolean GetSelectedCell(STableCell& outCell) const;
    // The selection changed; the cells to draw again are refreshed already. Nothing here.
    virtual void SelectionChanged() {}
    void RefreshCell(const STableCell& cell);

    void DrawSelf() override;

protected:
    void ClickSelf(const SMouseDownEvent& inMouseDown) override;
    virtual void ClickCell(const STableCell& cell, const SMouseDownEvent& mouseDown);
    virtual void DrawCell(const STableCell& cell, const Rect& localRect);
    virtual void HiliteCell(const STableCell& cell, const Rect& localRect);

    TableIndexT mRows = 0;
    TableIndexT mCols = 0;
    SInt32 mRowHeight = 1;
    SInt32 mColWidth = 1;

private:
    void AdaptImage();

    std::unique_ptr<LTableSelector> mSelector;
};
