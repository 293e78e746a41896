/*
 * Switches the buttons' click sounds by loading or releasing their sound resources. No separate
 * flag is kept: the sound handle held by the radio button class is the state that the check mark
 * and the toggle read.
 */
#include "GUI/FileCommands/SmallCommands/SPlaySoundsCommandAttachment.h"

#include "GUI/Panes/Buttons/SRadioButton.h"
#include "GUI/Panes/Buttons/SStdButton.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

namespace {

constexpr ResType kSoundType = FourCC("snd ");

Handle LoadSound(SInt16 id) {
    Handle sound = GetResource(kSoundType, id);
    // Without this the Memory Manager could empty a purgeable sound while a button class still
    // holds its handle.
    if (sound != nullptr) HNoPurge(sound);
    return sound;
}

} // namespace

bool SPlaySoundsCommandAttachment::GetPlaySounds() {
    return SRadioButton::GetClickSound() != nullptr;
}

void SPlaySoundsCommandAttachment::SetPlaySounds(bool play) {
    // The old sounds go first even when switching on, so a second call with true starts afresh.
    // Each class's handle is cleared right after its release, so no button is left with a released
    // one.
    if (Handle radio = SRadioButton::GetClickSound()) ReleaseResource(radio);
    SRadioButton::SetClickSound(nullptr);
    if (Handle standard = SStdButton::GetClickSound()) ReleaseResource(standard);
    SStdButton::SetClickSound(nullptr);
    if (!play) return;
    SRadioButton::SetClickSound(LoadSound(kRadioButtonSoundID));
    SStdButton::SetClickSound(LoadSound(kStdButtonSoundID));
}

void SPlaySoundsCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = true;
    *status.usesMark = true;
    *status.mark = GetPlaySounds() ? kCheckMark : 0;
}

void SPlaySoundsCommandAttachment::ExecuteCommand(SInt32) {
    SetPlaySounds(!GetPlaySounds());
}
