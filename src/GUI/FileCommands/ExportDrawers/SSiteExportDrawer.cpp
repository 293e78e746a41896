#include "GUI/FileCommands/ExportDrawers/SSiteExportDrawer.h"

namespace {

// Every site is drawn 32 bits deep, with the drawing flags of a site's picture.
constexpr VexoutType kSiteOutput = 4;
constexpr UInt16 kSiteDrawFlags = 0x10;
} // namespace

SSiteExportDrawer::SSiteExportDrawer(SSite& site, const Mapping& mapping, SInt16 depth,
                                     const MergeFieldList* mergeValues, Handle graphicData)
    : SVexExportDrawer(depth), mSite(site), mMergeValues(mergeValues), mGraphicData(graphicData) {
    mMapping = mapping;
}

void SSiteExportDrawer::DoDrawTask() {
    try {
        const Rect bounds = mMapping.rotangle.rect;
        const StDrawingIn drawing(bounds, true);
        mSite.Draw(nullptr, kSiteOutput, mMapping, kSiteDrawFlags, 0, mMergeValues, mGraphicData);
    } catch (...) {
        // What was drawn before the failure stays the picture.
    }
}
