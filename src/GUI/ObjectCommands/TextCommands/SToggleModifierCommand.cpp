#include "GUI/ObjectCommands/TextCommands/SToggleModifierCommand.h"

#include "GUI/ObjectCommands/TextCommands/TextCommandRule.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"

namespace {

constexpr UInt16 kVerticalBit = 0x4000;
// The longest text that is set vertically.
constexpr UInt16 kLongestVerticalText = 254;

} // namespace

SToggleModifiersAction::SToggleModifiersAction(SInt16 resID, SQuilloryPane* pane, UInt16 mask)
    : SEditSitesAction(resID, pane, kInvalidateTargetIndexes, true, 1, true), mMask(mask) {}

void SToggleModifiersAction::EditSite(SSite& site) {
    site.ToggleModifier(mMask);
}

SToggleModifierCommandAttachment::SToggleModifierCommandAttachment(SQuilloryPane* pane,
                                                                   CommandT command, UInt16 mask)
    : SCommandAttachment(pane, command), mMask(mask) {}

const SSite* SToggleModifierCommandAttachment::SelectedSite() const {
    return GetPane()->Model()->SelectedSite();
}

void SToggleModifierCommandAttachment::StatusOn(const SSite* site, SCommandStatus& status) const {
    if (site == nullptr || (site->SiteType() & TextCommands::kUntextedKinds) != 0) return;
    *status.enabled = true;
    *status.usesMark = true;
    *status.mark = site->HasModifier(mMask) ? TextCommands::kCheckMark : 0;
}

void SToggleModifierCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    StatusOn(SelectedSite(), status);
}

void SToggleModifierCommandAttachment::ExecuteCommand(SInt32) {
    SQuilloryPane* pane = GetPane();
    TextCommands::PostIfChanged(
        *pane, std::make_unique<SToggleModifiersAction>(SInt16(GetResID()), pane, mMask));
}

SVerticalCommandAttachment::SVerticalCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SToggleModifierCommandAttachment(pane, command, kVerticalBit) {}

void SVerticalCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const SSite* site = SelectedSite();
    if (site != nullptr && site->SiteType() == kTextSite &&
        site->MiscMessageLength() > kLongestVerticalText)
        return;
    StatusOn(site, status);
}
