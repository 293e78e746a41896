#pragma once
// The effect class records and the canned colour tables of the type effects, as far as the
// colour-set code reads them: each class's surfaces, its canned colour sets and the range of
// its colour list that the colour transforms act on, the background pairs of the canned sets
// and the inversion of every colour code.

#include "Platform/Core/MacTypes.h"

#include <array>
#include <cstddef>

constexpr int kColorsetClassCount = 44;
// Classes from here on (the transform and bitmap classes) colour their surfaces from byte 0
// of a colour list; the others keep bytes 0 and 1 for the background pair.
constexpr int kFirstTransformClass = 41;
// Every class has this many canned colour sets, numbered from 0.
constexpr int kCannedColorsetCount = 37;
constexpr int kColorCodeCount = 256;

// The 56-byte effect class record. The bytes left as effect fields belong to the type
// objects' own use of the record.
struct ColorsetClass {
    UInt8 surfaceCount; // colour bytes of the class; lists hold at most 23
    UInt8 setStride;    // a canned set is 2 * setStride bytes
    UInt8 effectFields1[6];
    UInt8 rangeStep; // the colour range that reverse, rotate, invert and lighten act on
    UInt8 rangeFirst;
    UInt8 rangeLast;
    UInt8 effectFields2[5];
    const UInt8* colorsetData; // kCannedColorsetCount sets of 2 * setStride bytes
    UInt8 effectFields3[8];
    // Per surface: 0-23 the set's colour, 24-45 the set's colour or black for none, 46-68 the
    // set's colour or none for white, 69 and above the fixed colour code (byte - 69).
    UInt8 surfaceMap[24];
};

static_assert(sizeof(ColorsetClass) == 56);
static_assert(offsetof(ColorsetClass, rangeStep) == 8);
static_assert(offsetof(ColorsetClass, rangeFirst) == 9);
static_assert(offsetof(ColorsetClass, rangeLast) == 10);
static_assert(offsetof(ColorsetClass, surfaceMap) == 32);

// The class records by class index: the canned records until the type objects put their own
// in place.
extern std::array<const ColorsetClass*, kColorsetClassCount> class_pointer_array;

// The background pair (fill, frame) of each canned set, two bytes per set number.
extern const UInt8 background_colorset_data[2 * kCannedColorsetCount];

// The inverted colour code of each colour code: its complement in the palette, greys among
// the greys and colours among the colours; no colour and paper stay as they are.
extern const UInt8 Invert_Colorset_Data[kColorCodeCount];
