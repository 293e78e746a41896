#pragma once
// Core Foundation arrays. An immutable array keeps a reference to each of its values, which are
// Core Foundation objects. A mutable array made with the object callbacks does the same; made
// without callbacks (null) it holds plain pointers, which it neither retains nor releases.

#include "Platform/CoreFoundation/CFBase.h"

using CFArrayRef = const struct OpaqueCFArray*;
using CFMutableArrayRef = struct OpaqueCFArray*;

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

// A new empty array; the capacity is a hint only.
CFMutableArrayRef CFArrayCreateMutable(CFAllocatorRef allocator, CFIndex capacity,
                                       const CFArrayCallBacks* callBacks);
void CFArrayAppendValue(CFMutableArrayRef array, const void* value);
void CFArrayRemoveAllValues(CFMutableArrayRef array);
