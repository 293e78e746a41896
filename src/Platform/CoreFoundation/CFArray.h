#pragma once
// Immutable Core Foundation arrays of objects; the array keeps a reference to each value.

#include "Platform/CoreFoundation/CFBase.h"

using CFArrayRef = const struct OpaqueCFArray*;

struct CFArrayCallBacks {
    CFIndex version;
};
// The only kind of array there is: values are Core Foundation objects, retained.
extern const CFArrayCallBacks kCFTypeArrayCallBacks;

CFArrayRef CFArrayCreate(CFAllocatorRef allocator, const void** values, CFIndex count,
                         const CFArrayCallBacks* callBacks);
CFIndex CFArrayGetCount(CFArrayRef array);
// Null past the end.
const void* CFArrayGetValueAtIndex(CFArrayRef array, CFIndex index);
