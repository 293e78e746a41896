#pragma once
// QuickDraw text in the current port: measured from the port's font (family, style and size,
// TextFont, TextFace and TextSize) by the font's own advance widths and metrics, and drawn
// through Cairo at the pen, which moves past what was drawn. Bold and italic choose the family's
// bold and italic fonts; underline draws a line under the text; condensed characters stand a
// pixel closer each. A size of 0 is 12 points. While
// the port records a picture the text goes into it.

#include "Platform/Fonts/Fonts.h"

struct FontInfo {
    SInt16 ascent;
    SInt16 descent;
    SInt16 widMax;
    SInt16 leading;
};

void GetFontInfo(FontInfo* info);

SInt16 CharWidth(SInt16 ch);
SInt16 StringWidth(ConstStr255Param s);
SInt16 TextWidth(const void* textBuf, SInt16 firstByte, SInt16 byteCount);

void DrawChar(SInt16 ch);
void DrawString(ConstStr255Param s);
void DrawText(const void* textBuf, SInt16 firstByte, SInt16 byteCount);
