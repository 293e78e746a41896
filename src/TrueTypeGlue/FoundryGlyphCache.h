#pragma once
// The glyph cache as the TrueType foundry reaches it. The cache belongs to the program above
// the drawing library, so it installs its access here; with none installed the foundry finds
// no cache.

#include "TrueTypeGlue/GlyphOutline.h"

#include <memory>

// One font's glyphs, as the cache keeps them.
class FoundryGlyphSet {
public:
    virtual ~FoundryGlyphSet() = default;
    virtual GlobalGlyphMetrics GetGlobalMetrics() = 0;
    // 0, or -1 when the character has no glyph.
    virtual SInt32 GetGlyphMetrics(UInt16 charCode, GlyphMetrics* metrics) = 0;
    // The glyph's own outline, shared and not copied: the caller must not kill it.
    virtual SInt32 GetGlyphGlyphOutline(UInt16 charCode, GlyphOutline* outline) = 0;
    // The glyph index; 0 when the character has no glyph.
    virtual SInt32 GetGlyphIndex(UInt16 charCode) = 0;
};

class FoundryGlyphCache {
public:
    virtual ~FoundryGlyphCache() = default;
    // Whether the cache exists now.
    virtual bool Exists() = 0;
    // The font's set, held for the length of one foundry command; null when there is none.
    virtual std::unique_ptr<FoundryGlyphSet> GetGlyphSet(const PolyFont& font) = 0;
};

// Null removes the access.
void InstallFoundryGlyphCache(FoundryGlyphCache* cache);
FoundryGlyphCache* InstalledFoundryGlyphCache();
