#pragma once
// Data providers: a block of bytes that images read, handed back to its owner through the
// release callback when the last reference goes.

#include "Platform/CoreFoundation/Bundles/CFURL.h"

#include <cstddef>

struct CGDataProvider;
using CGDataProviderRef = CGDataProvider*;

using CGDataProviderReleaseDataCallback = void (*)(void* info, const void* data, size_t size);

// Null for null data.
CGDataProviderRef CGDataProviderCreateWithData(void* info, const void* data, size_t size,
                                               CGDataProviderReleaseDataCallback releaseData);
// A provider of a copy of the bytes of the regular file the URL names, read at once; null for
// a null URL, or a file that is missing, no regular file or cannot be read.
CGDataProviderRef CGDataProviderCreateWithURL(CFURLRef url);
CGDataProviderRef CGDataProviderRetain(CGDataProviderRef provider);
void CGDataProviderRelease(CGDataProviderRef provider);
