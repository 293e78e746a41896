#pragma once
// Thumbnails as container entries store them: a Quartz image compressed by the platform's
// graphics exporter into a 'THMB' item, and back, and images scaled to thumbnail sizes. The
// item's data is big-endian: a 4-byte format code, a 32-bit byte count N, then N bytes of JPEG
// or PNG file data. Failures are written to the error log with fixed numbers and give an empty
// result; nothing is raised to the caller.

#include "Platform/Core/MacTypes.h"
#include "Platform/Quartz/CGImage.h"

#include <cstddef>

// The format codes of compressed thumbnails.
enum THUMBNAIL_FORMAT : UInt32 {
    kThumbnailJPEG = FourCC("JPEG"),
    kThumbnailPNG = FourCC("PNGf"),
};
// The platform's codec quality scale (0 to 0x400).
using THUMBNAIL_QUALITY = UInt32;

// The quality entries store their thumbnails at.
constexpr THUMBNAIL_QUALITY kThumbnailNormalQuality = 512;

class svr_Thumbnail {
public:
    svr_Thumbnail() = delete;

    // The image of a compressed thumbnail (one reference, the caller's), or null. An item
    // shorter than its head, or whose byte count runs past its end, is refused.
    static CGImageRef ExtractThumbnail(Handle thumbnail);
    // A new handle, the caller's, holding the image compressed in the format; null on failure.
    // The quality is used by JPEG only.
    static Handle CompressThumbnail(THUMBNAIL_FORMAT format, THUMBNAIL_QUALITY quality,
                                    CGImageRef image);
    // A new image (the caller's) scaled so that its longer side is `side` pixels, smaller images
    // enlarged; the shorter side is at least 1 pixel. Null on failure.
    static CGImageRef ResizeImage(CGImageRef image, size_t side);
};

// The source name under which thumbnail failures are logged.
extern const char ThumbnailLogSource[];

// The release callback of data providers whose info is a buffer allocated as an array: frees
// it when not null.
void ReleaseImageData(void* info, const void* data, size_t size);
