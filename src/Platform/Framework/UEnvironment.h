#pragma once
// What the framework's environment offers, as feature bits. Palettes can dock here (the
// floating palette docks by moving its own window), so that bit is on from the start; the
// others are off. A feature may be turned off and on again, as a test of code without it does.

#include "Platform/Core/MacTypes.h"

namespace UEnvironment {

enum : UInt32 {
    env_PalettesCanDock = 0x40000,
};

bool HasFeature(UInt32 feature);
void SetFeature(UInt32 feature, bool on);

} // namespace UEnvironment
