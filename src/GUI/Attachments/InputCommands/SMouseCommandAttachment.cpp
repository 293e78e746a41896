/*
 * Routes the pane's clicks and cursor requests to the current tool and returns its answer as the
 * execute-host flag. The flag starts as true, so a missing tool, a null parameter or another
 * message leaves the host to act.
 */
#include "GUI/Attachments/InputCommands/SMouseCommandAttachment.h"

#include "GUI/Document/SQuilloryPane.h"

#include "Platform/Framework/Panes/LPane.h"

SMouseCommandAttachment::SMouseCommandAttachment(SQuilloryPane* pane, const HORef<SMouseTool>& tool)
    : LAttachment(msg_AnyMessage, true), SMouseToolHolder(tool) {
    if (pane != nullptr) pane->AddAttachment(this, nullptr, true);
}

void SMouseCommandAttachment::ExecuteSelf(MessageT message, void* ioParam) {
    SetExecuteHost(true);
    SMouseTool* tool = GetMouseTool();
    if (tool == nullptr || ioParam == nullptr) return;
    if (message == msg_Click)
        SetExecuteHost(tool->DoClick(*static_cast<SMouseDownEvent*>(ioParam)));
    else if (message == msg_AdjustCursor)
        SetExecuteHost(tool->DoAdjustCursor(*static_cast<const EventRecord*>(ioParam)));
}
