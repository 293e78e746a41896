#pragma once
// The export drawer of a project's current card face, as the face drawer draws a face, with the
// project's merge field names in place of merge values and the project's colour profile.

#include "GUI/FileCommands/ExportDrawers/SVexExportDrawer.h"

#include "GUI/Sites/SQuilloryModel.h"

class SLayoutExportDrawer : public SVexExportDrawer {
public:
    // The model is borrowed. Width and height in pixels, 0 for the face's natural size (its
    // layout at 72 pixels per inch); with the fit flag the face keeps its proportions, centred.
    SLayoutExportDrawer(SQuilloryModel& model, SInt16 depth, SInt16 width, SInt16 height, bool fit);

    // The project's profile.
    HORef<MCMProfileRef> GetProfile() const override;

protected:
    void DoDrawTask() override;

private:
    SQuilloryModel& mModel;
    Rect mNatural;
    bool mFit;
};
