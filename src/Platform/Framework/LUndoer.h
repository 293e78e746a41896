#pragma once
// The undoer: an attachment (any message) of a commander that keeps the last action posted up
// the chain. It takes msg_PostAction (posting runs the action's Redo; an action that is not
// postable is finalised and deleted at once; a new action finalises and deletes the one it
// replaces; a null action clears the undo), cmd_Undo and cmd_Redo, and the command status of
// those two; every other message passes.

#include "Platform/Framework/LAttachment.h"

class LAction;

class LUndoer : public LAttachment {
public:
    LUndoer();
    // Finalises and deletes the action it keeps.
    ~LUndoer() override;

    virtual void PostAction(LAction* action);
    // Undoes a done action or redoes an undone one.
    virtual void ToggleAction();
    // Enabled with the action's undo (redo) text when it can be undone (redone); otherwise
    // disabled with item 1 of string list STRx_UndoEdit (STRx_RedoEdit).
    virtual void FindUndoStatus(SCommandStatus* status) const;
    virtual void FindRedoStatus(SCommandStatus* status) const;

    LAction* GetAction() const { return mAction; }

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    void ClearAction();

    LAction* mAction = nullptr;
};
