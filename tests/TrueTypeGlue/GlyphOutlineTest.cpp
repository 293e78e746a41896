#include "TrueTypeGlue/GlyphOutline.h"

#include "TrueTypeGlue/Access.h"
#include "TrueTypeGlue/TrueTypeTestSupport.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace TrueTypeTest;

namespace {

Decoded ReadFM(const PolyFont& font, SInt32 glyph) {
    OwnedOutline outline;
    EXPECT_EQ(GetGlyphOutlineFM(font, glyph, &outline.outline, nullptr), noErr) << glyph;
    return FromOutline(outline.outline, glyph);
}

Decoded ReadResource(Handle font, SInt32 glyph) {
    OwnedOutline outline;
    EXPECT_EQ(GetGlyphOutline(font, glyph, &outline.outline, nullptr), noErr) << glyph;
    return FromOutline(outline.outline, glyph);
}

// fontTools' points with the glue's start of x for a glyph whose bearing is not its xMin.
Decoded Shifted(Decoded d) {
    for (size_t i = 0; i < d.points.size(); i += 3)
        d.points[i] += d.ownShift;
    return d;
}

struct FontCase {
    const char* name;
    const char* family;
};

void PrintTo(const FontCase& c, std::ostream* os) {
    *os << c.name;
}

class InstalledFonts : public testing::TestWithParam<FontCase> {};

// Letters with holes, accented letters built from components, punctuation and the space, read
// through both routes, against fontTools' decoding of the same glyphs.
TEST_P(InstalledFonts, CharactersAgreeWithFontTools) {
    const PolyFont font = FontRecord(GetParam().family);
    const std::string sfnt = SfntOfFont(font.fontRef);
    BytesHandle handle(sfnt);
    ExternalTool::Scratch scratch("TrueTypeOutlines");
    // o B g 8 @, e acute, A diaeresis, n tilde, A ring, a circumflex, ! , ? & and the space.
    const std::string codes = "oBg8@\x8E\x80\x96\x81\x89!,?& ";
    std::vector<std::string> requests;
    for (char c : codes)
        requests.push_back("code " + std::to_string(UInt8(c)));
    const std::vector<Decoded> expected = FontToolsGlyphs(WriteFont(scratch, sfnt), requests);
    ASSERT_EQ(expected.size(), codes.size());
    size_t composites = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        const SInt32 glyph = GetCharGlyphIndexFM(font, UInt8(codes[i]));
        ASSERT_EQ(glyph, expected[i].glyph) << "code " << UInt32(UInt8(codes[i]));
        const Decoded fm = ReadFM(font, glyph);
        EXPECT_TRUE(fm.SameOutline(expected[i])) << fm << "\nfontTools: " << expected[i];
        EXPECT_EQ(fm.advance, expected[i].advance);
        const Decoded resource = ReadResource(handle, glyph);
        EXPECT_TRUE(resource.SameOutline(fm)) << resource;
        SInt32 length = 0;
        const UInt8* data = GetSfntGlyphPtr(handle, glyph, &length);
        if (length > 0 && SInt16(ReadBE16(data)) == -1) ++composites;
    }
    EXPECT_GE(composites, 4u); // the accented letters are composites in both fonts
    EXPECT_TRUE(expected.back().points.empty()); // the space
}

// Every glyph of the font. A glyph whose bearing is not its xMin is read from xMin less the
// bearing; composites of such glyphs are left out.
TEST_P(InstalledFonts, EveryGlyphAgreesWithFontTools) {
    const PolyFont font = FontRecord(GetParam().family);
    const std::string sfnt = SfntOfFont(font.fontRef);
    ExternalTool::Scratch scratch("TrueTypeAllGlyphs");
    const std::vector<Decoded> expected = FontToolsGlyphs(WriteFont(scratch, sfnt), {"all"});
    BytesHandle handle(sfnt);
    ASSERT_EQ(SInt32(expected.size()), CountSfntGlyphs(handle));
    size_t compared = 0, mismatched = 0;
    for (const Decoded& e : expected) {
        if (e.shifted && e.ownShift == 0) continue;
        const Decoded fm = ReadFM(font, e.glyph);
        ++compared;
        if (!fm.SameOutline(Shifted(e)) || fm.advance != e.advance) {
            if (++mismatched < 5) ADD_FAILURE() << fm << "\nfontTools: " << e;
        }
    }
    EXPECT_EQ(mismatched, 0u);
    EXPECT_GT(compared, expected.size() - 5);
}

INSTANTIATE_TEST_SUITE_P(GlyphOutlines, InstalledFonts,
                         testing::Values(FontCase{"DejaVuSans", kDejaVuSans},
                                         FontCase{"LiberationSerif", kLiberationSerif}),
                         DescribedCaseName());

// Components placed by offsets, by one scale, by x and y scales, by a two-by-two matrix, with
// a scaled offset, by point matching and inside other composites, and glyphs past the long
// metrics of 'hmtx'.
TEST(GlyphOutlines, ComponentsArePlacedAndScaledAsFontToolsPlacesThem) {
    ExternalTool::Scratch scratch("TrueTypeComposites");
    const std::string sfnt = CompositeFont(scratch);
    ASSERT_FALSE(sfnt.empty());
    const std::vector<Decoded> expected = FontToolsGlyphs(WriteFont(scratch, sfnt), {"all"});
    BytesHandle handle(sfnt);
    ASSERT_EQ(expected.size(), 11u);
    for (const Decoded& e : expected) {
        const Decoded read = ReadResource(handle, e.glyph);
        EXPECT_TRUE(read.SameOutline(e)) << read << "\nfontTools: " << e;
        EXPECT_EQ(read.advance, e.advance);
    }
}

// The same font with its 'loca' in 16-bit halves and in 32-bit offsets.
TEST(GlyphOutlines, BothLocaFormatsLocateTheSameGlyphs) {
    ExternalTool::Scratch scratch("TrueTypeLoca");
    const std::string sfnt = CompositeFont(scratch);
    Tables tables = TablesOf(sfnt);
    ASSERT_EQ(ReadBE16(reinterpret_cast<const UInt8*>(tables["head"].data()) + 50), 0);
    std::string longLoca;
    for (size_t i = 0; i + 1 < tables["loca"].size(); i += 2) {
        const UInt32 offset =
            2 * UInt32(ReadBE16(reinterpret_cast<const UInt8*>(tables["loca"].data()) + i));
        PutBE16(longLoca, SInt32(offset >> 16));
        PutBE16(longLoca, SInt32(offset & 0xFFFF));
    }
    tables["loca"] = longLoca;
    tables["head"][51] = 1;
    BytesHandle half(sfnt), full(MakeSfnt(tables));
    for (SInt32 glyph = 0; glyph < 11; ++glyph) {
        SInt32 halfLength = 0, fullLength = 0;
        const UInt8* a = GetSfntGlyphPtr(half, glyph, &halfLength);
        const UInt8* b = GetSfntGlyphPtr(full, glyph, &fullLength);
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(halfLength, fullLength);
        EXPECT_EQ(std::memcmp(a, b, size_t(halfLength)), 0);
        EXPECT_TRUE(ReadResource(half, glyph).SameOutline(ReadResource(full, glyph)));
    }
}

TEST(GlyphOutlines, RepeatedFlagsReadAsWrittenOut) {
    const std::vector<Contour> contours = {
        {{0, 0}, {300, 0}, {600, 0}, {600, 400, false}, {300, 700}, {0, 700}},
        {{100, 100, false}, {200, 100, false}, {200, 200, false}, {100, 200, false}},
        {{-500, -100}, {-490, -100}, {-480, -100}, {-470, -100}, {-460, -100}, {20, 900}}};
    BytesHandle repeated(MinimalFont({"", SimpleGlyph(contours, true)}));
    BytesHandle plain(MinimalFont({"", SimpleGlyph(contours, false)}));
    // The repeat flag was used.
    EXPECT_LT(SimpleGlyph(contours, true).size(), SimpleGlyph(contours, false).size());
    const Decoded read = ReadResource(repeated, 1);
    EXPECT_TRUE(read.SameOutline(ReadResource(plain, 1)));
    EXPECT_EQ(read.ends, (std::vector<SInt32>{5, 9, 15}));
    EXPECT_EQ(read.points[9], 600);
    EXPECT_EQ(read.points[10], 400);
    EXPECT_EQ(read.points[11], 0);
    EXPECT_EQ(read.points[30], -500);
    EXPECT_EQ(read.points[31], -100);
}

// The glyph index past the long metrics takes the last advance and its own bearing; the
// x coordinates start from xMin less that bearing.
TEST(GlyphOutlines, BearingsPastTheLongMetrics) {
    Tables tables = TablesOf(MinimalFont({"", SimpleGlyph({{{100, 0}, {200, 0}, {200, 100}}}),
                                          SimpleGlyph({{{100, 0}, {300, 0}, {300, 100}}})}));
    // One long metric (advance 700), then the bearings 30 and 100 of glyphs 1 and 2.
    tables["hhea"][35] = 1;
    tables["hmtx"] = std::string("\x02\xBC\0\0\0\x1E\0\x64", 8);
    BytesHandle font(MakeSfnt(tables));
    const Decoded one = ReadResource(font, 1);
    EXPECT_EQ(one.advance, 700);
    EXPECT_EQ(one.points[0], 170); // 100 + (100 - 30)
    const Decoded two = ReadResource(font, 2);
    EXPECT_EQ(two.points[0], 100);
    GlyphMetrics metrics;
    ASSERT_EQ(GetGlyphMetrics(font, 'B', &metrics), noErr);
    EXPECT_EQ(metrics.advance, 700);
}

TEST(GlyphOutlines, MovingScalingMappingAndAppending) {
    BytesHandle font(
        MinimalFont({"", SimpleGlyph({{{100, 0}, {200, 0, false}, {200, 100}}}),
                     SimpleGlyph({{{0, 0}, {10, 10}, {20, 0}}, {{5, 5}, {6, 6}, {7, 5}}})}));
    OwnedOutline o;
    ASSERT_EQ(GetGlyphOutline(font, 1, &o.outline, nullptr), noErr);
    MoveGlyphOutline(&o.outline, 10, -5);
    EXPECT_EQ(FromOutline(o.outline).points,
              (std::vector<SInt32>{110, -5, 1, 210, -5, 0, 210, 95, 1}));
    MoveToGlyphOutline(&o.outline, 0, 0);
    EXPECT_EQ(o->originX, 0);
    EXPECT_EQ(FromOutline(o.outline).points[0], 100);
    ScaleGlyphOutline(&o.outline, 0x8000, 0x20000);
    EXPECT_EQ(FromOutline(o.outline).points,
              (std::vector<SInt32>{50, 0, 1, 100, 0, 0, 100, 200, 1}));
    EXPECT_EQ(o->advanceX, 250);

    GlyphMatrix m;
    for (auto make : {InitMatrix, MakeIdentityMatrix}) {
        make(m);
        MapGlyphOutline(&o.outline, m);
        EXPECT_EQ(FromOutline(o.outline).points,
                  (std::vector<SInt32>{50, 0, 1, 100, 0, 0, 100, 200, 1}));
    }
    InitMatrix(m);
    m[0][0] = 0x20000; // x doubled
    m[1][0] = 0x10000; // plus y
    m[2][1] = 7;       // y moved by 7
    MapGlyphOutline(&o.outline, m);
    EXPECT_EQ(FromOutline(o.outline).points,
              (std::vector<SInt32>{100, 7, 1, 200, 7, 0, 400, 207, 1}));
    InitMatrix(m);
    m[2][2] = 0x20000; // every point divided by 2
    MapGlyphOutline(&o.outline, m);
    EXPECT_EQ(FromOutline(o.outline).points,
              (std::vector<SInt32>{50, 3, 1, 100, 3, 0, 200, 103, 1}));

    OwnedOutline two;
    ASSERT_EQ(GetGlyphOutline(font, 2, &two.outline, nullptr), noErr);
    ASSERT_EQ(AppendGlyphOutline(&o.outline, &two.outline), noErr);
    EXPECT_EQ(o->contourCount, 3);
    EXPECT_EQ(o->pointCount, 9);
    EXPECT_EQ(FromOutline(o.outline).ends, (std::vector<SInt32>{2, 5, 8}));
    EXPECT_EQ(FromOutline(o.outline).points[9], 0);
    // Appending to an empty outline keeps the source's end points.
    OwnedOutline empty;
    ASSERT_EQ(AppendGlyphOutline(&empty.outline, &two.outline), noErr);
    EXPECT_EQ(FromOutline(empty.outline).ends, (std::vector<SInt32>{2, 5}));
}

TEST(GlyphOutlines, MemoryShortfallIsAnErrorAndLeavesTheOutlineEmpty) {
    const PolyFont font = FontRecord(kDejaVuSans);
    OwnedOutline o;
    MacMemory::SetHeapLimit(MacMemory::HeapBytesInUse());
    const SInt32 result =
        GetGlyphOutlineFM(font, GetCharGlyphIndexFM(font, 'B'), &o.outline, nullptr);
    MacMemory::SetHeapLimit(-1);
    EXPECT_EQ(result, kSfntResizeFailed);
    EXPECT_EQ(o->contourCount, 0);
    EXPECT_EQ(o->pointCount, 0);
    EXPECT_EQ(GetHandleSize(o->xCoords), 0);
    // An outline without blocks cannot be read into.
    GlyphOutline none{};
    EXPECT_EQ(GetGlyphOutlineFM(font, GetCharGlyphIndexFM(font, 'B'), &none, nullptr),
              kSfntResizeFailed);
}

} // namespace
