#include "GUI/Printing/SPrintingPane.h"

double SPrintingPane::LayoutToPixels(UInt16 value, UInt16 units, UInt16 resolution) {
    return double(value) * double(resolution) / (double(units) * 256.0);
}
