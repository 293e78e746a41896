#pragma once
// The record of the current output device. Only the state that the drawing bounds and brushes
// read and write is here so far; the device operations, the device index, the colour and the
// devices' own state join it with the device table.

#include "Platform/Core/MacTypes.h"
#include "Platform/QuickDraw/QDGeometry.h"

struct DrawDevice {
    Rect drawingBounds; // limits drawing; set by SetDrawingRect
    UInt16 brushWidth;  // the current brush, 1 by 1 on the null device
    UInt16 brushHeight;
};

extern DrawDevice theMainDevice;

// The null device's state: no bounds, a 1 by 1 brush.
void ResetMainDevice();
