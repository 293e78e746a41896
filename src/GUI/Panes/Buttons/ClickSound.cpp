#include "GUI/Panes/Buttons/ClickSound.h"

#include "Platform/Sound/Sound.h"

namespace ClickSound {

void Play(Handle sound) {
    // A sound that cannot be played leaves the click silent; the click itself goes on.
    if (sound != nullptr) SndPlay(nullptr, reinterpret_cast<SndListHandle>(sound), false);
}

} // namespace ClickSound
