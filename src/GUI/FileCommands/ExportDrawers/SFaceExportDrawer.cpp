/*
 * Measures the panel once, at construction, through MapFace, and hands that same natural size to
 * DrawFace at every drawing.
 */
#include "GUI/FileCommands/ExportDrawers/SFaceExportDrawer.h"

#include "Platform/Core/LException.h"

SFaceExportDrawer::SFaceExportDrawer(HORef<SPanel> panel, SInt16 depth,
                                     const MergeFieldList* mergeValues, SInt16 width, SInt16 height,
                                     bool fit)
    : SVexExportDrawer(depth), mPanel(panel), mMergeValues(mergeValues), mFit(fit) {
    // Must come before MapFace, which is given the dereferenced panel.
    LException::ThrowIfNil(static_cast<SPanel*>(mPanel));
    MapFace(*mPanel, width, height, mNatural);
}

void SFaceExportDrawer::DoDrawTask() {
    DrawFace(*mPanel, IsThumbnail(), mNatural, mFit, mMergeValues);
}
