#pragma once
// The message engine's way to its font: every question about a letter goes through Forge to the
// open message's foundry function, with the letter named by its index in the message. A
// mirrored message is read from its end, so the foundry is asked for the mirrored index.

#include "Drawlib/v_foundry.h"

// A letter index outside the open message's text, answered without asking the foundry.
constexpr UInt16 kForgeLetterOutsideText = 7;

UInt16 Forge(FoundryCommand command, void* answer, SInt16 i, SInt16 j);
// The 32-bit answer of a truth command for letter i; 0 when the foundry failed.
SInt32 TestChar(FoundryCommand command, SInt16 i);
// Letter i's character code less letter j's.
SInt32 CompareChars(SInt16 i, SInt16 j);
UInt16 GetCharMetrics(FoundryCharMetrics* metrics, SInt16 i);
// Opens the message's font into theGlobalMetrics, the heights and widths in chart units.
UInt16 OpenTheFont();
// Letter i's path, bent by the style modifiers, as a polylist of the workspace at the vector
// scales (each applied unless it is 0xFFFF).
UInt16 BuildQuickCharPolylist(SInt16 i);
