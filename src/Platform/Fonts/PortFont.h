#pragma once
// The font of a port as text measuring and drawing use it: the face, the size in pixels and the
// position of each character along the baseline. For the platform layer's own code.

#include "Platform/Fonts/FontFace.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDText.h"

#include <vector>

struct PortFont {
    FontFace* face = nullptr; // null when the machine has no font
    double size = 12;
    Style style = normal;

    // The font of the port's text settings (the current port's when null).
    static PortFont Of(CGrafPtr port);

    // The pixels per font unit.
    double Scale() const { return face != nullptr ? size / face->Units().unitsPerEm : 0; }
    // The glyph of a Mac Roman byte (0 for control characters, which have no width).
    UInt32 Glyph(UInt8 c) const;
    // The advance of a byte in pixels (a pixel less when condensed).
    double Advance(UInt8 c) const;
    // Where each byte begins, from 0, and after the last one the whole width.
    std::vector<double> Positions(const UInt8* text, size_t count) const;
    // The whole width rounded to pixels, as QuickDraw reports widths.
    SInt16 Width(const UInt8* text, size_t count) const;
};
