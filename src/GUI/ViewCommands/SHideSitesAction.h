#pragma once
// Hide Selection: the group-selected sites of the current panel are hidden and lose their
// selection. Construct it, call EditSitesAndUpdate and post it when that answers true.

#include "GUI/Document/Actions/SEditSitesAction.h"

class SHideSitesAction : public SEditSitesAction {
public:
    static constexpr SInt16 kStringIndex = 1;

    SHideSitesAction(SInt16 stringList, SQuilloryPane* pane);

    void EditSite(SSite& site) override;
    // The model's selection is given up first.
    bool EditSitesAndUpdate() override;
};
