#pragma once
// The Script Manager's line layout, measured with the current port's font.

#include "Platform/Core/MacTypes.h"

using StyledLineBreakCode = SInt8;
enum : StyledLineBreakCode {
    smBreakWord = 0,     // the line ends after a word (and the spaces after it)
    smBreakChar = 1,     // a word longer than the line was broken inside
    smBreakOverflow = 2, // the text up to textEnd fits, with width to spare
};

// Finds where the line that starts at textStart ends: *textWidth is the width left (16.16
// pixels). The line ends after a carriage return, or after the last word (with the spaces after
// it) that fits; a first word wider than the line is broken after its last byte that fits (at
// least one byte). *textOffset receives the end, counted from textPtr; when everything up to
// textEnd fits, the end is textEnd and *textWidth is reduced by the text's width.
StyledLineBreakCode StyledLineBreak(Ptr textPtr, SInt32 textLen, SInt32 textStart, SInt32 textEnd,
                                    SInt32 flags, Fixed* textWidth, SInt32* textOffset);

// The length of the text without the white space at its end (spaces, tabs, carriage returns,
// line feeds).
SInt32 VisibleLength(Ptr textPtr, SInt32 textLength);
