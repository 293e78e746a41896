#pragma once
// A Quartz image's pixels read back through a bitmap context, and a comparison of two pixels'
// colours, for tests of code that makes images.

#include "Platform/Quartz/CGBitmapContext.h"
#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/Quartz/CGContext.h"
#include "Platform/Quartz/CGImage.h"

#include <cstdlib>
#include <vector>

// A Quartz image's pixels as 0xAARRGGBB, premultiplied, the top row first.
inline std::vector<UInt32> PixelsOf(CGImageRef image) {
    const size_t w = CGImageGetWidth(image), h = CGImageGetHeight(image);
    std::vector<UInt32> pixels(w * h);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGContextRef context =
        CGBitmapContextCreate(pixels.data(), w, h, 8, w * 4, rgb,
                              kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Host);
    CGContextDrawImage(context, CGRectMake(0, 0, CGFloat(w), CGFloat(h)), image);
    CGContextFlush(context);
    CGContextRelease(context);
    CGColorSpaceRelease(rgb);
    return pixels;
}

// True when the red, green and blue components are each within tolerance, whatever the alpha.
inline bool NearInColour(UInt32 a, UInt32 b, int tolerance) {
    for (int shift : {16, 8, 0})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
    return true;
}
