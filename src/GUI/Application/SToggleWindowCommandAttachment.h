#pragma once
// The command that shows and hides a floating window: enabled while it has a window, checked
// while the window is visible.

#include "GUI/Attachments/Commands/SAppCommandAttachment.h"

class LPane;

class SToggleWindowCommandAttachment : public SAppCommandAttachment {
public:
    // Attaches itself to the commander, which owns it; the window may be null.
    SToggleWindowCommandAttachment(CommandT command, LCommander* commander, LPane* window);

    void FindCommandStatus(SCommandStatus& status) override;
    // Hides the visible window and shows the hidden one.
    void ExecuteCommand(SInt32 param) override;

    LPane* GetWindow() const { return mWindow; }

private:
    LPane* mWindow;
};
