/*
 * Draws, measures and tracks clicks in a hierarchical table whose look follows the desktop theme
 * when one is in use. Two row numberings meet here: cells on screen use the shown rows, while
 * text, nesting and collapse state use wide-open rows, which count collapsed rows too, so
 * GetWideOpenIndex stands between them. Text traits, colours and pen are changed in the port, so
 * the drawing and measuring methods hold a saver object while they work. Highlighting uses the
 * same text measure as the sizing, and redraws a cell through the same content method as normal
 * drawing.
 */
#include "GUI/FileCommands/AppearanceTable/SAppearanceTable.h"

#include "Platform/Events/Events.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/Framework/Controls/ControlTheme.h"
#include "Platform/Framework/Controls/JustifiedText.h"
#include "Platform/Framework/Controls/LTableMultiSelector.h"
#include "Platform/Framework/Controls/LTableSingleSelector.h"
#include "Platform/Framework/Controls/ListTheme.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/Panes/StDeviceLoop.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/InternetConfig/InternetConfig.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/QuickDraw/StPortTextState.h"
#include "Platform/Windows/DesktopAppearance.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// The most bytes of text read from one cell, and the size of the buffer for them.
constexpr UInt32 kMostText = 255;

// The desktop theme's list look is there when a display is open.
bool WithAppearance() {
    return ControlTheme::UsesDesktopTheme();
}

// Rows in the system text traits are in the desktop's views font: its interface font, when a
// display names one (in the system family when the named one is not installed), else the
// system font. The last name read is remembered with its record, as every cell asks.
TextTraitsRecord RowTextTraits(SInt16 textTraitsID) {
    // Other traits are loaded by their ID and are not touched by the desktop's font.
    if (textTraitsID != kSystemTextTraits) return UTextTraits::LoadTextTraits(textTraitsID);
    static std::string sName;
    static TextTraitsRecord sRecord;
    const std::string name = WindowsInterfaceFontName();
    if (name == sName) return sRecord;
    TextTraitsRecord record;
    ICFontRecord font{};
    // When the name gives no font, the default record is kept and remembered under that name all
    // the same.
    if (ICFontFromDesktopName(name, font)) {
        SInt16 family = systemFont;
        GetFNum(font.font, &family);
        record.fontNumber = family;
        record.style = font.face;
        // A size of zero or less leaves the record's default size.
        if (font.size > 0) record.size = font.size;
    }
    sName = name;
    sRecord = record;
    return record;
}

// Sizes are summed in 32 bits and cut to the 16-bit range here, so 40000 becomes 32767 instead of
// wrapping to a negative number.
SInt16 Clamp16(SInt32 value) {
    return SInt16(std::clamp<SInt32>(value, -0x7FFF, 0x7FFF));
}

// Keeps the port's clip and narrows it to a rectangle while it lives.
class StClipTo {
public:
    explicit StClipTo(const Rect& r) : mSaved(NewRgn()) {
        GetClip(mSaved);
        RgnHandle narrow = NewRgn();
        RectRgn(narrow, &r);
        // Intersecting with the saved clip means the new clip can only get smaller, so drawing
        // never escapes an outer clip.
        SectRgn(narrow, mSaved, narrow);
        // SetClip copies the region, so the temporary one can be disposed at once.
        SetClip(narrow);
        DisposeRgn(narrow);
    }
    ~StClipTo() {
        SetClip(mSaved);
        DisposeRgn(mSaved);
    }
    // A copy would dispose the saved region twice.
    StClipTo(const StClipTo&) = delete;
    StClipTo& operator=(const StClipTo&) = delete;

private:
    RgnHandle mSaved;
};

} // namespace

SAppearanceTable::SAppearanceTable(LStream* stream) : LHierarchyTable(stream) {
    SAppearanceTableInfo info;
    // The two flags are single bytes in the stream and become booleans after reading. The read
    // order is the layout of the stored data and has to stay as it is.
    UInt8 single = 0, drag = 0;
    *stream >> info.colWidth >> info.rowHeight >> single >> drag >> info.doubleClickMessage >>
        info.selectionMessage >> info.leafTextTraits >> info.parentTextTraits >> info.indentBase >>
        info.indentPerLevel;
    info.singleSelection = single != 0;
    info.dragSelection = drag != 0;
    InitAppearanceTable(info);
}

void SAppearanceTable::InitAppearanceTable(const SAppearanceTableInfo& info) {
    SInt32 width = info.colWidth;
    // A width of 0 means the whole frame and a negative one means half of it: in a frame 300 wide,
    // 0 gives 300 and -1 gives 150. Only the negative case also calls GiveOwnSizes.
    if (width == 0) width = mFrameSize.width;
    if (width < 0) {
        width = mFrameSize.width / 2;
        GiveOwnSizes();
    }
    SetColWidth(width);
    SetRowHeight(info.rowHeight);
    if (info.singleSelection)
        SetTableSelector(new LTableSingleSelector(this));
    else
        SetTableSelector(new LTableMultiSelector(this));
    mDragSelect = info.dragSelection;
    mDoubleClickMessage = info.doubleClickMessage;
    mSelectionMessage = info.selectionMessage;
    mLeafTextTraits = info.leafTextTraits;
    mParentTextTraits = info.parentTextTraits;
    mIndentBase = info.indentBase;
    mIndentPerLevel = info.indentPerLevel;
    // The base class gets the same indents that the measuring methods add up, so the two have to
    // change together.
    SetFlagIndents(mIndentBase, mIndentPerLevel);
    SetCustomHilite(true);
}

// Rows that can collapse use the parent traits, the others the leaf traits. This changes the
// port's font and returns the justification, so callers save the text state first.
SInt16 SAppearanceTable::SetRowTextTraits(TableIndexT wideOpenRow) const {
    return UTextTraits::SetPortTextTraits(
        RowTextTraits(IsCollapsable(wideOpenRow) ? mParentTextTraits : mLeafTextTraits));
}

// The size goes in as the buffer's capacity and comes back as the cell's size, which may be
// larger, hence the first cut. The second cut is at the first zero byte; without one, find gives
// the largest value and the length stays.
std::string SAppearanceTable::CellText(const STableCell& wideOpenCell) const {
    std::string text(kMostText, '\0');
    UInt32 size = kMostText;
    GetCellData(wideOpenCell, text.data(), size);
    text.resize(std::min(size, kMostText));
    // Fixed-size cells hold shorter texts padded with zero bytes.
    text.resize(std::min(text.size(), text.find('\0')));
    return text;
}

void SAppearanceTable::MeasureCell(const STableCell& wideOpenCell, SDimension16& outSize) const {
    const std::string text = CellText(wideOpenCell);
    MeasureText(wideOpenCell.row, text.data(), SInt16(text.size()), outSize);
}

void SAppearanceTable::MeasureText(TableIndexT wideOpenRow, const void* text, SInt16 length,
                                   SDimension16& outSize) const {
    StColorPenState pen;
    // Measuring starts from a normal pen and colours, and the saver puts back what the caller had.
    StColorPenState::Normalize();
    StPortTextState portText;
    SetRowTextTraits(wideOpenRow);
    // The row height stands for the triangle's room, on rows without a triangle too. With row
    // height 18, indent 10 at level 2, base 2 and text 60 wide, the width is 18 + 20 + 2 + 4 + 60
    // = 104.
    const SInt32 width = mRowHeight + mIndentPerLevel * SInt32(GetNestingLevel(wideOpenRow)) +
                         mIndentBase + 4 + TextWidth(text, 0, length);
    FontInfo font{};
    GetFontInfo(&font);
    outSize.width = Clamp16(width);
    outSize.height = Clamp16(font.ascent + font.descent + font.leading);
}

SInt16 SAppearanceTable::MeasureCellWidth(const STableCell& wideOpenCell) const {
    SDimension16 size{};
    MeasureCell(wideOpenCell, size);
    return size.width;
}

SInt16 SAppearanceTable::MeasureCellHeight(const STableCell& wideOpenCell) const {
    SDimension16 size{};
    MeasureCell(wideOpenCell, size);
    return size.height;
}

// Grows rows and columns until the texts fit in the new font, and never shrinks them, because the
// search starts from the current sizes.
void SAppearanceTable::OnViewsFontChanged(const AEDesc&) {
    if (!FocusDraw()) return;
    TableIndexT rows = 0, cols = 0;
    // Collapsed rows are measured too, so their text fits when they are expanded later.
    GetWideOpenTableSize(rows, cols);
    const auto widest = [&] {
        SInt32 width = mColWidth, height = mRowHeight;
        for (TableIndexT row = 1; row <= rows; ++row)
            for (TableIndexT col = 1; col <= cols; ++col) {
                SDimension16 size{};
                MeasureCell({row, col}, size);
                // The extra 4 is spare room around the measured text, in both directions.
                height = std::max<SInt32>(height, size.height + 4);
                width = std::max<SInt32>(width, size.width + 4);
            }
        return std::pair{width, height};
    };
    auto [width, height] = widest();
    // Every row and column, from the first, whichever geometry the table has. A cell's width
    // holds the row height (the triangle's room), so cells are measured again in taller rows.
    const SInt32 kept = mRowHeight;
    SetRowHeight(height);
    // Going from row height 16 to 20 makes each measured width 4 larger, so the first result would
    // be too narrow. The second pass is skipped when the height did not change.
    if (mRowHeight != kept) width = std::max(width, widest().first);
    SetColWidth(width);
}

void SAppearanceTable::SelectionChanged() {
    // A message of 0 means that nobody is to be told.
    if (mSelectionMessage != 0) BroadcastMessage(mSelectionMessage, this);
}

void SAppearanceTable::ClickCell(const STableCell& cell, const SMouseDownEvent& mouseDown) {
    // The base class handles the click first, so listeners to the double-click message find the
    // selection already updated. The test for exactly 2 keeps a third click from sending it again.
    LHierarchyTable::ClickCell(cell, mouseDown);
    if (GetClickCount() == 2 && mDoubleClickMessage != 0)
        BroadcastMessage(mDoubleClickMessage, this);
}

// Sorts a click into three cases: outside the cells it clears the selection, on a triangle it
// folds or unfolds the row, and elsewhere it goes to ClickCell. A click on a triangle returns
// before ClickCell, even when the mouse is released outside it.
void SAppearanceTable::ClickSelf(const SMouseDownEvent& mouseDown) {
    SPoint32 image;
    LocalToImagePoint(mouseDown.whereLocal, image);
    STableCell cell;
    if (!GetCellHitBy(image, cell)) {
        UnselectAllCells();
        return;
    }
    const TableIndexT wideOpenRow = GetWideOpenIndex(cell.row);
    Rect flag;
    CalcCellFlagRect(cell, flag);
    if (IsCollapsable(wideOpenRow) && PtInRect(mouseDown.whereLocal, &flag)) {
        // The state is read before tracking and decides the direction afterwards: an expanded row
        // collapses, a collapsed one expands.
        const Boolean expanded = IsExpanded(wideOpenRow);
        if (!ClickDropFlag(flag, mouseDown, expanded)) return;
        // With the option key down, the rows below this one are folded or unfolded along with it.
        const Boolean deep = (mouseDown.macEvent.modifiers & optionKey) != 0;
        if (expanded)
            deep ? DeepCollapseRow(wideOpenRow) : CollapseRow(wideOpenRow);
        else
            deep ? DeepExpandRow(wideOpenRow) : ExpandRow(wideOpenRow);
        return;
    }
    ClickCell(cell, mouseDown);
}

// Follows the mouse until it is released and answers whether that happened inside the flag. The
// row itself does not change here, so the triangle keeps its old direction throughout.
Boolean SAppearanceTable::ClickDropFlag(const Rect& flagRect, const SMouseDownEvent&,
                                        Boolean expanded) {
    ControlTheme::State state;
    state.value = expanded ? 1 : 0;
    // The triangle is drawn over the row's background, above the line below the row.
    Rect triangle = flagRect;
    // One pixel is left for the separator, so a flag from 10 to 26 is drawn from 10 to 25. The
    // maximum keeps an empty rectangle from turning over.
    triangle.bottom = SInt16(std::max<SInt32>(triangle.top, triangle.bottom - 1));
    SPoint32 image;
    LocalToImagePoint({triangle.top, triangle.left}, image);
    STableCell cell;
    // In the highlighted column the triangle has to be erased with the sort colour, or a patch of
    // plain background would show.
    const bool sorted = GetCellHitBy(image, cell) && cell.col == mHighlightedColumn;
    auto draw = [&](bool pressed) {
        if (!FocusDraw()) return;
        StColorPenState saved;
        ApplyForeAndBackColors();
        const ListTheme::Colors colors = ListTheme::Get(IsActive());
        if (WithAppearance() && sorted) RGBBackColor(&colors.sortColumn);
        EraseRect(&triangle);
        state.pressed = pressed;
        ControlTheme::Draw(ControlTheme::Part::DisclosureTriangle, triangle, state);
    };
    bool inside = true;
    draw(true);
    while (WaitMouseUp()) {
        EventsWaitForActivity(1);
        Point now;
        // The table is focused before each mouse reading, so that the point is in the same local
        // coordinates as the flag.
        FocusDraw();
        GetMouse(&now);
        const bool was = inside;
        inside = PtInRect(now, &flagRect);
        // Redrawn only when the mouse crosses the edge, which avoids flicker while it moves within
        // the flag.
        if (inside != was) draw(inside);
    }
    Point last;
    FocusDraw();
    // Read once more because the mouse may have moved between the loop's last reading and the
    // release; this position decides the answer.
    GetMouse(&last);
    inside = PtInRect(last, &flagRect);
    draw(false);
    return inside;
}

// Without the desktop theme the port's colours are left alone.
void SAppearanceTable::ApplyForeAndBackColors() {
    if (!WithAppearance()) return;
    ListTheme::Apply(ListTheme::Get(IsActive()));
}

void SAppearanceTable::DrawSelf() {
    Rect frame;
    if (!CalcLocalFrameRect(frame)) return;
    StColorPenState saved;
    // The colours have to be in place before the base class draws, and the saver above takes them
    // back at the end.
    ApplyForeAndBackColors();
    LHierarchyTable::DrawSelf();
    // The sort column's strip below the last row; its cells draw their own.
    if (!WithAppearance() || mHighlightedColumn == 0 || mHighlightedColumn > mCols) return;
    Point local;
    // The strip begins at the column's left edge, just below the last row. For column 3 of width
    // 100 with 5 rows of height 20, that is 200 across and 100 down in the image.
    ImageToLocalPoint({SInt32(mHighlightedColumn - 1) * mColWidth, SInt32(mRows) * mRowHeight},
                      local);
    // When the rows end above the visible frame, the strip starts at the frame's top instead.
    const Rect strip{std::max(local.v, frame.top), local.h, frame.bottom,
                     Clamp16(SInt32(local.h) + mColWidth)};
    // The rows already reach the bottom of the frame, so nothing is left to fill.
    if (strip.top >= strip.bottom) return;
    const ListTheme::Colors colors = ListTheme::Get(IsActive());
    RGBBackColor(&colors.sortColumn);
    EraseRect(&strip);
}

void SAppearanceTable::DrawCell(const STableCell& cell, const Rect& localRect) {
    const TableIndexT wideOpenRow = GetWideOpenIndex(cell.row);
    Rect content = localRect;
    // The last pixel row belongs to the separator line, so the content stays above it.
    content.bottom = SInt16(content.bottom - 1);
    const bool appearance = WithAppearance();
    const ListTheme::Colors colors = ListTheme::Get(IsActive());
    StPortTextState text;
    StColorPenState saved;
    const SInt16 justification = SetRowTextTraits(wideOpenRow);
    if (appearance) {
        RGBForeColor(&colors.text);
        RGBBackColor(cell.col == mHighlightedColumn ? &colors.sortColumn : &colors.background);
    }
    // Erases the full cell, separator row included, in the colour just chosen.
    EraseRect(&localRect);
    DrawCellContent(cell, content, justification);
    // The line between this row and the next.
    StColorPenState line;
    // Drawing the content may have changed the pen, so the line starts from a normal one; without
    // the theme it is drawn in white.
    StColorPenState::Normalize();
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(appearance ? &colors.separator : &white);
    MoveTo(localRect.left, SInt16(localRect.bottom - 1));
    // The pen paints the pixel to the right of and below its point, so ending at right - 1 fills
    // the cell's last column and no more.
    LineTo(SInt16(localRect.right - 1), SInt16(localRect.bottom - 1));
}

// Shared by normal drawing and active highlighting, so it erases nothing and expects the caller to
// have set the background, the colours and the text traits.
void SAppearanceTable::DrawCellContent(const STableCell& cell, const Rect& localRect,
                                       SInt16 justification) {
    const TableIndexT wideOpenRow = GetWideOpenIndex(cell.row);
    DrawDropFlag(cell, wideOpenRow);
    const std::string text = CellText({wideOpenRow, cell.col});
    Rect box = localRect;
    // The text keeps 4 pixels clear at the left and right edges; its height is not reduced.
    InsetRect(&box, 4, 0);
    JustifiedText::DrawWithJustification(text.data(), SInt32(text.size()), box, justification);
}

void SAppearanceTable::DrawDropFlag(const STableCell& cell, TableIndexT wideOpenRow) {
    if (!IsCollapsable(wideOpenRow)) return;
    // The saver keeps the base class's colours and pen from reaching the text drawn next.
    StColorPenState saved;
    LHierarchyTable::DrawDropFlag(cell, wideOpenRow);
}

// Uses the same sum as MeasureText. With a cell at 0, row height 18, indent 10 at level 1, base 2
// and text 60 wide, left is 34 and right is 94; moving each out by 4 gives 30 to 98. The result
// may be wider than the cell, so callers intersect it with the cell.
Rect SAppearanceTable::CellTextHiliteRect(const STableCell& cell, const Rect& localRect) const {
    const TableIndexT wideOpenRow = GetWideOpenIndex(cell.row);
    const SInt32 left = localRect.left + mIndentPerLevel * SInt32(GetNestingLevel(wideOpenRow)) +
                        mIndentBase + mRowHeight + 4;
    const SInt32 right = localRect.left + MeasureCellWidth({wideOpenRow, cell.col});
    return {localRect.top, Clamp16(left - 4), localRect.bottom, Clamp16(right + 4)};
}

void SAppearanceTable::HiliteCellWith(const STableCell& cell, Boolean hilite, Boolean active) {
    Rect r, frame, shown;
    // Nothing is drawn for a cell without a rectangle, one scrolled out of the frame, or a table
    // that cannot be focused.
    if (!GetLocalCellRect(cell, r) || !CalcLocalFrameRect(frame) || !SectRect(&r, &frame, &shown) ||
        !FocusDraw())
        return;
    // Leaves out the separator row, so highlighting does not paint over the line.
    r.bottom = SInt16(r.bottom - 1);
    const ListTheme::Colors colors = ListTheme::Get(active);
    StDeviceLoop screens(r);
    SInt16 depth = 0;
    while (screens.NextDepth(depth)) {
        // Made anew for each screen, so that the pen mode and colours set for one do not carry
        // over to the next.
        StColorPenState pen;
        StColorPenState::Normalize();
        if (WithAppearance()) ListTheme::Apply(colors);
        if (active)
            HiliteCellContentActively(cell, r, hilite);
        else
            HiliteCellContentInactively(cell, r, hilite);
    }
}

void SAppearanceTable::HiliteCellActively(const STableCell& cell, Boolean hilite) {
    HiliteCellWith(cell, hilite, true);
}

void SAppearanceTable::HiliteCellInactively(const STableCell& cell, Boolean hilite) {
    HiliteCellWith(cell, hilite, false);
}

// The text's rectangle in the highlight colour with the text drawn again over it (or on the
// row's background again to take the highlight away).
void SAppearanceTable::HiliteCellContentActively(const STableCell& cell, const Rect& localRect,
                                                 Boolean hilite) {
    const Rect textRect = CellTextHiliteRect(cell, localRect);
    Rect r;
    if (!SectRect(&textRect, &localRect, &r)) return;
    // Drawing the content again would also touch the triangle and text outside the highlight, so
    // the clip limits it to this rectangle.
    StClipTo clip(r);
    const ListTheme::Colors colors = ListTheme::Get(true);
    StPortTextState text;
    const SInt16 justification = SetRowTextTraits(GetWideOpenIndex(cell.row));
    if (WithAppearance()) {
        RGBForeColor(&colors.text);
        // The cell's normal background is set first and stays in force when the highlight is taken
        // away.
        RGBBackColor(cell.col == mHighlightedColumn ? &colors.sortColumn : &colors.background);
    }
    if (hilite) {
        const RGBColor back = colors.highlight;
        RGBBackColor(&back);
    }
    EraseRect(&r);
    DrawCellContent(cell, localRect, justification);
}

// Drawn by exclusive or, so drawing it again takes it away.
void SAppearanceTable::HiliteCellContentInactively(const STableCell& cell, const Rect& localRect,
                                                   Boolean) {
    Rect r;
    const Rect textRect = CellTextHiliteRect(cell, localRect);
    if (!SectRect(&textRect, &localRect, &r)) return;
    const ListTheme::Colors colors = ListTheme::Get(false);
    RGBForeColor(&colors.highlight);
    // A second drawing cancels the first only if the rectangle is the same, so the cell's text,
    // font and indent must not change in between without a redraw.
    PenMode(patXor);
    FrameRect(&r);
}

void SAppearanceTable::ActivateSelf() {
    LHierarchyTable::ActivateSelf();
    // The list colours depend on whether the table is active, so all of it is redrawn, after the
    // base class has changed the state.
    Refresh();
}

void SAppearanceTable::DeactivateSelf() {
    LHierarchyTable::DeactivateSelf();
    // Redrawn for the same reason as on activation, now in the inactive colours.
    Refresh();
}
