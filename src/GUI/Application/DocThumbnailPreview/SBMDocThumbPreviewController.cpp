/*
 * Passes the thumbnail settings through to the shared preferences and keeps a cache of the levels
 * made from them. A setter that really changes a setting empties the cache, and the next request
 * for a level fills it again through Level and GenerateThumbs. The index in mThumbs is the level
 * number, so the cache is either empty or holds one entry for each level of the settings it was
 * made with.
 */
#include "GUI/Application/DocThumbnailPreview/SBMDocThumbPreviewController.h"

#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"
#include "GUI/Panes/DocThumbPreferences/SDocThumbPreferences.h"
#include "GUI/Serialization/svr_Thumbnail.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "Platform/Memory/MacMemory.h"

#include <cstring>

namespace {

constexpr RGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
// The face is drawn once at its own size, 32 bits a pixel.
constexpr SInt16 kOwnSize = 0;
constexpr SInt16 kDepth = 32;

SDocThumbPreferences& Settings() {
    return SDocThumbPreferences::GetInstance();
}

} // namespace

uint32_t SBMDocThumbPreviewController::GetDimensions() {
    return Settings().GetDimensions();
}

uint32_t SBMDocThumbPreviewController::GetNumberOfMipLevels() {
    return Settings().GetNumberOfMipLevels();
}

uint32_t SBMDocThumbPreviewController::GetFormat() {
    return Settings().GetFormat();
}

uint32_t SBMDocThumbPreviewController::GetQuality() {
    return Settings().GetQuality();
}

RGBColor SBMDocThumbPreviewController::GetBlankColor() {
    return Settings().GetBlankColor();
}

void SBMDocThumbPreviewController::SetDimensions(unsigned long dimensions) {
    if (dimensions == GetDimensions()) return;
    // The levels made so far belong to the old setting. Once they are gone, the next request makes
    // them with the new one.
    ClearThumbs();
    Settings().SetDimensions(UInt32(dimensions));
}

void SBMDocThumbPreviewController::SetNumberOfMipLevels(unsigned long levels) {
    if (levels == GetNumberOfMipLevels()) return;
    ClearThumbs();
    Settings().SetNumberOfMipLevels(UInt32(levels));
}

void SBMDocThumbPreviewController::SetFormat(unsigned long format) {
    if (format == GetFormat()) return;
    ClearThumbs();
    Settings().SetFormat(UInt32(format));
}

void SBMDocThumbPreviewController::SetQuality(unsigned long quality) {
    if (quality == GetQuality()) return;
    ClearThumbs();
    Settings().SetQuality(UInt32(quality));
}

void SBMDocThumbPreviewController::SetBlankColor(RGBColor color) {
    const RGBColor current = GetBlankColor();
    // RGBColor is three 16-bit values without padding, so comparing the bytes compares the
    // colours.
    if (std::memcmp(&color, &current, sizeof color) == 0) return;
    ClearThumbs();
    Settings().SetBlankColor(color);
}

const SBMDocThumbPreviewController::THUMB_INFO*
SBMDocThumbPreviewController::Level(unsigned long level) {
    // With 3 levels set and an empty cache, a request for level 1 makes all three, while level 3
    // makes nothing and gives null. The pointer returned goes into the vector and is good only
    // until the levels are cleared or made again.
    if (level >= mThumbs.size() && level < GetNumberOfMipLevels()) GenerateThumbs();
    return level < mThumbs.size() ? &mThumbs[level] : nullptr;
}

CGImage* SBMDocThumbPreviewController::GetThumbnailForMipLevel(unsigned long level) {
    const THUMB_INFO* info = Level(level);
    // An entry can exist without an image, when its level could not be made, so both are checked.
    if (info == nullptr || info->image.Get() == nullptr) return nullptr;
    // The cache keeps its own reference; the caller must release the one it gets here.
    return CGImageRetain(info->image.Get());
}

uint32_t SBMDocThumbPreviewController::GetThumbnailSizeForMipLevel(unsigned long level) {
    const THUMB_INFO* info = Level(level);
    return info != nullptr ? info->size : 0;
}

void SBMDocThumbPreviewController::GenerateThumbs() {
    ClearThumbs();
    const HORef<SPanel> panel = mModel.GetPanel(mModel.IndexToFace(0));
    // A missing panel counts as empty; the null test has to come first because the site list is
    // read through the panel.
    const bool empty = panel == nullptr || panel->GetSiteList().empty();
    // The blank colour shows only on an empty face; a face with sites is drawn on white.
    const RGBColor background = empty ? GetBlankColor() : kWhite;
    const CGImageAutoRef face = SPanelPreviewAttachment::BuildCGThumbnail(
        kOwnSize, panel, mModel.MergeInfo(), kDepth, &background);
    const auto format = THUMBNAIL_FORMAT(GetFormat());
    const UInt32 dimensions = GetDimensions(), levels = GetNumberOfMipLevels();
    const UInt32 quality = GetQuality();
    // Each level halves the one before: dimensions of 512 with 3 levels give 512, 256 and 128. All
    // are scaled from the full-size face, so the losses of one scaling do not carry into the next.
    for (UInt32 i = 0; i < levels; ++i) {
        THUMB_INFO info;
        // A level that cannot be made stays: no image and 0 bytes.
        if (CGImageRef scaled = svr_Thumbnail::ResizeImage(face.Get(), dimensions >> i)) {
            if (Handle block = svr_Thumbnail::CompressThumbnail(format, quality, scaled)) {
                info.image = CGImageAutoRef(svr_Thumbnail::ExtractThumbnail(block), false);
                // The size must be read before the block is disposed of.
                info.size = UInt32(GetHandleSize(block));
                DisposeHandle(block);
            }
            CGImageRelease(scaled);
        }
        // Added even after a failure. A skipped entry would shift the later levels down by one and
        // make Level draw everything again at each request for the last one.
        mThumbs.push_back(info);
    }
}
