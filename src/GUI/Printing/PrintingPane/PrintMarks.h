#pragma once
// The marks the printing pane and its draw task draw on the current port with a normal black
// pen, which they keep for the port: crop marks and the test page's circle.

#include "GUI/Printing/STypeRect.h"

#include "Platform/Core/MacTypes.h"

namespace PrintMarks {

// Eight 10-pixel lines, each starting one pixel outside a corner of the rectangle (its 16-bit
// coordinates), two at each corner: one along the top or bottom edge, one along the side.
void HashMarks(const STypeRect& rect);
// A circle of radius 10 centred in the rectangle; the pen ends at (0, 0).
void Circle(const Rect& rect);

} // namespace PrintMarks
