#pragma once
// Shadings: colours that vary along an axis or between two circles, taken from a function of
// one input (0 at the start, 1 at the end) giving the colour space's components and alpha.

#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/Quartz/CGFunction.h"
#include "Platform/Quartz/CGGeometry.h"

struct CGShading;
using CGShadingRef = CGShading*;

// Null without a colour space or a function.
CGShadingRef CGShadingCreateAxial(CGColorSpaceRef space, CGPoint start, CGPoint end,
                                  CGFunctionRef function, bool extendStart, bool extendEnd);
// Null also for a negative radius.
CGShadingRef CGShadingCreateRadial(CGColorSpaceRef space, CGPoint start, CGFloat startRadius,
                                   CGPoint end, CGFloat endRadius, CGFunctionRef function,
                                   bool extendStart, bool extendEnd);
CGShadingRef CGShadingRetain(CGShadingRef shading);
void CGShadingRelease(CGShadingRef shading);
