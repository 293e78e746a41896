#pragma once
// Plays a button's click sound, an 'snd ' handle, to its end (null: silence).

#include "Platform/Core/MacTypes.h"

namespace ClickSound {

void Play(Handle sound);

} // namespace ClickSound
