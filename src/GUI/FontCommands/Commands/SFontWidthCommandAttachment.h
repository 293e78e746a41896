#pragma once
// The character-width command of a project window (the text inspector issues it after changing
// the current site's width): the selected text site's width reaches every selected text site as
// one undoable step.

#include "GUI/Attachments/SCommandAttachment.h"

class SFontWidthCommandAttachment : public SCommandAttachment {
public:
    SFontWidthCommandAttachment(SQuilloryPane* pane, CommandT command);

    // Enabled when the selected site is a text not set along an arc.
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};
