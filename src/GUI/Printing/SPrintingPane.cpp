/*
 * Converts layout lengths to pixels, fits shapes into bounds and holds the one failure code that
 * all printing panes share.
 */
#include "GUI/Printing/SPrintingPane.h"

long SPrintingPane::sExceptionCode = 0;

double SPrintingPane::LayoutToPixels(UInt16 value, UInt16 units, UInt16 resolution) {
    return double(value) * double(resolution) / (double(units) * 256.0);
}

void SPrintingPane::CalcMaxRect(SInt32& width, SInt32& height, const STypeRect& bounds,
                                const STypeRect& shape) {
    // Widened to 64 bits so the products below cannot overflow. A 200 × 400 shape in 100 × 50
    // bounds first gets height 200, too tall, then 25 × 50.
    const SInt64 shapeWidth = shape.Width();
    const SInt64 shapeHeight = shape.Height();
    if (shapeWidth != 0) {
        width = bounds.Width();
        height = SInt32(shapeHeight * width / shapeWidth);
        if (bounds.Height() >= height) return;
    }
    if (shapeHeight != 0) {
        height = bounds.Height();
        width = SInt32(shapeWidth * height / shapeHeight);
    } else {
        width = 0;
        height = 0;
    }
}

long SPrintingPane::CheckException() {
    return sExceptionCode;
}
