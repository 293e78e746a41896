// Glyph outlines read through either route of the table access.

#include "TrueTypeGlue/GlyphOutline.h"

#include "TrueTypeGlue/GlyphReader.h"
#include "TrueTypeGlue/KeptFontTables.h"
#include "TrueTypeGlue/ResourceFontScope.h"

// The tables are opened for this call alone, and the reading is finished before the scope ends.
SInt32 GetGlyphOutline(Handle font, SInt32 glyph, GlyphOutline* outline, const GlyphMatrix) {
    ResourceFontScope scope(font, true);
    return ReadGlyphOutline(scope.Tables(), glyph, outline);
}

SInt32 GetGlyphOutlineFM(const PolyFont& font, SInt32 glyph, GlyphOutline* outline,
                         const GlyphMatrix) {
    KeptFontTables& kept = KeptTablesOf(font);
    // The result only decides whether loca and glyf are checked too, so a font that does not list
    // head logs no line for loca; the reading goes on either way and returns its own result.
    if (KeptTablesListed(kept, kKeptHead | kKeptHhea | kKeptHmtx))
        KeptTablesListed(kept, kKeptLoca | kKeptGlyf);
    return ReadGlyphOutline(kept.Standard(), glyph, outline);
}
