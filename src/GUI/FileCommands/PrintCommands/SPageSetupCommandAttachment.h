#pragma once
// The Page Setup command of a project document: enabled always; when the program can print
// (caution alert 2210 when it cannot) it validates the document's print record, failing with
// the validation's error before any dialog, and runs the custom print dialog in its page setup
// form. Confirmed, the printer resolution follows the project's draft mode and the document is
// marked changed when its print record changed. Registered with the document's canvas pane,
// which owns it, and listed among the document's attachments as well.

#include "GUI/Attachments/SCommandAttachment.h"

class SQuilloryDoc;

class SPageSetupCommandAttachment : public SCommandAttachment {
public:
    static constexpr CommandT cmd_PageSetup = 8;
    // The custom print dialog's resources.
    static constexpr short kPrintDialogID = 2121;

    SPageSetupCommandAttachment(SQuilloryDoc* doc, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

private:
    SQuilloryDoc* mDoc;
};
