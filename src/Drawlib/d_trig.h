#pragma once
// Table-driven trigonometry on 16-bit angles: 65536 units to a turn, 0x4000 = 90 degrees. An
// angle a points along (cos a, sin a); with y growing downwards, growing angles turn clockwise
// on the screen. Sine and cosine values are 2.14 fractions.

#include "Platform/Core/MacTypes.h"

#include <array>

// entry i = round(16384 * sin(i * pi / 512)), a quarter wave.
extern const std::array<UInt16, 257> sinTable;
// entry i = round(atan(i / 256) * 131072 / pi): the arctangent in quarter angle units.
extern const std::array<UInt16, 257> arctanTable;

SInt16 Sin(UInt16 angle);
SInt16 Cos(UInt16 angle);
// The angle of the vector (x, y): 0 along +x, 0x4000 along +y; 0 for (0, 0).
UInt16 Arctan(SInt16 x, SInt16 y);
// Writes the angle of (x, y) and returns the vector's length.
UInt16 XYtoPolar(UInt16* angle, SInt16 x, SInt16 y);
// The angle (-0x4000..0x4000, as an unsigned angle) whose sine is the 2.14 value v.
UInt16 Arcsin(SInt16 v);
UInt16 Arccos(SInt16 v);
