#pragma once
// The colour chips of the inspector's window as the inspector uses them: their view class
// registered before the window is built, the chips of the window found after, and the fill
// style and swatch they show.

#include "Platform/Core/MacTypes.h"

struct InspectorColorChips;

// The class the interface file names for the chips is there; false when it cannot be.
bool RegisterInspectorColorChips();
// The chips made last, or null.
InspectorColorChips* TheInspectorColorChips();
void SetChipsGradientType(InspectorColorChips* chips, UInt16 fillStyle);
void SelectChipsSwatch(InspectorColorChips* chips, UInt32 swatch);
