/*
 * Builds the preview copy wholly in the constructor: SSite's own constructor makes the copy, and
 * its setters then take away crop, shape and angles one by one.
 */
#include "GUI/Serialization/SPreviewSite.h"

#include <cstring>

SPreviewSite::SPreviewSite(const SSite& site, bool keepAttributes) : SSite(site, false) {
    SetCrop(Unrectangle{0, 0, 0, 0});
    SetHasCrop(false);
    SetDoLevel(kRedoAll);
    if (!keepAttributes) {
        SetAlignment(0xFF, 0xFF);
        if (HasPlacementType(RectFrame)) SetLength(GetPlacement().breadth);
    }
    if (SiteType() == kGraphicSite) {
        SetupCustomColors();
        // From a copy: the colour set is replaced from the very array it copies into.
        UInt8 mono[kSiteColorCount];
        std::memcpy(mono, GetMonoSetColors(), kSiteColorCount);
        SetColorSet(0, mono, 0, nullptr);
        SetDefaultColor();
    }
    SetForeShape(0);
    ChangePlacementType(RectFrame);
    // The length follows the breadth, so a frame 300 long and 100 broad becomes 100 by 100.
    SetLength(GetPlacement().breadth);
    SetBaselineAngle(0);
    SetSkew(0);
}

SPreviewSite::~SPreviewSite() = default;
