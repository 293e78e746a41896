#pragma once
// The base of every undoable action of a project window: the canvas pane it works on and the
// texts of its Undo and Redo items, which the framework's action takes from the string list
// (the redo text at the string index, the undo text after it).

#include "Platform/Framework/LAction.h"

class SQuilloryPane;

class SCommandAction : public LAction {
public:
    SCommandAction(SInt16 stringList, SQuilloryPane* pane, SInt16 stringIndex, bool alreadyDone);

    SQuilloryPane* GetPane() const { return mPane; }

protected:
    void RedoSelf() override = 0;
    void UndoSelf() override = 0;

private:
    SQuilloryPane* mPane;
};
