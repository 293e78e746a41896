/*
 * Three of the attachments read a setting for their check mark and flip the same setting when
 * executed, so they hold no state of their own. Wireframe belongs to one pane, while the grid and
 * centre settings are static members of the pane class. Redraw has no setting and is simply
 * enabled.
 */
#include "GUI/ViewCommands/ViewToggleCommands.h"

#include "GUI/Document/SQuilloryPane.h"

namespace {

constexpr UInt16 kCheckMark = 0x12;

// The mark is written as 0 when the setting is off, so that an earlier check does not stay.
void SetEnabledAndMark(SCommandStatus& status, bool checked) {
    *status.enabled = true;
    *status.usesMark = true;
    *status.mark = checked ? kCheckMark : 0;
}

} // namespace

SWireCommandAttachment::SWireCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SWireCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    SetEnabledAndMark(status, GetPane()->WireFrame() != 0);
}

void SWireCommandAttachment::ExecuteCommand(SInt32) {
    // Any value other than 0 counts as on and becomes 0; 0 becomes 1.
    GetPane()->SetWireFrame(GetPane()->WireFrame() != 0 ? 0 : 1);
}

SSnapToGridCommandAttachment::SSnapToGridCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SSnapToGridCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    SetEnabledAndMark(status, SQuilloryPane::sSnapToGrid != 0);
}

void SSnapToGridCommandAttachment::ExecuteCommand(SInt32) {
    // No pane is told of the change; code that reads the static sees the new value from then on.
    SQuilloryPane::sSnapToGrid = SQuilloryPane::sSnapToGrid != 0 ? 0 : 1;
}

SResizeCenterCommandAttachment::SResizeCenterCommandAttachment(SQuilloryPane* pane,
                                                               CommandT command)
    : SCommandAttachment(pane, command) {}

void SResizeCenterCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    SetEnabledAndMark(status, SQuilloryPane::sResizeCenter != 0);
}

void SResizeCenterCommandAttachment::ExecuteCommand(SInt32) {
    // Being static, the new value also holds for canvases that are already open.
    SQuilloryPane::sResizeCenter = SQuilloryPane::sResizeCenter != 0 ? 0 : 1;
}

SRedrawCommandAttachment::SRedrawCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SRedrawCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = true;
}

void SRedrawCommandAttachment::ExecuteCommand(SInt32) {
    GetPane()->Refresh();
}
