/*
 * Fits the panel of a project into the view and draws it through the drawing library. SetLayout
 * takes the project, has CalcDocRect work out the rectangle from the panel's proportions, and
 * hands it to the panel as its destination. DrawSelf relies on that mapping and does no scaling
 * itself, so the layout has to be set first.
 */
#include "GUI/Printing/PreviewPanes/SLayoutPane.h"

#include "GUI/FileCommands/SMergeInfo.h"
#include "GUI/Printing/SPrintingPane.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SVexLib.h"

#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/Panes/StDeviceLoop.h"
#include "Platform/QuickDraw/QDRegions.h"

namespace {

// The sites are drawn as the screen shows them.
constexpr UInt16 kScreenDrawFlags = 16;

} // namespace

SLayoutPane::SLayoutPane() : mLayout(nullptr) {}

SLayoutPane::SLayoutPane(LStream* stream) : LView(stream), mLayout(nullptr) {}

SLayoutPane::~SLayoutPane() = default;

SLayoutPane* SLayoutPane::CreateFromStream(LStream* stream) {
    return new SLayoutPane(stream);
}

// The panel's map is made from mDocRect, so CalcDocRect has to run before it. Without a project or
// panel the method ends there, with the rectangle empty.
void SLayoutPane::SetLayout(const HORef<SQuilloryModel>& model,
                            std::vector<HORef<std::string>>* values) {
    mLayout = model;
    Refresh();
    CalcDocRect();
    if (mLayout == nullptr) return;
    HORef<SPanel> panel = mLayout->Panel();
    if (panel == nullptr) return;
    panel->SetRotangleMap(mDocRect, mLayout->GetDocMargin(), 0, 0);
    panel->RecalcAllSiteBounds(values);
}

// The rectangle is emptied first, so an early return does not leave the one of the previous
// project.
void SLayoutPane::CalcDocRect() {
    mDocRect = MRect();
    if (mLayout == nullptr) return;
    HORef<SPanel> panel = mLayout->Panel();
    if (panel == nullptr) return;
    Rect revealed;
    CalcRevealedRect(revealed);
    Rect source;
    Rotangle rotangle;
    panel->GetRotangleMap(source, rotangle);
    // A panel never shown yet has no destination: its layout gives the proportions.
    const MRect destination = rotangle.rect;
    const MRect shape =
        destination.Width() > 0 && destination.Height() > 0 ? destination : MRect(source);
    const MRect bounds = revealed;
    SInt32 width = 0;
    SInt32 height = 0;
    // A square shape in a revealed area of 300 by 200 gives 200 by 200, so left becomes 50 and top
    // 0.
    CalcMaxRect(width, height, bounds, shape);
    const auto left = SInt16((bounds.Width() - width) / 2);
    const auto top = SInt16((bounds.Height() - height) / 2);
    mDocRect = MRect(top, left, SInt16(top + height), SInt16(left + width));
}

VexoutType SLayoutPane::DepthToVexoutType(SInt16 depth) {
    switch (depth) {
    case 8:
        return 1;
    case 16:
        return 2;
    case 32:
        return 4;
    default:
        return 0;
    }
}

void SLayoutPane::CalcMaxRect(SInt32& width, SInt32& height, const MRect& bounds,
                              const MRect& shape) {
    width = 0;
    height = 0;
    // A shape with a zero side has no proportions to keep; returning here leaves the 0 by 0 set
    // above.
    if (shape.Width() == 0 || shape.Height() == 0) return;
    SPrintingPane::CalcMaxRect(width, height, STypeRect(bounds), STypeRect(shape));
}

void SLayoutPane::DrawSelf() {
    Rect frame;
    if (mLayout == nullptr || !CalcLocalFrameRect(frame)) return;
    HORef<SPanel> panel = mLayout->Panel();
    SVexLib* library = SVexLib::Library();
    if (panel == nullptr || library == nullptr) return;
    StColorPenState::Normalize();
    const MergeFieldList* names = mLayout->MergeInfo()->GetFieldNames();
    // A window can lie across screens of different depths; the loop comes round for each of them,
    // and the output type is chosen anew from its depth.
    StDeviceLoop loop(frame);
    SInt16 depth = 0;
    while (loop.NextDepth(depth)) {
        Rect update = frame;
        // The update region is this method's to dispose of. Without one, the whole frame counts as
        // needing an update.
        if (RgnHandle region = GetLocalUpdateRgn()) {
            GetRegionBounds(region, &update);
            DisposeRgn(region);
        }
        panel->SetDoLevelFromRect(update, nullptr);
        library->InitStandardDrawDevice(1);
        const StOpenDevice device(*library);
        panel->Draw(nullptr, DepthToVexoutType(depth), kScreenDrawFlags, 0, 0, 0, names, nullptr);
    }
}
