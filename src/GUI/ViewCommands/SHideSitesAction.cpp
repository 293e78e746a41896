/*
 * Prepares the model for the base class's edit and supplies the change made to a site.
 */
#include "GUI/ViewCommands/SHideSitesAction.h"

#include "GUI/Document/SQuilloryPane.h"

SHideSitesAction::SHideSitesAction(SInt16 stringList, SQuilloryPane* pane)
    : SEditSitesAction(stringList, pane, kInvalidateTargets, true, kStringIndex, true) {}

void SHideSitesAction::EditSite(SSite& site) {
    site.SetHidden();
    site.ClearStatusFlag(kSiteCurrent | kSiteSelected | kSiteSubSelected);
}

bool SHideSitesAction::EditSitesAndUpdate() {
    // The grabs are handled while the selected site is still set; the next line clears it.
    GetPane()->HiliteGrabs();
    GetPane()->Model()->SetSelectedSite(nullptr);
    return SEditSitesAction::EditSitesAndUpdate();
}
