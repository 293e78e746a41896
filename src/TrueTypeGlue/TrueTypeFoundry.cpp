/*
 * Serves foundry commands for a PolyFont through one dispatching function. Opening has to come
 * first: it stores the font's ascent and height, by which every later metric and vertex is scaled.
 * Opening, the visibility test and outline building each fetch a glyph set from the installed
 * cache and log a failure under the command's own number, while character metrics bypass the cache
 * and log nothing. Building empties the caller's outline and then hands the glyph's points to the
 * converter.
 */
#include "TrueTypeGlue/TrueTypeFoundry.h"

#include "TrueTypeGlue/Access.h"
#include "TrueTypeGlue/FoundryGlyphCache.h"
#include "TrueTypeGlue/FoundryUnits.h"

#include "Drawlib/v_typefunctions.h"

#include "GUI/Application/ReportError/CReportError.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

using FoundryUnits::Distance;
using FoundryUnits::Frac;

namespace {

constexpr char kSource[] = "TrueTypeGlue/TrueTypeFoundry";
constexpr UInt16 kLargestFontHeight = 0x3FFF;
// A fraction of the font's height, unlike the limit above, which is in font units: 0x4000 of
// 0x10000 is a quarter.
constexpr UInt16 kQuarterHeight = 0x4000;

// The error numbers the log gets for each command: no glyph cache, no glyph set, and what the
// set could not give.
struct Errors {
    int noCache, noSet, noMetrics, noOutline;
};
// A zero stands for a failure that the command does not report.
constexpr Errors kOpenErrors = {233, 239, 0, 0};
constexpr Errors kVisibleErrors = {378, 384, 391, 0};
constexpr Errors kBuildErrors = {446, 452, 459, 473};

void Report(int number) {
    CReportError::ReportError(kSource, number);
}

// The font's glyph set for one command; null (and its line in the log) when there is none.
std::unique_ptr<FoundryGlyphSet> GlyphSetOf(const PolyFont& font, const Errors& errors) {
    FoundryGlyphCache* cache = InstalledFoundryGlyphCache();
    if (cache == nullptr || !cache->Exists()) {
        Report(errors.noCache);
        return nullptr;
    }
    std::unique_ptr<FoundryGlyphSet> set = cache->GetGlyphSet(font);
    if (!set) Report(errors.noSet);
    return set;
}

// Values are matched to the record's fields by position, so this order must follow the record's
// declaration.
void CopyFontMetrics(const PolyFont& font, FoundryFontMetrics* metrics) {
    *metrics = {font.ascentLine, font.xHeightLine,    font.baseLine,         font.descentLine,
                font.spaceWidth, font.hasCharMetrics, font.hasCharMetricsLow};
}

// Empties the outline as starting a path does, with the last-command byte in place.
void ResetOutline(Outline* outline) {
    outline->vertexCount = outline->contourCount = outline->commandCount = 0;
    outline->pendingCommand = 0;
    outline->commands[0] = kPathLastCommand;
    outline->closed = 1;
    outline->orientation = 0;
}

} // namespace

// Sets the ascent and height before anything else, because each Frac below and both calls of
// TrueTypeGetMetrics divide by that height.
UInt16 TrueTypeOpen(PolyFont* font) {
    std::unique_ptr<FoundryGlyphSet> set = GlyphSetOf(*font, kOpenErrors);
    if (!set) return kFoundryLetterUnreadable;
    const GlobalGlyphMetrics global = set->GetGlobalMetrics();
    font->fontAscent = UInt16(global.yMax);
    const UInt16 height = UInt16(global.yMax - global.yMin);
    const UInt16 width = UInt16(global.xMax - global.xMin);
    // The larger side becomes the unit, so that neither side of the font's box exceeds one whole:
    // a box 1800 high and 2400 wide gives 2400.
    font->fontHeight = height > width ? height : width;
    if (font->fontHeight > kLargestFontHeight) return kFoundryFontTooLarge;
    font->ascentLine = Frac(Distance(font->fontAscent, global.ascender), font->fontHeight);
    font->baseLine = Frac(font->fontAscent, font->fontHeight);
    FoundryCharMetrics p;
    // The letter p supplies two lines at once: its top is the x-height and its bottom the descent.
    if (TrueTypeGetMetrics(&p, font, 'p') != 0) return kFoundryLetterUnreadable;
    font->xHeightLine = p.top;
    font->descentLine = p.bottom;
    FoundryCharMetrics e;
    // An unreadable E does not fail the opening; the space then gets a quarter of the height.
    font->spaceWidth = TrueTypeGetMetrics(&e, font, 'E') == 0 ? e.width / 3 : kQuarterHeight;
    font->hasCharMetrics = 1;
    font->hasCharMetricsLow = 0;
    return 0;
}

UInt16 TrueTypeGetMetrics(FoundryCharMetrics* metrics, const PolyFont* font, UInt16 character) {
    GlyphMetrics glyph;
    const SInt32 read = font->sfntHandle != nullptr
                            ? GetGlyphMetrics(font->sfntHandle, character, &glyph)
                            : GetFontGlyphMetrics(*font, character, &glyph);
    if (read != noErr) {
        *metrics = {};
        return kFoundryLetterUnreadable;
    }
    // This is the width of the glyph's box, not its advance.
    metrics->width = Frac(Distance(glyph.xMax, glyph.xMin), font->fontHeight);
    metrics->top = Frac(Distance(font->fontAscent, glyph.yMax), font->fontHeight);
    metrics->bottom = Frac(Distance(font->fontAscent, glyph.yMin), font->fontHeight);
    return 0;
}

// A failure also answers 0, so only the log tells it from a character without an outline.
SInt32 TrueTypeTestVisible(const PolyFont* font, UInt16 character) {
    std::unique_ptr<FoundryGlyphSet> set = GlyphSetOf(*font, kVisibleErrors);
    if (!set) return 0;
    GlyphMetrics metrics;
    if (set->GetGlyphMetrics(character, &metrics) != noErr) {
        Report(kVisibleErrors.noMetrics);
        return 0;
    }
    return metrics.hasOutline;
}

UInt16 TrueTypeBuild(Outline* outline, const PolyFont* font, UInt16 character) {
    // Emptied before anything can fail, so an early return does not leave the previous character's
    // path in the caller's outline.
    ResetOutline(outline);
    std::unique_ptr<FoundryGlyphSet> set = GlyphSetOf(*font, kBuildErrors);
    if (!set) return kFoundryLetterUnreadable;
    GlyphMetrics metrics;
    if (set->GetGlyphMetrics(character, &metrics) != noErr) {
        Report(kBuildErrors.noMetrics);
        return kFoundryLetterUnreadable;
    }
    // A character without a glyph is no error: the result is 0 and the outline stays empty.
    if (set->GetGlyphIndex(character) < 0) return 0;
    GlyphOutline glyph;
    if (set->GetGlyphGlyphOutline(character, &glyph) != noErr) {
        Report(kBuildErrors.noOutline);
        return kFoundryLetterUnreadable;
    }
    return ConvertTrueTypeGlyph(outline, &glyph, &metrics, font);
}

void InstallTrueTypeFoundry() {
    installedTypeObjectFunctions.trueTypeFoundry = &TrueTypeFoundryFunction;
}

UInt16 TrueTypeFoundryFunction(FoundryCommand command, void* answer, UInt8* fontBytes,
                               UInt16 character, UInt16, UInt16) {
    auto* font = reinterpret_cast<PolyFont*>(fontBytes);
    if (font == nullptr) return kFoundryLetterUnreadable;
    // These commands write through the answer pointer, so null is refused for them; opening
    // accepts null and just skips the copy.
    const bool answers = command == kFoundryMetrics || command == kFoundryVisible ||
                         command == kFoundryBuildPath || command == kFoundryBuildPolylist;
    if (answers && answer == nullptr) return kFoundryLetterUnreadable;
    switch (command) {
    case kFoundryOpen: {
        // Loading and locking happen at each open, even when the metrics are already cached,
        // because closing unlocks the handle.
        if (font->sfntHandle != nullptr) {
            LoadResource(font->sfntHandle);
            HLock(font->sfntHandle);
        }
        UInt16 result = 0;
        if (!font->opened) {
            result = TrueTypeOpen(font);
            // A failed opening leaves the flag clear, so the next open command tries again.
            // Closing does not clear it, and the cached metrics then serve the next opening.
            font->opened = result == 0;
        }
        if (answer != nullptr) CopyFontMetrics(*font, static_cast<FoundryFontMetrics*>(answer));
        return result;
    }
    case kFoundryClose:
        if (font->sfntHandle != nullptr) HUnlock(font->sfntHandle);
        return 0;
    case kFoundryMetrics:
        return TrueTypeGetMetrics(static_cast<FoundryCharMetrics*>(answer), font, character);
    case kFoundryVisible:
        *static_cast<SInt32*>(answer) = TrueTypeTestVisible(font, character);
        return 0;
    // Both commands get the same outline, curves included.
    case kFoundryBuildPath:
    case kFoundryBuildPolylist:
        return TrueTypeBuild(static_cast<Outline*>(answer), font, character);
    default:
        return kFoundryNotServed;
    }
}
