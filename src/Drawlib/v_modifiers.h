#pragma once
// The style modifiers of the open message: mirrored, upside down, cut out of a frame, turned
// (by the character angle, a wacky angle per letter or a growing angle), italic and staggered.
// They bend each letter's path right after the foundry built it, and they shrink the heights
// that measuring and charting use. Letter paths are in 8.8 chart units: a letter's em spans
// 0 to 0xFFFF, y growing downwards.

#include "Drawlib/d_outline.h"

// Style modifier bits of a message.
enum : UInt16 {
    kModifierUpsideDown = 0x0001,
    kModifierWiderGap = 0x0002,
    kModifierDoubleOutline = 0x0004,
    kModifierTripleOutline = 0x0008,
    kModifierItalic = 0x0010,
    kModifierTilted = 0x0020,
    kModifierWacky = 0x0040,
    kModifierRotateInSequence = 0x0080,
    kModifierStaggered = 0x0100,
    kModifierMirrored = 0x0200,
    kModifierCutout = 0x0400,
    kModifierBreakBetweenWords = 0x0800,
    kModifierWidestGap = 0x1000,
    kModifierWiderRows = 0x2000,
    kModifierOneLetterARow = 0x4000,
    kModifierConstrainFrame = 0x8000,
};

// Geometry computed once per chart from the raw extents.
extern UInt16 cutoutStyleOffsetX, cutoutStyleOffsetY, cutoutStyleBottomY;
extern UInt16 rotationStylePivotY;
extern UInt16 staggeredStyleMaxOffsetY;

extern const SInt16 wackyAngleTable[15];
extern const UInt8 staggeredOffsetTable[2];

// Non-zero when the letters are turned.
bool ModifiersRotate();
// True when the raw extents of the letters must be measured.
bool ModifiersNeedRawYs();
// The height of something h high once the modifiers have shrunk the letters.
UInt16 ModifiersHeightScale(UInt16 h);
// d times 4 with both outline bits, 2 or 3 with one of them.
UInt16 ModifyOutlineDiameter(UInt16 d, UInt16 modifiers);
void InitializeStyleModifiers();
// Applies the modifiers to letter i's path, the workspace's path outline.
UInt16 ModifyThePath(SInt16 letter);
void ThreeQuartersThePath();
// Turns the points about the middle of the em, scaled by about 0.7071 so that they stay inside
// the 16-bit range.
void SafelyRotatePolylist(Outline* outline, UInt16 angle);
