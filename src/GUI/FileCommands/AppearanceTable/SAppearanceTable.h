#pragma once
// The program's base for outlines drawn in the desktop's list-view look: rows opened and
// closed by disclosure triangles (with Option, whole subtrees), text in the leaf rows' or the
// parent rows' text traits, indentation by nesting level, the theme's list colours with an
// optional sort column and lines between rows, and messages broadcast when the selection
// changes and on a double click. Rows in the system text traits (id 0) are in the desktop's
// views font, its interface font. When the views font changes, rows and columns grow to fit
// every cell.
//
// From a layout, after the hierarchical table's data: the column width (16-bit signed; 0 for
// the frame's width, below 0 for half of it), the row height (16-bit), whether one cell is
// selected at a time and whether dragging selects (a byte each), the double-click and
// selection messages (32-bit each; 0 for none), the leaf and parent text traits ids, the first
// indent and the indent per nesting level (16-bit each).
// With a negative column width the rows and columns keep sizes of their own.

#include "GUI/Application/AppleEvents/SAppearanceListener.h"
#include "Platform/Framework/Controls/LHierarchyTable.h"
#include "Platform/Framework/LBroadcaster.h"

#include <string>

struct SAppearanceTableInfo {
    SInt16 colWidth = 0;
    SInt16 rowHeight = 0;
    Boolean singleSelection = true;
    Boolean dragSelection = false;
    MessageT doubleClickMessage = 0;
    MessageT selectionMessage = 0;
    SInt16 leafTextTraits = 0;
    SInt16 parentTextTraits = 0;
    SInt16 indentBase = 0;
    SInt16 indentPerLevel = 0;
};

class SAppearanceTable : public LHierarchyTable, public LBroadcaster, public SAppearanceListener {
public:
    explicit SAppearanceTable(LStream* stream);

    // The width and height of the wide-open cell's content in its row's text traits.
    virtual void MeasureCell(const STableCell& wideOpenCell, SDimension16& outSize) const;
    SInt16 MeasureCellWidth(const STableCell& wideOpenCell) const;
    SInt16 MeasureCellHeight(const STableCell& wideOpenCell) const;

    void OnViewsFontChanged(const AEDesc& event) override;
    void SelectionChanged() override;
    void DrawSelf() override;

    Boolean GetDragSelect() const { return mDragSelect; }
    TableIndexT GetHighlightedColumn() const { return mHighlightedColumn; }

protected:
    void InitAppearanceTable(const SAppearanceTableInfo& info);
    // The theme's list text and background colours, or the framework table's without the
    // desktop theme.
    virtual void ApplyForeAndBackColors();
    void ClickSelf(const SMouseDownEvent& mouseDown) override;
    void ClickCell(const STableCell& cell, const SMouseDownEvent& mouseDown) override;
    void ActivateSelf() override;
    void DeactivateSelf() override;
    void DrawCell(const STableCell& cell, const Rect& localRect) override;
    void HiliteCellActively(const STableCell& cell, Boolean hilite) override;
    void HiliteCellInactively(const STableCell& cell, Boolean hilite) override;
    void DrawDropFlag(const STableCell& cell, TableIndexT wideOpenRow) override;

    // The triangle and the cell's text, inset by 4 pixels left and right.
    virtual void DrawCellContent(const STableCell& cell, const Rect& localRect,
                                 SInt16 justification);
    virtual void HiliteCellContentActively(const STableCell& cell, const Rect& localRect,
                                           Boolean hilite);
    virtual void HiliteCellContentInactively(const STableCell& cell, const Rect& localRect,
                                             Boolean hilite);
    // Tracks a click in a triangle drawn as the row's state shows it; whether it was let go
    // inside, which turns the triangle over.
    virtual Boolean ClickDropFlag(const Rect& flagRect, const SMouseDownEvent& mouseDown,
                                  Boolean expanded);

    // Sets the port's text traits for the wide-open row; answers the justification.
    SInt16 SetRowTextTraits(TableIndexT wideOpenRow) const;
    // The text of a highlighted cell: after its indentation, triangle and 4 pixels, to its
    // measured width, 4 pixels wider at each side.
    Rect CellTextHiliteRect(const STableCell& cell, const Rect& localRect) const;
    // The size of a text in the wide-open row's text traits, after the row's indentation, its
    // triangle's room and 4 pixels.
    void MeasureText(TableIndexT wideOpenRow, const void* text, SInt16 length,
                     SDimension16& outSize) const;
    // The cell's data as text, at most 255 bytes.
    std::string CellText(const STableCell& wideOpenCell) const;

    MessageT mDoubleClickMessage = 0;
    MessageT mSelectionMessage = 0;
    SInt16 mLeafTextTraits = 0;
    SInt16 mParentTextTraits = 0;
    SInt16 mIndentBase = 0;
    SInt16 mIndentPerLevel = 0;
    TableIndexT mHighlightedColumn = 0;

private:
    void HiliteCellWith(const STableCell& cell, Boolean hilite, Boolean active);

    Boolean mDragSelect = false;
};
