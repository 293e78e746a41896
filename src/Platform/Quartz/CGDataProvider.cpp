/*
 * Wraps a block of bytes in a counted provider, either the caller's own block or a malloc'd copy
 * of a file. Both ways end in the same constructor, and the provider's destructor passes the block
 * to the release callback, so whoever makes a block also chooses how it is freed.
 */
#include "Platform/Quartz/CGDataProvider.h"

#include "Platform/Quartz/CGObjects.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <new>

CGDataProviderRef CGDataProviderCreateWithData(void* info, const void* data, size_t size,
                                               CGDataProviderReleaseDataCallback releaseData) {
    if (data == nullptr) return nullptr;
    return new (std::nothrow) CGDataProvider(info, data, size, releaseData);
}

CGDataProviderRef CGDataProviderCreateWithURL(CFURLRef url) {
    const std::string path = CFURLToPath(url);
    struct stat info;
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    std::ifstream file(path, std::ios::binary);
    if (!file) return nullptr;
    const auto size = size_t(info.st_size);
    // One byte at least, so an empty file still gives data to provide.
    auto* bytes = static_cast<char*>(std::malloc(size > 0 ? size : 1));
    if (bytes == nullptr) return nullptr;
    // A file that shrank after the stat gives a short read, which fails the stream and yields no
    // provider.
    if (!file.read(bytes, std::streamsize(size))) {
        std::free(bytes);
        return nullptr;
    }
    CGDataProviderRef provider =
        CGDataProviderCreateWithData(nullptr, bytes, size, [](void*, const void* data, size_t) {
            std::free(const_cast<void*>(data));
        });
    // Without a provider the callback never runs, so the block is still this function's to free.
    if (provider == nullptr) std::free(bytes);
    return provider;
}

CGDataProviderRef CGDataProviderRetain(CGDataProviderRef provider) {
    return CGRetainObject(provider);
}

void CGDataProviderRelease(CGDataProviderRef provider) {
    CGReleaseObject(provider);
}
