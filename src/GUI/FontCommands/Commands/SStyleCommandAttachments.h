#pragma once
// The type-style commands of a project window: Plain, Bold and the four style modifiers
// (Italic, Tilted, Wacky, Staggered). Each is enabled for a selection without shapes, graphics
// or symbols, checked by the selected site's style, and changes the selected sites as one
// undoable step.

#include "GUI/Attachments/SCommandAttachment.h"

// Clears the style bits and bold of every selected site; checked when the selected site has
// neither.
class SPlainCommandAttachment : public SCommandAttachment {
public:
    SPlainCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

// Turns each selected site's own bold over; checked when the selected site is bold.
class SBoldCommandAttachment : public SCommandAttachment {
public:
    SBoldCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

// Gives every selected site the selected site's style bits with the command's bit turned over;
// checked when the selected site has the bit.
class SFontStyleCommandAttachment : public SCommandAttachment {
public:
    SFontStyleCommandAttachment(SQuilloryPane* pane, CommandT command, UInt16 styleBit);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

private:
    UInt16 mStyleBit;
};
