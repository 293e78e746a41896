/*
 * Hands the selected site's character width to an SEditFontWidthAction. The width is read at
 * execution, so the selected site must already hold its new value.
 */
#include "GUI/FontCommands/Commands/SFontWidthCommandAttachment.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FontCommands/Commands/FontCommandStatus.h"
#include "GUI/FontCommands/Commands/SFontActions.h"

#include <memory>

SFontWidthCommandAttachment::SFontWidthCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SFontWidthCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    // The null test has to stand first, because the later terms dereference the site.
    const HORef<SSite> selected = GetPane()->Model()->SelectedSite();
    *status.enabled = selected != nullptr && selected->SiteType() == kTextSite &&
                      !FontCommandStatus::ArcPlaced(*selected);
}

void SFontWidthCommandAttachment::ExecuteCommand(SInt32) {
    const HORef<SSite> selected = GetPane()->Model()->SelectedSite();
    // Only a text has a width to give.
    if (selected == nullptr || selected->SiteType() != kTextSite) return;
    auto action = std::make_unique<SEditFontWidthAction>(SInt16(GetResID()), GetPane(),
                                                         selected->MiscCharWidth());
    // The pane gets the action only when the edit reports true; otherwise the unique_ptr deletes
    // it and no undo step is posted.
    if (action->EditSitesAndUpdate()) GetPane()->PostAction(action.release());
}
