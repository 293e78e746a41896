#include "Platform/Quartz/CGDataProvider.h"

#include "Platform/Quartz/CGObjects.h"

#include <new>

CGDataProviderRef CGDataProviderCreateWithData(void* info, const void* data, size_t size,
                                               CGDataProviderReleaseDataCallback releaseData) {
    if (data == nullptr) return nullptr;
    return new (std::nothrow) CGDataProvider(info, data, size, releaseData);
}

CGDataProviderRef CGDataProviderRetain(CGDataProviderRef provider) {
    return CGRetainObject(provider);
}

void CGDataProviderRelease(CGDataProviderRef provider) {
    CGReleaseObject(provider);
}
