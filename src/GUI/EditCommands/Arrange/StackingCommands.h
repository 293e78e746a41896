#pragma once
// The Arrange menu's stacking commands of a project window: Bring to Front, Send to Back, Move
// Up and Move Back reorder the selected sites of the current panel as one undoable step. They
// are enabled with a selection that holds no calendar site and that some site lies in front
// of (Bring to Front, Move Up) or behind (Send to Back, Move Back).

#include "GUI/Attachments/SCommandAttachment.h"

class SBringToFrontCommandAttachment : public SCommandAttachment {
public:
    SBringToFrontCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

class SSendToBackCommandAttachment : public SCommandAttachment {
public:
    SSendToBackCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

class SMoveUpCommandAttachment : public SCommandAttachment {
public:
    SMoveUpCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

class SMoveBackCommandAttachment : public SCommandAttachment {
public:
    SMoveBackCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};
