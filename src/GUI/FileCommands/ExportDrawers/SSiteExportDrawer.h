#pragma once
// The export drawer of one site through a mapping given by its user; the picture's bounds are
// the mapping's destination. The site is always drawn 32-bit, whatever the depth, and a failure
// while drawing is dropped: the picture keeps what was drawn before it.

#include "GUI/FileCommands/ExportDrawers/SVexExportDrawer.h"

#include "GUI/FileCommands/SMergeInfo.h"
#include "GUI/Sites/SSite.h"

class SSiteExportDrawer : public SVexExportDrawer {
public:
    // The site, merge values (may be null) and graphic data (may be null) are borrowed.
    SSiteExportDrawer(SSite& site, const Mapping& mapping, SInt16 depth,
                      const MergeFieldList* mergeValues, Handle graphicData);

protected:
    void DoDrawTask() override;

private:
    SSite& mSite;
    const MergeFieldList* mMergeValues;
    Handle mGraphicData;
};
