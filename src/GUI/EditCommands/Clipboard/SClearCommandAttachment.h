#pragma once
// Clear of a project window: enabled while the project has a selected site; it removes the
// selected sites of the current panel as one undoable step.

#include "GUI/Attachments/SCommandAttachment.h"

class SClearCommandAttachment : public SCommandAttachment {
public:
    static constexpr SInt16 STRx_Clear = 1214;

    SClearCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};
