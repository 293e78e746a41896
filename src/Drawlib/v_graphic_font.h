#pragma once
// The foundry of the library's graphic font: a font whose letters are paths of the library's
// own vector format. The font's bytes are big-endian:
//
//   0       magic 0x0900
//   2, 4, 6 the first three global metrics (ascent, x-height and base lines)
//   8       the character count n
//   10      n offsets of the character records, from the record area
//   10 + 2n a word that is not read
//   12 + 2n the record area
//
// A character record is its width, bottom and top bytes (in 1/256 of the font height), then its
// path: a big-endian vertex count, the packed vertices and the command bytes. Characters are
// foundry codes; a code at or past n is read as code 0, the space. The font comes from outside,
// so every offset and count is checked against the length of its bytes.

#include "Drawlib/v_foundry.h"

// What the foundry is handed as its font: the font's bytes and their length.
struct GraphicFont {
    const UInt8* data;
    UInt32 size;
};

// The result of a font that is not a graphic font, or whose bytes are damaged.
constexpr UInt16 kGraphicFontDamaged = 7;

// font points at a GraphicFont. Commands 0 to 3, 8 and 9 are served; 16 answers the others.
UInt16 VexFoundryFunction(FoundryCommand command, void* answer, UInt8* font, UInt16 character,
                          UInt16 first, UInt16 second);

// The record of the character, with the number of the font's bytes from it to the end; null
// when the font's header, offset table or the record's three metric bytes lie past its bytes.
const UInt8* GetVexFontCharacter(const GraphicFont& font, UInt16 character, UInt32* available);
