/*
 * Draws the model's first panel into one image and scales that image for each level, so the levels
 * differ in size and not in content.
 */
#include "GUI/FileCommands/FileRegistry/EntryThumbnails.h"

#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"
#include "GUI/Panes/DocThumbPreferences/SDocThumbPreferences.h"
#include "GUI/Serialization/svr_Thumbnail.h"

namespace {

constexpr RGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
// The panel is drawn at its own size, 32 bits a pixel.
constexpr SInt16 kOwnSize = 0;
constexpr SInt16 kDepth = 32;

} // namespace

void StoreThumbnails(SVexResourceModelData& entry, SQuilloryModel& model) {
    const SDocThumbPreferences& settings = SDocThumbPreferences::GetInstance();
    const HORef<SPanel> panel = model.GetPanel(model.IndexToFace(0));
    // The null test comes first, so a model without a first panel takes the blank colour too.
    const bool empty = panel == nullptr || panel->GetSiteList().empty();
    const RGBColor background = empty ? settings.GetBlankColor() : kWhite;
    const CGImageAutoRef image = SPanelPreviewAttachment::BuildCGThumbnail(
        kOwnSize, panel, model.MergeInfo(), kDepth, &background);
    const auto format = THUMBNAIL_FORMAT(settings.GetFormat());
    for (UInt32 level = 0; level < settings.GetNumberOfMipLevels(); ++level) {
        // The edge halves from level to level: dimensions of 256 give 256, 128 and 64 for levels
        // 0, 1 and 2.
        const UInt32 side = settings.GetDimensions() >> level;
        CGImageRef scaled = svr_Thumbnail::ResizeImage(image.Get(), side);
        entry.SetCGThumbnail(SInt32(side), scaled, format);
        CGImageRelease(scaled);
    }
}
