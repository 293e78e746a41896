/*
 * Keeps a done flag that by default decides whether Redo or Undo has an effect, and leaves the
 * work to RedoSelf and UndoSelf.
 */
#include "Platform/Framework/LAction.h"

#include "Platform/Resources/MacResources.h"

LAction::LAction(ResIDT stringResID, SInt16 stringIndex, Boolean alreadyDone)
    : mStringResID(stringResID), mStringIndex(stringIndex), mAlreadyDone(alreadyDone) {}

void LAction::Redo() {
    // Skips CanRedo and RedoSelf once. Until this has run mIsDone is false, so by default Undo
    // does nothing.
    if (mAlreadyDone) {
        mAlreadyDone = false;
        mIsDone = true;
        return;
    }
    if (!CanRedo()) return;
    RedoSelf();
    mIsDone = true;
}

void LAction::Undo() {
    if (!CanUndo()) return;
    UndoSelf();
    mIsDone = false;
}

void LAction::GetDescription(Str255 outRedoString, Str255 outUndoString) const {
    GetIndString(outRedoString, mStringResID, mStringIndex);
    // With the default index 2, redo is item 2 and undo item 3.
    GetIndString(outUndoString, mStringResID, SInt16(mStringIndex + 1));
}
