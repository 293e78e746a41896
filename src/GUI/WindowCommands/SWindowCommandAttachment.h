#pragma once
// The Window menu's command: enabled always; each project window's item is enabled, checked
// when its window is the front one and named after the window's title, and choosing it shows
// that window and brings it to the front. Attached to the application's commander, which
// owns it.

#include "GUI/Attachments/Commands/SMenuCommandAttachment.h"

class LCommander;

class SWindowCommandAttachment : public SMenuCommandAttachment {
public:
    SWindowCommandAttachment(LCommander* commander, CommandT command);

    bool HandlesCommand(CommandT command) const override;
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommandNumber(CommandT command, void* param) override;
};
