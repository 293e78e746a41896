#pragma once
// The TrueType foundry: a TrueType font (a PolyFont) answering the message engine's foundry
// commands in the drawing library's units. Metrics and outline coordinates become unsigned
// 16-bit fractions of the font's height, measured from the left of the glyph's box and from the
// top of the font's box downwards; TrueType's quadratic curves become the library's cubic
// Outline runs. Outlines and the metrics of visibility and building come from the glyph cache;
// character metrics are read from the font's tables on every call.
//
// Results: 0, 6 (the font is too large), 7 (metrics or outline unreadable), 9, 10 and 11 (the
// Outline's command, contour and vertex limits), 16 (a command not served).

#include "TrueTypeGlue/GlyphOutline.h"

#include "Drawlib/d_outline.h"
#include "Drawlib/v_foundry.h"

enum : UInt16 {
    kFoundryFontTooLarge = 6,
    kFoundryLetterUnreadable = 7,
};

// The font is a PolyFont. The two last values are not used.
UInt16 TrueTypeFoundryFunction(FoundryCommand command, void* answer, UInt8* font, UInt16 character,
                               UInt16, UInt16);

// Makes this the foundry of the messages set in TrueType fonts.
void InstallTrueTypeFoundry();

// Fills the font's cached metrics: 0, 6 or 7.
UInt16 TrueTypeOpen(PolyFont* font);
// 0, or 7 with an all-zero record.
UInt16 TrueTypeGetMetrics(FoundryCharMetrics* metrics, const PolyFont* font, UInt16 character);
// 1 when the character has an outline, else 0.
SInt32 TrueTypeTestVisible(const PolyFont* font, UInt16 character);
UInt16 TrueTypeBuild(Outline* outline, const PolyFont* font, UInt16 character);

UInt16 ConvertTrueTypeGlyph(Outline* outline, const GlyphOutline* glyph,
                            const GlyphMetrics* metrics, const PolyFont* font);
UInt16 ConvertTrueTypeContour(Outline* outline, SInt32 points, const SInt32* xs, const SInt32* ys,
                              const UInt8* onCurve, const GlyphMetrics* metrics,
                              const PolyFont* font);
UInt16 ConvertTrueTypePoint(Outline* outline, SInt32 index, SInt32 lastIndex, const SInt32* xs,
                            const SInt32* ys, const UInt8* onCurve, const GlyphMetrics* metrics,
                            const PolyFont* font);
UInt16 ConvertTrueTypeVertex(Outline* outline, SInt32 x, SInt32 y, const GlyphMetrics* metrics,
                             const PolyFont* font);
