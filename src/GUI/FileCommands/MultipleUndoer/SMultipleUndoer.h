#pragma once
// The undoer of a project document: an attachment of the document that takes the actions posted
// up its commander chain and keeps the last sMaxCount of them, so that the user undoes and
// redoes several steps in order.
//
// Actions 1 to the current index are done (the newest last); those above it are undone, the one
// after it being the one Redo does again. Always 0 <= current index <= the number kept. A new
// post discards the undone actions (without finalising them) and, at the depth limit, finalises
// and deletes the oldest; a null post, like the undoer's end, finalises the done actions and
// deletes every one.
//
// It answers cmd_Undo and cmd_Redo (recording the miscellaneous undo or redo event of its
// document, without handling it, and updating the menus), their command status (which also sets
// the Undo or Redo item of every project window's toolbar) and msg_PostAction; the host goes on
// with every other message.

#include "Platform/Framework/LUndoer.h"
#include "Platform/Framework/TArray.h"

class LAction;

class SMultipleUndoer : public LUndoer {
public:
    // The most actions an undoer keeps.
    static constexpr SInt32 sMaxCount = 16;

    SMultipleUndoer();
    ~SMultipleUndoer() override;

    // Runs the action (Redo) and keeps it; an action that is not postable is finalised and
    // deleted instead. A failure of the action or of keeping it finalises and deletes the
    // action and passes on; the current index rises only for a kept action. A null action
    // clears the list.
    void PostAction(LAction* action) override;
    // Enabled with the action's undo (redo) text when there is one to undo (redo); otherwise
    // disabled with item 1 of string list STRx_UndoEdit (STRx_RedoEdit). Every open project
    // document's toolbar follows; any other open document is logged.
    void FindUndoStatus(SCommandStatus* status) const override;
    void FindRedoStatus(SCommandStatus* status) const override;
    // One step back or forward; nothing when there is none to take.
    virtual void UndoAction();
    virtual void RedoAction();

    // Removes the actions first to last and deletes them, finalising those of them that are
    // done. A last that is no index of the list means the last action; a first below 1 means 1.
    void ClearActionList(ArrayIndexT first, ArrayIndexT last);

    SInt32 GetCurrentIndex() const { return mCurrentIndex; }
    SInt32 GetActionCount() const { return SInt32(mActionList.GetCount()); }

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    // The action at the index, null when there is none.
    LAction* ActionAt(ArrayIndexT index) const;
    void FindStatus(SCommandStatus* status, LAction* action, CommandT command) const;
    void StepFromMenu(CommandT command);

    SInt32 mCurrentIndex = 0;
    TArray<LAction*> mActionList;
    SInt32 mDepthLimit;
};
