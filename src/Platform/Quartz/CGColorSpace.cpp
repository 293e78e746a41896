/*
 * Makes colour spaces and counts their references, telling them apart by their number of
 * components. Creation gives null when memory runs out, because it uses the non-throwing new.
 */
#include "Platform/Quartz/CGColorSpace.h"

#include "Platform/Quartz/CGObjects.h"

#include <new>

CGColorSpaceRef CGColorSpaceCreateDeviceRGB() {
    return new (std::nothrow) CGColorSpace(3);
}

CGColorSpaceRef CGColorSpaceCreateDeviceGray() {
    return new (std::nothrow) CGColorSpace(1);
}

CGColorSpaceRef CGColorSpaceRetain(CGColorSpaceRef space) {
    return CGRetainObject(space);
}

void CGColorSpaceRelease(CGColorSpaceRef space) {
    CGReleaseObject(space);
}

size_t CGColorSpaceGetNumberOfComponents(CGColorSpaceRef space) {
    return space != nullptr ? space->components : 0;
}
