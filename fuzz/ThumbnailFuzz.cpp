// Compressed thumbnails ('THMB' items of container entries, from project and layout files):
// the item is decoded; a picture that decodes is scaled to a thumbnail side and compressed
// again, and the new item must decode to the scaled size.

#include "FuzzSupport.h"
#include "GUI/Serialization/svr_Thumbnail.h"
#include "Platform/Memory/MacMemory.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kSide = 48;

void RoundTrip(CGImageRef image) {
    CGImageRef scaled = svr_Thumbnail::ResizeImage(image, kSide);
    FUZZ_CHECK(scaled != nullptr, "a decoded picture that cannot be scaled");
    FUZZ_CHECK(std::max(CGImageGetWidth(scaled), CGImageGetHeight(scaled)) == kSide,
               "a scaled picture whose longer side is not the side asked for");
    Handle item = svr_Thumbnail::CompressThumbnail(kThumbnailPNG, kThumbnailNormalQuality, scaled);
    FUZZ_CHECK(item != nullptr, "a scaled picture that cannot be compressed");
    CGImageRef again = svr_Thumbnail::ExtractThumbnail(item);
    FUZZ_CHECK(again != nullptr, "a compressed thumbnail that does not decode");
    FUZZ_CHECK(CGImageGetWidth(again) == CGImageGetWidth(scaled) &&
                   CGImageGetHeight(again) == CGImageGetHeight(scaled),
               "a thumbnail that decodes to another size");
    CGImageRelease(again);
    DisposeHandle(item);
    CGImageRelease(scaled);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::SlowGuard guard("decoding a thumbnail");
    Handle item = NewHandle(Size(size));
    if (item == nullptr) return 0;
    if (size > 0) std::memcpy(*item, data, size);
    CGImageRef image = svr_Thumbnail::ExtractThumbnail(item);
    DisposeHandle(item);
    if (image == nullptr) return 0;
    FUZZ_CHECK(CGImageGetWidth(image) > 0 && CGImageGetHeight(image) > 0,
               "a decoded thumbnail without pixels");
    RoundTrip(image);
    CGImageRelease(image);
    return 0;
}
