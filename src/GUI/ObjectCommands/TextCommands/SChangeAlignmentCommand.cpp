#include "GUI/ObjectCommands/TextCommands/SChangeAlignmentCommand.h"

#include "GUI/ObjectCommands/TextCommands/TextCommandRule.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexStruct.h"

namespace {

constexpr UInt16 kDash = 45;
constexpr UInt8 kHorizontal = 0xF0;
constexpr UInt8 kVertical = 0x0F;

} // namespace

SChangeAlignmentAction::SChangeAlignmentAction(SInt16 resID, SQuilloryPane* pane, UInt8 mask,
                                               UInt8 value)
    : SEditSitesAction(resID, pane, kInvalidateTargetIndexes, true, 1, true), mMask(mask),
      mValue(value) {}

void SChangeAlignmentAction::EditSite(SSite& site) {
    site.SetAlignment(mMask, mValue);
}

SChangeAlignmentCommandAttachment::SChangeAlignmentCommandAttachment(SQuilloryPane* pane,
                                                                     CommandT command, UInt8 mask,
                                                                     UInt8 value)
    : SCommandAttachment(pane, command), mMask(mask), mValue(value) {}

void SChangeAlignmentCommandAttachment::StatusOn(const SSite* site, SCommandStatus& status) const {
    if (site == nullptr || site->SiteType() == kShapeSite) return;
    *status.enabled = true;
    if (mMask == 0) return;
    *status.usesMark = true;
    UInt8 fallback = 0;
    SVexStruct::GetDefaultAlignment(fallback, &site->GetSite());
    if (site->Alignment(mMask) == mValue)
        *status.mark = TextCommands::kCheckMark;
    else if ((fallback & mMask) == mValue)
        *status.mark = kDash;
    else
        *status.mark = 0;
}

const SSite* SChangeAlignmentCommandAttachment::JustifiableSite() const {
    const SSite* site = GetPane()->Model()->SelectedSite();
    if (site == nullptr || (site->SiteType() & TextCommands::kUntextedKinds) != 0) return nullptr;
    return site;
}

void SChangeAlignmentCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    StatusOn(GetPane()->Model()->SelectedSite(), status);
}

void SChangeAlignmentCommandAttachment::ExecuteCommand(SInt32) {
    SQuilloryPane* pane = GetPane();
    TextCommands::PostIfChanged(
        *pane, std::make_unique<SChangeAlignmentAction>(SInt16(GetResID()), pane, mMask, mValue));
}

SHorLetterJustCommandAttachment::SHorLetterJustCommandAttachment(SQuilloryPane* pane,
                                                                 CommandT command)
    : SChangeAlignmentCommandAttachment(pane, command, kHorizontal, 0x30) {}

void SHorLetterJustCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    StatusOn(JustifiableSite(), status);
}

SHorWordJustCommandAttachment::SHorWordJustCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SChangeAlignmentCommandAttachment(pane, command, kHorizontal, 0x40) {}

void SHorWordJustCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    StatusOn(JustifiableSite(), status);
}

SVertJustCommandAttachment::SVertJustCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SChangeAlignmentCommandAttachment(pane, command, kVertical, 0x03) {}

void SVertJustCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    StatusOn(JustifiableSite(), status);
}
