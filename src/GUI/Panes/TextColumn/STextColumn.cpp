/*
 * Draws a text list in the desktop theme's colours and presents its first selected row as a number
 * and a string. Each drawing path runs once for each screen under the area and sets the pen, text
 * traits and theme colours afresh on every pass. Plain rows go from DrawCell through
 * DrawCellContent to DrawCellText, while highlights go through HiliteCellOnScreens to an active or
 * an inactive form. The active form draws the text again, the inactive one only inverts an
 * outline.
 */
#include "GUI/Panes/TextColumn/STextColumn.h"

#include "Platform/Framework/Controls/JustifiedText.h"
#include "Platform/Framework/Controls/ListTheme.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/Panes/StDeviceLoop.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/StPortTextState.h"

#include <algorithm>
#include <cstring>
#include <string>

STextColumn::STextColumn(LStream* stream) : LTextColumn(stream) {
    SetCustomHilite(true);
}

SInt32 STextColumn::GetValue() const {
    STableCell cell;
    TableIndexT index = 0;
    // Without a selection the index keeps its starting 0, which SetValue in turn refuses as a row.
    if (GetSelectedCell(cell)) CellToIndex(cell, index);
    return SInt32(index);
}

void STextColumn::SetValue(SInt32 index) {
    STableCell cell;
    // The test for less than 1 stands before the cast, so a negative value never reaches
    // IndexToCell as an index.
    if (index == GetValue() || index < 1 || !IndexToCell(TableIndexT(index), cell)) return;
    UnselectAllCells();
    SelectCell(cell);
}

StringPtr STextColumn::GetDescriptor(Str255 outDescriptor) const {
    outDescriptor[0] = 0;
    STableCell cell;
    if (!GetSelectedCell(cell)) return outDescriptor;
    const std::string text = GetCellData(cell);
    // A Pascal string has one length byte, so a text of 300 characters is cut to its first 255.
    outDescriptor[0] = UInt8(std::min<size_t>(text.size(), 255));
    std::memcpy(outDescriptor + 1, text.data(), outDescriptor[0]);
    return outDescriptor;
}

// A null descriptor empties the row's text rather than leaving it alone.
void STextColumn::SetDescriptor(ConstStr255Param descriptor) {
    STableCell cell;
    if (!GetSelectedCell(cell)) return;
    SetCellData(cell,
                descriptor == nullptr
                    ? std::string()
                    : std::string(reinterpret_cast<const char*>(descriptor + 1), descriptor[0]));
}

void STextColumn::DrawSelf() {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    const ListTheme::Colors colors = ListTheme::Get(IsActive());
    {
        StDeviceLoop screens(frame);
        SInt16 depth = 0;
        while (screens.NextDepth(depth)) {
            StColorPenState pen;
            StColorPenState::Normalize();
            ListTheme::Apply(colors);
            EraseRect(&frame);
        }
    }
    // The list's background stays the port's while the framework draws the rows.
    StColorPenState saved;
    ListTheme::Apply(colors);
    LTextColumn::DrawSelf();
}

void STextColumn::DrawCell(const STableCell& cell, const Rect& localRect) {
    const ListTheme::Colors colors = ListTheme::Get(IsActive());
    StPortTextState text;
    StDeviceLoop screens(localRect);
    SInt16 depth = 0;
    while (screens.NextDepth(depth)) {
        StColorPenState pen;
        StColorPenState::Normalize();
        // Text traits can bring a colour of their own, so the theme's colours are applied after
        // them.
        const SInt16 justification = UTextTraits::SetPortTextTraits(GetTextTraitsID());
        ListTheme::Apply(colors);
        EraseRect(&localRect);
        DrawCellContent(cell, localRect, justification);
    }
}

void STextColumn::DrawCellContent(const STableCell& cell, const Rect& localRect,
                                  SInt16 justification) {
    DrawCellText(cell, localRect, justification);
}

void STextColumn::DrawCellText(const STableCell& cell, const Rect& localRect,
                               SInt16 justification) {
    Rect box = localRect;
    InsetRect(&box, 2, 0);
    const std::string text = GetCellData(cell);
    JustifiedText::DrawWithJustification(text.data(), SInt32(text.size()), box, justification);
}

// The intersection only tells whether the cell shows: outRect stays the whole cell, not the
// visible part. A cell from 20 to 36 comes back as 20 to 35.
Boolean STextColumn::HiliteRect(const STableCell& cell, Rect& outRect) {
    Rect frame, shown;
    if (!GetLocalCellRect(cell, outRect) || !CalcLocalFrameRect(frame) ||
        !SectRect(&outRect, &frame, &shown) || !FocusDraw())
        return false;
    outRect.bottom = SInt16(outRect.bottom - 1);
    return true;
}

void STextColumn::HiliteCellActively(const STableCell& cell, Boolean hilite) {
    HiliteCellOnScreens(cell, hilite, true);
}

void STextColumn::HiliteCellInactively(const STableCell& cell, Boolean hilite) {
    HiliteCellOnScreens(cell, hilite, false);
}

void STextColumn::HiliteCellOnScreens(const STableCell& cell, Boolean hilite, bool active) {
    Rect r;
    if (!HiliteRect(cell, r)) return;
    const ListTheme::Colors colors = ListTheme::Get(active);
    StDeviceLoop screens(r);
    SInt16 depth = 0;
    while (screens.NextDepth(depth)) {
        StColorPenState pen;
        StColorPenState::Normalize();
        ListTheme::Apply(colors);
        if (active)
            HiliteCellContentActively(cell, r, hilite);
        else
            HiliteCellContentInactively(cell, r, hilite);
    }
}

// Erasing wipes the row's text, so it is drawn again for both states; hilite decides only whether
// the highlight is painted beneath it. The text comes from DrawCellText directly, so what a
// subclass adds in DrawCellContent alone does not appear here.
void STextColumn::HiliteCellContentActively(const STableCell& cell, const Rect& localRect,
                                            Boolean hilite) {
    EraseRect(&localRect);
    const ListTheme::Colors colors = ListTheme::Get(true);
    if (hilite) {
        RGBForeColor(&colors.highlight);
        PaintRect(&localRect);
    }
    StPortTextState text;
    const SInt16 justification = UTextTraits::SetPortTextTraits(GetTextTraitsID());
    // The foreground may still be the highlight colour; without this the text would be drawn in it
    // and vanish.
    ListTheme::Apply(colors);
    DrawCellText(cell, localRect, justification);
}

// The outline is drawn by exclusive or, so drawing it again takes it away.
void STextColumn::HiliteCellContentInactively(const STableCell&, const Rect& localRect, Boolean) {
    // The hilite flag is ignored, since switching on and off is the same drawing; the caller's
    // StColorPenState puts the pen mode back.
    PenMode(patXor);
    FrameRect(&localRect);
}
