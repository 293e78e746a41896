#pragma once
// A table view: a view whose image is a grid of cells of one row height and one column width
// (or, once given rows and columns of their own sizes, each row and column its own), each
// drawn by DrawCell. What the cells hold is kept by the subclass or by a storage given to
// the table. A click selects the cell under it through the table's selector (a single selector
// unless another is given); selected cells are drawn highlighted: inverted, or with custom
// hiliting on by HiliteCellActively while the table is active and HiliteCellInactively
// otherwise.
//
// From a layout: the pane and view records, then the number of rows and of columns, the row
// height and the column width (32-bit each; heights and widths below 1 are 1).

#include "Platform/Framework/Controls/LTableSelector.h"
#include "Platform/Framework/Controls/LTableStorage.h"
#include "Platform/Framework/Panes/LView.h"

#include <memory>
#include <vector>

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
    // The size of every row or column (and of those to come).
    void SetRowHeight(SInt32 height);
    void SetColWidth(SInt32 width);
    SInt32 GetRowHeight() const { return mRowHeight; }
    SInt32 GetColWidth() const { return mColWidth; }
    // From here on each row and column keeps a size of its own, the one-size geometry's at
    // first; new rows and columns take the size last set for all.
    void GiveOwnSizes();
    Boolean HasOwnSizes() const { return mOwnSizes; }
    // The size of the rows or columns of the range (with one size for all, every one's).
    void SetRowHeight(SInt32 height, TableIndexT fromRow, TableIndexT toRow);
    void SetColWidth(SInt32 width, TableIndexT fromCol, TableIndexT toCol);
    SInt32 GetRowHeight(TableIndexT row) const;
    SInt32 GetColWidth(TableIndexT col) const;

    Boolean IsValidCell(const STableCell& cell) const;
    // Cells numbered row by row from 1; false (and 0 or the null cell) for no cell.
    Boolean CellToIndex(const STableCell& cell, TableIndexT& outIndex) const;
    Boolean IndexToCell(TableIndexT index, STableCell& outCell) const;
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
    // The first selected cell in row order, or the null cell.
    STableCell GetFirstSelectedCell() const;
    // The selection changed; the cells to draw again are refreshed already. Nothing here.
    virtual void SelectionChanged() {}
    void RefreshCell(const STableCell& cell);
    // Scrolls the image as little as brings the cell into the frame (its top left when the
    // cell is larger than the frame), as far as the image reaches.
    void ScrollCellIntoFrame(const STableCell& cell);

    // The cells' data, through the storage (none unless one is given; the table owns it and
    // tells it of the rows and columns that come and go). Without storage there is no data.
    virtual void SetTableStorage(LTableStorage* storage);
    LTableStorage* GetTableStorage() const { return mStorage.get(); }
    virtual void SetCellData(const STableCell& cell, const void* data, UInt32 size);
    // A table that makes its cells' data itself answers here instead of its storage.
    virtual void GetCellData(const STableCell& cell, void* outData, UInt32& ioSize) const;
    Boolean FindCellData(STableCell& outCell, const void* data, UInt32 size) const;

    Boolean GetCustomHilite() const { return mCustomHilite; }
    void SetCustomHilite(Boolean custom) { mCustomHilite = custom; }

    void DrawSelf() override;

protected:
    void ClickSelf(const SMouseDownEvent& inMouseDown) override;
    virtual void ClickCell(const STableCell& cell, const SMouseDownEvent& mouseDown);
    virtual void DrawCell(const STableCell& cell, const Rect& localRect);
    virtual void HiliteCell(const STableCell& cell, const Rect& localRect);
    // The custom hiliting of a selected cell (both invert here).
    virtual void HiliteCellActively(const STableCell& cell, Boolean hilite);
    virtual void HiliteCellInactively(const STableCell& cell, Boolean hilite);
    // With custom hiliting the selected cells are drawn again.
    void ActivateSelf() override;
    void DeactivateSelf() override;

    // The rows the table shows come or go while its storage is left as it is: for a table
    // whose storage numbers its rows otherwise and is told by the table itself.
    void InsertShownRows(UInt32 count, TableIndexT afterRow, Boolean refresh);
    void RemoveShownRows(UInt32 count, TableIndexT fromRow, Boolean refresh);

    TableIndexT mRows = 0;
    TableIndexT mCols = 0;
    SInt32 mRowHeight = 1;
    SInt32 mColWidth = 1;

private:
    void AdaptImage();
    // The image's offset of a row's top or a column's left (of the end after the last).
    SInt32 RowTop(TableIndexT row) const;
    SInt32 ColLeft(TableIndexT col) const;
    // The row or column at an image offset of 0 or more (past the last: the count + 1).
    TableIndexT RowAt(SInt32 v) const;
    TableIndexT ColAt(SInt32 h) const;

    Boolean mOwnSizes = false;
    std::vector<SInt32> mRowHeights; // with sizes of their own
    std::vector<SInt32> mColWidths;

    std::unique_ptr<LTableSelector> mSelector;
    std::unique_ptr<LTableStorage> mStorage;
    Boolean mCustomHilite = false;
};
