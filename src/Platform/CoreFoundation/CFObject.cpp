/*
 * Counts references inside the objects themselves, with plain increments and decrements through
 * const pointers.
 */
#include "Platform/CoreFoundation/CFBase.h"

#include "Platform/CoreFoundation/CFObject.h"

CFTypeRef CFRetain(CFTypeRef object) {
    if (object != nullptr) ++static_cast<const CFObject*>(object)->references;
    return object;
}

void CFRelease(CFTypeRef object) {
    if (object == nullptr) return;
    const CFObject* held = static_cast<const CFObject*>(object);
    // The destructor is virtual, so deleting through CFObject also releases what the derived
    // object holds.
    if (--held->references == 0) delete held;
}

CFIndex CFGetRetainCount(CFTypeRef object) {
    return object != nullptr ? CFIndex(static_cast<const CFObject*>(object)->references) : 0;
}
