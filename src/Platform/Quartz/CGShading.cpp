/*
 * Makes axial and radial shadings through one shared helper, which checks the arguments and sets
 * what both kinds have in common; each public function then adds its own geometry. Nothing is
 * evaluated here: the colour function is only held for later use.
 */
#include "Platform/Quartz/CGShading.h"

#include "Platform/Quartz/CGObjects.h"

#include <new>

namespace {

CGShadingRef Make(CGColorSpaceRef space, CGFunctionRef function, bool extendStart, bool extendEnd) {
    if (space == nullptr || function == nullptr) return nullptr;
    auto* shading = new (std::nothrow) CGShading;
    if (shading == nullptr) return nullptr;
    // Only the number of components is taken, so the shading needs no reference to the space.
    shading->components = space->components;
    // This reference is the shading's own, given back in its destructor; the caller still releases
    // the one it holds.
    shading->function = CGRetainObject(function);
    shading->extendStart = extendStart;
    shading->extendEnd = extendEnd;
    return shading;
}

} // namespace

CGShadingRef CGShadingCreateAxial(CGColorSpaceRef space, CGPoint start, CGPoint end,
                                  CGFunctionRef function, bool extendStart, bool extendEnd) {
    CGShadingRef shading = Make(space, function, extendStart, extendEnd);
    if (shading != nullptr) {
        shading->start = start;
        shading->end = end;
    }
    return shading;
}

CGShadingRef CGShadingCreateRadial(CGColorSpaceRef space, CGPoint start, CGFloat startRadius,
                                   CGPoint end, CGFloat endRadius, CGFunctionRef function,
                                   bool extendStart, bool extendEnd) {
    // Tested before anything is made, so there is nothing to release on this way out. A radius of
    // 0 is allowed.
    if (startRadius < 0 || endRadius < 0) return nullptr;
    CGShadingRef shading = Make(space, function, extendStart, extendEnd);
    if (shading != nullptr) {
        shading->radial = true;
        shading->start = start;
        shading->end = end;
        shading->startRadius = startRadius;
        shading->endRadius = endRadius;
    }
    return shading;
}

CGShadingRef CGShadingRetain(CGShadingRef shading) {
    return CGRetainObject(shading);
}

void CGShadingRelease(CGShadingRef shading) {
    CGReleaseObject(shading);
}
