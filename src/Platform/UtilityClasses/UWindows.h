#pragma once
// The framework's window utilities.

#include "Platform/QuickDraw/QDScreens.h"

class UWindows {
public:
    // The screen holding the largest part of the rectangle (global), the first of the list
    // among screens holding equal parts; null when the rectangle meets no screen.
    static GDHandle FindDominantDevice(const Rect& globalRect);
};
