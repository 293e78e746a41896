/*
 * Decides when the modifier and preset commands are available and turns them into actions. The
 * modifier classes differ in their bit and their status tests, but share one execute method, which
 * builds an SToggleColorModifierAction for the whole selection. Check marks come from the model's
 * colour-set word, except for graphics in their own colours, whose modifiers are read from the
 * graphic colour word. Preset Colours uses SEditColorAction instead and has no bit.
 */
#include "GUI/ObjectCommands/ColorCommands/SColorModifierCommands.h"

#include "GUI/ObjectCommands/ColorCommands/ColorCommandRules.h"
#include "GUI/ObjectCommands/ColorCommands/SColorActions.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"

#include "Drawlib/d_colorset.h"

using namespace ColorCommands;

SColorModifierCommandAttachment::SColorModifierCommandAttachment(SQuilloryPane* pane,
                                                                 CommandT command, UInt16 bits)
    : SCommandAttachment(pane, command), mBits(bits) {}

void SColorModifierCommandAttachment::MarkFromModel(SCommandStatus& status) const {
    *status.usesMark = true;
    *status.mark = (GetPane()->Model()->ColorSet() & mBits) != 0 ? kCheckMark : 0;
}

// Shared gate for Reversed and Lightened; each caller adds its own category test to the site
// returned. A null means the command's status is left as it came in.
SSite* SColorModifierCommandAttachment::ReversibleSite() const {
    SQuilloryModel& model = *GetPane()->Model();
    SSite* site = model.SelectedSite();
    if (site == nullptr || model.HasEditSelectedStatus(kGroupSite)) return nullptr;
    if (model.HasEditGroupStatus(kGraphicSite) && site->MiscGraphicCategory() == kFixedCategory)
        return nullptr;
    UInt16 word = 0;
    // The order matters: OwnColorSet fills word, so it must run before the comparison. A word of 5
    // is the site's own list and fails; 8 or 0xF000 passes.
    if (site->GradientStyle() != kSolidFill || !OwnColorSet(*site, word) || word <= kHighestOwnWord)
        return nullptr;
    return site;
}

void SColorModifierCommandAttachment::ExecuteCommand(SInt32) {
    SQuilloryPane* pane = GetPane();
    SQuilloryModel& model = *pane->Model();
    // The action reads each site's colours into the model's own list and class, so those change as
    // the edit runs. The result is not needed, since nothing follows a successful edit.
    PostIfChanged(*pane, std::make_unique<SToggleColorModifierAction>(SInt16(GetResID()), pane,
                                                                      mBits, model.CustomColors(),
                                                                      model.CustomClass()));
}

SBackgroundCommandAttachment::SBackgroundCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SColorModifierCommandAttachment(pane, command, kColorsetBackground) {}

void SBackgroundCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const SQuilloryModel& model = *GetPane()->Model();
    const SSite* site = model.SelectedSite();
    // These tests use the model's colour-set word, where ReversibleSite asks the site itself. Any
    // graphic or group in the selection is enough to disable the command.
    if (site == nullptr || site->GradientStyle() != kSolidFill ||
        model.HasEditInputState(kTextTyped) ||
        model.HasEditSelectedStatus(kGraphicSite | kGroupSite) ||
        model.ColorSet() <= kHighestOwnWord)
        return;
    *status.enabled = true;
    MarkFromModel(status);
}

void SBackgroundCommandAttachment::ExecuteCommand(SInt32 param) {
    const HORef<SSite> current = GetPane()->Model()->CurrentSite();
    // Status looks at the selected site, while this looks at the current one, so the graphic test
    // is made again before the edit.
    if (current != nullptr && current->SiteType() == kGraphicSite) return;
    SColorModifierCommandAttachment::ExecuteCommand(param);
}

SReversedCommandAttachment::SReversedCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SColorModifierCommandAttachment(pane, command, kColorsetReversed) {}

namespace {

// A graphic in its own colours shows the modifier in its graphic colour word.
bool MarkOwnGraphic(const SSite& site, UInt16 graphicBit, SCommandStatus& status) {
    // False leaves the mark to the caller, which then takes it from the model's word.
    if (site.SiteType() != kGraphicSite || !site.DefaultColor()) return false;
    *status.usesMark = true;
    *status.mark = (site.MiscGraphicColor() & graphicBit) != 0 ? kCheckMark : 0;
    // With a graphic colour word of 0x6000 both 0x4000 and 0x2000 are set, so Lightened and
    // Reversed are both checked.
    return true;
}

} // namespace

void SReversedCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const SSite* site = ReversibleSite();
    // The category is tested whatever the site's type, unlike in Lightened, which tests it for
    // graphics only.
    if (site == nullptr || IsUncoloredCategory(site->MiscGraphicCategory())) return;
    *status.enabled = true;
    if (!MarkOwnGraphic(*site, kGraphicReversed, status)) MarkFromModel(status);
}

SLightenedCommandAttachment::SLightenedCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SColorModifierCommandAttachment(pane, command, kColorsetLightened) {}

void SLightenedCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const SSite* site = ReversibleSite();
    if (site == nullptr) return;
    const UInt16 category = site->MiscGraphicCategory();
    // ReversibleSite refuses the fixed category only when the edit group status includes a
    // graphic. Here it is refused for any graphic site.
    if (site->SiteType() == kGraphicSite &&
        (category == kFixedCategory || IsUncoloredCategory(category)))
        return;
    *status.enabled = true;
    if (!MarkOwnGraphic(*site, kGraphicLightened, status)) MarkFromModel(status);
}

SPresetColorsCommandAttachment::SPresetColorsCommandAttachment(SQuilloryPane* pane,
                                                               CommandT command)
    : SCommandAttachment(pane, command) {}

void SPresetColorsCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    SQuilloryModel& model = *GetPane()->Model();
    const HORef<SSite> current = model.CurrentSite();
    // Past this point the item shows an empty mark even when it stays disabled, so an old check
    // does not linger on a selection without graphics.
    if (current == nullptr || model.HasEditSelectedStatus(kGroupSite)) return;
    *status.usesMark = true;
    *status.mark = 0;
    if (!model.HasEditSelectedStatus(kGraphicSite)) return;
    *status.enabled = true;
    // A gradient hides the preset colours, so the item is unchecked until the fill is solid again.
    if (current->GradientStyle() == kSolidFill && current->DefaultColor())
        *status.mark = kCheckMark;
}

void SPresetColorsCommandAttachment::ExecuteCommand(SInt32) {
    SQuilloryPane* pane = GetPane();
    // Word 0 with class 0 asks for a graphic's own colours. Class -1 with the same word would
    // impose the list instead. The action also removes any gradient.
    PostIfChanged(*pane, std::make_unique<SEditColorAction>(SInt16(GetResID()), pane, 0,
                                                            pane->Model()->CustomColors(), 0));
}
