/*
 * Keeps the current converter in one plain pointer and passes single colours through it; with none
 * set, both forms of Convert leave the colour as it was.
 */
#include "Platform/QuickDraw/QDColorMatch.h"

#include <cmath>

namespace {

const QDColorMatch::Converter* sCurrent = nullptr;

} // namespace

namespace QDColorMatch {

void SetCurrent(const Converter* converter) {
    sCurrent = converter;
}

const Converter* Current() {
    return sCurrent;
}

RGBColor Convert(const RGBColor& colour) {
    if (sCurrent == nullptr) return colour;
    double rgb[3] = {colour.red / 65535.0, colour.green / 65535.0, colour.blue / 65535.0};
    sCurrent->Colour(rgb);
    auto back = [](double c) {
        // A component of 1.02 is pinned to 65535 here instead of wrapping round in UInt16.
        return UInt16(std::lround(std::fmin(std::fmax(c, 0.0), 1.0) * 65535));
    };
    return {back(rgb[0]), back(rgb[1]), back(rgb[2])};
}

void Convert(double& red, double& green, double& blue) {
    if (sCurrent == nullptr) return;
    double rgb[3] = {red, green, blue};
    sCurrent->Colour(rgb);
    red = rgb[0], green = rgb[1], blue = rgb[2];
}

} // namespace QDColorMatch
