#pragma once
// Which foundry character codes half-kern: a letter that half-kerns may come at most half the
// smaller of two letters' widths closer to its neighbour.

#include "Platform/Core/MacTypes.h"

// 0x80 when the foundry code half-kerns, else 0 (also for codes past the table).
UInt16 FoundryCharacterHalfKerns(UInt16 foundryCode);
