#pragma once
// The Print command of a project document: enabled always; when the program can print (caution
// alert 2210 when it cannot) it keeps the document's print record in a print session for its
// length (the one the record is in already, if any), checks the merge range unless the document
// has, and runs the custom print dialog in its print form with the desktop deactivated.
// Confirmed, the document is marked changed when its print record changed, the printer
// resolution follows the project's draft mode, a print-documents event for the document is
// recorded (not executed) and the document prints. Registered with the document's canvas pane,
// which owns it.

#include "GUI/Attachments/SCommandAttachment.h"

class SQuilloryDoc;

class SPrintCommandAttachment : public SCommandAttachment {
public:
    static constexpr CommandT cmd_Print = 9;

    SPrintCommandAttachment(SQuilloryDoc* doc, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

    // Whether the project's current panel is laid out taller than wide.
    virtual bool PortraitLayout();

private:
    SQuilloryDoc* mDoc;
};
