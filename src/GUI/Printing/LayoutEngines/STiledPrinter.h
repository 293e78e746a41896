#pragma once
// Copies of one panel, tiles, in a grid filling the printable area: the tiles from the print
// registry's start tile to its end tile, numbered row by row from 0.

#include "GUI/Printing/SPrintingPane.h"

class STiledPrinter : public SPrintingPane {
public:
    STiledPrinter(SQuilloryDoc* doc, SQuilloryPane* canvas, SPrintSpec* spec, GrafPtr port,
                  unsigned char reportIntoSession);
    ~STiledPrinter() override;

    void DrawSelf() override;
    // The paper within the margins mode, without room for crop marks.
    void GetFullPrintingRect(MRect& rect) override;
    void CustomMargins(STypeRect& rect, const STypeRect& paper) override;
    void SymmetricalMargins(STypeRect& rect, const STypeRect& paper) override;
    void MinimalMargins(STypeRect& rect, const STypeRect& paper) override;
    void EqualMargins(STypeRect& rect, const STypeRect& paper) override;
    void ApplyRotation(STypeRect& rect) override;

    // The tile indexes to print; false when the range is empty.
    virtual bool CountTiles(SInt32& first, SInt32& last);
    // The tile of the index, one tile size further across and down from the first.
    virtual void OffsetTile(const STypeRect& firstTile, SInt16 index, STypeRect& tile);
    virtual SInt16 CellToIndex(const SInt16& column, const SInt16& row);
    virtual void IndexToCell(SInt16 index, SInt16& column, SInt16& row);

    // Clamps the cells into the grid; true when the end lies at or after the start.
    static bool ValidateTileRange(SInt16& startColumn, SInt16& startRow, SInt16& endColumn,
                                  SInt16& endRow, SInt16 across, SInt16 down);

    SInt16 TilesAcross() const { return mTilesAcross; }
    SInt16 TilesDown() const { return mTilesDown; }

protected:
    // Construction's last step over the project: the rotation decided by this class.
    void DecideTileRotation();
    // Anchors the rectangle at the area's top left, cuts it to the area and takes it into the
    // paper's coordinates.
    static void AnchorIn(STypeRect& rect, const STypeRect& area, const STypeRect& paper);

    // Never 0: a tile larger than the printable area still takes one place each way.
    SInt16 mTilesAcross = 1;
    SInt16 mTilesDown = 1;
};
