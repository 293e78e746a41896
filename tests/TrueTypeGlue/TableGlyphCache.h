/*
 * Lets the foundry run in tests without stored glyphs: the cache makes a glyph set for a font, and
 * the set answers metrics, index and outline requests by reading the tables anew. A test installs
 * the cache before charting or drawing and uninstalls it before the cache is destroyed.
 */
#pragma once
// A glyph cache for the TrueType glue's tests that reads every glyph from the font's tables when
// asked: through the font's resource when it has one, else through the Font Manager.

#include "TrueTypeGlue/Access.h"
#include "TrueTypeGlue/FoundryGlyphCache.h"
#include "TrueTypeGlue/TrueTypeTestSupport.h"

#include <memory>

namespace TrueTypeTest {

class TableGlyphs final : public FoundryGlyphSet {
public:
    explicit TableGlyphs(const PolyFont& font) : mFont(font) {}
    GlobalGlyphMetrics GetGlobalMetrics() override {
        // Zeroed first, as the outcome of the read is not checked.
        GlobalGlyphMetrics m{};
        if (mFont.sfntHandle != nullptr)
            GetGlobalGlyphMetrics(mFont.sfntHandle, &m);
        else
            GetFontGlobalGlyphMetrics(mFont, &m);
        return m;
    }
    SInt32 GetGlyphMetrics(UInt16 code, GlyphMetrics* m) override {
        // The global scope is named because this method hides the function of the same name.
        return mFont.sfntHandle != nullptr ? ::GetGlyphMetrics(mFont.sfntHandle, code, m)
                                           : GetFontGlyphMetrics(mFont, code, m);
    }
    // Maps the code to a glyph index, then reads into mOutline and hands out a shallow copy. The
    // set keeps ownership of the handles, so the copy is good only until the next outline request
    // or the end of the set.
    SInt32 GetGlyphGlyphOutline(UInt16 code, GlyphOutline* outline) override {
        const SInt32 glyph = GetGlyphIndex(code);
        const SInt32 read =
            mFont.sfntHandle != nullptr
                ? GetGlyphOutline(mFont.sfntHandle, glyph, &mOutline.outline, nullptr)
                : GetGlyphOutlineFM(mFont, glyph, &mOutline.outline, nullptr);
        *outline = mOutline.outline;
        return read == noErr ? 0 : -1;
    }
    SInt32 GetGlyphIndex(UInt16 code) override {
        return mFont.sfntHandle != nullptr ? GetCharGlyphIndex(mFont.sfntHandle, code)
                                           : GetCharGlyphIndexFM(mFont, code);
    }

private:
    PolyFont mFont;
    OwnedOutline mOutline;
};

class TableGlyphCache final : public FoundryGlyphCache {
public:
    bool Exists() override { return true; }
    // Makes a new set at each call, owned by the caller, with its own copy of the font record.
    std::unique_ptr<FoundryGlyphSet> GetGlyphSet(const PolyFont& font) override {
        return std::make_unique<TableGlyphs>(font);
    }
};

} // namespace TrueTypeTest
