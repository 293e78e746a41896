#pragma once
// The command that shows and hides a floating window: enabled while it has a window, checked
// while the window is visible. A window it shows comes to the front.

#include "GUI/Attachments/Commands/SAppCommandAttachment.h"

class LWindow;

class SToggleWindowCommandAttachment : public SAppCommandAttachment {
public:
    // Attaches itself to the commander, which owns it; the window may be null.
    SToggleWindowCommandAttachment(CommandT command, LCommander* commander, LWindow* window);

    void FindCommandStatus(SCommandStatus& status) override;
    // Hides the visible window and shows the hidden one in front; the menus follow.
    void ExecuteCommand(SInt32 param) override;

    LWindow* GetWindow() const { return mWindow; }

private:
    LWindow* mWindow;
};
