#pragma once
// The grid of colour swatches: each cell shows the drawing colour of one position of the colour
// registry's swatch map as a chip painted by the drawing library; position 0, no colour, is a
// white square with a black cross. Positions run column by column. Cells past the swatch count
// are blank and cannot be chosen, nor can the swatch of no colour while a gradient is edited.
// A click selects one swatch and broadcasts the selection message, a double click then the
// double-click message (both with the list box as parameter; 0 sends nothing).
//
// From a layout: the table view's data, then SPaletteListBoxInfo (four 32-bit values). A grid
// of fewer than 1 row or column, or of more than 256 cells, is a damaged layout.

#include "GUI/Utility/SSparseTableView.h"

#include "Platform/Framework/LBroadcaster.h"
#include "Platform/Framework/LPeriodical.h"

struct SPaletteListBoxInfo {
    SInt32 rows;
    SInt32 columns;
    MessageT doubleClickMessage;
    MessageT selectionMessage;
};

class SPaletteListBox : public SSparseTableView, public LBroadcaster, public LPeriodical {
public:
    static constexpr ClassIDT class_ID = FourCC("cplt");
    // One byte of each cell holds its swatch position.
    static constexpr SInt32 kMaxCells = 256;

    // Throws LException(err_BadLayout) for a grid the info refuses.
    explicit SPaletteListBox(LStream* stream);

    // The grid's cells over the frame (one size for all, the frame divided among them), their
    // positions, the messages and the single selector. Throws LException(err_BadLayout) for a
    // grid of fewer than 1 row or column or of more than 256 cells, before changing anything.
    virtual void InitPaletteListBox(const SPaletteListBoxInfo& info);

    Boolean IsSelectableCell(const STableCell& cell) const override;
    // The swatch position the cell holds.
    UInt8 CellToColorCode(const STableCell& cell) const;
    // The selected swatch position: 0 without a selection for the first, -1 for the value.
    UInt8 GetSelectedColorCode() const;
    SInt32 GetValue() const override;
    // Selects, in view, the swatch that shows the drawing colour (the swatch of no colour for a
    // colour no swatch shows); false and nothing changed when that cell cannot be found.
    virtual Boolean SelectSwatchIndex(UInt32 color);
    // Fill style 1 or 2 (a gradient) refuses the swatch of no colour, which is drawn again on
    // every change of style.
    void SetGradientType(SInt32 fillStyle);
    SInt32 GetGradientType() const { return mGradientType; }
    MessageT GetSelectionMsg() const { return mSelectionMessage; }
    MessageT GetDoubleClickMsg() const { return mDoubleClickMessage; }

    void SelectionChanged() override;
    // Nothing to do while idle.
    void SpendTime(const EventRecord& event) override;

protected:
    void ClickCell(const STableCell& cell, const SMouseDownEvent& mouseDown) override;
    void DrawCell(const STableCell& cell, const Rect& localRect) override;
    // A 1-pixel frame round the cell drawn by exclusive or (grey while inactive), so drawing it
    // again takes it away.
    void HiliteCellActively(const STableCell& cell, Boolean hilite) override;
    void HiliteCellInactively(const STableCell& cell, Boolean hilite) override;

private:
    void FrameCell(const STableCell& cell, bool grey);
    // The position of the cell from its row and column.
    SInt32 PositionOf(const STableCell& cell) const;

    MessageT mDoubleClickMessage = 0;
    MessageT mSelectionMessage = 0;
    SInt32 mGradientType = 0;
};
