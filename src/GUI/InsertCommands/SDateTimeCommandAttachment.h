#pragma once
// Insert Date and Time: always enabled; it asks in the date-and-time dialog how the date and
// time are to be written and inserts them, as the clock reads when the dialog is accepted, as a
// new text site, one undoable step. Cancelling inserts nothing.

#include "GUI/Attachments/SCommandAttachment.h"

class SDateTimeCommandAttachment : public SCommandAttachment {
public:
    SDateTimeCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};
