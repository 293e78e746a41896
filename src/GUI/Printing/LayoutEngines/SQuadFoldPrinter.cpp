// The quarter-fold card: the four faces of the card type's entries, each in its quarter of the
// sheet inside that quarter's margins.

#include "GUI/Printing/LayoutEngines/SQuadFoldPrinter.h"

#include "GUI/Printing/LayoutEngines/EngineFailure.h"
#include "GUI/Sites/SModelType.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Platform/Core/LException.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace PrintingFlags;

// (column, row, turns) by card type and face index.
const PLACEPANEL gaGreetingLayout[16] = {
    {0, 0, 2}, {0, 1, 0}, {1, 1, 0}, {1, 0, 2}, // card type 0
    {1, 1, 0}, {0, 1, 2}, {0, 0, 2}, {1, 0, 2}, // card type 1
    {1, 1, 0}, {1, 0, 2}, {0, 0, 2}, {0, 1, 0}, // card type 2
    {1, 1, 0}, {0, 1, 2}, {0, 0, 2}, {1, 0, 2}, // card type 3
};

namespace {

// The limit also guards the table lookup in DrawSelf: card type 3 with face index 3 reads entry 4
// * 3 + 3 = 15, the last of gaGreetingLayout.
bool QuarterFoldCard(UInt32 cardType) {
    return cardType <= 3;
}

} // namespace

SQuadFoldPrinter::~SQuadFoldPrinter() = default;

// Clears mRotated first, so that the layout is measured for an unturned sheet and an earlier
// decision cannot carry over into this one. The rectangle is only a working value; what remains
// afterwards is the rotation state. Without a model nothing is touched.
void SQuadFoldPrinter::DecideQuadRotation() {
    if (mModel == nullptr) return;
    mRotated = 0;
    STypeRect layout{};
    GetLayoutRect(layout);
    ApplyRotation(layout);
}

void SQuadFoldPrinter::GetLayoutRect(STypeRect& rect) {
    SPrintingPane::GetLayoutRect(rect);
}

// A fixed rotation, when ApplyFixedRotation reports one, settles the matter. Otherwise the
// printout is turned only when page and layout disagree on being portrait.
void SQuadFoldPrinter::ApplyRotation(STypeRect& rect) {
    if (ApplyFixedRotation(rect)) return;
    if (PortraitPage() != PortraitLayout()) RotatePrintout(rect);
}

void SQuadFoldPrinter::RotatePrintout(STypeRect& rect) {
    if (mModel == nullptr || !QuarterFoldCard(mModel->GetCardType())) return;
    SPrintingPane::RotatePrintout(rect);
}

// Any value of mRotated but 1 leaves the cell alone. When turned, (0,0) goes to (1,0), (1,0) to
// (1,1), (1,1) to (0,1) and (0,1) to (0,0), so four faces in different quarters still end in
// different quarters.
void SQuadFoldPrinter::ApplyRotationToQuad(UInt16& column, UInt16& row) {
    if (mRotated != 1) return;
    // One step clockwise: top left, top right, bottom right, bottom left.
    const UInt16 c = column, r = row;
    if (c == 0 && r == 0)
        column = 1;
    else if (c == 1 && r == 0)
        row = 1;
    else if (c == 1 && r == 1)
        column = 0;
    else if (c == 0 && r == 1)
        row = 0;
}

// Only the size is set here, and it is that of the whole printing area. The position and the cut
// to one quarter come later, in DoCustomMargins, which both margin paths reach.
void SQuadFoldPrinter::GetBestRectP(STypeRect& rect, PLACEPANEL* place) {
    const STypeRect full = FullPrintingRect();
    rect.SetWidth(full.Width()).SetHeight(full.Height());
    ApplyMarginsP(rect, mPrintSpec->PaperRect(), place);
}

void SQuadFoldPrinter::ApplyMarginsP(STypeRect& rect, const STypeRect& paper, PLACEPANEL* place) {
    if ((PanelFlags() & kCustomMargins) != 0) {
        CustomMarginsP(rect, paper, place);
        return;
    }
    // The printer's margins in 1/256 inch.
    const STypeRect page = mPrintSpec->PageRect();
    const STypeRect sheet = mPrintSpec->PaperRect();
    const SInt32 vRes = std::max<SInt32>(mPrintSpec->VRes(), 1);
    // DoCustomMargins expects 1/256 inch, so the dots are converted first: 75 dots at 300 dots per
    // inch give 64. The product is taken in 64 bits so that it cannot overflow, and the vertical
    // resolution serves both directions.
    auto units = [vRes](SInt32 dots) { return SInt32(SInt64(dots) * 256 / vRes); };
    SInt32 top = units(page.top - sheet.top), bottom = units(sheet.bottom - page.bottom);
    SInt32 left = units(page.left - sheet.left), right = units(sheet.right - page.right);
    // With left 10, right 20, top 30 and bottom 40, case 0 gives 20 at both sides and 40 at top
    // and bottom, and kEqualMargins gives 40 all round. Other modes keep the four values as
    // measured.
    switch (PanelFlags() & kMarginBits) {
    case 0:
        left = right = std::max(left, right);
        top = bottom = std::max(top, bottom);
        break;
    case kEqualMargins:
        left = right = top = bottom = std::max({left, right, top, bottom});
        break;
    default:
        break;
    }
    DoCustomMargins(rect, paper, mPrintSpec, 1, UInt16(left), UInt16(top), UInt16(right),
                    UInt16(bottom), place);
}

void SQuadFoldPrinter::CustomMarginsP(STypeRect& rect, const STypeRect& paper, PLACEPANEL* place) {
    UInt16 m[4];
    DocumentMargins(m);
    DoCustomMargins(rect, paper, mPrintSpec, 1, m[0], m[1], m[2], m[3], place);
}

void SQuadFoldPrinter::DoCustomMargins(STypeRect& rect, const STypeRect& paper, SPrintSpec* spec,
                                       UInt16 unit, UInt16 left, UInt16 top, UInt16 right,
                                       UInt16 bottom, PLACEPANEL* place) {
    // Whole dots per margin unit: 1 at 300 dots per inch, none at 72.
    const float perUnit = float(spec->VRes()) / (float(std::max<UInt16>(unit, 1)) * 256.0f);
    // The factor is truncated before it is multiplied: at 600 dots per inch and unit 1, 2.34
    // becomes 2, and a margin of 64 units takes 128 dots.
    const SInt32 factor = SInt32(std::trunc(perUnit));
    SInt16 l = SInt16(left * factor), t = SInt16(top * factor);
    SInt16 r = SInt16(right * factor), b = SInt16(bottom * factor);
    STypeRect quarter = spec->PaperRect();
    PageToQuad(quarter, place);
    // Moving and cutting happen in the sheet's coordinates, where the quarter was computed. Only
    // then is the rectangle shifted so that the paper's top left becomes the origin.
    rect.Offset(quarter.left - rect.left, quarter.top - rect.top);
    rect *= quarter;
    rect.Offset(-paper.left, -paper.top);
    // An upside-down face has its own left edge at the right of its quarter, so the margins change
    // sides in pairs before they are applied.
    if (place->turns == 2) {
        std::swap(t, b);
        std::swap(l, r);
    }
    rect.left += l;
    rect.top += t;
    rect.right -= r;
    rect.bottom -= b;
}

// The cell is turned first, on copies, so the caller's place stays as the table gave it. Column 1
// or row 1 always drops the near half. Column 0 or row 0 drops the far half only with kFitToPage;
// otherwise the rectangle runs on to the sheet's far edge. On a sheet 2550 dots wide, column 1
// starts 1275 dots in.
void SQuadFoldPrinter::PageToQuad(STypeRect& quarter, PLACEPANEL* place) {
    UInt16 column = place->column, row = place->row;
    ApplyRotationToQuad(column, row);
    const SInt32 halfWidth = quarter.Width() / 2, halfHeight = quarter.Height() / 2;
    const bool fitted = mModel != nullptr && (mModel->GetPanel(0)->PrintingFlags() & kFitToPage);
    if (column == 1)
        quarter.left += halfWidth;
    else if (fitted)
        quarter.right -= halfWidth;
    if (row == 1)
        quarter.top += halfHeight;
    else if (fitted)
        quarter.bottom -= halfHeight;
}

void SQuadFoldPrinter::DrawSelf() {
    if (mModel == nullptr) return;
    const UInt32 card = mModel->GetCardType();
    if (!QuarterFoldCard(card)) return;
    try {
        for (UInt16 i = 0; i < 4; ++i) {
            // Card type 2 with index 1 reads entry 9, {1, 0, 2}: right column, top row, upside
            // down. The entry is copied because GetBestRectP takes a pointer to a place that is
            // not const.
            PLACEPANEL place = gaGreetingLayout[4 * card + i];
            HORef<SPanel> panel = mModel->GetPanel(mModel->IndexToFace(i));
            // A missing panel leaves its quarter blank and the other faces are still drawn,
            // whereas an exception ends the loop for the whole sheet.
            if (panel == nullptr) continue;
            STypeRect rect(0, 0, 0, 0);
            GetBestRectP(rect, &place);
            SPrintingPane::GetLayoutRect(rect);
            DrawPanel(panel, rect, place.turns);
        }
    } catch (const LException& failure) {
        ReportSheetFailure(*this, failure.GetErrorCode());
    }
}
