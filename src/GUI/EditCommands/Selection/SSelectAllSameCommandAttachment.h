#pragma once
// Select All Same of a project window: the top-level sites of the current panel of the
// selected site's kind that show the same graphic (graphics and symbols) or use the same font
// (texts) become the selection, the selected site among them. The marks change directly: no
// undo step, no event, and the model's selected site stays. Its menu item names the graphic or
// font.

#include "GUI/Attachments/SCommandAttachment.h"

class SSelectAllSameCommandAttachment : public SCommandAttachment {
public:
    // Item 3 the plain item text, item 4 the text naming the graphic or font as "^1".
    static constexpr SInt16 STRx_SelectAllSame = 1224;
    static constexpr SInt16 kPlainText = 3;
    static constexpr SInt16 kNamedText = 4;

    SSelectAllSameCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};
