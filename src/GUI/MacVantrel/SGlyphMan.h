#pragma once
// The glyph cache: for each TrueType font in use, its glyph set, made on the font's first
// request. Fonts are told apart by fontRef alone. Sets that no text site uses are dropped while
// more than five sets exist; a dropped set lives on while a caller holds it. One cache exists
// from InitGlobals at start-up to CloseGlobals at the end, reached through GetGlyphMan.

#include "GUI/MacVantrel/SGlyphSet.h"

#include <map>

class SGlyphMan {
public:
    // A copy of the font's record; only its fontRef orders keys.
    struct GlyphSetKey {
        PolyFont font;
        bool operator<(const GlyphSetKey& other) const { return font.fontRef < other.font.fontRef; }
    };

    // Makes the one cache and gives the TrueType foundry, the foundry function of text messages
    // and the bitmap callbacks to the library; when the cache exists already, a line in the error
    // log and it stays.
    static void InitGlobals();
    // Destroys the cache and every set it holds.
    static void CloseGlobals();

    HORef<SGlyphSet> GetGlyphSet(const PolyFont& font);
    // Drops sets not in use, lowest fontRef first, until five or fewer remain.
    void DeleteUnusedGlyphs();
    // The sets held now.
    size_t CountGlyphSets() const { return fGlyphSets.size(); }

private:
    std::map<GlyphSetKey, HORef<SGlyphSet>> fGlyphSets;
};

extern SGlyphMan* TheGlyphMan;

// The cache; null, and a line in the error log, when there is none.
SGlyphMan* GetGlyphMan();
