#include "GUI/EditCommands/Selection/SSelectCommandAttachment.h"

#include "GUI/Application/ScriptingObjects/SPanelSelectedModelProperty.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"

SSelectCommandAttachment::SSelectCommandAttachment(SQuilloryDoc* document, CommandT command,
                                                   UInt16 kindMask, UInt16 markMask)
    : SCommandAttachment(document->GetPane(), command), mDocument(document), mKindMask(kindMask),
      mMarkMask(markMask) {}

void SSelectCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = GetPane()->Model()->HasEditAllStatus(mKindMask);
}

void SSelectCommandAttachment::ExecuteCommand(SInt32) {
    const HORef<SPanel> panel = GetPane()->Model()->Panel();
    if (panel == nullptr) return;
    SiteList chosen;
    UInt16 members = 0;
    // Hidden sites are passed over, but a hidden member still counts as its group's, so the
    // walk never takes the site after a group for one of its members.
    for (const HORef<SSite>& site : panel->GetSiteList()) {
        if (members > 0) {
            --members;
            if (mKindMask == kAllKinds && !site->Hidden()) chosen.push_back(site);
            continue;
        }
        if (site->SiteType() == kGroupSite) members = site->GroupCount();
        if (site->Hidden()) continue;
        if ((site->StatusFlags() & mKindMask) != 0 || site->HasInternalStatus(mMarkMask))
            chosen.push_back(site);
    }
    SPanelSelectedModelProperty::SelectSiteList(*mDocument, chosen.begin(), chosen.end());
}
