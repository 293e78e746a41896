#pragma once
// The handler of the undo and redo Apple events (ae_Undo, ae_Redo) of a project document: one
// step back or forward through the document's undoer. It records no event and leaves the menus
// alone; any other event number does nothing.

#include "GUI/Application/AppleEvents/SAppleEventHandler.h"

class SMultipleUndoer;

class SUndoEventHandler : public SAppleEventHandler {
public:
    // The undoer is the document's; the handler does not own it.
    explicit SUndoEventHandler(SMultipleUndoer* undoer);

    void HandleAppleEvent(const AEDesc& event, AEDesc& reply, AEDesc& result, long number) override;

private:
    SMultipleUndoer* mUndoer;
};
