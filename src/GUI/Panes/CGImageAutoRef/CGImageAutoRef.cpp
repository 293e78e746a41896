/*
 * Keeps the reference counts of image holders and tells the cache when it alone still holds an
 * image. Assignment, copying and destruction all go through Reset.
 */
#include "GUI/Panes/CGImageAutoRef/CGImageAutoRef.h"

namespace {

CGImageAutoRef::CacheRelease sCacheRelease = nullptr;

} // namespace

void CGImageAutoRef::SetCacheRelease(CacheRelease release) {
    sCacheRelease = release;
}

CGImageAutoRef& CGImageAutoRef::operator=(const CGImageAutoRef& other) {
    if (this != &other) Reset(other.mImage, other.mIsCached);
    return *this;
}

void CGImageAutoRef::Reset(CGImageRef image, bool cached) {
    CGImageRef old = mImage;
    const bool wasCached = mIsCached;
    // Retaining first keeps an image alive when it is set again on its only holder.
    mImage = CGImageRetain(image);
    mIsCached = cached;
    if (old == nullptr) return;
    // Read while this holder's reference still counts: one holder and the cache make 2, a second
    // holder makes 3 and the cache is not told.
    const long count = CFGetRetainCount(old);
    CGImageRelease(old);
    // Two references before the release: this holder's and the cache's.
    if (wasCached && count == 2 && sCacheRelease != nullptr) sCacheRelease(old);
}

void CGImageAutoRef::Dump(std::ostream& out, const char* label, long number) const {
    if (label != nullptr) out << label << " @ " << number << '\n';
    out << "CGImageRef(" << static_cast<const void*>(mImage) << ") #" << GetRefCount() << '\n';
}
