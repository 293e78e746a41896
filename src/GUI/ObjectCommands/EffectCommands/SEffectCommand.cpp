/*
 * Enables and checks the effect items for the current site and applies a chosen effect to the
 * selection. The status and the execution paths both turn the command into an entry through the
 * registry, build the menu data afresh from the current site and look the entry up there, so the
 * code behind an item depends on that site. A choice becomes an SEditEffectAction, whose EditSite
 * passes the code to one site.
 */
#include "GUI/ObjectCommands/EffectCommands/SEffectCommand.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/ObjectCommands/EffectSpec/SSiteMenuData.h"
#include "GUI/ObjectCommands/SEffectRegistry.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Events/Events.h"

#include <memory>

namespace {

constexpr UInt16 kCheckMark = 18;

// The entry (from 0) of the site menu data that a command of the Effect menu stands for; -1
// for any other command.
SInt16 EffectEntry(CommandT command) {
    const SEffectRegistry* registry = SEffectRegistry::Registry();
    // The registry's index counts from 1: index 1 is entry 0, and index 0 becomes -1, which both
    // callers refuse.
    return registry == nullptr ? SInt16(-1) : SInt16(registry->IndexFromCommand(command) - 1);
}

// The current site when the Effect menu is enabled on it; else null.
SSite* EnabledSite(SQuilloryModel& model) {
    SSite* site = model.CurrentSite();
    if (site == nullptr || model.HasEditSelectedStatus(kGroupSite) ||
        model.HasEditGroupStatus(kGraphicSite) || site->GradientStyle() != 0)
        return nullptr;
    return site;
}

} // namespace

// Keeps the pointer and the reference rather than copies, so the colours and the class they refer
// to must outlive the action; EditSite uses their values at the time it runs.
SEditEffectAction::SEditEffectAction(SInt16 resID, SQuilloryPane* pane, UInt16 effectCode,
                                     UInt8* customColors, SInt16& customClass)
    : SEditSitesAction(resID, pane, kInvalidateTargetIndexes, true, 1, true),
      mEffectCode(effectCode), mCustomColors(customColors), mCustomClass(customClass) {}

void SEditEffectAction::EditSite(SSite& site) {
    site.ChangeEffectCode(mEffectCode, mCustomColors, mCustomClass);
}

SEffectCommandAttachment::SEffectCommandAttachment(SQuilloryPane* pane, CommandT command,
                                                   ResIDT resID)
    : SMenuCommandAttachment(command, resID), mPane(pane) {
    // With a null pane the attachment joins nothing. The status and execute methods use mPane
    // without a test, so they need a pane.
    if (pane != nullptr) pane->AddAttachment(this, nullptr, true);
}

bool SEffectCommandAttachment::HandlesCommand(CommandT command) const {
    // The title command is answered first, so it is handled even when there is no registry.
    if (command == GetCommand()) return true;
    const SEffectRegistry* registry = SEffectRegistry::Registry();
    return registry != nullptr && registry->IsEffectCommand(command);
}

void SEffectCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const SSite* site = EnabledSite(*mPane->Model());
    if (site == nullptr) return;
    if (status.command == GetCommand()) {
        *status.enabled = true;
        return;
    }
    const SInt16 entry = EffectEntry(status.command);
    const SSiteMenuData data(*site);
    // The range tests must precede data[entry]: with three entries, entry 3 stops here and is
    // never read.
    if (entry < 0 || entry >= data.Size() || data[entry].code == SSiteMenuData::kUnavailable)
        return;
    *status.enabled = true;
    *status.usesMark = true;
    *status.mark = entry == data.Selection() ? kCheckMark : 0;
}

void SEffectCommandAttachment::ExecuteCommandNumber(CommandT command, void*) {
    SQuilloryModel& model = *mPane->Model();
    const HORef<SSite> site = model.CurrentSite();
    const SInt16 entry = EffectEntry(command);
    if (site == nullptr || entry < 0) return;
    const SSiteMenuData data(*site);
    // The size test guards the indexing below. Choosing the checked effect ends here, so it leaves
    // no undo step that changes nothing.
    if (entry >= data.Size() || entry == data.Selection() || site->GradientStyle() != 0) return;
    // FindCommandStatus does not enable such an entry; the beep answers a command that arrives all
    // the same.
    if (data[entry].code == SSiteMenuData::kUnavailable) {
        SysBeep(1);
        return;
    }
    auto action = std::make_unique<SEditEffectAction>(SInt16(GetResID()), mPane, data[entry].code,
                                                      model.CustomColors(), model.CustomClass());
    // On success the action is released to the pane; otherwise the unique_ptr deletes it and
    // nothing is posted.
    if (action->EditSitesAndUpdate()) mPane->PostAction(action.release());
}
