#pragma once
// The colour functions of the effects: how much of a message a colour change redraws, and walks
// over the message's colour list (23 output colours, 0 transparent). An index past the list
// reads as transparent.

#include "Platform/Core/MacTypes.h"

constexpr UInt16 kMessageColorCount = 23;

// Entry i of the list; 0 for no list or an index past it.
UInt32 MessageColor(const UInt32* colours, SInt32 i);

// The do-level of the open message's colours against the old ones (see the effects' hooks).
UInt16 NewColorsDoLevel(const UInt32* oldColours, SInt16 levelStart, SInt16 count, SInt16 groupSize,
                        SInt16 groupCounter, SInt16 opaqueStart, SInt16 opaqueStep,
                        SInt16 opaqueCount);
// 0xFFFF when any of count entries from start in steps of step is not 0, else 0.
UInt16 OutlineColorsOpaque(const UInt32* colours, SInt16 start, SInt16 step, SInt16 count);
// True when the first count entries all equal the first.
bool ColorsIdentical(const UInt32* colours, UInt16 count);

// Called for each run of equal neighbouring colours from index first to last with two copies
// of the run's colour; a non-zero result stops the walk.
using ColorsLoopFunction = UInt16 (*)(UInt16 first, UInt16 last, UInt32* colours, void* userData);
UInt16 ColorsLoop(const UInt32* colours, UInt16 count, ColorsLoopFunction function, void* userData);
