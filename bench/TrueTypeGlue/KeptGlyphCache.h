/*
 * Glyph sets are made anew for each request, but they share one map of glyphs that belongs to the
 * cache. The first request for a character code fills its metrics, index and outline together;
 * later requests, from that set or another, find the entry there. Sets hold the map by reference,
 * so the cache must outlive them.
 */
#pragma once
// A glyph cache for the TrueType glue's benchmarks that keeps each glyph as first read through
// the Font Manager, as the program's cache does.

#include "TrueTypeGlue/Access.h"
#include "TrueTypeGlue/FoundryGlyphCache.h"
#include "TrueTypeGlue/GlyphOutline.h"

#include <map>
#include <memory>

struct KeptGlyph {
    GlyphMetrics metrics{};
    GlyphOutline outline{};
    SInt32 index = 0;
};

class KeptGlyphs final : public FoundryGlyphSet {
public:
    explicit KeptGlyphs(const PolyFont& font, std::map<UInt16, KeptGlyph>& glyphs)
        : mFont(font), mGlyphs(glyphs) {}
    GlobalGlyphMetrics GetGlobalMetrics() override {
        GlobalGlyphMetrics m{};
        GetFontGlobalGlyphMetrics(mFont, &m);
        return m;
    }
    SInt32 GetGlyphMetrics(UInt16 code, GlyphMetrics* m) override {
        *m = Glyph(code).metrics;
        return 0;
    }
    SInt32 GetGlyphGlyphOutline(UInt16 code, GlyphOutline* outline) override {
        *outline = Glyph(code).outline;
        return 0;
    }
    SInt32 GetGlyphIndex(UInt16 code) override { return Glyph(code).index; }

private:
    KeptGlyph& Glyph(UInt16 code) {
        auto [at, made] = mGlyphs.try_emplace(code);
        // True only when the code was just inserted: asking for 65 twice reads the font once.
        if (made) {
            KeptGlyph& g = at->second;
            GetFontGlyphMetrics(mFont, code, &g.metrics);
            g.index = GetCharGlyphIndexFM(mFont, code);
            InitGlyphOutline(&g.outline);
            // Outlines are read by glyph index, not character code, so the index must be set
            // first.
            GetGlyphOutlineFM(mFont, g.index, &g.outline, nullptr);
        }
        return at->second;
    }
    PolyFont mFont;
    std::map<UInt16, KeptGlyph>& mGlyphs;
};

class KeptGlyphCache final : public FoundryGlyphCache {
public:
    ~KeptGlyphCache() override {
        for (auto& [code, glyph] : mGlyphs)
            KillGlyphOutline(&glyph.outline);
    }
    bool Exists() override { return true; }
    std::unique_ptr<FoundryGlyphSet> GetGlyphSet(const PolyFont& font) override {
        return std::make_unique<KeptGlyphs>(font, mGlyphs);
    }

private:
    // Keyed by character code alone, so one cache goes with one font.
    std::map<UInt16, KeptGlyph> mGlyphs;
};
