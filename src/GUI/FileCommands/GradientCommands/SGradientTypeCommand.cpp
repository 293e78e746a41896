/*
 * Gives the selected sites one fill style through a posted action and reports the menu item's
 * state. The attachment keeps the style and builds a new action for each execution. In the action,
 * EditSite runs the base effect edit first, then clears modifiers, then sets the style.
 */
#include "GUI/FileCommands/GradientCommands/SGradientTypeCommand.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"

#include <memory>

namespace {

constexpr UInt16 kCheckMark = 18;
// The graphic category that never takes a gradient.
constexpr UInt16 kFixedCategory = 200;
constexpr UInt16 kPlainEffect = 0;

} // namespace

const UInt16 SEditGradientStyleAction::sClearModifiers = 0x860C;

SEditGradientStyleAction::SEditGradientStyleAction(SInt16 resID, SQuilloryPane* pane,
                                                   FillStyle style, UInt8* customColors,
                                                   SInt16& customClass)
    : SEditEffectAction(resID, pane, kPlainEffect, customColors, customClass), mStyle(style) {}

void SEditGradientStyleAction::EditSite(SSite& site) {
    SEditEffectAction::EditSite(site);
    // Read after the base edit, so it sees the modifiers as that edit left them. Only bits the
    // site has are passed on, because toggling an absent bit would set it: modifier 0x8401 gives
    // 0x8400.
    const UInt16 bits = UInt16(site.GetSite().modifier & sClearModifiers);
    if (bits != 0) site.ToggleEffectModifier(bits, CustomColors(), CustomClass());
    site.SetGradientStyle(mStyle);
}

SGradientTypeCommandAttachment::SGradientTypeCommandAttachment(SQuilloryPane* pane,
                                                               CommandT command, FillStyle style)
    : SCommandAttachment(pane, command), mStyle(style) {}

// Each early return leaves the status as the caller set it. The mark follows the current site
// alone, even when the selection mixes styles.
void SGradientTypeCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    SQuilloryModel& model = *GetPane()->Model();
    const HORef<SSite> current = model.CurrentSite();
    if (current == nullptr || model.HasEditSelectedStatus(kGroupSite)) return;
    if (model.HasEditGroupStatus(kGraphicSite) && current->MiscGraphicCategory() == kFixedCategory)
        return;
    if (!model.HasEditSelectedStatus(kSymbolSite | kShapeSite | kTextSite)) return;
    *status.enabled = true;
    *status.usesMark = true;
    *status.mark = current->GradientStyle() == mStyle ? kCheckMark : 0;
}

void SGradientTypeCommandAttachment::ExecuteCommand(SInt32) {
    SQuilloryModel& model = *GetPane()->Model();
    auto action = std::make_unique<SEditGradientStyleAction>(
        SInt16(GetResID()), GetPane(), mStyle, model.CustomColors(), model.CustomClass());
    // The pane gets the action only when the edit answers true; otherwise the unique_ptr deletes
    // it.
    if (action->EditSitesAndUpdate()) GetPane()->PostAction(action.release());
}
