#pragma once
// The export drawer of one card face: the panel at a chosen size in pixels, or at its natural
// size (its layout at 72 pixels per inch) where a size is 0. With the fit flag the face keeps
// its proportions and is centred in the picture; without it the face is stretched to fill it.
// A private copy of the panel is drawn, so the panel's own mapping and detail levels stay.

#include "GUI/FileCommands/ExportDrawers/SVexExportDrawer.h"

#include "GUI/FileCommands/SMergeInfo.h"
#include "GUI/Sites/SPanel.h"

class SFaceExportDrawer : public SVexExportDrawer {
public:
    // The merge values are borrowed and may be null; a null panel fails with 'nilP'.
    SFaceExportDrawer(HORef<SPanel> panel, SInt16 depth, const MergeFieldList* mergeValues,
                      SInt16 width, SInt16 height, bool fit);

protected:
    void DoDrawTask() override;

private:
    HORef<SPanel> mPanel;
    const MergeFieldList* mMergeValues;
    // The panel's size at 72 pixels per inch, at (0, 0).
    Rect mNatural;
    bool mFit;
};
