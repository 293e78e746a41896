#include "Platform/Quartz/HIViewDrawing.h"

#include "Platform/Core/MacErrors.h"

OSStatus HIViewDrawCGImage(CGContextRef context, const HIRect* bounds, CGImageRef image) {
    if (context == nullptr || bounds == nullptr || image == nullptr) return paramErr;
    // Flipped about the rectangle's middle, the image's top lands at the rectangle's top.
    CGContextSaveGState(context);
    CGContextTranslateCTM(context, 0, bounds->origin.y * 2 + bounds->size.height);
    CGContextScaleCTM(context, 1, -1);
    CGContextDrawImage(context, *bounds, image);
    CGContextRestoreGState(context);
    return noErr;
}
