#pragma once
// The drawing request that the library side hands to a bitmap: the locked bitmap data and the
// placement it is drawn into.

#include "Platform/Core/MacTypes.h"

struct ImportBitmapSpec {
    // The locked bitmap data (header and rows), or null.
    char* data;
    UInt16 width;
    UInt16 height;
    // 0x4000 = 90 degrees.
    UInt16 angle;
    // The site's style modifier 0x200.
    UInt8 flipHorizontal;
    // The site's style modifier 0x0001.
    UInt8 flipVertical;
    // The placement's stretch is negative; not read by the bitmap itself.
    UInt8 mirrored;
    // The number of bytes that data holds. The readers never read past it: a header whose
    // bounds promise more than this is refused.
    UInt32 dataSize;
};
