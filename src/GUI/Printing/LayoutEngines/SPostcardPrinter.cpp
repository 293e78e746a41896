// The two-face sheet: the spread's orientation and place, the rotation decision, and the
// drawing of the front and the back.

#include "GUI/Printing/LayoutEngines/SPostcardPrinter.h"

#include "GUI/Printing/LayoutEngines/EngineFailure.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Platform/Core/LException.h"

#include <utility>

using namespace PrintingFlags;

SPostcardPrinter::~SPostcardPrinter() = default;

void SPostcardPrinter::DecideSpreadRotation() {
    if (mModel == nullptr) return;
    // Cleared first, so that the decision starts from an unturned sheet and not from an earlier
    // result.
    mRotated = 0;
    STypeRect layout{};
    GetLayoutRect(layout);
    ApplyRotation(layout);
}

bool SPostcardPrinter::TallPanel() {
    // The base class is named on purpose: this class's PortraitLayout calls TallPanel, and a
    // virtual call would recurse without end.
    return SPrintingPane::PortraitLayout();
}

bool SPostcardPrinter::FacesStacked() {
    // Unturned, tall panels lie side by side and wide ones one above the other; a turn exchanges
    // the two.
    return TallPanel() == (mRotated != 0);
}

void SPostcardPrinter::GetLayoutRect(STypeRect& rect) {
    SPrintingPane::GetLayoutRect(rect);
}

// A square panel counts as wider than tall: its faces lie one above the other.
bool SPostcardPrinter::PortraitLayout() {
    if (mModel == nullptr) return false;
    HORef<SPanel> panel = mModel->Panel();
    const UInt32 w = panel->LayoutWidth(), h = panel->LayoutHeight();
    // Judges the doubled spread: a tall 300 by 400 panel makes 600 by 400, which is not portrait,
    // while a wide 400 by 300 one makes 400 by 600, which is.
    return TallPanel() ? h >= 2 * w : 2 * h > w;
}

void SPostcardPrinter::ApplyRotation(STypeRect& rect) {
    if (ApplyFixedRotation(rect)) return;
    // Without a fixed rotation, the sheet is turned when page and spread differ in orientation.
    if (PortraitPage() != PortraitLayout()) RotatePrintout(rect);
}

void SPostcardPrinter::GetBestRect(STypeRect& rect) {
    if (mModel == nullptr) {
        rect.SetWidth(0).SetHeight(0);
        return;
    }
    const STypeRect paper = mPrintSpec->PaperRect();
    HORef<SPanel> panel = mModel->Panel();
    SInt32 width = LayoutToPrinterPixels(panel->LayoutWidth());
    SInt32 height = LayoutToPrinterPixels(panel->LayoutHeight());
    if (TallPanel())
        width *= 2;
    else
        height *= 2;
    // The sides are exchanged after doubling, since the doubled side is chosen by the unturned
    // panel.
    if (mRotated == 1) std::swap(width, height);
    const UInt16 flags = PanelFlags();
    if ((flags & kFitToPage) != 0) {
        const STypeRect shape(0, 0, height, width);
        CalcMaxRect(width, height, FullPrintingRect(), shape);
    }
    // Margins are applied to the whole spread and the halving comes last, so both faces are placed
    // as one block.
    rect.SetWidth(width).SetHeight(height);
    if ((flags & (kFitToPage | kCustomMargins)) == (kFitToPage | kCustomMargins))
        FixupStretchedCustomDest(rect, paper);
    else
        ApplyMargins(rect, paper);
    // The first face: the half of the spread at its top left.
    if (FacesStacked())
        rect.SetHeight(rect.Height() / 2);
    else
        rect.SetWidth(rect.Width() / 2);
}

void SPostcardPrinter::DrawFaces(UInt32 first, UInt32 second, UInt16 firstTurns,
                                 UInt16 secondTurns) {
    try {
        HORef<SPanel> firstPanel = mModel->GetPanel(first);
        HORef<SPanel> secondPanel = mModel->GetPanel(second);
        // Both faces are fetched before drawing, so a missing one leaves the sheet empty rather
        // than half printed.
        if (firstPanel == nullptr || secondPanel == nullptr) return;
        STypeRect rect(0, 0, 0, 0);
        GetBestRect(rect);
        SPrintingPane::GetLayoutRect(rect);
        DrawPanel(firstPanel, rect, firstTurns);
        // The rectangle is one face in size, so moving it by its own height or width puts the
        // second face directly against the first.
        if (FacesStacked())
            rect.Offset(0, rect.Height());
        else
            rect.Offset(rect.Width(), 0);
        DrawPanel(secondPanel, rect, secondTurns);
    } catch (const LException& failure) {
        ReportSheetFailure(*this, failure.GetErrorCode());
    }
}

void SPostcardPrinter::DrawSelf() {
    if (mModel == nullptr) return;
    // The two faces always differ by a half turn: the back is turned for a tall or turned spread,
    // the front for a wide unturned one.
    const bool upright = mRotated != 0 || TallPanel();
    DrawFaces(0, 3, upright ? 0 : 2, upright ? 2 : 0);
}
