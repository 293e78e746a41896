/*
 * Holds at most one action and owns it from the moment it is posted. Commands reach ExecuteSelf,
 * which runs the action's Undo or Redo, or fills in the menu status from what the action says it
 * can do. The action itself keeps track of whether it is done or undone.
 */
#include "Platform/Framework/LUndoer.h"

#include "Platform/Framework/LAction.h"
#include "Platform/Resources/MacResources.h"

#include <cstring>

namespace {

// The text is read only when enabled is true, so callers may pass a buffer they have not filled
// otherwise.
void Describe(SCommandStatus* status, bool enabled, const unsigned char* text, ResIDT fallback) {
    *status->enabled = enabled;
    if (enabled)
        std::memcpy(status->name, text, size_t(text[0]) + 1);
    else
        GetIndString(status->name, fallback, str_CantRedoUndo);
}

} // namespace

LUndoer::LUndoer() : LAttachment(msg_AnyMessage, true) {}

LUndoer::~LUndoer() {
    ClearAction();
}

// The member is emptied first, so code reached from Finalize finds no action here.
void LUndoer::ClearAction() {
    LAction* action = mAction;
    mAction = nullptr;
    if (action == nullptr) return;
    action->Finalize();
    delete action;
}

void LUndoer::PostAction(LAction* action) {
    if (action == nullptr) {
        ClearAction();
        return;
    }
    // Redo runs while the previous action is still kept, so a failure leaves that one available to
    // undo. An exception from Finalize is swallowed so that the one from Redo reaches the caller.
    try {
        action->Redo();
    } catch (...) {
        try {
            action->Finalize();
        } catch (...) {
        }
        delete action;
        throw;
    }
    // An action that is not postable leaves the kept one in place.
    if (!action->IsPostable()) {
        action->Finalize();
        delete action;
        return;
    }
    ClearAction();
    mAction = action;
}

void LUndoer::ToggleAction() {
    if (mAction == nullptr) return;
    if (mAction->CanUndo())
        mAction->Undo();
    else if (mAction->CanRedo())
        mAction->Redo();
}

void LUndoer::FindUndoStatus(SCommandStatus* status) const {
    Str255 redo, undo;
    bool can = mAction != nullptr && mAction->CanUndo();
    if (can) mAction->GetDescription(redo, undo);
    Describe(status, can, undo, STRx_UndoEdit);
}

void LUndoer::FindRedoStatus(SCommandStatus* status) const {
    Str255 redo, undo;
    bool can = mAction != nullptr && mAction->CanRedo();
    if (can) mAction->GetDescription(redo, undo);
    Describe(status, can, redo, STRx_RedoEdit);
}

void LUndoer::ExecuteSelf(MessageT message, void* ioParam) {
    // Messages count as handled unless a branch below sets this back to true. An undo with nothing
    // to undo is therefore still consumed.
    SetExecuteHost(false);
    switch (message) {
    case msg_PostAction:
        PostAction(static_cast<LAction*>(ioParam));
        break;
    case cmd_Undo:
        if (mAction && mAction->CanUndo()) mAction->Undo();
        break;
    case cmd_Redo:
        if (mAction && mAction->CanRedo()) mAction->Redo();
        break;
    case msg_CommandStatus: {
        auto* status = static_cast<SCommandStatus*>(ioParam);
        if (status->command == cmd_Undo)
            FindUndoStatus(status);
        else if (status->command == cmd_Redo)
            FindRedoStatus(status);
        else
            SetExecuteHost(true);
        break;
    }
    default:
        SetExecuteHost(true);
    }
}
