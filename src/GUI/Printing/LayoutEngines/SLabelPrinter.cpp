// The label sheet: the specification's grid run on over the sheets, one framework panel a
// sheet, each cell with its own label's texts or merge record.

#include "GUI/Printing/LayoutEngines/SLabelPrinter.h"

#include "GUI/Printing/LayoutEngines/EngineFailure.h"
#include "GUI/Printing/LayoutEngines/LabelSheetGrid.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Sites/SModelType.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Core/LException.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace PrintingFlags;

namespace {

// The printable area of a label sheet whose grid comes from the page: within the custom
// margins when the panel has them, else within the printer's own.
constexpr UInt16 kMinimalAreaMode = 256;
constexpr UInt16 kCustomAreaMode = 128;

// Saturates instead of wrapping: 40000 becomes 32767, not a negative index.
SInt16 Clamp16(SInt32 v) {
    return SInt16(std::clamp<SInt32>(v, -0x8000, 0x7FFF));
}

// The cells of a sheet, which cell indexes of 16 bits number: a specification from a file may
// give any counts.
SInt32 CellsOf(UInt16 columns, UInt16 rows) {
    // The product is formed in 64 bits because 65535 * 65535 would overflow 32.
    return SInt32(std::min<SInt64>(SInt64(columns) * rows, 0x7FFF));
}

} // namespace

SLabelPrinter::~SLabelPrinter() = default;

void SLabelPrinter::TakeLabelSheet() {
    if (mModel == nullptr) return;
    mSheetFirstLabel = 0;
    mMergeOffset = 0;
    mModel->Panel()->GetLabelSpec(mLabelSpec);
    STypeRect layout{};
    // Both calls name their class, so overrides in derived classes are not reached from here.
    SPrintingPane::GetLayoutRect(layout);
    STiledPrinter::ApplyRotation(layout);
}

UInt16 SLabelPrinter::Columns() {
    // The result is at least 1 even without a model, which lets the cell arithmetic divide by it.
    if (mLabelSpec.columns != 0 || mModel == nullptr)
        return std::max<UInt16>(mLabelSpec.columns, 1);
    HORef<SPanel> panel = mModel->Panel();
    // PageLabelGrid takes top, left, bottom, right, so the document's margins are swapped in
    // pairs. Rows() must keep the same order, or the two counts would come from different areas.
    const UInt16 margins[4] = {mDocMargins[1], mDocMargins[0], mDocMargins[3], mDocMargins[2]};
    const bool custom = (PanelFlags() & kCustomMargins) != 0;
    return PageLabelGrid(mPrintSpec, mLabelSpec, UInt16(mModel->GetLayoutScale()),
                         custom ? kCustomAreaMode : kMinimalAreaMode, margins, panel->LayoutWidth(),
                         panel->LayoutHeight(), mRotated == 1)
        .columns;
}

UInt16 SLabelPrinter::Rows() {
    if (mLabelSpec.rows != 0 || mModel == nullptr) return std::max<UInt16>(mLabelSpec.rows, 1);
    HORef<SPanel> panel = mModel->Panel();
    const UInt16 margins[4] = {mDocMargins[1], mDocMargins[0], mDocMargins[3], mDocMargins[2]};
    const bool custom = (PanelFlags() & kCustomMargins) != 0;
    return PageLabelGrid(mPrintSpec, mLabelSpec, UInt16(mModel->GetLayoutScale()),
                         custom ? kCustomAreaMode : kMinimalAreaMode, margins, panel->LayoutWidth(),
                         panel->LayoutHeight(), mRotated == 1)
        .rows;
}

SInt16 SLabelPrinter::CellToIndex(const SInt16& column, const SInt16& row) {
    // Cells are numbered row by row: column 2 of row 3 on a sheet 4 wide is 2 + 3 * 4 = 14.
    return Clamp16(column + SInt32(row) * Columns());
}

// Undoes CellToIndex as long as the index was not clamped: 14 on 4 columns gives row 3, column 2.
void SLabelPrinter::IndexToCell(SInt16 index, SInt16& column, SInt16& row) {
    const SInt32 columns = Columns();
    row = SInt16(index / columns);
    column = SInt16(index % columns);
}

SInt32 SLabelPrinter::GetLabelCount() {
    // Both ends of the record range count: records 5 to 9 are 5 labels.
    if (HasMergeData()) return mMerge->Last() - mMerge->First() + 1;
    return mModel != nullptr ? mModel->GetLabelCount() : 0;
}

SInt16 SLabelPrinter::LabelsThisPage() {
    // With kAllTiles the whole grid is filled, repeating labels if need be; otherwise the sheet
    // takes what is left after its first label.
    SInt32 labels = CellsOf(Columns(), Rows());
    if ((PanelFlags() & kAllTiles) == 0)
        labels = std::min(labels, GetLabelCount() - mSheetFirstLabel);
    return Clamp16(labels);
}

bool SLabelPrinter::TileRange(SInt32& first, SInt32& last) {
    SInt16 startRow = 0, startColumn = 0, endRow = 0, endColumn = 0;
    SPrintRegistry::GetTileRange(startRow, startColumn, endRow, endColumn);
    const SInt32 count = GetLabelCount();
    const SInt32 columns = Columns(), cells = CellsOf(Columns(), Rows());
    mTilesAcross = Clamp16(columns);
    mTilesDown = Clamp16(Rows());
    last = CellToIndex(endColumn, endRow);
    first = CellToIndex(startColumn, startRow);
    if (HasMergeData()) {
        // Merge data keeps the chosen starting cell but takes its end from the number of records:
        // from cell 3, records 5 to 9 run to cell 7.
        last = first + (mMerge->Last() - mMerge->First());
    } else if ((PanelFlags() & kAllTiles) == 0) {
        first = last = 0;
    } else if (SPrintRegistry::AllTiles() != 0) {
        // Rounds up to full sheets: 25 labels on 10 cells take 3 sheets, so the last cell is 29.
        const SInt32 sheets = (count + cells - 1) / cells;
        last = sheets * cells - 1;
    }
    return true;
}

void SLabelPrinter::CountPanels(UInt32& across, UInt32& down) {
    down = 1;
    across = 1;
    SInt32 first = 0, last = 0;
    if (!TileRange(first, last)) return;
    const SInt32 cells = CellsOf(Columns(), Rows());
    // A range that ends before it starts still takes one (empty) sheet, not a count that wraps.
    across = UInt32(std::max<SInt32>(last / cells - first / cells + 1, 1));
}

Boolean SLabelPrinter::ScrollToPanel(const PanelSpec& panel) {
    UInt32 across = 1, down = 1;
    // Panel indexes count from 1 and are checked against the job's sheets before any state
    // changes.
    CountPanels(across, down);
    if (panel.horizIndex > across || panel.vertIndex > down) return false;
    const SInt32 cells = CellsOf(Columns(), Rows());
    const SInt32 sheet = SInt32(panel.horizIndex);
    SInt32 first = 0, last = 0;
    TileRange(first, last);
    // Sheet 1 is the one that holds the first cell: with 10 cells a sheet and first cell 13, it
    // starts at cell 10.
    mSheetFirstLabel = Clamp16((first / cells + sheet - 1) * cells);
    // Counts the records used by earlier sheets. Starting at cell 3 of 10, the first sheet takes
    // 7, so sheet 2 skips 7 and sheet 3 skips 17.
    if (HasMergeData()) mMergeOffset = sheet <= 1 ? 0 : (cells - first) + cells * (sheet - 2);
    mPageOffsetH = 0;
    mPageOffsetV = 0;
    return true;
}

bool SLabelPrinter::CountTiles(SInt32& first, SInt32& last) {
    const bool range = TileRange(first, last);
    // Cuts the job's range to the sheet set by ScrollToPanel. For a job of cells 3 to 24 on full
    // sheets of 10, sheet 1 first gets 3 to 12; the second limit brings that back to 9.
    const SInt32 onSheet = LabelsThisPage();
    first = std::max<SInt32>(first, mSheetFirstLabel);
    last = std::min(last, first + onSheet - 1);
    last = std::min(last, mSheetFirstLabel + onSheet - 1);
    return range;
}

void SLabelPrinter::ApplyMargins(STypeRect& rect, const STypeRect& paper) {
    AnchorIn(rect, paper, paper);
}

void SLabelPrinter::GetFloatingSize(double& height, double& width) {
    // The arguments are left as they came here, so the caller must fill them beforehand.
    if (mModel == nullptr || (PanelFlags() & kFitToPage) != 0) return;
    HORef<SPanel> panel = mModel->Panel();
    const SInt32 margin = mModel->GetDocType()->GetMargin();
    const UInt16 layoutScale = UInt16(std::max<SInt32>(mModel->GetLayoutScale(), 1));
    width =
        double(mScale) * LayoutToPixels(UInt16(panel->LayoutWidth() + 2 * margin), layoutScale, 72);
    height = double(mScale) *
             LayoutToPixels(UInt16(panel->LayoutHeight() + 2 * margin), layoutScale, 72);
    if (mRotated == 1) std::swap(width, height);
}

void SLabelPrinter::OffsetLabel(const STypeRect& firstLabel, SInt16 index, MRect& cell) {
    // Specification lengths count 256 to the inch: a gap of 128 at scale 1 becomes 36 pixels.
    const double perUnit = double(mScale) * 72.0 / 256.0;
    const double top = mLabelSpec.topMargin * perUnit, left = mLabelSpec.leftMargin * perUnit;
    const double hGap = mLabelSpec.horizontalGap * perUnit;
    const double vGap = mLabelSpec.verticalGap * perUnit;
    // The first label's size stands when GetFloatingSize changes nothing, as for a panel fitted to
    // the page.
    double height = firstLabel.Height(), width = firstLabel.Width();
    GetFloatingSize(height, width);
    const SInt32 columns = Columns();
    const SInt32 n = index % CellsOf(Columns(), Rows());
    SInt32 across = n % columns, down = n / columns;
    // A turned sheet runs down the specification's columns.
    if (mRotated == 1) std::swap(across, down);
    auto round = [](double v) { return SInt16(std::trunc(v + 0.5)); };
    // Positions are rounded from the exact size, so errors do not add up: with labels 100.4 high
    // and no gap, row 2 starts at 201, not 200. The rounded size is then added, keeping cells
    // equally large.
    cell.top = round(top + (vGap + height) * down);
    cell.left = round(left + (hGap + width) * across);
    cell.bottom = SInt16(cell.top + round(height));
    cell.right = SInt16(cell.left + round(width));
}

void SLabelPrinter::DrawSelf() {
    if (mModel == nullptr) return;
    HORef<SPanel> panel = mModel->GetPanel(mModel->IndexToFace(0));
    if (panel == nullptr) return;
    STypeRect rect(0, 0, 0, 0);
    // Texts charted for the screen are charted again for the printing device, as a label's are
    // when its record is set: the current label then prints like every other.
    mModel->SetCurrentRecord();
    // A failure while measuring or preparing the background is recorded and ends the sheet before
    // a cell is drawn.
    try {
        GetBestRect(rect);
        SPrintingPane::GetLayoutRect(rect);
        CountBackgroundSites(panel);
        MakeBackgroundBitmap(panel, rect, 0);
    } catch (const LException& failure) {
        RecordException(failure.GetErrorCode());
        return;
    }
    SInt32 first = 0, last = 0;
    CountTiles(first, last);
    const SInt32 count = GetLabelCount();
    try {
        // An empty range draws nothing. Labels wrap round when they run out: with 25 labels, a
        // sheet that starts at label 20 shows 20 to 24 and then 0 onwards.
        for (SInt32 i = first; i <= last; ++i) {
            // Without labels every cell shows the first.
            const SInt32 label = count > 0 ? (mSheetFirstLabel + i - first) % count : 0;
            // The cell of the sheet: the running index may pass 16 bits over many sheets.
            MRect cell;
            OffsetLabel(rect, SInt16(i % CellsOf(Columns(), Rows())), cell);
            if (HasMergeData()) {
                // The records from the first one chosen.
                mMerge->SetCurrent(mMerge->First() + i + mMergeOffset - first);
            } else if (label != mModel->GetCurrentLabel()) {
                // Text sites shared by all labels keep their text. The current label is set after
                // the sites, so the next cell's comparison knows which texts they show.
                for (HORef<SSite>& site : *mModel->Panel())
                    if (site->SiteType() == kTextSite && site->GetAllLabels() == 0)
                        site->SetCurrentRecord(UInt16(label));
                mModel->SetCurrentLabel(UInt16(label));
            }
            DrawPanel(panel, STypeRect(cell), 0);
        }
    } catch (const LException& failure) {
        // The try block surrounds the loop, so one failing cell also ends the cells after it.
        RecordException(failure.GetErrorCode());
    }
}
