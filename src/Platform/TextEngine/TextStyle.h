#pragma once
// The style of a run of styled text: font family (the Font Manager's number), size in points,
// the QuickDraw face bits and the colour.

#include "Platform/QuickDraw/QDDrawingTypes.h"
#include "Platform/QuickDraw/QDText.h"

struct TextStyle {
    SInt16 font = 0; // the system font
    SInt16 size = 12;
    Style face = normal;
    RGBColor color{0, 0, 0};
    bool operator==(const TextStyle&) const = default;
};
