#pragma once
// The Quartz form of the gradients: one axial or radial shading whose function runs linearly
// from the start colour to the end colour, opaque. A colour is red, green, blue and alpha, 0.0 to
// 1.0; the alpha is not used.
//
// Both return 0, or 2 (logged) without a context or when the colour space, the function or the
// shading cannot be made; nothing is painted then.

#include "Platform/Core/MacTypes.h"
#include "Platform/Quartz/CGContext.h"

// The function's data: allocated per shading, freed by the function's release callback.
struct GradientFunctionData {
    float start[3];
    float difference[3]; // end - start
};
static_assert(sizeof(GradientFunctionData) == 24);

// Paints the shading from `from` to `to`, not extended beyond either end, within the clip
// rectangle (none: the context's clip).
SInt16 ShadeRectColor(const CGFloat start[4], const CGFloat end[4], const CGRect* clip,
                      CGPoint from, CGPoint to, CGContextRef context);
// Paints the shading from a point at the rectangle's minimum x and maximum y (its top left on
// the screen) out to the radius, extended beyond it in the end colour.
SInt16 ShadeRadialColor(const CGFloat start[4], const CGFloat end[4], const CGRect& rect,
                        double radius, CGContextRef context);

// out = start + t x difference, then alpha 1.
void ColorGradientEvaluate(void* info, const CGFloat* in, CGFloat* out);
void ColorGradientDataRelease(void* info);
