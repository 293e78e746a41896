#include "GUI/ObjectCommands/ShapeCommands/SPlacementTypeCommand.h"

#include "GUI/ObjectCommands/ShapeCommands/ShapeCommandRule.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"

namespace {

constexpr UInt16 kCheckMark = 18;

} // namespace

SEditPlacementTypeAction::SEditPlacementTypeAction(SInt16 resID, SQuilloryPane* pane,
                                                   UInt8 placementType)
    : SEditSitesAction(resID, pane, kInvalidateTargetIndexes, true, 1, true),
      mPlacementType(placementType) {}

void SEditPlacementTypeAction::EditSite(SSite& site) {
    site.ChangePlacementType(mPlacementType);
}

bool SEditPlacementTypeAction::EditSitesAndUpdate() {
    SQuilloryPane& pane = *GetPane();
    pane.HiliteGrabs();
    const bool changed = SEditSitesAction::EditSitesAndUpdate();
    pane.HiliteGrabs();
    return changed;
}

SPlacementTypeCommandAttachment::SPlacementTypeCommandAttachment(SQuilloryPane* pane,
                                                                 CommandT command,
                                                                 UInt8 placementType)
    : SCommandAttachment(pane, command), mPlacementType(placementType) {}

void SPlacementTypeCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const SSite* site = ShapeCommands::EnabledSite(*GetPane()->Model());
    if (site == nullptr) return;
    *status.enabled = true;
    *status.usesMark = true;
    *status.mark = site->HasPlacementType(mPlacementType) ? kCheckMark : 0;
}

void SPlacementTypeCommandAttachment::ExecuteCommand(SInt32) {
    SQuilloryPane* pane = GetPane();
    ShapeCommands::PostIfChanged(*pane, std::make_unique<SEditPlacementTypeAction>(
                                            SInt16(GetResID()), pane, mPlacementType));
}
