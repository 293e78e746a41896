#pragma once
// Images: pixels read from a data provider when the image is made.

#include "Platform/Core/MacTypes.h"
#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/Quartz/CGDataProvider.h"
#include "Platform/Quartz/CGGeometry.h"

struct CGImage;
using CGImageRef = CGImage*;

using CGBitmapInfo = UInt32;
using CGImageAlphaInfo = UInt32;

// One set of constants, so that alpha and byte order combine with "|".
enum : CGBitmapInfo {
    kCGImageAlphaNone = 0,
    kCGImageAlphaPremultipliedLast = 1,
    kCGImageAlphaPremultipliedFirst = 2,
    kCGImageAlphaLast = 3,
    kCGImageAlphaFirst = 4,
    kCGImageAlphaNoneSkipLast = 5,
    kCGImageAlphaNoneSkipFirst = 6,
    kCGImageAlphaOnly = 7,
    kCGBitmapAlphaInfoMask = 0x1F,
    kCGBitmapFloatComponents = 1 << 8,
    kCGBitmapByteOrderMask = 0x7000,
    kCGBitmapByteOrderDefault = 0,
    kCGBitmapByteOrder16Little = 1 << 12,
    kCGBitmapByteOrder32Little = 2 << 12,
    kCGBitmapByteOrder16Big = 3 << 12,
    kCGBitmapByteOrder32Big = 4 << 12,
    // This layer runs on little-endian hosts.
    kCGBitmapByteOrder32Host = kCGBitmapByteOrder32Little,
};

enum CGColorRenderingIntent : SInt32 {
    kCGRenderingIntentDefault = 0,
    kCGRenderingIntentAbsoluteColorimetric,
    kCGRenderingIntentRelativeColorimetric,
    kCGRenderingIntentPerceptual,
    kCGRenderingIntentSaturation,
};

// An image of 8-bit components: RGB of 32 bits per pixel (alpha or padding first or last; the
// default byte order is big-endian) or of 24, or grey of 8. The pixels are read at once; the
// image keeps its reference to the provider until it goes. Null for any other layout, a
// decode array, rows or data too short for the size, or no memory.
CGImageRef CGImageCreate(size_t width, size_t height, size_t bitsPerComponent, size_t bitsPerPixel,
                         size_t bytesPerRow, CGColorSpaceRef space, CGBitmapInfo bitmapInfo,
                         CGDataProviderRef provider, const CGFloat* decode, bool shouldInterpolate,
                         CGColorRenderingIntent intent);
CGImageRef CGImageRetain(CGImageRef image);
void CGImageRelease(CGImageRef image);
// The image's count of references; 0 for none.
long CFGetRetainCount(CGImageRef image);
size_t CGImageGetWidth(CGImageRef image);
size_t CGImageGetHeight(CGImageRef image);
// The length of a row of the image's pixels, which this layer holds at 4 bytes a pixel whatever
// the layout it was made from; 0 for no image.
size_t CGImageGetBytesPerRow(CGImageRef image);
