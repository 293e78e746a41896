/*
 * Maps menu commands to colour-set numbers through the colour registry and applies the chosen one
 * to the selection. Status and execution both start from the model's current site, which decides
 * whether items are enabled and supplies the modifier bits kept. The edit runs as an
 * SEditColorAction through PostIfChanged, and the current surface is adjusted only if that reports
 * a change.
 */
#include "GUI/ObjectCommands/ColorCommands/SColorCommand.h"

#include "GUI/MacVantrel/SBitmap.h"
#include "GUI/ObjectCommands/ColorCommands/ColorCommandRules.h"
#include "GUI/ObjectCommands/ColorCommands/SColorActions.h"
#include "GUI/ObjectCommands/SColorRegistry.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"

#include "Drawlib/d_colorset.h"

using namespace ColorCommands;

namespace {

// The class of a canned set, and of the list given.
constexpr SInt16 kCannedClass = kNoCustomColorset;
constexpr SInt16 kListClass = -1;
constexpr UInt16 kSurfaceBackground = 0;

} // namespace

SColorCommandAttachment::SColorCommandAttachment(SQuilloryPane* pane, CommandT command,
                                                 ResIDT resID)
    : SMenuCommandAttachment(command, resID), mPane(pane) {
    // With a null pane the attachment is left unattached; the status and execute methods need a
    // pane.
    if (pane != nullptr) pane->AddAttachment(this, nullptr, true);
}

bool SColorCommandAttachment::HandlesCommand(CommandT command) const {
    if (command == GetCommand()) return true;
    // Without a registry only the title command is handled.
    const SColorRegistry* registry = SColorRegistry::Registry();
    return registry != nullptr && registry->IsColorCommand(command);
}

void SColorCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    SQuilloryModel& model = *mPane->Model();
    const HORef<SSite> current = model.CurrentSite();
    if (model.SelectedSite() == nullptr || current == nullptr) return;
    const UInt16 category = current->MiscGraphicCategory();
    if (model.HasEditGroupStatus(kGraphicSite) && SBitmap::DirectColor() &&
        (category == kFixedCategory || IsUncoloredCategory(category)))
        return;
    *status.enabled = true;
    // The title is enabled but gets no mark; only the items go on to the check-mark tests.
    if (status.command == GetCommand()) return;
    *status.usesMark = true;
    *status.mark = 0;
    const SColorRegistry* registry = SColorRegistry::Registry();
    // A gradient matches no colour set, so every item stays unchecked.
    if (registry == nullptr || current->GradientStyle() != kSolidFill) return;
    if (model.HasEditSelectedStatus(kGraphicSite) && current->DefaultColor()) return;
    // The shift drops the modifier bits, so a set stays checked while it is reversed or lightened.
    if (registry->ColorsetFromCommand(status.command) == model.ColorSet() >> kColorsetNumberShift)
        *status.mark = kCheckMark;
}

void SColorCommandAttachment::ExecuteCommandNumber(CommandT command, void*) {
    const SColorRegistry* registry = SColorRegistry::Registry();
    if (command == GetCommand() || registry == nullptr || !registry->IsColorCommand(command))
        return;
    SQuilloryModel& model = *mPane->Model();
    const HORef<SSite> current = model.CurrentSite();
    if (current == nullptr) return;
    UInt8 colors[kSiteColorCount] = {};
    SInt16 colorClass = kCannedClass;
    // Only the modifiers are kept from this read; the list and class it fills are not used. Every
    // selected site receives the current site's modifiers, even where its own differ.
    const UInt16 modifiers =
        current->GetColorSet(colors, colorClass, nullptr) & kColorsetModifierBits;
    const UInt16 word =
        UInt16(registry->ColorsetFromCommand(command) << kColorsetNumberShift) | modifiers;
    // A word of 0 gives the sites the model's colour list under class -1; any other word goes out
    // with the canned class.
    auto action =
        std::make_unique<SEditColorAction>(SInt16(GetResID()), mPane, word, model.CustomColors(),
                                           word != 0 ? kCannedClass : kListClass);
    if (!PostIfChanged(*mPane, std::move(action))) return;
    // A site whose current surface was the background moves to its first foreground surface, so
    // later layer colouring starts there.
    if (current->GetCurrentSurface() == kSurfaceBackground)
        current->SetCurrentSurface(current->FirstForegroundSurface(nullptr));
}
