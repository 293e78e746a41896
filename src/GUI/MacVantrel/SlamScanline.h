#pragma once
// Row copies from stored bitmap rows into an offscreen world's row, forwards or mirrored.
//
// Mode bits, for 4-byte pixels only: 0x4 inverts each byte, 0x2 lightens it to (b >> 1) + 0x80
// (after the inversion when both are set). Stored 4-byte pixels are 0, red, green, blue; the
// world's are 0xFFRRGGBB in the host's order, so each is rewritten as it is copied. 1-byte
// pixels are copied unchanged whatever the mode.

#include "Platform/Core/MacTypes.h"

#include <cstddef>

void SlamScanline(const UInt8* source, size_t byteCount, UInt8* destination, size_t bytesPerPixel,
                  size_t destinationStep, SInt16 mode);
void ReverseSlamScanline(const UInt8* source, size_t byteCount, UInt8* destination,
                         size_t bytesPerPixel, size_t destinationStep, SInt16 mode);
