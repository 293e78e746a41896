/*
 * Pictures a filtered set of a panel's sites in two passes. The constructor unites the accepted
 * sites' bounds into a mapping, and DoDrawTask later draws the accepted sites through it.
 */
#include "GUI/FileCommands/ExportDrawers/SPanelExportDrawer.h"

#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"

#include "Platform/Core/LException.h"

#include <algorithm>

// Drawers keep only a reference to their filter, so this one has static storage to outlast them.
const SSelectedSiteFilter SPanelExportDrawer::sSelectedFilter;

namespace {

// Adds the rectangle to the union, an empty union becoming the rectangle.
void AddTo(Rect& all, bool& empty, const Rect& rect) {
    // Without the flag, the zeroed starting rectangle would stretch every union to include (0, 0).
    if (empty) {
        all = rect;
        empty = false;
        return;
    }
    all.top = std::min(all.top, rect.top);
    all.left = std::min(all.left, rect.left);
    all.bottom = std::max(all.bottom, rect.bottom);
    all.right = std::max(all.right, rect.right);
}

} // namespace

SPanelExportDrawer::SPanelExportDrawer(HORef<SPanel> panel, SInt16 depth,
                                       const MergeFieldList* mergeValues, UInt16 drawOptions,
                                       const SSiteFilter& filter)
    : SVexExportDrawer(depth), mPanel(panel), mMergeValues(mergeValues), mDrawOptions(drawOptions),
      mFilter(filter) {
    LException::ThrowIfNil(static_cast<SPanel*>(mPanel));
    Rect merged{};
    Rect stored{};
    bool mergedEmpty = true;
    bool storedEmpty = true;
    for (const HORef<SSite>& site : *mPanel) {
        if (!mFilter(site)) continue;
        Rect bounds;
        site->GetBounds(bounds, mMergeValues);
        AddTo(merged, mergedEmpty, bounds);
        AddTo(stored, storedEmpty, site->Bounds());
    }
    // The source is the union with merge values; the destination is the stored union moved to the
    // origin: top 10, left 20, bottom 110, right 220 gives 0, 0, 100, 200.
    mMapping.source = merged;
    mMapping.rotangle = {
        {0, 0, SInt16(stored.bottom - stored.top), SInt16(stored.right - stored.left)}, 0, 0};
}

void SPanelExportDrawer::DoDrawTask() {
    const VexoutType outputType = SPanelPreviewAttachment::DepthToVexoutType(GetDepth());
    // Must outlive the loop, since its destructor closes the drawing device.
    const StDrawingIn drawing(mMapping.rotangle.rect);
    // The filter is asked again here, while the bounds rest on its answers at construction.
    for (const HORef<SSite>& site : *mPanel)
        if (mFilter(site))
            site->Draw(nullptr, outputType, mMapping, mDrawOptions, 0, mMergeValues, nullptr);
}
