#pragma once
// The program's floating palettes and the rule that keeps other windows clear of those docked
// at a screen edge. No palette is made yet, so nothing is docked and windows keep their bounds.

#include "Platform/Core/MacTypes.h"

class LWindow;

class SDialogMenu {
public:
    // Shrinks the window's content bounds (global) so that its frame overlaps no visible docked
    // palette. With no palette, the bounds stay as they are.
    static void AvoidToolbars(Rect& bounds, const LWindow* window);
};
