#pragma once
// The value in which the program passes and stores Quartz images. A holder owns one retain of
// its image. An image that the graphic registry's cache also holds is flagged cached: when the
// last holder outside the cache lets it go, the cache is told to release it too.

#include "Platform/Quartz/CGImage.h"

#include <ostream>

class CGImageAutoRef {
public:
    // How the cache is told that only it still holds an image; the graphic registry installs
    // it (it lives above the holders' users). Null: nobody is told.
    using CacheRelease = void (*)(CGImageRef image);
    static void SetCacheRelease(CacheRelease release);

    CGImageAutoRef() = default;
    // Takes over the caller's reference without retaining it.
    CGImageAutoRef(CGImageRef image, bool cached) : mImage(image), mIsCached(cached) {}
    CGImageAutoRef(const CGImageAutoRef& other) { *this = other; }
    CGImageAutoRef& operator=(const CGImageAutoRef& other);
    ~CGImageAutoRef() { Reset(nullptr, false); }

    // Retains the new image before the old one is released.
    void Reset(CGImageRef image, bool cached);
    CGImageRef Get() const { return mImage; }
    long GetRefCount() const { return CFGetRetainCount(mImage); }
    void SetIsCached(bool cached) { mIsCached = cached; }

    // Holders are equal when they hold the same image; the cached flag is not compared.
    bool operator==(const CGImageAutoRef& other) const { return mImage == other.mImage; }

    void Dump(std::ostream& out, const char* label, long number) const;

private:
    CGImageRef mImage = nullptr;
    bool mIsCached = false;
};
