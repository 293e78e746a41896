#pragma once
// Data providers: a block of bytes that images read, handed back to its owner through the
// release callback when the last reference goes.

#include <cstddef>

struct CGDataProvider;
using CGDataProviderRef = CGDataProvider*;

using CGDataProviderReleaseDataCallback = void (*)(void* info, const void* data, size_t size);

// Null for null data.
CGDataProviderRef CGDataProviderCreateWithData(void* info, const void* data, size_t size,
                                               CGDataProviderReleaseDataCallback releaseData);
CGDataProviderRef CGDataProviderRetain(CGDataProviderRef provider);
void CGDataProviderRelease(CGDataProviderRef provider);
