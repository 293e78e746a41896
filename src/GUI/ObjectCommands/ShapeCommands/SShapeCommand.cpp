#include "GUI/ObjectCommands/ShapeCommands/SShapeCommand.h"

#include "GUI/ObjectCommands/SShapeRegistry.h"
#include "GUI/ObjectCommands/ShapeCommands/ShapeCommandRule.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"

namespace {

constexpr UInt16 kCheckMark = 18;

// The shape index (from 1) of a command of the Shape menu; 0 for any other command.
SInt16 ShapeIndex(CommandT command) {
    const SShapeRegistry* registry = SShapeRegistry::Registry();
    return registry == nullptr ? 0 : registry->ShapeFromCommand(command);
}

} // namespace

SEditShapeAction::SEditShapeAction(SInt16 resID, SQuilloryPane* pane, UInt8 foreShape)
    : SEditSitesAction(resID, pane, kInvalidateTargetIndexes, true, 1, true),
      mForeShape(foreShape) {}

void SEditShapeAction::EditSite(SSite& site) {
    site.SetForeShape(mForeShape);
}

SShapeCommandAttachment::SShapeCommandAttachment(SQuilloryPane* pane, CommandT command,
                                                 ResIDT resID)
    : SMenuCommandAttachment(command, resID), mPane(pane) {
    if (pane != nullptr) pane->AddAttachment(this, nullptr, true);
}

bool SShapeCommandAttachment::HandlesCommand(CommandT command) const {
    if (command == GetCommand()) return true;
    const SShapeRegistry* registry = SShapeRegistry::Registry();
    return registry != nullptr && registry->IsShapeCommand(command);
}

void SShapeCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const SSite* site = ShapeCommands::EnabledSite(*mPane->Model());
    if (site == nullptr) return;
    *status.enabled = true;
    if (status.command == GetCommand()) return;
    *status.usesMark = true;
    *status.mark = site->ForeShape() == ShapeIndex(status.command) - 1 ? kCheckMark : 0;
}

void SShapeCommandAttachment::ExecuteCommandNumber(CommandT command, void*) {
    const SInt16 shape = SInt16(ShapeIndex(command) - 1);
    if (shape < 0) return;
    ShapeCommands::PostIfChanged(
        *mPane, std::make_unique<SEditShapeAction>(SInt16(GetResID()), mPane, UInt8(shape)));
}
