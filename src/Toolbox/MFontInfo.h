#pragma once
// The measures of the current port's font, taken when the object is made.

#include "Platform/Fonts/PortText.h"

class MFontInfo : public FontInfo {
public:
    MFontInfo() { GetFontInfo(this); }

    SInt16 Ascent() const { return ascent; }
    // Ascent, descent and leading.
    SInt16 LineHeight() const { return SInt16(ascent + descent + leading); }
};
