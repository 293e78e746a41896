/*
 * Reads a font's global metrics at construction and its glyphs on demand, keeping each complete
 * glyph under its character code. The query methods go through GlyphOrReport to GetGlyph, so the
 * first query for a character loads its metrics, outline and index together. A failed read is
 * logged but not kept, and the query then logs a second line with its own number.
 */
#include "GUI/MacVantrel/SGlyphSet.h"

#include "TrueTypeGlue/Access.h"

#include "GUI/Application/ReportError/CReportError.h"

namespace {

constexpr char kSource[] = "GUI/MacVantrel/SGlyphMan";
constexpr int kNoGlobalMetrics = 96;
constexpr int kNoGlyphMetrics = 193;
constexpr int kNoGlyphOutline = 205;
constexpr int kNoMetricsGlyph = 248;
constexpr int kNoOutlineGlyph = 282;
constexpr int kNoIndexGlyph = 315;

void Report(int number) {
    CReportError::ReportError(kSource, number);
}

} // namespace

SGlyphSet::SGlyphSet(const PolyFont& font) : fFont(font), fGlobalMetrics{}, fUseCount(0) {
    if (GetFontGlobalGlyphMetrics(fFont, &fGlobalMetrics) != noErr) {
        // Discards anything a failed read may have left behind; the set stays usable with zero
        // metrics.
        fGlobalMetrics = {};
        Report(kNoGlobalMetrics);
    }
}

HORef<SGlyph> SGlyphSet::GetGlyph(UInt16 charCode) {
    if (auto found = fGlyphs.find(charCode); found != fGlyphs.end()) return found->second;
    GlyphMetrics metrics;
    if (GetFontGlyphMetrics(fFont, charCode, &metrics) != noErr) {
        Report(kNoGlyphMetrics);
        return HORef<SGlyph>(nullptr);
    }
    HORef<SGlyph> glyph(new SGlyph);
    const SInt32 index = GetCharGlyphIndexFM(fFont, charCode);
    // With a negative index no outline is read. The glyph is still cached, with its metrics, an
    // empty outline and that index, and counts as found.
    if (index >= 0) {
        GlyphOutline outline;
        if (InitGlyphOutline(&outline) != noErr) {
            Report(kNoGlyphOutline);
            return HORef<SGlyph>(nullptr);
        }
        if (GetGlyphOutlineFM(fFont, index, &outline, nullptr) != noErr) {
            // The outline is still a local record here, so no glyph's destructor would release its
            // blocks. After SetGlyphOutline the glyph owns them.
            KillGlyphOutline(&outline);
            Report(kNoGlyphOutline);
            return HORef<SGlyph>(nullptr);
        }
        glyph->SetGlyphOutline(outline);
    }
    glyph->SetMetrics(metrics);
    glyph->SetIndex(index);
    glyph->SetCharCode(charCode);
    fGlyphs.emplace(charCode, glyph);
    return glyph;
}

SInt32 SGlyphSet::GetGlyphMetrics(UInt16 charCode, GlyphMetrics* metrics) {
    const HORef<SGlyph> glyph = GlyphOrReport(charCode, kNoMetricsGlyph);
    if (glyph == nullptr) return -1;
    *metrics = glyph->GetMetrics();
    return noErr;
}

SInt32 SGlyphSet::GetGlyphGlyphOutline(UInt16 charCode, GlyphOutline* outline) {
    const HORef<SGlyph> glyph = GlyphOrReport(charCode, kNoOutlineGlyph);
    if (glyph == nullptr) return -1;
    *outline = glyph->GetGlyphOutline();
    return noErr;
}

SInt32 SGlyphSet::GetGlyphIndex(UInt16 charCode) {
    const HORef<SGlyph> glyph = GlyphOrReport(charCode, kNoIndexGlyph);
    // A negative index stored in a cached glyph is passed on unchanged, so it differs from the 0
    // given for a failed read.
    return glyph == nullptr ? 0 : glyph->GetIndex();
}

HORef<SGlyph> SGlyphSet::GlyphOrReport(UInt16 charCode, int errorNumber) {
    HORef<SGlyph> glyph = GetGlyph(charCode);
    if (glyph == nullptr) Report(errorNumber);
    return glyph;
}
