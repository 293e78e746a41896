#pragma once
// The framework's window utilities.

#include "Platform/QuickDraw/QDScreens.h"
#include "Platform/Windows/Windows.h"

class UWindows {
public:
    // The screen holding the largest part of the rectangle (global), the first of the list
    // among screens holding equal parts; null when the rectangle meets no screen.
    static GDHandle FindDominantDevice(const Rect& globalRect);
    // The front window (shown or hidden) whose title is the name, byte for byte; null when no
    // window has it.
    static WindowRef FindNamedWindow(ConstStr255Param name);
};
