#pragma once
// PNG files of pixel maps, for comparing drawings with reference images: a pixel map written as
// a PNG, and a PNG read back as 32-bit pixels.

#include "Platform/QuickDraw/QDPorts.h"

#include <vector>

// Pixels 0xRRGGBB, rows from the top, each row `width` pixels.
struct QDPNGImage {
    SInt32 width = 0;
    SInt32 height = 0;
    std::vector<UInt32> pixels;

    UInt32 At(SInt32 col, SInt32 row) const { return pixels[size_t(row) * size_t(width) + col]; }
};

// The pixel map's pixels (through its colour table for 8 bits) as a PNG file. noErr; paramErr
// for a pixel map without memory; ioErr when the file cannot be written.
OSErr QDWritePixMapPNG(PixMapHandle pm, const char* path);
// A PNG file's pixels, any transparency composed over white. noErr; fnfErr when the file
// cannot be read as a PNG; memFullErr when out of memory.
OSErr QDReadPNG(const char* path, QDPNGImage* image);
