#pragma once
// The Play Sounds toggle of the application: switches the click sounds of radio buttons and
// standard push buttons on and off for the whole application, with a check mark on its menu
// item while they play. The preferences keep the choice across launches.

#include "GUI/Attachments/Commands/SAppCommandAttachment.h"

class SPlaySoundsCommandAttachment : public SAppCommandAttachment {
public:
    static constexpr CommandT kCommand = 1161; // cmd_PlaySounds
    static constexpr SInt16 kRadioButtonSoundID = 1030;
    static constexpr SInt16 kStdButtonSoundID = 1031;
    static constexpr UInt16 kCheckMark = 18;

    explicit SPlaySoundsCommandAttachment(LCommander* commander)
        : SAppCommandAttachment(kCommand, commander) {}

    // Whether a click sound is loaded for radio buttons.
    static bool GetPlaySounds();
    // Releases the loaded click sounds of both kinds of button and clears them; with play, loads
    // 'snd ' 1030 for radio buttons and 1031 for standard buttons, each kept from purging. A
    // missing sound leaves that kind silent.
    static void SetPlaySounds(bool play);

    // Enabled, with a check mark while the sounds play.
    void FindCommandStatus(SCommandStatus& status) override;
    // Switches the sounds to the other state.
    void ExecuteCommand(SInt32 param) override;
};
