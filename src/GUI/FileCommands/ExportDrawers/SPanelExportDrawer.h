#pragma once
// The export drawer of the sites of a panel that a filter accepts, at layout size: the picture
// spans the accepted sites' bounds (with the merge values applied). No accepted site gives
// empty bounds, of which an exporter makes no picture.

#include "GUI/FileCommands/ExportDrawers/SSiteFilter.h"
#include "GUI/FileCommands/ExportDrawers/SVexExportDrawer.h"

#include "GUI/FileCommands/SMergeInfo.h"
#include "GUI/Sites/SPanel.h"

class SPanelExportDrawer : public SVexExportDrawer {
public:
    // The current and group-selected sites.
    static const SSelectedSiteFilter sSelectedFilter;

    // The merge values (may be null) and the filter are borrowed; a null panel fails with
    // 'nilP'. The draw options go to each site's drawing.
    SPanelExportDrawer(HORef<SPanel> panel, SInt16 depth, const MergeFieldList* mergeValues,
                       UInt16 drawOptions, const SSiteFilter& filter);

protected:
    void DoDrawTask() override;

private:
    HORef<SPanel> mPanel;
    const MergeFieldList* mMergeValues;
    UInt16 mDrawOptions;
    const SSiteFilter& mFilter;
};
