/*
 * Adds the graphic category test to the shared modifier conditions and leaves execution to the
 * base class, which toggles the bit given to the constructor.
 */
#include "GUI/ObjectCommands/EffectCommands/SFlipCommand.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"

namespace {

// The graphic category that never flips.
constexpr UInt16 kUnflippedCategory = 200;

} // namespace

SFlipCommandAttachment::SFlipCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SToggleEffectModifierCommandAttachment(pane, command, kFlipHorizontalBit) {}

void SFlipCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    SQuilloryModel& model = *GetPane()->Model();
    SSite* current = SharedStatus(model, status);
    if (current == nullptr) return;
    // The category counts only when the model reports graphics in the selection. Returning here
    // leaves the mark at the 0 that SharedStatus set.
    if (model.HasEditGroupStatus(kGraphicSite) &&
        current->MiscGraphicCategory() == kUnflippedCategory)
        return;
    *status.enabled = true;
    *status.mark = current->HasModifier(kFlipHorizontalBit) ? kCheckMark : 0;
}
