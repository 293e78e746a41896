#pragma once
// The handlers of the Copy and Cut events of a project document. Copy puts the selected sites
// of the current panel on the clipboard as a site list, a picture and, when they hold text,
// their text; Cut copies and then removes them as one undoable step.

#include "GUI/Application/AppleEvents/SAppleEventHandler.h"

#include "Platform/Core/MacTypes.h"

class SQuilloryDoc;

class SCopyEventHandler : public SAppleEventHandler {
public:
    // resID: the string list of the action the handler posts (Copy posts none).
    SCopyEventHandler(SQuilloryDoc* document, SInt16 resID);

    SQuilloryDoc* GetDocument() const { return mDocument; }
    SInt16 GetResID() const { return mResID; }

    // Without a selected site fails with errAENoUserSelection and leaves the clipboard alone.
    // The clipboard is emptied before the site list goes on; a picture that cannot be made is
    // left out.
    void HandleAppleEvent(const AEDesc& event, AEDesc& reply, AEDesc& result, long number) override;

private:
    SQuilloryDoc* mDocument;
    SInt16 mResID;
};

class SCutEventHandler : public SCopyEventHandler {
public:
    SCutEventHandler(SQuilloryDoc* document, SInt16 resID);

    // Removes the sites only once the copy has succeeded.
    void HandleAppleEvent(const AEDesc& event, AEDesc& reply, AEDesc& result, long number) override;
};
