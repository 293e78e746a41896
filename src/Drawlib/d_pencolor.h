#pragma once
// The current drawing colour turned into the pens of the current port or Quartz context:
// colours, and on screens of few colours an 8 by 8 pattern of black on white.

#include "Drawlib/d_coloring.h"

// Depth indexes of a screen or offscreen port.
enum : SInt16 {
    kDepthIndex1Bit = 0,
    kDepthIndex2To3Bits = 1,
    kDepthIndex4To7Bits = 2,
    kDepthIndex8BitsAndMore = 3,
};

// The RGB of a direct colour 0x00RRGGBB, each component times 256.
RGBColor UnpackDirectColor(Vexcolor color);

// Black on white with the pattern of a monochrome code (colours above 34 through the colour
// registry's monochrome code; 256 and above a pattern of their own); solid black when the
// device draws all black. 2 when the code has no pattern (a negative code, or a registry code
// past the table), which then draws with the pattern of codes 256 and above; else 0.
SInt16 SetBWColoring(SInt16 code);

// Sets the pens from the current device's drawing colour for a port of the depth index: the
// palette's colour (or, in direct colour, the colour itself) on 8 bits and more and in direct
// colour, patterns on fewer bits. In a Quartz context the fill and stroke colours are set,
// with no colour fully transparent. 2 for a depth index outside 0 to 3 (nothing set), a
// pattern code without a pattern, or an indexed colour without a palette (drawn black);
// else 0.
SInt16 SetRGBColorsAndPattern(SInt16 depthIndex);

// Makes the colour the device's drawing colour and sets the pens for it, unless the device's
// screens differ in depth (the screen device then sets them per screen).
void StdDrawColoring(Vexcolor color);
