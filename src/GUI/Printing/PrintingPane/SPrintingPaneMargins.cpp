// Where a panel lies on the sheet: the five margins modes of the printing pane, chosen by the
// panel's printing flags, and their arithmetic over the specification's paper and page
// rectangles. Every mode answers in paper coordinates (the paper's top left at 0, 0).

#include "GUI/Printing/SPrintingPane.h"

#include "GUI/Printing/PanelPrintingFlags.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Sites/SQuilloryModel.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace PrintingFlags;

// Places a panel's rectangle on the sheet, changing it in place. ApplyMargins picks a mode from
// the panel's flags, and the chosen method passes the print specification to a Do... function that
// does the arithmetic. Those functions use the incoming rectangle for its size alone: they first
// move it onto the page or the paper, then cut it to fit. CalculatePrintableArea reaches the same
// functions through the mode numbers below, starting from the whole page rectangle.
enum PrintableAreaMode : UInt16 {
    kSymmetricalMode = 0,
    kCustomMode = 128,
    kMinimalMode = 256,
    kEqualMode = 512,
};

// Moves the rectangle's top left onto the area's, cuts it to the area, centres it there and
// takes it into the coordinates of the paper.
void CentreIn(STypeRect& rect, const STypeRect& area, const STypeRect& paper) {
    // Aligning the corners before the cut makes the result depend on the rectangle's size and not
    // on where it lay.
    rect.Offset(area.left - rect.left, area.top - rect.top);
    rect *= area;
    // The rectangle still starts at the area's corner, so half the spare room centres it. With
    // paper at 0, 0 and an area from 18, 18 to 594, 774, a panel 300 wide and 400 high moves by
    // 138 and 178, to left 156 and top 196.
    rect.Offset((area.Width() - rect.Width()) / 2 - paper.left,
                (area.Height() - rect.Height()) / 2 - paper.top);
}

// The border between each paper edge and the page rectangle; no side is negative while the page
// lies within the paper.
struct PrinterMargins {
    SInt32 top, left, bottom, right;
};

PrinterMargins MarginsOf(const STypeRect& page, const STypeRect& paper) {
    return {page.top - paper.top, page.left - paper.left, paper.bottom - page.bottom,
            paper.right - page.right};
}

// A margin in layout units of the scale as printer pixels, truncated toward zero. A layout
// scale of 0 counts as 1.
SInt32 MarginPixels(UInt16 margin, SInt16 vRes, UInt16 layoutScale) {
    // At scale 1, 256 units make vRes pixels: a margin of 100 at 300 gives 30000 / 256 = 117.19,
    // so 117.
    const double units = double(std::max<UInt16>(layoutScale, 1)) * 256.0;
    return SInt32(std::trunc(double(margin) * double(vRes) / units));
}

} // namespace

// The order of the tests decides. Custom margins win over everything else, and a panel that fits
// the ideal page while mDocMultiple is 0 gets zero margins whatever its margin bits say. Margin
// bits that match none of the three last tests leave the rectangle as it came.
void SPrintingPane::ApplyMargins(STypeRect& rect, const STypeRect& paper) {
    const UInt16 flags = PanelFlags();
    if ((flags & kCustomMargins) != 0)
        CustomMargins(rect, paper);
    else if (mDocMultiple == 0 && WouldFitIdealPage())
        ZeroMargins(rect, paper);
    else if ((flags & kMarginBits) == 0)
        SymmetricalMargins(rect, paper);
    else if ((flags & kMarginBits) == kMinimalMargins)
        MinimalMargins(rect, paper);
    else if ((flags & kMarginBits) == kEqualMargins)
        EqualMargins(rect, paper);
}

void SPrintingPane::CustomMargins(STypeRect& rect, const STypeRect& paper) {
    // DocumentMargins fills these as left, top, right, bottom, the order in which they are passed
    // on below.
    UInt16 m[4];
    DocumentMargins(m);
    const UInt16 scale = UInt16(mModel != nullptr ? mModel->GetLayoutScale() : 1);
    DoCustomMargins(rect, paper, mPrintSpec, scale, m[0], m[1], m[2], m[3]);
}

void SPrintingPane::SymmetricalMargins(STypeRect& rect, const STypeRect& paper) {
    DoSymmetricalMargins(rect, paper, mPrintSpec);
}

void SPrintingPane::MinimalMargins(STypeRect& rect, const STypeRect& paper) {
    DoMinimalMargins(rect, paper, mPrintSpec);
}

// Goes through the custom arithmetic with nothing to take off, so the panel starts at the paper's
// corner instead of being centred in the page.
void SPrintingPane::ZeroMargins(STypeRect& rect, const STypeRect& paper) {
    const UInt16 scale = UInt16(mModel != nullptr ? mModel->GetLayoutScale() : 1);
    DoCustomMargins(rect, paper, mPrintSpec, scale, 0, 0, 0, 0);
}

void SPrintingPane::EqualMargins(STypeRect& rect, const STypeRect& paper) {
    DoEqualMargins(rect, paper, mPrintSpec);
}

void SPrintingPane::FixupStretchedCustomDest(STypeRect& rect, const STypeRect& paper) {
    STypeRect area = mPrintSpec->PaperRect();
    rect.Offset(area.left - rect.left, area.top - rect.top);
    rect *= area;
    UInt16 m[4];
    DocumentMargins(m);
    const UInt16 scale = UInt16(mModel != nullptr ? mModel->GetLayoutScale() : 1);
    // Here a margin follows the pane's own scale at 72, not the printer's vertical resolution as
    // in MarginPixels.
    const double factor = mScale * LayoutToPixels(1, std::max<UInt16>(scale, 1), 72);
    SInt32 px[4];
    for (int i = 0; i < 4; ++i)
        px[i] = SInt32(std::trunc(double(m[i]) * factor));
    area.left += px[0];
    area.top += px[1];
    area.right -= px[2];
    area.bottom -= px[3];
    // The rectangle still starts at the full paper's corner, so this centres it as if the reduced
    // area began there too; the last offset adds the left and top margins. On paper 600 wide with
    // margins of 60 and 40, a panel 300 wide moves by 100, then 60, and spans 160 to 460.
    rect.Offset((area.Width() - rect.Width()) / 2 - paper.left,
                (area.Height() - rect.Height()) / 2 - paper.top);
    rect.Offset(px[0], px[1]);
}

void SPrintingPane::DoCustomMargins(STypeRect& rect, const STypeRect& paper, SPrintSpec* spec,
                                    UInt16 layoutScale, UInt16 left, UInt16 top, UInt16 right,
                                    UInt16 bottom) {
    const SInt16 vRes = spec->VRes();
    // Custom margins count from the paper's edges, so the page rectangle plays no part.
    const STypeRect sheet = spec->PaperRect();
    rect.Offset(sheet.left - rect.left, sheet.top - rect.top);
    rect *= sheet;
    rect.Offset(-paper.left, -paper.top);
    // Each margin comes off the rectangle's own side, and the vertical resolution serves for both
    // directions. A panel filling a sheet 600 wide, with 50 pixels left and right, ends up from 50
    // to 550.
    rect.left += MarginPixels(left, vRes, layoutScale);
    rect.top += MarginPixels(top, vRes, layoutScale);
    rect.right -= MarginPixels(right, vRes, layoutScale);
    rect.bottom -= MarginPixels(bottom, vRes, layoutScale);
}

void SPrintingPane::DoMinimalMargins(STypeRect& rect, const STypeRect& paper, SPrintSpec* spec) {
    CentreIn(rect, spec->PageRect(), paper);
}

void SPrintingPane::DoSymmetricalMargins(STypeRect& rect, const STypeRect& paper,
                                         SPrintSpec* spec) {
    STypeRect area = spec->PageRect();
    const PrinterMargins m = MarginsOf(area, spec->PaperRect());
    // The smaller border of each pair grows to match the larger. With borders of 18 at the top and
    // 40 at the bottom, the area's top moves down by 22 and both become 40.
    if (m.top > m.bottom)
        area.bottom -= m.top - m.bottom;
    else
        area.top += m.bottom - m.top;
    if (m.left > m.right)
        area.right -= m.left - m.right;
    else
        area.left += m.right - m.left;
    CentreIn(rect, area, paper);
}

void SPrintingPane::DoEqualMargins(STypeRect& rect, const STypeRect& paper, SPrintSpec* spec) {
    STypeRect area = spec->PageRect();
    const PrinterMargins m = MarginsOf(area, spec->PaperRect());
    // The widest border is applied to all four sides: with 18, 18, 40 and 18, every side but the
    // bottom moves in by 22.
    const SInt32 most = std::max({m.top, m.left, m.bottom, m.right});
    area.top += most - m.top;
    area.left += most - m.left;
    area.bottom -= most - m.bottom;
    area.right -= most - m.right;
    CentreIn(rect, area, paper);
}

void SPrintingPane::CalculatePrintableArea(STypeRect& area, SPrintSpec* spec, UInt16 layoutScale,
                                           UInt16 mode, UInt16 top, UInt16 left, UInt16 bottom,
                                           UInt16 right) {
    area = spec->PageRect();
    const STypeRect paper = spec->PaperRect();
    switch (mode) {
    case kCustomMode:
        // The margins arrive here as top, left, bottom, right, but DoCustomMargins takes left,
        // top, right, bottom.
        DoCustomMargins(area, paper, spec, layoutScale, left, top, right, bottom);
        break;
    case kSymmetricalMode:
        DoSymmetricalMargins(area, paper, spec);
        break;
    case kMinimalMode:
        DoMinimalMargins(area, paper, spec);
        break;
    case kEqualMode:
        DoEqualMargins(area, paper, spec);
        break;
    // An unlisted mode leaves the page rectangle in the specification's own coordinates.
    default:
        break;
    }
}
