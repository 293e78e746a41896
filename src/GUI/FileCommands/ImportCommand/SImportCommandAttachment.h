#pragma once
// The Import command of a project window, always enabled: the user chooses a picture file
// that the default graphics collection can import, and the command sends the program's import
// event for it to the program itself, at the canvas's insertion point with its insertion size.
// Registered with the document's canvas pane, which owns it.

#include "GUI/Attachments/SCommandAttachment.h"

class SQuilloryDoc;

class SImportCommandAttachment : public SCommandAttachment {
public:
    static constexpr CommandT cmd_Import = 1131;

    SImportCommandAttachment(SQuilloryDoc* doc, CommandT command);

    SQuilloryDoc* GetDocument() const { return mDocument; }

    void FindCommandStatus(SCommandStatus& status) override;
    // A cancelled dialog sends nothing.
    void ExecuteCommand(SInt32 param) override;

private:
    SQuilloryDoc* mDocument;
};
