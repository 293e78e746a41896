#pragma once
// The Color Picker: the desktop's colour chooser, a modal GtkColorChooserDialog in front of the
// program's front window, with the prompt as its title and the start colour chosen. While it is
// up the program's windows keep drawing (the events' nested-loop idler runs). 16-bit components
// are the chooser's fractions of 65535, rounded to the nearest step.

#include "Platform/Core/MacTypes.h"
#include "Platform/QuickDraw/QDDrawingTypes.h"

// True, with the colour the user chose in outColor, when the user confirmed; false (outColor
// untouched) when the user cancelled or closed the dialog, and without a display. The place is
// the desktop's to choose.
Boolean GetColor(Point where, ConstStr255Param prompt, const RGBColor* inColor, RGBColor* outColor);

// The conversions between the 16-bit components and the chooser's fractions (0 to 1).
double ColorPickerFraction(UInt16 component);
UInt16 ColorPickerComponent(double fraction);
