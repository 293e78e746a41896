/*
 * Makes the counted function that shadings evaluate. The domain, range and callbacks are copied,
 * so the caller's arrays may go after the call, while info stays a bare pointer.
 */
#include "Platform/Quartz/CGFunction.h"

#include "Platform/Quartz/CGObjects.h"

#include <new>

CGFunctionRef CGFunctionCreate(void* info, size_t domainDimension, const CGFloat* domain,
                               size_t rangeDimension, const CGFloat* range,
                               const CGFunctionCallbacks* callbacks) {
    if (callbacks == nullptr || callbacks->evaluate == nullptr) return nullptr;
    auto* function = new (std::nothrow) CGFunction;
    if (function == nullptr) return nullptr;
    try {
        function->info = info;
        // Two values for each input: a dimension of 1 copies domain[0] and domain[1].
        if (domain != nullptr) function->domain.assign(domain, domain + 2 * domainDimension);
        if (range != nullptr) function->range.assign(range, range + 2 * rangeDimension);
        function->outputs = rangeDimension;
        function->callbacks = *callbacks;
    } catch (const std::bad_alloc&) {
        // Release runs the destructor, which calls releaseInfo if it is set; empty callbacks leave
        // info with the caller.
        function->callbacks = {};
        function->Release();
        return nullptr;
    }
    return function;
}

CGFunctionRef CGFunctionRetain(CGFunctionRef function) {
    return CGRetainObject(function);
}

void CGFunctionRelease(CGFunctionRef function) {
    CGReleaseObject(function);
}
