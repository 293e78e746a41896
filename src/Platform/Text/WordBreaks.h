#pragma once
// The Script Manager's word breaks for Mac Roman text. A word is a run of characters between
// blanks, tabs and line ends (carriage returns and line feeds); a run of those break characters
// counts as one word of its own, as the old finder had it.

#include "Platform/Core/MacTypes.h"

struct OffPair {
    SInt16 offFirst;
    SInt16 offSecond;
};
using OffsetTable = OffPair[3];

// A script's own break table; the finder always breaks by the rule above, so null is the usual
// argument.
struct NBreakTable;
using BreakTablePtr = NBreakTable*;

// The word around offset: offsets[0] gets its first offset and the offset just past its end.
// With leadingEdge the word is the one of the character at offset, else of the character
// before it; an offset at the start (trailing edge) or at the end (leading edge) of the text
// gives the empty word there, and one outside the text is moved onto its nearer end. The two
// other pairs, which only two-byte scripts fill, are zero.
void FindWordBreaks(Ptr textPtr, SInt16 textLength, SInt16 offset, Boolean leadingEdge,
                    BreakTablePtr breaks, OffsetTable offsets, ScriptCode script);
