/*
 * Reports the state of the type-style commands and runs them. The status methods share StyleStatus
 * and differ in the test they pass for the check mark. The execute methods build an edit action
 * and give it to Post, which applies it and passes it to the pane for undo.
 */
#include "GUI/FontCommands/Commands/SStyleCommandAttachments.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FontCommands/Commands/FontCommandStatus.h"
#include "GUI/FontCommands/Commands/SFontActions.h"

#include <memory>

namespace {

// The status of a style command: enabled by the selection, checked as the selected site says.
template <class Checked>
void StyleStatus(SQuilloryPane& pane, SCommandStatus& status, Checked checked) {
    const HORef<SQuilloryModel> model = pane.Model();
    *status.enabled = FontCommandStatus::TextOnlySelection(*model);
    // A disabled command leaves usesMark and mark untouched, and the test is not run, so it may
    // rely on a selected site.
    if (!*status.enabled) return;
    *status.usesMark = true;
    *status.mark = checked(*model->SelectedSite()) ? FontCommandStatus::kCheckMark : 0;
}

// Takes ownership of the action. The pane receives it only if the edit reports true; otherwise it
// is deleted here.
void Post(SQuilloryPane& pane, std::unique_ptr<SEditSitesAction> action) {
    if (action->EditSitesAndUpdate()) pane.PostAction(action.release());
}

} // namespace

SPlainCommandAttachment::SPlainCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SPlainCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    StyleStatus(*GetPane(), status, [](SSite& site) {
        return !site.HasModifier(SEditStyleAction::sStyleMask) && !site.Bold();
    });
}

void SPlainCommandAttachment::ExecuteCommand(SInt32) {
    Post(*GetPane(), std::make_unique<SEditStyleAction>(SInt16(GetResID()), GetPane(), 0, true));
}

SBoldCommandAttachment::SBoldCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SBoldCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    StyleStatus(*GetPane(), status, [](SSite& site) { return site.Bold(); });
}

void SBoldCommandAttachment::ExecuteCommand(SInt32) {
    Post(*GetPane(), std::make_unique<SBoldAction>(SInt16(GetResID()), GetPane()));
}

SFontStyleCommandAttachment::SFontStyleCommandAttachment(SQuilloryPane* pane, CommandT command,
                                                         UInt16 styleBit)
    : SCommandAttachment(pane, command), mStyleBit(styleBit) {}

void SFontStyleCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    StyleStatus(*GetPane(), status, [this](SSite& site) { return site.HasModifier(mStyleBit); });
}

void SFontStyleCommandAttachment::ExecuteCommand(SInt32) {
    const HORef<SSite> selected = GetPane()->Model()->SelectedSite();
    if (selected == nullptr) return;
    // The result is a whole style value, not a toggle for each site. Bit 0x0001 is dropped first,
    // then the command's bit is flipped: with mStyleBit 0x0004, modifier 0x0003 becomes 0x0002 and
    // then 0x0006, while 0x0006 becomes 0x0002.
    const UInt16 style = UInt16((selected->GetSite().modifier & ~0x0001) ^ mStyleBit);
    Post(*GetPane(),
         std::make_unique<SEditStyleAction>(SInt16(GetResID()), GetPane(), style, false));
}
