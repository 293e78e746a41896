#pragma once
// Insert Message: a new text site at the canvas's insert pivot and size in the project's
// current font, written and styled in the message dialog on a working copy of it, and put at
// the end of the current panel as one undoable step when the dialog ends with OK. The project's
// custom colour class is -99 from the start of the command, whatever the dialog's end.

#include "GUI/Attachments/SCommandAttachment.h"

class SSite;

class SMessageCommandAttachment : public SCommandAttachment {
public:
    SMessageCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

    // Gives the new site what the dialog's working copy holds, in the order the look is built:
    // the label setting, the text, the font, the modifiers (bit 0 of the new site kept), the
    // alignment, the effect, the colours, the fore shape and the gradient.
    static void CarryEdits(SSite& site, SSite& copy, UInt8* customColors, SInt16& customClass);
};
