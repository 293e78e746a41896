#pragma once
// The point-size command of a project window (the text inspector issues it after changing the
// current site's size): the selected text's point size reaches every selected text site as one
// undoable step. The command does not change the project itself: it sets the 'ptsz' property of
// the panel's selection through a set-data event to the program, so a script can record it.

#include "GUI/Attachments/SCommandAttachment.h"

class SQuilloryDoc;

class SPointSizeCommandAttachment : public SCommandAttachment {
public:
    SPointSizeCommandAttachment(SQuilloryDoc* document, CommandT command);

    // Enabled for a selection without shapes, graphics or symbols whose selected site is not
    // set along an arc.
    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

private:
    SQuilloryDoc* mDocument;
};
