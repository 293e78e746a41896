#pragma once
// Pixel converters for picture importers: each works in place or from a source into a
// destination buffer.

#include "Platform/Core/MacTypes.h"

#include <cstddef>

// Turns a 4-bit value holding two 2-bit pixels into a byte holding two 4-bit pixels.
extern const UInt8 nybble_pair_table[16];

// Bit n set for every 4-bit value n found in either half of any byte; stops once all are set.
UInt16 ImportColorsMask(const UInt8* bytes, size_t count);
// In place: each pair of bytes (a, b) becomes (map[a] << 4) | (map[b] & 0x0F); an odd last
// byte a becomes map[a] << 4.
void ImportBytesToNybbles(UInt8* buffer, size_t count, const UInt8 map[256]);
// In place: each pair of 3-byte pixels becomes one inverted byte of their grey levels
// (r + g + b) / 48, the first pixel in the high half.
void ImportPixelsToNybbles(UInt8* buffer, size_t pixelCount);
// Pixel i becomes plane2[i], plane1[i], plane0[i]; plane k starts at k x pixelCount.
void ImportPlanesToRGB(UInt8* destination, const UInt8* planes, size_t pixelCount);
// Swaps the first and third byte of each 3-byte pixel.
void ImportReverseRGB(UInt8* buffer, size_t pixelCount);
// Inverts the three bytes of each pixel.
void ImportInvertBGR(UInt8* buffer, size_t pixelCount);
// Each byte becomes (b >> 1) | 0x80.
void ImportLightenBGR(UInt8* buffer, size_t pixelCount);
// Each byte of a pixel becomes the truncated average of its three bytes.
void ImportAverageBGR(UInt8* buffer, size_t pixelCount);
// Up to 4 bit planes of bytesPerPlane bytes each (missing planes read as 0) become 4-bit
// pixels, plane 0 the most significant bit; each 8 pixels are written as 4 bytes, the earlier
// pixel of each pair in the low half.
void ImportPlanesToNybbles(UInt8* destination, const UInt8* planes, size_t planeCount,
                           size_t bytesPerPlane);
// For each of the (count + 1) / 2 source bytes, writes the table entries of its low half and
// then of its high half.
void ImportPairsToNybbles(UInt8* destination, const UInt8* source, size_t count);
