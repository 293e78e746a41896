/*
 * Routes undo and redo events to the undoer's step methods directly, without StepFromMenu, so a
 * scripted step is not recorded again; other event numbers do nothing.
 */
#include "GUI/FileCommands/MultipleUndoer/SUndoEventHandler.h"

#include "GUI/FileCommands/MultipleUndoer/SMultipleUndoer.h"
#include "Platform/Framework/UAppleEventsMgr.h"

SUndoEventHandler::SUndoEventHandler(SMultipleUndoer* undoer) : mUndoer(undoer) {}

void SUndoEventHandler::HandleAppleEvent(const AEDesc&, AEDesc&, AEDesc&, long number) {
    if (number == ae_Redo)
        mUndoer->RedoAction();
    else if (number == ae_Undo)
        mUndoer->UndoAction();
}
