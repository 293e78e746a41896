// The printing pane's geometry, which reads the project: the panel's size in printer pixels,
// where it lies on the sheet, whether the printout is turned and the sheets it takes. The
// pane's vtable is here, with its destructor.

#include "GUI/Printing/SPrintingPane.h"

#include "Drawlib/d_types.h"
#include "Drawlib/v_placement.h"
#include "GUI/Printing/PanelPrintingFlags.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Sites/SModelType.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "Toolbox/RectToRect.h"

#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/QuickDraw/QDRegions.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using namespace PrintingFlags;

// ⌈length ÷ span⌉ in floating point, for a span of width.
UInt32 SheetsFor(float length, SInt32 span) {
    // An empty length still takes one sheet here, unlike in WholeSheetsFor. Otherwise a length of
    // 1000 on a span of 400 gives 2.5, so 3 sheets.
    if (length <= 0) return 1;
    return UInt32(std::ceil(length / float(span)));
}

// ⌈length ÷ span⌉ in integers, for a span of width; nothing to print takes no sheet.
SInt32 WholeSheetsFor(SInt32 length, SInt32 span) {
    if (length <= 0) return 0;
    // Adding span - 1 rounds the division up: (1000 + 399) / 400 is 3, and an exact 800 stays at
    // 2. The sum is made in 64 bits so that a long length cannot overflow.
    return SInt32((SInt64(length) + span - 1) / span);
}

// Callers ask this before dividing by the width or height, since margins can use up the whole
// paper.
bool HasArea(const STypeRect& full) {
    return full.Width() > 0 && full.Height() > 0;
}

// Maps a single point by making it the pivot of a placement, mapping the placement and reading the
// pivot back.
APoint MapCorner(SInt16 x, SInt16 y, const Rect& source, const Rotangle& target) {
    Placement corner{0, 0, {x, y}, 0, 0, 4096, RectFrame, 0};
    VextypeMapPlacement(&corner, &source, &target);
    return corner.pivot;
}

} // namespace

// SuperPrintPanel makes the region on first use, so it can still be null here.
SPrintingPane::~SPrintingPane() {
    if (mPrintRgn != nullptr) DisposeRgn(mPrintRgn);
}

// Converts to whole pixels at 72 per inch first and then scales to the printer, dropping the
// fraction: 72 pixels at a scale of 2.5 give 180.
SInt32 SPrintingPane::LayoutToPrinterPixels(UInt16 length) const {
    const SInt32 layoutScale = mModel != nullptr ? mModel->GetLayoutScale() : 1;
    return SInt32(std::trunc(mScale * float(LayoutToPixels(length, UInt16(layoutScale), 72))));
}

UInt16 SPrintingPane::PanelFlags() const {
    return mModel != nullptr ? mModel->Panel()->PrintingFlags() : 0;
}

void SPrintingPane::DocumentMargins(UInt16 margins[4]) const {
    const bool uses = mModel != nullptr && mModel->GetDocType()->UsesPrintMargins();
    for (int i = 0; i < 4; ++i)
        margins[i] = uses ? mDocMargins[i] : 0;
}

// Leaves its answer in mRotated and discards the rectangle. The qualified names call this class's
// own versions, whatever a derived pane overrides.
void SPrintingPane::DecideRotation() {
    if (mModel == nullptr) return;
    STypeRect layout{};
    SPrintingPane::GetLayoutRect(layout);
    SPrintingPane::ApplyRotation(layout);
}

STypeRect SPrintingPane::FullPrintingRect() {
    MRect full;
    GetFullPrintingRect(full);
    return STypeRect(full);
}

// Sets the printout's width and height in printer pixels, as it lies on the sheet. A panel fitted
// to the page takes its size from GetBestRect; others get the document type's margin on both
// sides. Once the printout is turned, the two lengths are exchanged here.
void SPrintingPane::GetLayoutRect(STypeRect& rect) {
    if (mModel == nullptr) {
        rect.SetWidth(0).SetHeight(0);
        return;
    }
    if ((PanelFlags() & kFitToPage) != 0) {
        GetBestRect(rect);
        return;
    }
    HORef<SPanel> panel = mModel->Panel();
    const UInt16 margin = UInt16(mModel->GetDocType()->GetMargin());
    const SInt32 width = LayoutToPrinterPixels(UInt16(panel->LayoutWidth() + 2 * margin));
    const SInt32 height = LayoutToPrinterPixels(UInt16(panel->LayoutHeight() + 2 * margin));
    rect.SetWidth(mRotated != 0 ? height : width);
    rect.SetHeight(mRotated != 0 ? width : height);
}

void SPrintingPane::GetBestRect(STypeRect& rect) {
    if (mModel == nullptr) {
        rect.SetWidth(0).SetHeight(0);
        return;
    }
    const STypeRect paper = mPrintSpec->PaperRect();
    const STypeRect full = FullPrintingRect();
    HORef<SPanel> panel = mModel->Panel();
    SInt32 width = LayoutToPrinterPixels(panel->LayoutWidth());
    SInt32 height = LayoutToPrinterPixels(panel->LayoutHeight());
    if (mRotated == 1) std::swap(width, height);
    const UInt16 flags = PanelFlags();
    if ((flags & kFitToPage) != 0) {
        // The rectangle takes top, left, bottom, right, so height comes before width.
        const STypeRect shape(0, 0, height, width);
        CalcMaxRect(width, height, full, shape);
    }
    rect.SetWidth(width).SetHeight(height);
    // Comparing with the whole mask requires both flags; a bare test of the mask would accept
    // either one.
    if ((flags & (kFitToPage | kCustomMargins)) == (kFitToPage | kCustomMargins))
        FixupStretchedCustomDest(rect, paper);
    else
        ApplyMargins(rect, paper);
}

// Works out the area that panels may use: the paper less the margins, and less room for crop marks
// when the panel has them. Page counts, scrolling and clipping all start from this rectangle, so a
// change here moves them together.
void SPrintingPane::GetFullPrintingRect(MRect& out) {
    const STypeRect paper = mPrintSpec->PaperRect();
    STypeRect rect = paper;
    ApplyMargins(rect, paper);
    if ((PanelFlags() & kHashMarks) != 0) {
        const float ratio = rect.Width() > 0 ? float(rect.Height()) / float(rect.Width()) : 0.0f;
        // The first inset follows the area's proportions: 600 wide by 800 high gives a ratio of
        // 1.33 and an inset of 13, against a fixed 10 for the second. A width of zero takes a
        // ratio of 0 instead of dividing.
        rect.Inset(SInt32(std::trunc(10 * ratio)), 10);
    }
    RectToRect(out, rect);
}

// Finds where the panel lands by mapping two opposite corners, taken around its centre. Half sizes
// are whole numbers, so a width of 101 runs from -50 to 50.
void SPrintingPane::GetClipRect(MRect& clip, HORef<SPanel> panel) {
    Rect source;
    Rotangle target;
    panel->GetRotangleMap(source, target);
    const SInt16 halfWidth = SInt16(panel->LayoutWidth() / 2);
    const SInt16 halfHeight = SInt16(panel->LayoutHeight() / 2);
    const APoint a = MapCorner(SInt16(-halfWidth), SInt16(-halfHeight), source, target);
    const APoint b = MapCorner(halfWidth, halfHeight, source, target);
    // A turn can make either mapped corner the upper or the left one, so the edges are sorted
    // before the rectangle is built.
    STypeRect mapped(std::min(a.y, b.y), std::min(a.x, b.x), std::max(a.y, b.y),
                     std::max(a.x, b.x));
    mapped *= FullPrintingRect();
    RectToRect(clip, mapped);
}

void SPrintingPane::GetRawPageSize(MRect& rect) {
    RectToRect(rect, mPrintSpec->PaperRect());
}

// A panel fitted to the page is made to fit the printable area, which lies on the paper, so it
// fits without its size being asked (which would ask the margins again).
bool SPrintingPane::WouldFitIdealPage() {
    if ((PanelFlags() & kFitToPage) != 0) return true;
    const STypeRect paper = mPrintSpec->PaperRect();
    STypeRect layout{};
    GetLayoutRect(layout);
    return paper.Width() >= layout.Width() && paper.Height() >= layout.Height();
}

bool SPrintingPane::PortraitPage() {
    const STypeRect full = FullPrintingRect();
    // The test is strict, so a square page does not count as portrait.
    return full.Width() < full.Height();
}

bool SPrintingPane::RawPortraitPage() {
    const STypeRect paper = mPrintSpec->PaperRect();
    return paper.Width() < paper.Height();
}

bool SPrintingPane::PortraitLayout() {
    if (mModel == nullptr) return false;
    HORef<SPanel> panel = mModel->Panel();
    return panel->LayoutWidth() < panel->LayoutHeight();
}

bool SPrintingPane::SquareLayout() {
    if (mModel == nullptr) return false;
    HORef<SPanel> panel = mModel->Panel();
    return panel->LayoutWidth() == panel->LayoutHeight();
}

SInt16 SPrintingPane::GetPrinterHRes() {
    return mPrintSpec->HRes();
}

// Answers whether the panel's flags settle the matter. Both rotation bits together count as
// settled without a turn; neither bit leaves the choice to ApplyRotation.
bool SPrintingPane::ApplyFixedRotation(STypeRect& rect) {
    switch (PanelFlags() & kRotationBits) {
    case kAlwaysRotate:
        RotatePrintout(rect);
        return true;
    case kNeverRotate:
    case kRotationBits:
        return true;
    default:
        return false;
    }
}

void SPrintingPane::ApplyRotation(STypeRect& rect) {
    if (ApplyFixedRotation(rect)) return;
    bool rotate;
    if ((PanelFlags() & kFitToPage) == 0) {
        STypeRect turned = rect;
        turned.SetWidth(rect.Height()).SetHeight(rect.Width());
        // Turns only when that saves sheets; a tie stays upright. On an area of 600 by 800, a
        // layout of 800 by 600 needs 2 sheets as it is and 1 when turned, so it is turned.
        rotate = CountPages(turned) < CountPages(rect);
    } else {
        // A fitted panel takes one sheet either way, so it is turned when its orientation differs
        // from the page's, and a square one never is.
        rotate = !SquareLayout() && PortraitPage() != PortraitLayout();
    }
    if (rotate) RotatePrintout(rect);
}

// Exchanges the caller's lengths and records the turn. From then on GetLayoutRect answers turned
// lengths itself, so a rectangle read later must not be turned again.
void SPrintingPane::RotatePrintout(STypeRect& rect) {
    const SInt32 width = rect.Width();
    rect.SetWidth(rect.Height()).SetHeight(width);
    mRotated = 1;
}

// Works out the grid of sheets the printout takes. One sheet is the answer without a model, for a
// fitted panel and for an area of no size; a multi-page type takes one sheet down for each face.
void SPrintingPane::CountPanels(UInt32& across, UInt32& down) {
    across = 1;
    down = 1;
    if (mModel == nullptr) return;
    if (mModel->IsMultiPageType()) {
        down = mModel->FaceCount();
        return;
    }
    if ((PanelFlags() & kFitToPage) != 0) return;

    const STypeRect full = FullPrintingRect();
    // Custom margins wider than the paper leave no area: the sheet prints what fits.
    if (!HasArea(full)) return;
    STypeRect layout{};
    GetLayoutRect(layout);

    // Overlap is charged per sheet of a first count made without it, and can push the total up.
    // With an area 600 wide and an overlap of 20, a width of 1790 first needs 3 sheets; adding 60
    // makes 1850, which needs 4.
    const SInt32 across0 = WholeSheetsFor(layout.Width(), full.Width());
    const float acrossOverlap =
        (mRotated == 0 || mRotated == 2) && across0 > 1 ? float(across0) * mOverlap : 0.0f;
    across = SheetsFor(float(layout.Width()) + acrossOverlap, full.Width());

    const SInt32 down0 = WholeSheetsFor(layout.Height(), full.Height());
    // An unturned printout has its overlap counted across, and one turned by a quarter has it
    // counted down.
    const float downOverlap =
        (mRotated == 1 || mRotated == 3) && down0 > 1 ? float(down0) * mOverlap : 0.0f;
    down = SheetsFor(float(layout.Height()) + downOverlap, full.Height());
}

SInt32 SPrintingPane::CountPages(const STypeRect& rect) {
    const STypeRect full = FullPrintingRect();
    // Both orientations then count as 1, so ApplyRotation sees a tie and does not turn the
    // printout.
    if (!HasArea(full)) return 1;
    return WholeSheetsFor(rect.Width(), full.Width()) *
           WholeSheetsFor(rect.Height(), full.Height());
}

// Sets the offsets that MappedCopy later takes off the destination, so it must run before the
// sheet's panel is drawn. Indexes start at 1; one outside the grid answers false and leaves the
// offsets alone. A multi-page type needs no scrolling and keeps them too.
Boolean SPrintingPane::ScrollToPanel(const PanelSpec& panel) {
    if (mModel != nullptr && mModel->IsMultiPageType()) return true;
    UInt32 across = 1, down = 1;
    CountPanels(across, down);
    if (panel.horizIndex < 1 || panel.vertIndex < 1 || panel.horizIndex > across ||
        panel.vertIndex > down)
        return false;
    const STypeRect full = FullPrintingRect();
    // Each step is the area less the overlap, so neighbouring sheets repeat a strip: 600 wide with
    // an overlap of 20 puts the third sheet at 580 * 2 = 1160.
    mPageOffsetH =
        SInt32(std::trunc((float(full.Width()) - mOverlap) * float(panel.horizIndex - 1)));
    mPageOffsetV =
        SInt32(std::trunc((float(full.Height()) - mOverlap) * float(panel.vertIndex - 1)));
    return true;
}

// Prints this pane and then its subpanes, limited to the part that is revealed and lies within the
// caller's region. A hidden pane prints nothing, and neither do its subpanes.
void SPrintingPane::SuperPrintPanel(const PanelSpec& panel, RgnHandle inSuperPrintRgnH) {
    if (!IsVisible()) return;
    // The region is made once and reused by later calls; if it cannot be made, nothing is printed.
    if (mPrintRgn == nullptr && (mPrintRgn = NewRgn()) == nullptr) return;
    Rect revealed;
    CalcRevealedRect(revealed);
    RectRgn(mPrintRgn, &revealed);
    if (inSuperPrintRgnH != nullptr) SectRgn(mPrintRgn, inSuperPrintRgnH, mPrintRgn);
    // The region is emptied whatever the drawing throws.
    struct Emptier {
        // GetLocalUpdateRgn takes a region with content as a sign that printing is under way, so
        // one left filled would mislead later screen updates.
        RgnHandle rgn;
        ~Emptier() { SetEmptyRgn(rgn); }
    } emptier{mPrintRgn};
    if (EmptyRgn(mPrintRgn) || !FocusDraw()) return;
    Rect localFrame;
    CalcLocalFrameRect(localFrame);
    // An attachment can stop the pane's own drawing, but the subpanes are printed all the same.
    if (ExecuteAttachments(msg_DrawOrPrint, &localFrame)) PrintPanelSelf(panel);
    for (ArrayIndexT i = 1; i <= ArrayIndexT(mSubPanes.GetCount()); ++i)
        mSubPanes[i]->SuperPrintPanel(panel, mPrintRgn);
}

// While printing, answers a copy of the print region shifted into the pane's image coordinates;
// otherwise the inherited update region. The caller disposes of the copy, and gets null if it
// cannot be made.
RgnHandle SPrintingPane::GetLocalUpdateRgn() {
    if (mPrintRgn == nullptr || EmptyRgn(mPrintRgn)) return LView::GetLocalUpdateRgn();
    RgnHandle rgn = NewRgn();
    if (rgn == nullptr) return nullptr;
    // The shift is made on a copy because the subpanes still need the print region where it is.
    CopyRgn(mPrintRgn, rgn);
    OffsetRgn(rgn, SInt16(-mImageLocation.h), SInt16(-mImageLocation.v));
    return rgn;
}

void SPrintingPane::SetStartFace(unsigned int) {}

bool SPrintingPane::ScrollsToPanels() {
    return false;
}
