#pragma once
// Maximize: one selected site fills the panel's layout rectangle; several sites, or a group,
// are scaled together, keeping their proportions and their places among each other, to the
// largest box of their union's proportions that the layout rectangle holds, centred in it.
// Construct it, call EditSitesAndUpdate and post it when that answers true.

#include "GUI/Document/Actions/SEditSitesAction.h"

class SEditMaximizeAction : public SEditSitesAction {
public:
    static constexpr SInt16 kStringIndex = 1;

    SEditMaximizeAction(SInt16 stringList, SQuilloryPane* pane);

    void EditSite(SSite& site) override;
    void EditSiteList(SiteList::iterator from) override;
    // Also false, changing nothing, when the sites to scale together have no width or no
    // height: there is no scale that fits them.
    bool EditSitesAndUpdate() override;

private:
    // Whether the selection is scaled as a whole rather than one site filling the panel.
    bool ScalesTogether() const;
    void ScaleTogether(SPanel& panel, SiteList::iterator from);

    MRect mLayoutRect;
};
