/*
 * Finds line ends in Mac Roman text, measured byte by byte with the current port's font.
 * StyledLineBreak adds up advances and remembers the place after the latest space, to which it
 * returns when a character goes past the limit. With 10-pixel characters and 35 pixels, "ab cd"
 * reaches 40 at 'c' and ends at offset 3. VisibleLength trims white space and measures nothing.
 */
#include "Platform/Fonts/LineBreak.h"

#include "Platform/Fonts/Fonts.h"
#include "Platform/Fonts/PortFont.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr UInt8 kReturn = 0x0D;

bool IsSpace(UInt8 c) {
    return c == ' ' || c == '\t';
}

bool IsWhite(UInt8 c) {
    return IsSpace(c) || c == kReturn || c == '\n';
}

} // namespace

StyledLineBreakCode StyledLineBreak(Ptr textPtr, SInt32 textLen, SInt32 textStart, SInt32 textEnd,
                                    SInt32, Fixed* textWidth, SInt32* textOffset) {
    InitFonts();
    const auto* text = reinterpret_cast<const UInt8*>(textPtr);
    // The end is clamped first, as it then bounds the start.
    textEnd = std::clamp(textEnd, SInt32(0), std::max(textLen, SInt32(0)));
    textStart = std::clamp(textStart, SInt32(0), textEnd);
    const PortFont font = PortFont::Of(nullptr);
    const double limit = *textWidth / 65536.0;
    double width = 0;
    SInt32 lastWordEnd = -1;
    for (SInt32 i = textStart; i < textEnd; ++i) {
        const UInt8 c = text[i];
        if (c == kReturn) {
            *textOffset = i + 1;
            return smBreakWord;
        }
        if (IsSpace(c)) {
            // Spaces hang past the edge; the line may end after them.
            width += font.Advance(c);
            lastWordEnd = i + 1;
            continue;
        }
        width += font.Advance(c);
        // A character that fits exactly stays on the line.
        if (width > limit) {
            if (lastWordEnd > textStart) {
                while (lastWordEnd < textEnd && IsSpace(text[lastWordEnd]))
                    ++lastWordEnd;
                *textOffset = lastWordEnd;
                return smBreakWord;
            }
            *textOffset = std::max(i, textStart + 1);
            return smBreakChar;
        }
    }
    *textOffset = textEnd;
    *textWidth -= Fixed(std::lround(width * 65536.0));
    // Hanging spaces count in the width taken off, so the rest can fall below zero.
    return smBreakOverflow;
}

SInt32 VisibleLength(Ptr textPtr, SInt32 textLength) {
    const auto* text = reinterpret_cast<const UInt8*>(textPtr);
    while (textLength > 0 && IsWhite(text[textLength - 1]))
        --textLength;
    return std::max(textLength, SInt32(0));
}
