#pragma once
// Core Foundation's reference-counted objects, as far as the program uses them: strings and
// arrays of them. An object made by a Create call starts with one reference; CFRelease of the
// last one frees it. Null is accepted by CFRetain and CFRelease and does nothing.

#include "Platform/Core/MacTypes.h"

#include <cstddef>

using CFIndex = std::ptrdiff_t;
using CFTypeRef = const void*;
using CFAllocatorRef = const struct OpaqueCFAllocator*;

constexpr CFAllocatorRef kCFAllocatorDefault = nullptr;

struct CFRange {
    CFIndex location;
    CFIndex length;
};

inline CFRange CFRangeMake(CFIndex location, CFIndex length) {
    return CFRange{location, length};
}

CFTypeRef CFRetain(CFTypeRef object);
void CFRelease(CFTypeRef object);
CFIndex CFGetRetainCount(CFTypeRef object);
