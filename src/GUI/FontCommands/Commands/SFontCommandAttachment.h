#pragma once
// The Font menu's fonts on a project window: every item of a font that the font registry lists
// gives the target text sites that font, as one undoable step, and becomes the project's font
// for new text. An item is checked when its font is the selected site's, or the project's
// current font while no text is selected. The attachment sits on the canvas pane itself (not
// with its dispatcher), which owns it, so it sees the synthetic commands of the menu's items.

#include "GUI/Attachments/Commands/SMenuCommandAttachment.h"

class SQuilloryPane;

class SFontCommandAttachment : public SMenuCommandAttachment {
public:
    // textResID: the string list of the Undo texts of the font change.
    SFontCommandAttachment(SQuilloryPane* pane, CommandT command, ResIDT textResID);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommandNumber(CommandT command, void* param) override;
    // Its own command and every font item of the Font menu.
    bool HandlesCommand(CommandT command) const override;

private:
    SQuilloryPane* mPane;
};
