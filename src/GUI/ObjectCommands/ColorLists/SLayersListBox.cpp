/*
 * Turns one site's colour surfaces into table rows and paints each row's colour chip. ListLayers
 * fills the rows and mLayers together, then derives the blend range from them. Drawing goes the
 * other way: from cell to layer to surface, then to an entry of the list given to SetColorset. The
 * three numbers differ: rows start at 1, layers at 0, and surfaces may have gaps. Idle time only
 * watches the Alt key, whose state DrawColorChip reads.
 */
#include "GUI/ObjectCommands/ColorLists/SLayersListBox.h"

#include "Drawlib/d_colormatch.h"
#include "Drawlib/d_colorset.h"
#include "GUI/ObjectCommands/ColorLists/SColorChipDrawTask.h"
#include "GUI/ObjectCommands/SColorRegistry.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Keyboard/KeyMap.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <string>

namespace {

constexpr SInt16 kBitmapShadesClass = 43;

// For these classes the blend range covers all surfaces, so DeriveBlendRange does not ask the
// registry for counts.
bool IsShadeClass(SInt16 effectClass) {
    return effectClass == 41 || effectClass == 42 || effectClass == kBitmapShadesClass;
}

// A Pascal string holds its length in byte 0 and its characters from byte 1, so the length must be
// passed on explicitly.
std::string Text(ConstStr255Param name) {
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

} // namespace

// Idling is what gets SpendTime called; without it the Alt key would go unnoticed.
SLayersListBox::SLayersListBox(LStream* stream) : STextColumn(stream) {
    StartIdling();
}

// A null site leaves an empty list but keeps the earlier blend range, since the return comes
// before DeriveBlendRange.
void SLayersListBox::ListLayers(const HORef<SSite>& site, SInt16 effectClass, SInt16 effectCode) {
    if (mRows > 0) RemoveRows(mRows, 1);
    mLayers.clear();
    SSite* shown = site;
    if (shown == nullptr) {
        Refresh();
        return;
    }
    const SInt32 style = shown->GradientStyle();
    const bool gradient = SColorRegistry::GetGradientSurfaceCount(SInt16(style)) > 0;
    const SInt16 count = gradient ? SColorRegistry::GetGradientSurfaceCount(SInt16(style))
                                  : ColorsetSurfaceCount(effectClass);
    const bool activeOnly = !gradient && effectClass != kBitmapShadesClass;
    for (SInt16 surface = 0; surface < count; ++surface) {
        if (activeOnly && !shown->IsSurfaceActive(UInt16(surface), nullptr)) continue;
        Str255 name;
        if (gradient)
            SColorRegistry::GetGradientSurfaceName(name, SInt16(style), surface);
        else
            SColorRegistry::GetSurfaceName(name, effectClass, effectCode, surface);
        // Entry k of mLayers belongs to row k + 1, so both must grow in the same pass. With only
        // surfaces 0 and 2 active, mLayers becomes {0, 2}, and row 2 stands for layer 1, surface
        // 2.
        mLayers.push_back(surface);
        // Inserting after the last row makes mRows the number of the new row, which the next call
        // relies on.
        InsertRows(1, mRows);
        SetCellData({mRows, 1}, Text(name));
    }
    DeriveBlendRange(effectClass, effectCode, count);
    Refresh();
}

// Keeps the pointer, not the bytes, so the list must live as long as it is shown. No redraw is
// asked for here.
void SLayersListBox::SetColorset(const UInt8* colors) {
    mColors = colors;
}

SInt16 SLayersListBox::LayerToSurface(SInt16 layer) const {
    return layer >= 0 && size_t(layer) < mLayers.size() ? mLayers[size_t(layer)] : SInt16(-1);
}

// The cell is written even when the answer is false, so use it only after true.
Boolean SLayersListBox::LayerToCell(STableCell& outCell, SInt16 layer) const {
    outCell = {TableIndexT(layer + 1), 1};
    return layer >= 0 && IsValidCell(outCell);
}

Boolean SLayersListBox::SelectLayer(SInt16 layer) {
    STableCell cell;
    if (!LayerToCell(cell, layer)) return false;
    UnselectAllCells();
    SelectCell(cell);
    ScrollCellIntoFrame(cell);
    return true;
}

SInt32 SLayersListBox::GetValue() const {
    const STableCell cell = GetFirstSelectedCell();
    return cell.IsNullCell() ? -1 : CellToLayer(cell);
}

// The range is tested on the 32-bit value, before the cast to SInt16 could wrap a large number
// into a valid row.
void SLayersListBox::SetValue(SInt32 layer) {
    if (layer != GetValue() && layer >= 0 && layer < CountLayers()) SelectLayer(SInt16(layer));
}

// Works in surface numbers first, then maps both ends to rows through mLayers, which must be
// filled by then. With counts 1, 3, 1 and 5 surfaces, the start is 1 and the end 1 + 3 = 4, cut to
// 5 - 1 - 1 = 3. If surface 2 is not listed, mLayers is {0, 1, 3, 4} and the range is layers 1 to
// 2.
void SLayersListBox::DeriveBlendRange(SInt16 effectClass, SInt16 effectCode, SInt16 surfaceCount) {
    SInt16 repeatStart = 0, repeated = 0, trailing = 0;
    if (IsShadeClass(effectClass) || effectCode < 0) {
        repeated = SInt16(UInt8(surfaceCount));
    } else {
        UInt8 leading = 0, repeatedCount = 0, trailingCount = 0;
        SColorRegistry::GetSurfaceCount(leading, repeatedCount, trailingCount, UInt16(effectCode));
        repeatStart = leading;
        repeated = repeatedCount;
        trailing = trailingCount;
    }
    if (repeatStart >= surfaceCount) return;
    const SInt16 firstSurface = repeatStart;
    SInt16 lastSurface = SInt16(repeatStart + repeated);
    // A shade class relies on this cut: 3 surfaces give an end of 3, which becomes 2, the last
    // surface.
    if (lastSurface >= surfaceCount - trailing) lastSurface = SInt16(surfaceCount - trailing - 1);
    // From surfaces to rows: the first row at or past the first surface, and the row before the
    // first one past the last surface.
    SInt16 first = firstSurface;
    for (size_t k = 0; k < mLayers.size(); ++k)
        if (mLayers[k] >= firstSurface) {
            first = SInt16(k);
            break;
        }
    SInt16 last = SInt16(SInt32(mLayers.size()) - 1);
    for (size_t k = size_t(first); k < mLayers.size(); ++k)
        if (mLayers[k] > lastSurface) {
            // When the first row found already lies past the last surface, as with {0, 4} and
            // surfaces 1 to 3, the range is that one row instead of ending before it starts.
            last = k == size_t(first) ? first : SInt16(k - 1);
            break;
        }
    mFirstLayer = first;
    mLastLayer = last;
}

void SLayersListBox::SpendTime(const EventRecord&) {
    KeyMap keys;
    GetKeys(keys);
    const bool down = KeyIsDown(keys, kLightenKey);
    // Only a change of the key goes on, or every idle call would redraw the list.
    if (down == mLightened) return;
    mLightened = down;
    Refresh();
}

// The chip's square is as wide as the row is high: a row 200 wide and 16 high leaves 184 for the
// text.
Rect SLayersListBox::TextRect(const Rect& localRect) {
    Rect text = localRect;
    text.right = SInt16(text.right - (localRect.bottom - localRect.top));
    return text;
}

void SLayersListBox::DrawCellContent(const STableCell& cell, const Rect& localRect,
                                     SInt16 justification) {
    STextColumn::DrawCellContent(cell, TextRect(localRect), justification);
    const SInt16 surface = LayerToSurface(CellToLayer(cell));
    // The bound keeps a surface number from reading past the colour list; such a row shows its
    // name only.
    if (mColors == nullptr || surface < 0 || surface >= kSiteColorCount) return;
    Rect chip = localRect;
    chip.left = SInt16(chip.right - (localRect.bottom - localRect.top));
    InsetRect(&chip, 2, 2);
    DrawColorChip(mColors[surface], chip);
}

// Only the text part is highlighted, so selecting a row does not alter the colour its chip shows.
void SLayersListBox::HiliteCellContentActively(const STableCell& cell, const Rect& localRect,
                                               Boolean hilite) {
    STextColumn::HiliteCellContentActively(cell, TextRect(localRect), hilite);
}

void SLayersListBox::HiliteCellContentInactively(const STableCell& cell, const Rect& localRect,
                                                 Boolean hilite) {
    STextColumn::HiliteCellContentInactively(cell, TextRect(localRect), hilite);
}

void SLayersListBox::DrawColorChip(UInt32 color, const Rect& rect) {
    Rect chip = rect;
    {
        // The block ends this pen state before the drawing library paints, and the inset keeps the
        // fill inside the frame.
        StColorPenState pen;
        StColorPenState::Normalize();
        FrameRect(&chip);
        InsetRect(&chip, 1, 1);
        // Tested before lightening, because 0 means no colour and must not be turned into one.
        if (color == 0) {
            PaintNoColorChip(chip);
            return;
        }
    }
    const UInt32 shown = mLightened ? UInt32(LightviewVexcolor(Vexcolor(color))) : color;
    HORef<SColorChipDrawTask> task = new SColorChipDrawTask(this, chip, shown);
    task->Run();
}
