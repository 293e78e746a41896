/*
 * Narrows the shared modifier conditions for the vertical flip and runs the base class's toggle
 * under a log source name of its own, so that its failures can be told from those of the other
 * modifier commands.
 */
#include "GUI/ObjectCommands/EffectCommands/SFlipVerticalCommand.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"

namespace {

constexpr char kLogSource[] = "GUI/Object Commands/Effect Commands/SFlipVerticalCommand";
// The graphic category that never flips in a selection of graphics.
constexpr UInt16 kUnflippedCategory = 200;

} // namespace

SFlipVerticalCommandAttachment::SFlipVerticalCommandAttachment(SQuilloryPane* pane,
                                                               CommandT command)
    : SToggleEffectModifierCommandAttachment(pane, command, kFlipVerticalBit) {}

void SFlipVerticalCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    SQuilloryModel& model = *GetPane()->Model();
    SSite* current = SharedStatus(model, status);
    // The null test must come first, since SharedStatus gives no site when its conditions fail.
    // Only the current site's type is tested, so a text elsewhere in the selection does not
    // disable the command.
    if (current == nullptr || current->SiteType() == kTextSite) return;
    if (model.HasEditGroupStatus(kGraphicSite) &&
        current->MiscGraphicCategory() == kUnflippedCategory)
        return;
    *status.enabled = true;
    *status.mark = current->HasModifier(kFlipVerticalBit) ? kCheckMark : 0;
}

void SFlipVerticalCommandAttachment::ExecuteCommand(SInt32) {
    ToggleSelectedLogging(kLogSource);
}
