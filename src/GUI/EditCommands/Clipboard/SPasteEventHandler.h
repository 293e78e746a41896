#pragma once
// The handler of the Paste event of a project document: the first flavour the clipboard holds
// of a site list, merge text or text, and a picture decides what is pasted, as one undoable
// step, at the canvas's insert pivot.

#include "GUI/Application/AppleEvents/SAppleEventHandler.h"

#include "Platform/Core/MacTypes.h"

class SQuilloryDoc;

class SPasteEventHandler : public SAppleEventHandler {
public:
    // resID: the string list of the action the handler posts.
    SPasteEventHandler(SQuilloryDoc* document, SInt16 resID);

    SQuilloryDoc* GetDocument() const { return mDocument; }
    SInt16 GetResID() const { return mResID; }

    // Content the project cannot take shows its stop alert and pastes nothing; a picture that
    // cannot be put in a site beeps once. No usable flavour fails with errAEWrongDataType; a
    // clipboard that cannot be read is thrown.
    void HandleAppleEvent(const AEDesc& event, AEDesc& reply, AEDesc& result, long number) override;

private:
    SQuilloryDoc* mDocument;
    SInt16 mResID;
};
