#pragma once
// The layers (colour surfaces) of one site, a row each with the surface's name and a chip of its
// colour at the row's right end, and the blend range of the site's effect: the rows of the
// surfaces the effect repeats. While Alt is held the chips show the lightened colours.
//
// From a layout: the text column's data; nothing of its own. It starts with no rows, no colour
// list (names only) and a blend range of 0 to 0, and idles from the start.

#include "GUI/Panes/TextColumn/STextColumn.h"

#include "Toolbox/Includes/HORef.h"

#include "Platform/Framework/LPeriodical.h"

#include <vector>

class SSite;

class SLayersListBox : public STextColumn, public LPeriodical {
public:
    static constexpr ClassIDT class_ID = FourCC("llst");
    // The key that lightens the chips while it is held (Alt).
    static constexpr UInt16 kLightenKey = 58;

    explicit SLayersListBox(LStream* stream);

    // One row per surface of the site: its three gradient surfaces when it has a gradient,
    // else the surfaces of the class (only those in use, but for a gradient or class 43),
    // named by the colour registry; then the blend range and a redraw.
    virtual void ListLayers(const HORef<SSite>& site, SInt16 effectClass, SInt16 effectCode);
    // The site's colour list (23 entries, indexed by surface; not owned), or null for none.
    void SetColorset(const UInt8* colors);

    SInt16 CountLayers() const { return SInt16(mLayers.size()); }
    // The surface of a layer (a row from 0); -1 past the rows.
    SInt16 LayerToSurface(SInt16 layer) const;
    SInt16 CellToLayer(const STableCell& cell) const { return SInt16(cell.row - 1); }
    Boolean LayerToCell(STableCell& outCell, SInt16 layer) const;
    // Selects the layer's row in view; false when there is no such row.
    Boolean SelectLayer(SInt16 layer);
    // The layer of the first selected row; -1 without one.
    SInt32 GetValue() const override;
    // Selects the layer's row alone, so that the value set is the value read back; nothing for
    // the current value or a layer of no row.
    void SetValue(SInt32 layer) override;
    SInt16 FirstLayer() const { return mFirstLayer; }
    SInt16 LastLayer() const { return mLastLayer; }
    // The rows of the repeated surfaces among the first n surfaces of the class and code; kept
    // as they were when the class repeats none.
    void DeriveBlendRange(SInt16 effectClass, SInt16 effectCode, SInt16 surfaceCount);
    bool IsLightened() const { return mLightened; }

    // Follows the Alt key: the whole list is drawn again when it goes down or up.
    void SpendTime(const EventRecord& event) override;

protected:
    void DrawCellContent(const STableCell& cell, const Rect& localRect,
                         SInt16 justification) override;
    void HiliteCellContentActively(const STableCell& cell, const Rect& localRect,
                                   Boolean hilite) override;
    void HiliteCellContentInactively(const STableCell& cell, const Rect& localRect,
                                     Boolean hilite) override;
    // A chip framed in black: white with a black cross for no colour (0), else the colour
    // (lightened while Alt is held) painted by the drawing library.
    virtual void DrawColorChip(UInt32 color, const Rect& rect);

private:
    // The row's rectangle less the square at its right end that holds the chip.
    static Rect TextRect(const Rect& localRect);

    std::vector<SInt16> mLayers;
    const UInt8* mColors = nullptr;
    SInt16 mFirstLayer = 0;
    SInt16 mLastLayer = 0;
    bool mLightened = false;
};
