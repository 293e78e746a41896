/*
 * Owns one glyph's outline blocks, killing them on destruction or when an outline with different
 * endPoints arrives.
 */
#include "GUI/MacVantrel/SGlyph.h"

SGlyph::SGlyph() : fMetrics{}, fOutline{}, fIndex(0), fCharCode(0) {}

SGlyph::~SGlyph() {
    KillGlyphOutline(&fOutline);
}

void SGlyph::SetGlyphOutline(const GlyphOutline& outline) {
    if (outline.endPoints != fOutline.endPoints) KillGlyphOutline(&fOutline);
    fOutline = outline;
}
