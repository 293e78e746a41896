#pragma once
// Decodes a glyph of a font's tables into an outline, for both routes of GetGlyphOutline.

#include "TrueTypeGlue/GlyphOutline.h"
#include "TrueTypeGlue/SfntTables.h"

SInt32 ReadGlyphOutline(const SfntTables& tables, SInt32 glyph, GlyphOutline* outline);
