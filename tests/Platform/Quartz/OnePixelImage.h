#pragma once
// A one-pixel image for tests that only need an image to hold, count or look up.

#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/Quartz/CGDataProvider.h"
#include "Platform/Quartz/CGImage.h"

// A new 1 x 1 opaque image, its one reference the caller's.
inline CGImageRef NewOnePixelImage() {
    static const UInt8 pixel[] = {0xFF, 0x10, 0x20, 0x30};
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, pixel, 4, nullptr);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGImageRef image = CGImageCreate(1, 1, 8, 32, 4, rgb, kCGImageAlphaFirst, provider, nullptr,
                                     false, kCGRenderingIntentDefault);
    CGColorSpaceRelease(rgb);
    CGDataProviderRelease(provider);
    return image;
}
