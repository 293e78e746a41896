#include "Drawlib/d_device.h"

DrawDevice theMainDevice = {{0, 0, 0, 0}, 1, 1};

void ResetMainDevice() {
    theMainDevice.drawingBounds = {0, 0, 0, 0};
    theMainDevice.brushWidth = 1;
    theMainDevice.brushHeight = 1;
}
