#pragma once
// Duplicate of a project window: enabled while the project has a selected site; the selected
// sites are copied as one undoable step, the copies becoming the selection.

#include "GUI/Attachments/SCommandAttachment.h"

class SDuplicateCommandAttachment : public SCommandAttachment {
public:
    static constexpr SInt16 STRx_Duplicate = 1232;

    SDuplicateCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};
