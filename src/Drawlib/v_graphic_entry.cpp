/*
 * Updates, bounds and draws a graphic record inside the entry frame, by way of a Typegraphic
 * working form made from it. Each entry ends through VextypeExit, even when VextypeEnter refuses.
 * A form opened with OpenTypegraphic is closed again with CloseTypegraphic, while one only filled
 * by SetTypegraphic is not.
 */
#include "Drawlib/v_object_entry.h"

#include "Drawlib/v_entry.h"
#include "Drawlib/v_graphic_color.h"
#include "Drawlib/v_graphic_draw.h"
#include "Drawlib/v_typefunctions.h"
#include "Drawlib/v_typegraphic.h"

#include <algorithm>

namespace {

constexpr SInt16 kNewData = -2;
constexpr UInt16 kRedrawData = 0xFFFE;
constexpr UInt16 kRedrawColours = 0xFFFC;
constexpr UInt16 kTransformColours = 0x8000;
constexpr UInt16 kEPSFormat = 200;
constexpr UInt16 kFirstBitmapFormat = 226, kLastBitmapFormat = 252;
constexpr int kLastTransformEntry = 16;

// An entry of a colour table; a record without a table has none.
UInt32 EntryOf(const UInt32* table, int i) {
    return table != nullptr ? table[i] : 0;
}

// How much of the graphic its colouring asks to redraw: the colour set or the colouring word
// changed, or transform colours changed; a transform colour changed to none (0) asks for a new
// drawing.
UInt16 ColourLevel(const VexGraphic& fresh, const VexGraphic& previous) {
    UInt16 level = fresh.colorSpecial != previous.colorSpecial ? kRedrawColours : 0;
    if ((fresh.colorSpecial & kTransformColours) == 0) return level;
    const bool previousTransforms = (previous.colorSpecial & kTransformColours) != 0;
    // An entry equal to the previous one asks for nothing, but when the previous record had no
    // transform all 17 count as changed. Changing an entry from 7 to 9 gives 0xFFFC, while a
    // change to 0 settles it at 0xFFFE.
    for (int i = kLastTransformEntry; i >= 0; --i) {
        const UInt32 entry = EntryOf(fresh.colorTable, i);
        if (previousTransforms && entry == EntryOf(previous.colorTable, i)) continue;
        if (entry == 0) return kRedrawData;
        level = kRedrawColours;
    }
    return level;
}

UInt16 DrawOpenGraphic(Typegraphic* form, VexGraphic* record, RgnHandle clip) {
    const UInt16 format = record->graphicFormat;
    if (format == kEPSFormat) return TypeEPSGraphicDrawer()(form, record, clip);
    if (format >= kFirstBitmapFormat && format <= kLastBitmapFormat)
        return TypeBitmapGraphicDrawer()(form, record, clip);
    // GraphicColorFunction reads the preset table at this position, so each vector drawing must
    // start it again.
    wPresetColorIndex = 0;
    return DrawGraphic(form);
}

} // namespace

UInt16 VextypeUpdateGraphic(VexGraphic* fresh, const VexGraphic* previous) {
    if (VextypeEnter(fresh) != 0) return VextypeExit();
    if (fresh->graphicData != previous->graphicData) {
        fresh->doLevel = kNewData;
        return VextypeExit();
    }
    Typegraphic a{};
    if (OpenTypegraphic(&a, fresh) == 0) {
        fresh->doLevel = kNewData;
        return VextypeExit();
    }
    // Set before UpdateGraphic, which can only raise it.
    a.doLevel = SInt16(std::max(UInt16(a.doLevel), ColourLevel(*fresh, *previous)));
    Typegraphic b{};
    SetTypegraphic(&b, previous);
    // The previous form is not opened; it borrows the fresh form's data, the handles being equal,
    // so that the comparison of addresses finds no difference.
    b.graphicData = a.graphicData;
    b.graphicSize = a.graphicSize;
    UpdateGraphic(&a, &b);
    CloseTypegraphic(&a, fresh);
    return VextypeExit();
}

UInt16 VextypeBoundGraphic(Rect* bounds, const VexGraphic* record) {
    if (VextypeEnter(bounds) == 0) {
        Typegraphic form{};
        // The bounds need only the placement, so the graphic's data is not opened.
        SetTypegraphic(&form, record);
        int grew = 0;
        BoundGraphic(&grew, bounds, &form);
    }
    return VextypeExit();
}

UInt16 VextypeDrawGraphic(Handle device, VexoutType outputType, VexGraphic* record,
                          RgnHandle clip) {
    if (VextypeEnter(record) == 0) {
        Typegraphic form{};
        // Nonzero means success here, unlike the result codes. The device is opened within the
        // open form, and the form is closed even when DrawOpen fails.
        if (OpenTypegraphic(&form, record) != 0) {
            theResult = UInt16(DrawOpen(device, outputType, 1));
            if (theResult == 0) {
                theResult = DrawOpenGraphic(&form, record, clip);
                DrawClose();
            }
            CloseTypegraphic(&form, record);
        }
    }
    return VextypeExit();
}
