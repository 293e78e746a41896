#pragma once
// The framework's drawing of text into a rectangle: words wrapped to the rectangle's width and
// each line placed as the justification says, measured and drawn with the current port's text
// settings. Buttons' titles and table cells draw through it.

#include "Platform/QuickDraw/QDPorts.h"

#include <vector>

namespace JustifiedText {

// One line of the text: its bytes (without white space at its end) and where it is drawn.
struct Line {
    SInt32 offset;
    SInt32 length;
    SInt16 h;
    SInt16 baseline;
};

// The lines of the Mac Roman bytes in the rectangle: a carriage return ends a line, others end
// after the last word that fits the width (a word wider than the line is broken inside); flush
// left (teFlushLeft), flush right (teFlushRight), centred (teCenter), or the system's direction
// for teFlushDefault. The first baseline lies at the rectangle's top plus the font's ascent and
// leading, each next one a line height lower; lines whose baseline falls below the rectangle
// are left out.
std::vector<Line> Layout(const char* text, SInt32 length, const Rect& rect, SInt16 justification);

// Draws those lines in the current port, clipped to the rectangle (inside the clip already set).
// The port's pen and clip are kept.
void DrawWithJustification(const char* text, SInt32 length, const Rect& rect, SInt16 justification);

} // namespace JustifiedText
