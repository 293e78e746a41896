#pragma once
// Flip Horizontal of a project window: turns effect modifier bit 9 of the selected sites over,
// checked while the current site has it. Unlike the other modifiers it takes graphics, but not
// while the current site is a graphic of category 200.

#include "GUI/ObjectCommands/EffectCommands/SToggleEffectModifierCommand.h"

class SFlipCommandAttachment : public SToggleEffectModifierCommandAttachment {
public:
    static constexpr UInt16 kFlipHorizontalBit = 0x0200;

    SFlipCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
};
