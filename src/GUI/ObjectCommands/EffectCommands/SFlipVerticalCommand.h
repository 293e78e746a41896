#pragma once
// Flip Vertical of a project window: turns effect modifier bit 1 of the selected sites over as
// one undoable step, checked while the current site is flipped. Texts, gradients and groups
// never flip, nor a graphic of category 200 in a selection holding graphics.

#include "GUI/ObjectCommands/EffectCommands/SToggleEffectModifierCommand.h"

class SFlipVerticalCommandAttachment : public SToggleEffectModifierCommandAttachment {
public:
    static constexpr UInt16 kFlipVerticalBit = 0x0001;

    SFlipVerticalCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    // A failure goes to the error log; the command then does nothing further.
    void ExecuteCommand(SInt32 param) override;
};
