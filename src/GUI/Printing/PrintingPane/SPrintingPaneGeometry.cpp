// The printing pane's geometry, which reads the project: the panel's size in printer pixels and
// the sheets it takes. The pane's vtable is here, with its destructor.

#include "GUI/Printing/SPrintingPane.h"

#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Sites/SModelType.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"

#include <cmath>

namespace {

constexpr UInt16 kFitToPage = 0x0004;

// ⌈length ÷ span⌉ in floating point; one sheet when the span is empty.
UInt32 SheetsFor(float length, SInt32 span) {
    if (span <= 0 || length <= 0) return 1;
    return UInt32(std::ceil(length / float(span)));
}

} // namespace

SPrintingPane::~SPrintingPane() = default;

SInt32 SPrintingPane::LayoutToPrinterPixels(UInt16 length) const {
    const SInt32 layoutScale = mModel != nullptr ? mModel->GetLayoutScale() : 1;
    return SInt32(std::trunc(mScale * float(LayoutToPixels(length, UInt16(layoutScale), 72))));
}

void SPrintingPane::GetLayoutRect(STypeRect& rect) {
    if (mModel == nullptr) {
        rect.SetWidth(0);
        rect.SetHeight(0);
        return;
    }
    HORef<SPanel> panel = mModel->Panel();
    const UInt16 margin = UInt16(mModel->GetDocType()->GetMargin());
    const SInt32 width = LayoutToPrinterPixels(UInt16(panel->LayoutWidth() + 2 * margin));
    const SInt32 height = LayoutToPrinterPixels(UInt16(panel->LayoutHeight() + 2 * margin));
    rect.SetWidth(mRotated != 0 ? height : width);
    rect.SetHeight(mRotated != 0 ? width : height);
}

void SPrintingPane::GetFullPrintingRect(STypeRect& rect) {
    rect = mPrintSpec->PageRect();
}

bool SPrintingPane::RawPortraitPage() {
    const STypeRect paper = mPrintSpec->PaperRect();
    return paper.Width() < paper.Height();
}

void SPrintingPane::CountPanels(UInt32& across, UInt32& down) {
    across = 1;
    down = 1;
    if (mModel == nullptr) return;
    if (mModel->IsMultiPageType()) {
        down = mModel->FaceCount();
        return;
    }
    if ((mModel->Panel()->PrintingFlags() & kFitToPage) != 0) return;

    STypeRect full;
    GetFullPrintingRect(full);
    STypeRect layout{};
    GetLayoutRect(layout);

    const UInt32 across0 = SheetsFor(float(layout.Width()), full.Width());
    const float acrossOverlap =
        (mRotated == 0 || mRotated == 2) && across0 > 1 ? float(across0) * mOverlap : 0.0f;
    across = SheetsFor(float(layout.Width()) + acrossOverlap, full.Width());

    const UInt32 down0 = SheetsFor(float(layout.Height()), full.Height());
    const float downOverlap =
        (mRotated == 1 || mRotated == 3) && down0 > 1 ? float(down0) * mOverlap : 0.0f;
    down = SheetsFor(float(layout.Height()) + downOverlap, full.Height());
}

Boolean SPrintingPane::ScrollToPanel(const PanelSpec& panel) {
    if (mModel != nullptr && mModel->IsMultiPageType()) return true;
    UInt32 across = 1, down = 1;
    CountPanels(across, down);
    if (panel.horizIndex < 1 || panel.vertIndex < 1 || panel.horizIndex > across ||
        panel.vertIndex > down)
        return false;
    STypeRect full;
    GetFullPrintingRect(full);
    mPageOffsetH =
        SInt32(std::trunc((float(full.Width()) - mOverlap) * float(panel.horizIndex - 1)));
    mPageOffsetV =
        SInt32(std::trunc((float(full.Height()) - mOverlap) * float(panel.vertIndex - 1)));
    return true;
}
