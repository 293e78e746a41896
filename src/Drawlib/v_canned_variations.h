#pragma once
// Carrying the variation of one effect code over to another: when the user picks another
// effect, its direction, depth and count follow the old effect's where the two share them.

#include "Platform/Core/MacTypes.h"

// The new code with as much of the old code's variation as fits.
UInt16 MatchEffectVariations(UInt16 newCode, UInt16 oldCode);
