#include "GUI/FileCommands/ExportDrawers/SVexExportDrawer.h"

#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"
#include "GUI/Printing/SPrintingPane.h"

namespace {

// The drawing flags of a face's picture; 0x0100 among them draws every site, whatever its
// detail level.
constexpr UInt16 kFaceDrawFlags = 0x4580;

// Layout units (1/256 inch) as pixels at 72 per inch, truncated toward zero.
SInt16 PixelsAt72(SInt32 units) {
    return SInt16(SPrintingPane::LayoutToPixels(UInt16(units < 0 ? 0 : units), 1, 72));
}

// The rectangle the face is drawn into: the destination, or with the fit flag the largest
// rectangle of the natural proportions centred in it.
Rect FitRect(const Rect& destination, const Rect& natural, bool fit) {
    if (!fit) return destination;
    SInt32 width = 0;
    SInt32 height = 0;
    SPanelPreviewAttachment::CalcMaxRect(width, height, destination, natural);
    const SInt32 left = destination.left + (SInt32(destination.right) - width) / 2;
    const SInt32 top = destination.top + (SInt32(destination.bottom) - height) / 2;
    return {SInt16(top), SInt16(left), SInt16(top + height), SInt16(left + width)};
}

} // namespace

void SVexExportDrawer::MapFace(SPanel& panel, SInt16 width, SInt16 height, Rect& natural) {
    Rotangle rotangle;
    panel.GetRotangleMap(mMapping.source, rotangle);
    const Rect& source = mMapping.source;
    const SInt16 naturalWidth = PixelsAt72(SInt32(source.right) - source.left);
    const SInt16 naturalHeight = PixelsAt72(SInt32(source.bottom) - source.top);
    natural = {0, 0, naturalHeight, naturalWidth};
    mMapping.rotangle = {
        {0, 0, height != 0 ? height : naturalHeight, width != 0 ? width : naturalWidth}, 0, 0};
}

void SVexExportDrawer::DrawFace(const SPanel& panel, bool thumbnail, const Rect& natural, bool fit,
                                const MergeFieldList* mergeValues) {
    HORef<SPanel> copy = new SPanel(panel, thumbnail);
    const Rect rect = FitRect(mMapping.rotangle.rect, natural, fit);
    copy->SetDestMap(rect, 0, 0);
    copy->SetDoLevelFromRect(natural, nullptr);
    const VexoutType outputType = SPanelPreviewAttachment::DepthToVexoutType(GetDepth());
    const StDrawingIn drawing(rect);
    copy->Draw(nullptr, outputType, kFaceDrawFlags, 0, 0, 0, mergeValues, nullptr);
}
