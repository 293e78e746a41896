#pragma once
// Change Dimensions of a project window: folded cards of a quarter-fold type get the card fold
// dialog, every other project type (calendars aside) one of the four layouts of the change
// dimensions dialog; the answer becomes one undoable step, and the dialog's guide settings then
// go to the window (not undone). Every failure is logged and nothing is shown.

#include "GUI/Attachments/SCommandAttachment.h"

class SModelType;

class SChangeDimensionsCommandAttachment : public SCommandAttachment {
public:
    static constexpr CommandT cmd_ChangeDimensions = 1234;
    // Redo and undo texts, and item 3 the number format of the dimension fields.
    static constexpr SInt16 STRx_ChangeDimensions = 1234;

    SChangeDimensionsCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

    // The layout of the project type: the card fold dialog for four faces, else the label or
    // page size dialog with or without the preset popup.
    static ResIDT ChooseLayout(const SModelType& type);
};
