#pragma once
// Copy and Cut of a project window: enabled while the project has a selected site; each sends
// its event to the program itself, whose handler does the work.

#include "GUI/Attachments/SCommandAttachment.h"

class SQuilloryDoc;

class SCopyCommandAttachment : public SCommandAttachment {
public:
    // On the document's canvas pane, which owns it.
    SCopyCommandAttachment(SQuilloryDoc* document, CommandT command);

    SQuilloryDoc* GetDocument() const { return mDocument; }

    void FindCommandStatus(SCommandStatus& status) override;
    // A failed send is thrown as the command's failure.
    void ExecuteCommand(SInt32 param) override;

private:
    SQuilloryDoc* mDocument;
};

class SCutCommandAttachment : public SCopyCommandAttachment {
public:
    SCutCommandAttachment(SQuilloryDoc* document, CommandT command);

    void ExecuteCommand(SInt32 param) override;
};
