#pragma once
// Keep In Frame of a project window: turns effect modifier bit 15 of the selected sites over,
// checked while the current site has it. Never for a graphic as the current site, and for a
// text only while its point size is 0 (the text fits its frame).

#include "GUI/ObjectCommands/EffectCommands/SToggleEffectModifierCommand.h"

class SKeepInFrameCommandAttachment : public SToggleEffectModifierCommandAttachment {
public:
    static constexpr UInt16 kKeepInFrameBit = 0x8000;

    SKeepInFrameCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
};
