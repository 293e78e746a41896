#pragma once
// The colour matching session that is current, if any. While one is, the colours QuickDraw and
// Quartz paint with (fore and back colours, fills, strokes, text, gradient stops) and the pixels
// of the images and pixel maps they draw are converted by it before they reach the pixels.
// ColorSync's matching sessions install it; without one nothing is converted.

#include "Platform/Core/MacTypes.h"
#include "Platform/QuickDraw/QDDrawingTypes.h"

#include <cstddef>

namespace QDColorMatch {

class Converter {
public:
    virtual ~Converter() = default;
    // Components from 0 to 1, converted in place.
    virtual void Colour(double rgb[3]) const = 0;
    // Pixels of Cairo's 32-bit form (0xAARRGGBB in host order, premultiplied), in place.
    virtual void Pixels(UInt32* pixels, size_t count) const = 0;
};

// The converter stays the caller's; null ends conversion.
void SetCurrent(const Converter* converter);
const Converter* Current();

// The colour converted by the current converter (unchanged without one).
RGBColor Convert(const RGBColor& colour);
void Convert(double& red, double& green, double& blue);

} // namespace QDColorMatch
