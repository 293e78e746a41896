/*
 * Measures the model's panel at construction and draws the model's panel on request, taking
 * profile and field names from the model as they are needed.
 */
#include "GUI/FileCommands/ExportDrawers/SLayoutExportDrawer.h"

#include "Platform/Core/LException.h"

SLayoutExportDrawer::SLayoutExportDrawer(SQuilloryModel& model, SInt16 depth, SInt16 width,
                                         SInt16 height, bool fit)
    : SVexExportDrawer(depth), mModel(model), mFit(fit) {
    HORef<SPanel> panel = mModel.Panel();
    LException::ThrowIfNil(static_cast<SPanel*>(panel));
    MapFace(*panel, width, height, mNatural);
}

HORef<MCMProfileRef> SLayoutExportDrawer::GetProfile() const {
    return mModel.GetProfile();
}

void SLayoutExportDrawer::DoDrawTask() {
    // The panel is fetched afresh, so the null check is repeated; mNatural is still the size
    // measured in the constructor.
    HORef<SPanel> panel = mModel.Panel();
    LException::ThrowIfNil(static_cast<SPanel*>(panel));
    // Merge fields show their names, not a record's values.
    DrawFace(*panel, false, mNatural, mFit, mModel.MergeInfo()->GetFieldNames());
}
