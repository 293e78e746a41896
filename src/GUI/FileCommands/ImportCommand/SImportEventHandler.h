#pragma once
// The handler of a project document's import event (see ImportEvent.h): a new graphic site at
// the event's point with its size (the canvas's insertion point and size without them), the
// picture loaded into it by the default graphics collection, aligned to the left and top, and
// inserted as one undoable step.

#include "GUI/Application/AppleEvents/SAppleEventHandler.h"

#include "Platform/Core/MacTypes.h"

class SQuilloryDoc;

class SImportEventHandler : public SAppleEventHandler {
public:
    // resID: the string list of the insertion's redo and undo texts.
    SImportEventHandler(SQuilloryDoc* document, SInt16 resID);

    SQuilloryDoc* GetDocument() const { return mDocument; }
    SInt16 GetResID() const { return mResID; }

    // An event without a file, or with parameters of the wrong type, fails with the Apple-event
    // error of reading them; a container file without a graphic's name fails with
    // errAEEventNotHandled, as does a program without a graphics collection. The collection's
    // failures to load the picture are thrown on; nothing is inserted then.
    void HandleAppleEvent(const AEDesc& event, AEDesc& reply, AEDesc& result, long number) override;

private:
    SQuilloryDoc* mDocument;
    SInt16 mResID;
};
