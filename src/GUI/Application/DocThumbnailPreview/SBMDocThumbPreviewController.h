#pragma once
// What the thumbnail viewer of the dialog bundle talks to: the thumbnail settings of saved
// projects, and the front face of one project's model made into the thumbnails those settings
// would store. The levels are made together on the first request for one that is missing and
// kept until a setting really changes.

#include "GUI/Panes/CGImageAutoRef/CGImageAutoRef.h"
#include "Toolbox/Includes/TRefcountImpl.h"
#include "Toolbox/Includes/dtp_IApplication.h"

#include <vector>

class SQuilloryModel;

class SBMDocThumbPreviewController : public TRefcountImpl<dtp_IApplication> {
public:
    // One level as it would be stored: the image decoded from its compressed bytes, and the
    // number of those bytes (the 8-byte head of format and length included).
    struct THUMB_INFO {
        CGImageAutoRef image;
        UInt32 size = 0;
    };

    // The model is not owned: it must outlive the controller's use.
    explicit SBMDocThumbPreviewController(SQuilloryModel& model) : mModel(model) {}

    uint32_t GetDimensions() override;
    uint32_t GetNumberOfMipLevels() override;
    uint32_t GetFormat() override;
    uint32_t GetQuality() override;
    RGBColor GetBlankColor() override;
    // An equal value changes nothing; another one drops the levels made so far first.
    void SetDimensions(unsigned long dimensions) override;
    void SetNumberOfMipLevels(unsigned long levels) override;
    void SetFormat(unsigned long format) override;
    void SetQuality(unsigned long quality) override;
    void SetBlankColor(RGBColor color) override;
    // Null past the levels (or when the level could not be made); else one new reference.
    CGImage* GetThumbnailForMipLevel(unsigned long level) override;
    uint32_t GetThumbnailSizeForMipLevel(unsigned long level) override;

    // Makes every level afresh from one full-size drawing of the front face.
    void GenerateThumbs();
    void ClearThumbs() { mThumbs.clear(); }
    size_t CountGeneratedLevels() const { return mThumbs.size(); }

private:
    // The level's entry, making the levels first when it is missing but within the settings;
    // null when it is still out of range.
    const THUMB_INFO* Level(unsigned long level);

    SQuilloryModel& mModel;
    std::vector<THUMB_INFO> mThumbs;
};
