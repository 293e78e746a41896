#pragma once
// The click sound shared by every one of the program's standard push buttons: an 'snd ' handle,
// null while they are silent. The buttons play it when clicked; the Play Sounds command loads
// and releases it for the whole application.

#include "Platform/Core/MacTypes.h"

class SStdButton {
public:
    static Handle GetClickSound() { return sClickSound; }
    // Replaces the sound without releasing the one it had: its owner releases that.
    static void SetClickSound(Handle sound) { sClickSound = sound; }

private:
    static Handle sClickSound;
};
