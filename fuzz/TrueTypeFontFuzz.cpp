// TrueType fonts from outside (font files, 'sfnt' resources): the bytes read as a font resource
// through the table access, the metrics of every character, and the outline of every glyph,
// which the contour paths and the foundry's conversion take in turn. A glyph read as a success
// must be whole: end points that rise to the last point, on-curve bytes of 0 or 1, blocks of
// the sizes the counts say.

#include "FuzzSupport.h"

#include "TrueTypeGlue/Access.h"
#include "TrueTypeGlue/GlyphOutline.h"
#include "TrueTypeGlue/Paths.h"
#include "TrueTypeGlue/TrueTypeFoundry.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Memory/MacMemory.h"

#include <algorithm>

namespace {

// The glyphs read from one font, so that a font of many glyphs stays quick.
constexpr SInt32 kGlyphsRead = 400;

// Runs before the other glyph checks, because they rely on these counts and blocks.
void CheckWhole(const GlyphOutline& o) {
    FUZZ_CHECK(o.contourCount >= 0 && o.pointCount >= 0, "negative counts");
    // An end point takes two bytes, an on-curve flag one and a coordinate four: 2 contours with 7
    // points need blocks of 4, 7, 28 and 28 bytes.
    FUZZ_CHECK(GetHandleSize(o.endPoints) == 2 * o.contourCount, "end points block size");
    FUZZ_CHECK(GetHandleSize(o.onCurve) == o.pointCount, "on-curve block size");
    FUZZ_CHECK(GetHandleSize(o.xCoords) == 4 * o.pointCount, "x block size");
    FUZZ_CHECK(GetHandleSize(o.yCoords) == 4 * o.pointCount, "y block size");
    const auto* ends = reinterpret_cast<const UInt16*>(*o.endPoints);
    // Starting at -1 lets the first contour end at point 0 and lets an empty glyph pass, as its
    // point count less one is also -1. With 7 points, ends of 3 and 6 pass; 3 and 3 do not.
    SInt32 previous = -1;
    for (SInt32 c = 0; c < o.contourCount; previous = ends[c++])
        FUZZ_CHECK(ends[c] > previous, "end points that do not rise");
    FUZZ_CHECK(previous == o.pointCount - 1, "points past the last contour");
    const auto* onCurve = reinterpret_cast<const UInt8*>(*o.onCurve);
    for (SInt32 i = 0; i < o.pointCount; ++i)
        FUZZ_CHECK(onCurve[i] <= 1, "an on-curve byte other than 0 or 1");
}

void WalkPaths(const GlyphOutline& o) {
    paths* p = OutlineToPaths(&o);
    FUZZ_CHECK(p != nullptr, "a whole outline makes no paths");
    FUZZ_CHECK(SizeOfPaths(p) == GetPtrSize(reinterpret_cast<Ptr>(p)), "paths of the wrong size");
    const path* contour = FirstPath(p);
    // NextPath also runs after the last contour, but the pointer it gives then is not read.
    for (SInt32 c = 0; c < p->contourCount; ++c, contour = NextPath(contour)) {
        pathWalker walker;
        InitPathWalker(&walker, contour);
        SInt32 segments = 0;
        while (NextPathSegment(&walker))
            ++segments;
        FUZZ_CHECK(segments <= contour->pointCount, "more segments than points");
    }
    Rect bounds;
    GetPathsBounds(p, &bounds);
    DisposePaths(p);
}

void Convert(const GlyphOutline& o, Handle font, SInt32 glyph, const PolyFont& record) {
    GlyphMetrics metrics{};
    SInt32 length = 0;
    const UInt8* data = GetSfntGlyphPtr(font, glyph, &length);
    // The glyph header is ten bytes with xMin at offset 2, so a shorter or absent glyph keeps an
    // xMin of 0.
    if (data != nullptr && length >= 10) metrics.xMin = SInt16(ReadBE16(data + 2));
    Outline outline{};
    const UInt16 result = ConvertTrueTypeGlyph(&outline, &o, &metrics, &record);
    // An outline may hold more than the fixed limits allow, so the three "full" results count as
    // proper answers. The limits must hold even then.
    FUZZ_CHECK(result == 0 || result == kPathCommandsFull || result == kPathContoursFull ||
                   result == kPathVerticesFull,
               "a whole outline that cannot be converted");
    FUZZ_CHECK(outline.vertexCount <= kOutlineVertexLimit &&
                   outline.commandCount <= kOutlineCommandLimit &&
                   outline.contourCount <= kOutlineContourLimit,
               "a conversion past the outline's limits");
}

void ReadTables(Handle font) {
    // The bound is inclusive: n tables are asked for at n + 1 indexes, so at least one index has
    // no table and its tag must be coped with.
    for (SInt32 i = 0, n = CountSfntTables(font); i <= n; ++i) {
        const FourCharCode tag = GetSfntTag(font, i);
        FontTableInfo info;
        if (GetSfntTableInfo(font, tag, &info) == noErr)
            FUZZ_CHECK(GetSfntTablePtr(font, tag) != nullptr, "a table listed but not there");
    }
    Str255 name;
    GetSfntNameString(font, 4, name);
    FontTableInfo info;
    if (GetSfntTableInfo(font, FourCC("name"), &info) == noErr) {
        // Five bytes are too few for most names, which puts the length limit to work.
        char small[5];
        GetSfntNameString(GetSfntTablePtr(font, FourCC("name")), info.length, 1, small, 5);
    }
    // Code 256 lies one past the byte range. The results are ignored; the calls need only survive.
    for (UInt16 code = 0; code < 257; ++code) {
        GlyphMetrics metrics;
        GetCharGlyphIndex(font, code);
        GetGlyphMetrics(font, code, &metrics);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::SlowGuard guard("reading a font");
    Handle font = nullptr;
    if (PtrToHand(data, &font, Size(size)) != noErr) return 0;
    ReadTables(font);
    GlobalGlyphMetrics global{};
    GetGlobalGlyphMetrics(font, &global);
    PolyFont record{};
    record.sfntHandle = font;
    record.fontAscent = UInt16(global.yMax);
    // The larger of the two extents is used: y from -400 to 1800 and x from -100 to 2000 give
    // 2200. The cast keeps a difference above 32767, such as 60000, positive.
    record.fontHeight =
        std::max(UInt16(global.yMax - global.yMin), UInt16(global.xMax - global.xMin));
    GlyphOutline outline;
    if (InitGlyphOutline(&outline) == noErr) {
        const SInt32 glyphs = std::min(CountSfntGlyphs(font) + 1, kGlyphsRead);
        // Both ends step outside the font: with 10 glyphs the loop asks for -1 through 10. A large
        // font stops at 399.
        for (SInt32 glyph = -1; glyph < glyphs; ++glyph) {
            if (GetGlyphOutline(font, glyph, &outline, nullptr) != noErr) {
                // One outline serves every glyph, so a refusal must clear the counts or the
                // previous glyph would show through.
                FUZZ_CHECK(outline.contourCount == 0 && outline.pointCount == 0,
                           "a refused glyph left in part");
                continue;
            }
            CheckWhole(outline);
            WalkPaths(outline);
            Convert(outline, font, glyph, record);
        }
        // The outline's blocks are reused through the loop and released once here, only if they
        // were set up.
        KillGlyphOutline(&outline);
    }
    DisposeHandle(font);
    return 0;
}
