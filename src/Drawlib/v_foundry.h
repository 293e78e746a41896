#pragma once
// The commands by which the message engine asks a font's foundry for its letters, and the
// metric records the foundry answers with. Metrics are unsigned 16-bit fractions of the font's
// height (0xFFFF the whole height), measured from the top of the font downwards.

#include "Platform/Core/MacTypes.h"

enum FoundryCommand : SInt16 {
    kFoundryOpen = 0,          // answer: FoundryFontMetrics
    kFoundryClose = 1,         // no answer
    kFoundryMetrics = 2,       // answer: FoundryCharMetrics of the letter
    kFoundryVisible = 3,       // answer: 32-bit truth, the letter has a visible image
    kFoundryIsSpace = 4,       // 32-bit truth: the letter is a space (0x20)
    kFoundryIsReturn = 5,      // 32-bit truth: the letter breaks the row (0x0D)
    kFoundryHalfKerns = 6,     // 32-bit truth: the letter half-kerns
    kFoundryCompare = 7,       // 32-bit: the first letter's code less the second's
    kFoundryBuildPath = 8,     // answer: the letter's Outline
    kFoundryBuildPolylist = 9, // answer: the letter's Outline, for a quick polylist
};

// The result of a command the foundry does not serve.
constexpr UInt16 kFoundryNotServed = 16;

// A font's foundry: the command, where its answer goes, the font's own record, the letter and
// two values some commands read.
using FoundryFunction = UInt16 (*)(FoundryCommand command, void* answer, UInt8* font,
                                   UInt16 character, UInt16 first, UInt16 second);
// The foundry of a message as the message engine calls it: letters are named by their index in
// the open message.
using MessageFunction = UInt16 (*)(FoundryCommand command, void* answer, SInt16 index,
                                   SInt16 secondIndex, UInt16 first, UInt16 second);

struct FoundryFontMetrics {
    UInt16 ascentLine;  // the top line
    UInt16 xHeightLine; // the second height
    UInt16 baseLine;
    UInt16 descentLine; // the bottom line
    UInt16 spaceWidth;
    // 1 and 0: read together, the word that says character metrics are available.
    UInt8 hasCharMetrics;
    UInt8 hasCharMetricsLow;
};

struct FoundryCharMetrics {
    UInt16 width; // the letter's ink width
    UInt16 top;
    UInt16 bottom;
};

static_assert(sizeof(FoundryFontMetrics) == 12);
static_assert(sizeof(FoundryCharMetrics) == 6);
