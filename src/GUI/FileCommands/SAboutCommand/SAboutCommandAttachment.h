#pragma once
// The About command: the dialog bundle's about box with the program's version text. Failures
// are written to the error log and the about box is not shown.

#include "GUI/Attachments/Commands/SAppCommandAttachment.h"

class SAboutCommandAttachment : public SAppCommandAttachment {
public:
    explicit SAboutCommandAttachment(LCommander* commander, CommandT command = cmd_About);

    // Always enabled.
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

// Called by the bundle when the user closes the about box with OK: writes the about box
// controller's last failure, when it had one, to the error log.
void AboutBoxCallBack();
