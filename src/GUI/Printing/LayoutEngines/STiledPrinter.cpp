// Tiles of one panel in a grid over the printable area: the range the print registry holds,
// the grid's margins modes and the rotation that saves sheets.

#include "GUI/Printing/LayoutEngines/STiledPrinter.h"

#include "GUI/Printing/LayoutEngines/EngineFailure.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "Toolbox/RectToRect.h"

#include "Platform/Core/LException.h"

#include <algorithm>
#include <cmath>

using namespace PrintingFlags;

namespace {

// How many whole tiles of the length fit the span: at least 1, so that a tile larger than the
// printable area still prints (cut) and nothing divides by 0.
SInt16 TilesIn(SInt32 span, SInt32 tile) {
    if (tile <= 0) return 1;
    // A span of 1000 and a tile of 300 give 3. The upper bound keeps the count within what SInt16
    // can hold.
    return SInt16(std::clamp<SInt32>(span / tile, 1, 0x7FFF));
}

} // namespace

STiledPrinter::~STiledPrinter() = default;

// The class names in the calls bypass virtual dispatch: the base layout and this class's own
// rotation rule are used even if a derived class overrides them.
void STiledPrinter::DecideTileRotation() {
    if (mModel == nullptr) return;
    STypeRect layout{};
    SPrintingPane::GetLayoutRect(layout);
    STiledPrinter::ApplyRotation(layout);
}

// Cells outside the grid are moved to its nearest edge rather than refused, and the caller's
// variables are changed. Order is judged by the index counted row by row, not by each axis: with 3
// across, column 2 of row 1 is 5 and column 0 of row 2 is 6, so that range is valid although it
// ends further left.
bool STiledPrinter::ValidateTileRange(SInt16& startColumn, SInt16& startRow, SInt16& endColumn,
                                      SInt16& endRow, SInt16 across, SInt16 down) {
    for (SInt16* v : {&startColumn, &startRow, &endColumn, &endRow})
        *v = std::max<SInt16>(*v, 0);
    const SInt16 lastColumn = SInt16(std::max<SInt16>(across, 1) - 1);
    const SInt16 lastRow = SInt16(std::max<SInt16>(down, 1) - 1);
    startColumn = std::min(startColumn, lastColumn);
    endColumn = std::min(endColumn, lastColumn);
    startRow = std::min(startRow, lastRow);
    endRow = std::min(endRow, lastRow);
    return SInt32(endColumn) + SInt32(endRow) * across >=
           SInt32(startColumn) + SInt32(startRow) * across;
}

// Besides the range, this sets mTilesAcross and mTilesDown, on which OffsetTile, CellToIndex and
// IndexToCell rely, so it has to run before them. The grid is measured before the range is
// checked, because the check needs its size. Both indexes are written even when the result is
// false.
bool STiledPrinter::CountTiles(SInt32& first, SInt32& last) {
    SInt16 startRow = 0, startColumn = 0, endRow = 0, endColumn = 0;
    // The registry's call takes the row before the column, while ValidateTileRange takes the
    // column first; all are SInt16, so the compiler would not notice an exchange.
    SPrintRegistry::GetTileRange(startRow, startColumn, endRow, endColumn);
    STypeRect tile(0, 0, 0, 0);
    GetBestRect(tile);
    GetLayoutRect(tile);
    const STypeRect full = FullPrintingRect();
    mTilesAcross = TilesIn(full.Width(), tile.Width());
    mTilesDown = TilesIn(full.Height(), tile.Height());
    // Without kAllTiles the end is set to the start, and exactly one tile is printed.
    if ((PanelFlags() & kAllTiles) == 0) {
        endRow = startRow;
        endColumn = startColumn;
    }
    const bool valid =
        ValidateTileRange(startColumn, startRow, endColumn, endRow, mTilesAcross, mTilesDown);
    // Computed after the check, since that has just clamped the cells in place.
    first = startColumn + SInt32(startRow) * mTilesAcross;
    last = endColumn + SInt32(endRow) * mTilesAcross;
    return valid;
}

// With 3 across, index 7 is column 1 of row 2: one tile width to the right and two heights down.
// The first tile is that of index 0, not the first one printed.
void STiledPrinter::OffsetTile(const STypeRect& firstTile, SInt16 index, STypeRect& tile) {
    const SInt16 across = std::max<SInt16>(mTilesAcross, 1);
    tile = firstTile;
    tile.Offset(firstTile.Width() * (index % across), firstTile.Height() * (index / across));
}

SInt16 STiledPrinter::CellToIndex(const SInt16& column, const SInt16& row) {
    return SInt16(column + row * mTilesAcross);
}

// The inverse of CellToIndex: with 3 across, index 7 gives column 1 and row 2, and 1 + 2 * 3 gives
// 7 again.
void STiledPrinter::IndexToCell(SInt16 index, SInt16& column, SInt16& row) {
    const SInt16 across = std::max<SInt16>(mTilesAcross, 1);
    row = SInt16(index / across);
    column = SInt16(index % across);
}

// The whole paper goes in as the rectangle to be placed, so what the margins mode leaves of it is
// the printable area.
void STiledPrinter::GetFullPrintingRect(MRect& rect) {
    const STypeRect paper = mPrintSpec->PaperRect();
    STypeRect full = paper;
    ApplyMargins(full, paper);
    RectToRect(rect, full);
}

// For an area from 0 to 800 on paper whose left edge is at -20, a rectangle 1000 wide is moved to
// 0, cut to 800 and shifted to run from 20 to 820. The cut must precede the shift, because the
// area is not in the paper's coordinates.
void STiledPrinter::AnchorIn(STypeRect& rect, const STypeRect& area, const STypeRect& paper) {
    rect.Offset(area.left - rect.left, area.top - rect.top);
    rect *= area;
    rect.Offset(-paper.left, -paper.top);
}

void STiledPrinter::MinimalMargins(STypeRect& rect, const STypeRect& paper) {
    AnchorIn(rect, mPrintSpec->PageRect(), paper);
}

// Each pair of opposite margins takes its larger value: 50 at the top and 120 at the bottom become
// 120 at both, so the area is centred on the sheet and stays within the printer's page.
void STiledPrinter::SymmetricalMargins(STypeRect& rect, const STypeRect& paper) {
    STypeRect area = mPrintSpec->PageRect();
    const STypeRect sheet = mPrintSpec->PaperRect();
    const SInt32 top = area.top - sheet.top, bottom = sheet.bottom - area.bottom;
    const SInt32 left = area.left - sheet.left, right = sheet.right - area.right;
    area.top = sheet.top + std::max(top, bottom);
    area.bottom = sheet.bottom - std::max(top, bottom);
    area.left = sheet.left + std::max(left, right);
    area.right = sheet.right - std::max(left, right);
    AnchorIn(rect, area, paper);
}

void STiledPrinter::EqualMargins(STypeRect& rect, const STypeRect& paper) {
    STypeRect area = mPrintSpec->PageRect();
    const STypeRect sheet = mPrintSpec->PaperRect();
    // The largest of the four margins is the smallest single inset that keeps every side within
    // the printer's page.
    const SInt32 most = std::max({area.top - sheet.top, sheet.bottom - area.bottom,
                                  area.left - sheet.left, sheet.right - area.right});
    area = sheet;
    area.Inset(most, most);
    AnchorIn(rect, area, paper);
}

// Anchors to the whole paper instead of the printer's page, then moves the edges in by the
// document's margins, held in the order left, top, right, bottom. The product is truncated, not
// the factor: 3 units at 1.5 dots each give 4 dots.
void STiledPrinter::CustomMargins(STypeRect& rect, const STypeRect& paper) {
    AnchorIn(rect, mPrintSpec->PaperRect(), paper);
    const SInt32 layoutScale = mModel != nullptr ? mModel->GetLayoutScale() : 1;
    const double perUnit =
        double(mScale) * LayoutToPixels(1, UInt16(std::max<SInt32>(layoutScale, 1)), 72);
    auto dots = [perUnit](UInt16 margin) { return SInt32(std::trunc(margin * perUnit)); };
    rect.left += dots(mDocMargins[0]);
    rect.top += dots(mDocMargins[1]);
    rect.right -= dots(mDocMargins[2]);
    rect.bottom -= dots(mDocMargins[3]);
}

// After a fixed rotation, there are two rules. Fitted to the page, orientation decides, and a
// square layout is never turned. Otherwise the page counts of the block of tiles are compared both
// ways.
void STiledPrinter::ApplyRotation(STypeRect& rect) {
    if (ApplyFixedRotation(rect)) return;
    if ((PanelFlags() & kFitToPage) != 0) {
        if (!SquareLayout() && PortraitPage() != PortraitLayout()) RotatePrintout(rect);
        return;
    }
    STypeRect block = rect;
    SInt32 first = 0, last = 0;
    if (CountTiles(first, last)) {
        SInt16 c1 = 0, r1 = 0, c2 = 0, r2 = 0;
        IndexToCell(SInt16(first), c1, r1);
        IndexToCell(SInt16(last), c2, r2);
        // With 3 across, tiles 0 to 5 run from cell (0,0) to (2,1), so the block is 3 tiles wide
        // and 2 high. If the range is invalid, the block stays one tile.
        if (c2 > c1) block.SetWidth(block.Width() * (c2 - c1 + 1));
        if (r2 > r1) block.SetHeight(block.Height() * (r2 - r1 + 1));
    }
    STypeRect turned = block;
    turned.SetWidth(block.Height()).SetHeight(block.Width());
    // Only a strictly smaller page count turns the printout; a tie keeps it as it is.
    if (CountPages(turned) < CountPages(block)) RotatePrintout(rect);
}

void STiledPrinter::DrawSelf() {
    if (mModel == nullptr) return;
    try {
        STypeRect rect(0, 0, 0, 0);
        GetBestRect(rect);
        SPrintingPane::GetLayoutRect(rect);
        HORef<SPanel> panel = mModel->GetPanel(0);
        if (panel == nullptr) return;
        // The background is drawn once and serves every tile.
        CountBackgroundSites(panel);
        MakeBackgroundBitmap(panel, rect, 0);
        SInt32 first = 0, last = 0;
        // Must come before the loop, as OffsetTile needs the column count set here. The range
        // includes its last index.
        if (!CountTiles(first, last)) return;
        for (SInt32 i = first; i <= last; ++i) {
            STypeRect tile;
            OffsetTile(rect, SInt16(i), tile);
            DrawPanel(panel, tile, 0);
        }
    } catch (const LException& failure) {
        ReportSheetFailure(*this, failure.GetErrorCode());
    }
}
