#pragma once
// The program's one-column text list: the framework's text column drawn in the desktop theme's
// list colours, its selected row shown as a highlighted row while the window is active and as
// an outline otherwise. The first selected row is the pane's value (its index, 0 for none) and
// its text the pane's descriptor, so dialogs read and set the list like any other control.
// Subclasses draw something other than the stored texts by replacing DrawCellText.
//
// From a layout: the text column's data; nothing of its own.

#include "Platform/Framework/Controls/LTextColumn.h"

class STextColumn : public LTextColumn {
public:
    static constexpr ClassIDT class_ID = FourCC("txcl");

    explicit STextColumn(LStream* stream);

    SInt32 GetValue() const override;
    // Selects the row of the index alone; nothing for the current value or an index of no row.
    void SetValue(SInt32 index) override;
    StringPtr GetDescriptor(Str255 outDescriptor) const override;
    // Replaces the text of the first selected row; nothing without a selection.
    void SetDescriptor(ConstStr255Param descriptor) override;

    void DrawSelf() override;

protected:
    void DrawCell(const STableCell& cell, const Rect& localRect) override;
    virtual void DrawCellContent(const STableCell& cell, const Rect& localRect,
                                 SInt16 justification);
    void HiliteCellActively(const STableCell& cell, Boolean hilite) override;
    void HiliteCellInactively(const STableCell& cell, Boolean hilite) override;
    virtual void HiliteCellContentActively(const STableCell& cell, const Rect& localRect,
                                           Boolean hilite);
    virtual void HiliteCellContentInactively(const STableCell& cell, const Rect& localRect,
                                             Boolean hilite);
    // Draws the cell's text wrapped into the rectangle less 2 pixels at each side.
    virtual void DrawCellText(const STableCell& cell, const Rect& localRect, SInt16 justification);

private:
    // The cell's rectangle less its bottom line, when it shows and the pane can be focused.
    Boolean HiliteRect(const STableCell& cell, Rect& outRect);
    // The cell's highlight drawn once for each screen under it, in the list's active or inactive
    // colours.
    void HiliteCellOnScreens(const STableCell& cell, Boolean hilite, bool active);
};
