/*
 * Runs the date-and-time dialog and, once it is accepted, passes the resulting text to
 * InsertTextSite with the attachment's pane and resource ID.
 */
#include "GUI/InsertCommands/SDateTimeCommandAttachment.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/GlobalMemory/SNewHGlobal.h"
#include "GUI/InsertCommands/Dialogs/SDateTimeDialog.h"
#include "GUI/InsertCommands/InsertTextSite.h"

#include <memory>

SDateTimeCommandAttachment::SDateTimeCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SDateTimeCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = true;
}

void SDateTimeCommandAttachment::ExecuteCommand(SInt32) {
    // The dialog goes before the site comes.
    auto dialog = std::make_unique<SDateTimeDialog>(GetPane());
    if (!dialog->Run()) return;
    // Fetched while the dialog still exists, because the reset that follows destroys it.
    SNewHGlobal text(dialog->GetText());
    dialog.reset();
    InsertTextSite(*GetPane(), GetResID(), text);
}
