#pragma once
// An undoable action. Redo does (or does again) what it stands for and Undo takes it back; an
// action made already done only marks itself done on its first Redo. The strings of its Undo
// and Redo items are items of a string list: the redo text at the index, the undo text after
// it. Finalize tells the action that it will never be undone again.

#include "Platform/Framework/FrameworkTypes.h"

enum : ResIDT { STRx_RedoDefault = 150 };
enum : SInt16 { str_RedoDefault = 2 };

class LAction {
public:
    explicit LAction(ResIDT stringResID = STRx_RedoDefault, SInt16 stringIndex = str_RedoDefault,
                     Boolean alreadyDone = false);
    LAction(const LAction&) = delete;
    LAction& operator=(const LAction&) = delete;
    virtual ~LAction() = default;

    virtual void Finalize() {}
    virtual void Redo();
    virtual void Undo();
    virtual Boolean IsPostable() const { return true; }
    virtual Boolean CanRedo() const { return !mIsDone; }
    virtual Boolean CanUndo() const { return mIsDone; }
    virtual void GetDescription(Str255 outRedoString, Str255 outUndoString) const;

    Boolean IsDone() const { return mIsDone; }

protected:
    virtual void RedoSelf() {}
    virtual void UndoSelf() {}

    ResIDT mStringResID;
    SInt16 mStringIndex;
    Boolean mIsDone = false;
    Boolean mAlreadyDone;
};
