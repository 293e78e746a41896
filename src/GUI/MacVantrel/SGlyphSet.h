#pragma once
// One font's glyphs in the glyph cache: the font's global metrics, read when the set is made,
// and one glyph per character code asked for, read from the font once. The use count is the
// number of text sites whose font this is; a set whose count is 0 or less is not in use.

#include "GUI/MacVantrel/SGlyph.h"

#include "Toolbox/Includes/HORef.h"

#include <map>

class SGlyphSet {
public:
    explicit SGlyphSet(const PolyFont& font);
    SGlyphSet(const SGlyphSet&) = delete;
    SGlyphSet& operator=(const SGlyphSet&) = delete;

    void AddRef() { ++fUseCount; }
    void DeleteRef() { --fUseCount; }
    bool IsInUse() const { return fUseCount > 0; }

    // The character's glyph, read on its first request; empty when it cannot be read (it is
    // read again on the next request).
    HORef<SGlyph> GetGlyph(UInt16 charCode);
    // 0, or -1 when there is no glyph.
    SInt32 GetGlyphMetrics(UInt16 charCode, GlyphMetrics* metrics);
    // The glyph's own outline, shared and not copied: the caller must not kill it.
    SInt32 GetGlyphGlyphOutline(UInt16 charCode, GlyphOutline* outline);
    // 0 when there is no glyph.
    SInt32 GetGlyphIndex(UInt16 charCode);
    GlobalGlyphMetrics GetGlobalMetrics() const { return fGlobalMetrics; }

private:
    // The glyph, or a line with the error number in the error log.
    HORef<SGlyph> GlyphOrReport(UInt16 charCode, int errorNumber);

    PolyFont fFont;
    std::map<UInt16, HORef<SGlyph>> fGlyphs;
    GlobalGlyphMetrics fGlobalMetrics;
    SInt32 fUseCount;
};
