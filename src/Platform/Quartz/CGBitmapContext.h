#pragma once
// Contexts that draw into memory: 8-bit RGB components, 32 bits a pixel in the host's byte
// order, alpha premultiplied first (kCGImageAlphaPremultipliedFirst, Cairo's ARGB32) or
// padding first (kCGImageAlphaNoneSkipFirst, Cairo's RGB24), with kCGBitmapByteOrder32Host.

#include "Platform/Quartz/CGContext.h"

// Draws into data, or into cleared memory of its own when data is null (bytesPerRow 0 then
// chooses the row length). Null for any other layout, a size beyond 32767 pixels, rows
// shorter than the width or not a multiple of 4 bytes, or no memory.
CGContextRef CGBitmapContextCreate(void* data, size_t width, size_t height, size_t bitsPerComponent,
                                   size_t bytesPerRow, CGColorSpaceRef space,
                                   CGBitmapInfo bitmapInfo);
void* CGBitmapContextGetData(CGContextRef c);
size_t CGBitmapContextGetWidth(CGContextRef c);
size_t CGBitmapContextGetHeight(CGContextRef c);
size_t CGBitmapContextGetBytesPerRow(CGContextRef c);
