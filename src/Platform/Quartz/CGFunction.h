#pragma once
// Functions that shadings evaluate: a callback from domainDimension inputs to rangeDimension
// outputs, with the caller's info handed back to releaseInfo when the last reference goes.

#include "Platform/Quartz/CGGeometry.h"

#include <cstddef>

struct CGFunction;
using CGFunctionRef = CGFunction*;

using CGFunctionEvaluateCallback = void (*)(void* info, const CGFloat* in, CGFloat* out);
using CGFunctionReleaseInfoCallback = void (*)(void* info);

struct CGFunctionCallbacks {
    unsigned int version;
    CGFunctionEvaluateCallback evaluate;
    CGFunctionReleaseInfoCallback releaseInfo;
};

// domain holds a minimum and maximum for each input and range for each output, or is null
// (inputs 0 to 1, outputs unbounded). Null without callbacks or an evaluate callback.
CGFunctionRef CGFunctionCreate(void* info, size_t domainDimension, const CGFloat* domain,
                               size_t rangeDimension, const CGFloat* range,
                               const CGFunctionCallbacks* callbacks);
CGFunctionRef CGFunctionRetain(CGFunctionRef function);
void CGFunctionRelease(CGFunctionRef function);
