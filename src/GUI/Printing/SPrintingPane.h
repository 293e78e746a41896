#pragma once
// The printing pane's conversion of layout lengths (1/256 inch, times a layout scale) into
// pixels at a resolution.

#include "Platform/Core/MacTypes.h"

class SPrintingPane {
public:
    // value × resolution ÷ (units × 256), unrounded: LayoutToPixels(v, 1, 72) is 1/256 inch as
    // points.
    static double LayoutToPixels(UInt16 value, UInt16 units, UInt16 resolution);
};
