#include "GUI/Attachments/InputCommands/SMouseCommandAttachment.h"

#include "GUI/Attachments/InputCommands/SMoveSitesAction.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/InputCommands/SPointerToolMove.h"

#include "Platform/Framework/Panes/LPane.h"

namespace {

// The pointer tool's handle drags end as the arrow keys' presses do: one move of the
// selection, posted when it changed the sites.
void PostMoveSites(SQuilloryPane* pane, SInt16 grab, const Placement& before,
                   const Placement& after) {
    auto* action = new SMoveSitesAction(pane, grab, before, after);
    bool changed = false;
    try {
        changed = action->EditSitesAndUpdate();
    } catch (...) {
        delete action;
        throw;
    }
    if (changed)
        pane->PostAction(action);
    else
        delete action;
}

} // namespace

SMouseCommandAttachment::SMouseCommandAttachment(SQuilloryPane* pane, const HORef<SMouseTool>& tool)
    : LAttachment(msg_AnyMessage, true), SMouseToolHolder(tool) {
    SetPointerToolMove(&PostMoveSites);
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
