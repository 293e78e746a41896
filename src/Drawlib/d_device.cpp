/*
 * Defines the state that the output devices share, starting it in the null-device condition that
 * ResetMainDevice restores.
 */
#include "Drawlib/d_device.h"

DrawDevice theMainDevice = [] {
    DrawDevice d{};
    d.deviceIndex = -1;
    d.brushWidth = 1;
    d.brushHeight = 1;
    return d;
}();
// Must stay below theMainDevice, since objects in one file are initialised in order.
DrawDevice theSavedDevice = theMainDevice;
PSInterruptData thePSInterruptData = {};

CGContextRef theContext = nullptr;
CGContextRef thePrContext = nullptr;
CGrafPtr thePort = nullptr;
UInt8 ownContext = 0;
CGColorSpaceRef theColorspace = nullptr;
RgnHandle saveClip = nullptr;
RgnHandle sPSRestoreRgn = nullptr;
const ColorPair* drawPathColors = nullptr;
UInt32 drawPathBrush = 0;

// Leaves theSavedDevice and the contexts as they are.
void ResetMainDevice() {
    theMainDevice = DrawDevice{};
    theMainDevice.deviceIndex = -1;
    theMainDevice.brushWidth = 1;
    theMainDevice.brushHeight = 1;
}
