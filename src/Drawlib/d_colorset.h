#pragma once
// Colour lists of the type effects: one colour code per surface of an effect, loaded from the
// canned colour sets of its class, recognised as one of them, and lightened, inverted,
// reversed, rotated or made monochrome as the colour dialogs offer.
//
// A list is 23 bytes. Bytes 0 and 1 are the background pair and the effect's own surfaces
// follow from byte 2 (from byte 0 for the transform and bitmap classes, 41 to 43).
//
// A colour-set code has the background in bit 0, reversed in bit 1, lightened in bit 2 and
// the canned set's number in bits 3 to 15: counted from 1 in LoadColorset and
// IdentifyColorset (0 there is the custom list), from 0 in LoadNumberedColorset.
//
// Class indexes outside 0 to 43 are refused: nothing is loaded or changed.

#include "Platform/Core/MacTypes.h"

constexpr int kColorListSize = 23;
// The custom key of a store that holds no custom list.
constexpr SInt16 kNoCustomColorset = -99;

enum : UInt16 {
    kColorsetBackground = 1,
    kColorsetReversed = 2,
    kColorsetLightened = 4,
    kColorsetModifierBits = 7,
    kColorsetNumberShift = 3,
};

// Loads the canned set numbered code >> 3 from 0, with the modifiers of the code's low bits
// (reversed before lightened). Returns the class's surface count, at most 23; a set number
// past the canned sets leaves the list cleared and gives 0.
SInt16 LoadNumberedColorset(UInt8* list, UInt16 code, UInt16 classIndex);

// With the key kNoCustomColorset, loads the canned set of the code (counted from 1); else
// copies the source list (when there is one) and lightens, then reverses it as the code says.
void LoadColorset(UInt8* list, UInt16 classIndex, UInt16 code, const UInt8* source, SInt16 key);

// The code of the canned set (with modifiers) that the list equals, tried in order of the
// modifiers and then of the sets; else the modifiers that make the stored custom list equal
// it; else 0, after storing the list as the custom list with the class as its key. Lists
// whose background pair is 0 0 never identify with the background bit.
UInt16 IdentifyColorset(const UInt8* list, SInt16 classIndex, UInt8* store, SInt16* customKey);

// Which modifiers make the custom list equal the target: 0 (also when none does), 4
// lightened, 6 lightened and reversed, 2 reversed.
UInt16 DecipherCustomBits(const UInt8* target, const UInt8* custom, UInt16 classIndex);

// The number of colour bytes of the class, at most 23.
SInt16 ColorsetSurfaceCount(SInt16 classIndex);

// Transforms of the class's colour range, in place.
void ReverseDrawingColors(UInt8* list, UInt16 classIndex);
// Every entry one step up, the last to the first position.
void RotateDrawingColors(UInt8* list, UInt16 classIndex);
void InvertDrawingColors(UInt8* list, UInt16 classIndex);
void LightenDrawingColors(UInt8* list, UInt16 classIndex);
// Colours (codes above 34) become the colour registry's monochrome code; greys stay.
void MonoDrawingColors(UInt8* list, UInt16 classIndex);

// The code's entry in the inversion table.
UInt8 InvertDrawingColor(UInt8 code);
