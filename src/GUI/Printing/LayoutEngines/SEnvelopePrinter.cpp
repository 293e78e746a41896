// The envelope: face 0 placed at the paper's corner or by the margins mode, clipped with the
// project type's margin round it.

#include "GUI/Printing/LayoutEngines/SEnvelopePrinter.h"

#include "Drawlib/d_types.h"
#include "Drawlib/v_placement.h"
#include "GUI/Printing/LayoutEngines/EngineFailure.h"
#include "GUI/Sites/SModelType.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "Toolbox/RectToRect.h"

#include <algorithm>

using namespace PrintingFlags;

namespace {

// Carries one point through the panel's mapping as the pivot of a throwaway placement; just the
// mapped pivot is read back.
APoint MapCorner(SInt16 x, SInt16 y, const Rect& source, const Rotangle& target) {
    Placement corner{0, 0, {x, y}, 0, 0, 4096, RectFrame, 0};
    VextypeMapPlacement(&corner, &source, &target);
    return corner.pivot;
}

} // namespace

SEnvelopePrinter::~SEnvelopePrinter() = default;

void SEnvelopePrinter::DrawSelf() {
    if (mModel == nullptr) return;
    DrawFace(0);
}

void SEnvelopePrinter::ApplyMargins(STypeRect& rect, const STypeRect& paper) {
    const UInt16 flags = mModel != nullptr ? mModel->GetPanel(0)->PrintingFlags() : 0;
    // Custom margins are tested first, so they win over whatever the margin bits say. Without a
    // model the flags are 0 and the symmetrical margins apply.
    if ((flags & kCustomMargins) != 0) {
        EnvelopeMargins(rect, paper);
        return;
    }
    switch (flags & kMarginBits) {
    case kMinimalMargins:
        MinimalMargins(rect, paper);
        break;
    case kEqualMargins:
        EqualMargins(rect, paper);
        break;
    case 0:
        SymmetricalMargins(rect, paper);
        break;
    default:
        break;
    }
}

void SEnvelopePrinter::CustomMargins(STypeRect& rect, const STypeRect& paper) {
    EnvelopeMargins(rect, paper);
}

void SEnvelopePrinter::EnvelopeMargins(STypeRect& rect, const STypeRect& paper) {
    const STypeRect sheet = mPrintSpec->PaperRect();
    // The corner is set before the cut, since cutting first would trim by the old place. The last
    // offset makes the result relative to the given paper: with both papers starting at -18, the
    // rectangle ends up at 0.
    rect.Offset(sheet.left - rect.left, sheet.top - rect.top);
    rect *= sheet;
    rect.Offset(-paper.left, -paper.top);
}

void SEnvelopePrinter::GetClipRect(MRect& clip, HORef<SPanel> panel) {
    Rect source;
    Rotangle target;
    panel->GetRotangleMap(source, target);
    const SInt32 margin = mModel != nullptr ? mModel->GetDocType()->GetMargin() : 0;
    // The layout is centred on 0, so one corner gives the other by negation: a width of 101 with
    // margin 4 gives -50 - 4 = -54, and the opposite side is 54.
    const SInt16 x = SInt16(-SInt32(panel->LayoutWidth() / 2) - margin);
    const SInt16 y = SInt16(-SInt32(panel->LayoutHeight() / 2) - margin);
    const APoint a = MapCorner(x, y, source, target);
    const APoint b = MapCorner(SInt16(-x), SInt16(-y), source, target);
    // A turned panel can map the first corner below or to the right of the second, so the sides
    // are sorted.
    STypeRect mapped(std::min(a.y, b.y), std::min(a.x, b.x), std::max(a.y, b.y),
                     std::max(a.x, b.x));
    mapped *= FullPrintingRect();
    RectToRect(clip, mapped);
}
