/*
 * Decides from the current site's type and point size whether the toggle is enabled; the base
 * class carries it out. A graphic elsewhere in the selection does not disable it, unlike in the
 * base class's status method.
 */
#include "GUI/ObjectCommands/EffectCommands/SKeepInFrameCommand.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SSite.h"

SKeepInFrameCommandAttachment::SKeepInFrameCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SToggleEffectModifierCommandAttachment(pane, command, kKeepInFrameBit) {}

void SKeepInFrameCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    SQuilloryModel& model = *GetPane()->Model();
    SSite* current = SharedStatus(model, status);
    if (current == nullptr || current->SiteType() == kGraphicSite) return;
    // A text of point size 24 stops here; one of size 0 goes on to be enabled.
    if (current->SiteType() == kTextSite && current->MiscPointSize() != 0) return;
    *status.enabled = true;
    *status.mark = current->HasModifier(kKeepInFrameBit) ? kCheckMark : 0;
}
