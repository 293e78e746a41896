#pragma once
// Customize: opens the Customize dialog on a copy of the current symbol, shape or graphic
// site, or the message dialog on a copy of the current text, and on OK gives every selected
// site of the panel the copy's look as one undoable step. Enabled for a current site when the
// selection holds no group, no graphic of a fixed category and sites of one kind only. Its
// undo texts are those of string list 3501.

#include "GUI/Attachments/SCommandAttachment.h"

#include "Toolbox/Includes/HORef.h"

class SSite;

class SCustomizeEffectCommandAttachment : public SCommandAttachment {
public:
    static constexpr ResIDT kCustomizeLayoutID = 10700;

    SCustomizeEffectCommandAttachment(SQuilloryPane* pane, CommandT command);
    ~SCustomizeEffectCommandAttachment() override;

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

private:
    // Each runs its dialog on the copy; true when the user confirmed.
    bool RunMessageDialog(const HORef<SSite>& copy);
    bool RunCustomizeDialog(const HORef<SSite>& copy);
};
