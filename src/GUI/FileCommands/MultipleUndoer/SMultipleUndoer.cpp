/*
 * Keeps a list of actions with an index that parts the done ones from the undone. Messages reach
 * ExecuteSelf, which posts an action, takes a step or answers a command's status. Posting runs the
 * action, drops the undone ones, makes room at the depth limit and then appends. Undo and Redo
 * move the index without changing the list. The undoer owns the actions in its list and deletes
 * them through ClearActionList.
 */
#include "GUI/FileCommands/MultipleUndoer/SMultipleUndoer.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FileCommands/MultipleUndoer/SToolbarDocument.h"
#include "Platform/Framework/Application/LDocument.h"
#include "Platform/Framework/Application/LEventDispatcher.h"
#include "Platform/Framework/LAction.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Resources/MacResources.h"

#include <cstring>
#include <memory>

namespace {

// Sets the command's item in the toolbar of every open project window.
void UpdateToolbars(CommandT command, bool enabled) {
    const TArray<LDocument*>& documents = LDocument::GetDocumentList();
    for (ArrayIndexT i = 1; i <= ArrayIndexT(documents.GetCount()); ++i) {
        if (auto* project = dynamic_cast<SToolbarDocument*>(documents[i]))
            project->UpdateToolbar(command, enabled);
        else
            CReportError::ReportError("An open document is not a project document", __FILE__,
                                      __LINE__);
    }
}

// Finalises and deletes an action that is not kept; the action is deleted even when its
// Finalize fails, which then passes on.
void Discard(LAction* action) {
    std::unique_ptr<LAction> owned(action);
    owned->Finalize();
}

} // namespace

SMultipleUndoer::SMultipleUndoer() : mDepthLimit(sMaxCount) {}

SMultipleUndoer::~SMultipleUndoer() {
    ClearActionList(1, GetActionCount());
}

// List indexes start at 1, so an index of 0 (nothing done) or one past the end (nothing undone)
// answers null; the undo, redo and status methods rely on this.
LAction* SMultipleUndoer::ActionAt(ArrayIndexT index) const {
    LAction* action = nullptr;
    mActionList.FetchItemAt(index, action);
    return action;
}

// With five actions and index 3, clearing 4 to 5 finalises none and leaves the index at 3;
// clearing 1 to 5 finalises the first three and ends at 0. An empty list makes last 0, and neither
// loop runs.
void SMultipleUndoer::ClearActionList(ArrayIndexT first, ArrayIndexT last) {
    if (!mActionList.ValidIndex(last)) last = GetActionCount();
    if (first <= 0) first = 1;
    // Finalising is completed before the first removal, so a Finalize that throws leaves the list
    // and the index as they were.
    for (ArrayIndexT i = first; i <= last && i <= mCurrentIndex; ++i)
        if (LAction* action = ActionAt(i)) action->Finalize();
    // Runs from the end, so that removing an item does not shift those still to be removed.
    for (ArrayIndexT i = last; i >= first; --i) {
        LAction* action = nullptr;
        if (!mActionList.FetchItemAt(i, action)) continue;
        mActionList.RemoveItemsAt(1, i);
        delete action;
        if (mCurrentIndex >= i) --mCurrentIndex;
    }
}

// Takes over the action: after the call it is either in the list or deleted, also when an
// exception leaves this method.
void SMultipleUndoer::PostAction(LAction* action) {
    if (action == nullptr) {
        ClearActionList(1, GetActionCount());
        return;
    }
    bool kept = false;
    // Any failure, the framework's or the program's own, leaves the action neither kept nor
    // lost.
    try {
        // Runs before the list is touched, so an action that fails costs the user none of the
        // undone steps.
        action->Redo();
        if (action->IsPostable()) {
            ClearActionList(mCurrentIndex + 1, GetActionCount());
            if (mDepthLimit != 0) {
                // With 16 kept and a limit of 16, oldest is 1 and one action goes; with 3 kept
                // there is no valid index and nothing goes. A limit of 0 means no limit.
                ArrayIndexT oldest = GetActionCount() - mDepthLimit + 1;
                if (mActionList.ValidIndex(oldest)) ClearActionList(1, oldest);
            }
            mActionList.AddItem(action);
            kept = true;
        }
    } catch (...) {
        // A second failure, from Finalize, is swallowed so that the first one is what the caller
        // sees.
        try {
            action->Finalize();
        } catch (...) {
        }
        delete action;
        throw;
    }
    // Outside the try block: Discard deletes the action even when it throws, and the handler above
    // would delete it again.
    if (!kept) {
        Discard(action);
        return;
    }
    ++mCurrentIndex;
}

void SMultipleUndoer::UndoAction() {
    LAction* action = ActionAt(mCurrentIndex);
    if (action == nullptr || !action->CanUndo()) return;
    // The index moves after the step, so an Undo that throws leaves the action counted as done.
    // RedoAction keeps the same order.
    action->Undo();
    --mCurrentIndex;
}

void SMultipleUndoer::RedoAction() {
    LAction* action = ActionAt(mCurrentIndex + 1);
    if (action == nullptr || !action->CanRedo()) return;
    action->Redo();
    ++mCurrentIndex;
}

// Besides filling in the status, this updates the toolbars, so asking for the status of the
// command also refreshes its toolbar items.
void SMultipleUndoer::FindStatus(SCommandStatus* status, LAction* action, CommandT command) const {
    const bool undo = command == cmd_Undo;
    const bool enabled = action != nullptr && (undo ? action->CanUndo() : action->CanRedo());
    if (enabled) {
        Str255 redoText, undoText;
        action->GetDescription(redoText, undoText);
        const unsigned char* text = undo ? undoText : redoText;
        // A Pascal string: the length byte is copied with the text, so "Undo" takes 5 bytes.
        std::memcpy(status->name, text, size_t(text[0]) + 1);
    } else {
        GetIndString(status->name, undo ? STRx_UndoEdit : STRx_RedoEdit, str_CantRedoUndo);
    }
    *status->enabled = enabled;
    UpdateToolbars(command, enabled);
}

void SMultipleUndoer::FindUndoStatus(SCommandStatus* status) const {
    FindStatus(status, ActionAt(mCurrentIndex), cmd_Undo);
}

void SMultipleUndoer::FindRedoStatus(SCommandStatus* status) const {
    FindStatus(status, ActionAt(mCurrentIndex + 1), cmd_Redo);
}

void SMultipleUndoer::StepFromMenu(CommandT command) {
    const bool undo = command == cmd_Undo;
    if (undo)
        UndoAction();
    else
        RedoAction();
    // Recorded for scripts as the user's own step; the step is already taken, so the event is
    // not handled.
    if (auto* owner = dynamic_cast<LModelObject*>(GetOwnerHost()))
        owner->SendSelfAE(kAEMiscStandards, undo ? kAEUndo : kAERedo, false);
    // The step has changed what can be undone and redone next, so the menus are updated after it.
    if (LEventDispatcher* dispatcher = LEventDispatcher::GetCurrentEventDispatcher())
        dispatcher->UpdateMenus();
}

void SMultipleUndoer::ExecuteSelf(MessageT message, void* ioParam) {
    // The host is held back at first and let on again for messages and status requests that are
    // not the undoer's own.
    SetExecuteHost(false);
    switch (message) {
    case cmd_Undo:
    case cmd_Redo:
        StepFromMenu(message);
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
    case msg_PostAction:
        PostAction(static_cast<LAction*>(ioParam));
        break;
    default:
        SetExecuteHost(true);
    }
}
