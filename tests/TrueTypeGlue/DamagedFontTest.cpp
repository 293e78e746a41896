// Fonts damaged by the test, from DejaVu Sans and from small fonts of its own: each damaged
// glyph is refused with an error and an empty outline, never read in part, and the glyphs the
// damage does not touch still read.

#include "TrueTypeGlue/Access.h"
#include "TrueTypeGlue/GlyphOutline.h"
#include "TrueTypeGlue/TrueTypeTestSupport.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace TrueTypeTest;

namespace {

// The pointer goes into the string's own buffer, so a resize or a new value for the string
// invalidates it. Fetch it again after such a change.
UInt8* Bytes(std::string& s) {
    return reinterpret_cast<UInt8*>(s.data());
}

// DejaVu Sans's tables, with its 32-bit 'loca' and its Mac Roman character map.
struct Font {
    Tables tables = TablesOf(SfntOfFamily(kDejaVuSans));

    // The lookup uses a font made of the 'cmap' alone, which no damage here touches, so a code
    // still gives its glyph index after 'maxp', 'loca' or 'glyf' has been changed.
    SInt32 Glyph(UInt8 code) const {
        BytesHandle font(MakeSfnt({{"cmap", tables.at("cmap")}}));
        return GetCharGlyphIndex(font, code);
    }
    UInt32 Loca(SInt32 glyph) const {
        return ReadBE32(reinterpret_cast<const UInt8*>(tables.at("loca").data()) + 4 * glyph);
    }
    // Entry glyph + 1 is where a glyph ends as well as where the next one starts. The cases that
    // shorten 'o' set entry o + 1 and so move the start of its neighbour too.
    void SetLoca(SInt32 glyph, UInt32 offset) {
        WriteBE32(Bytes(tables["loca"]) + 4 * glyph, offset);
    }
    UInt8* Data(SInt32 glyph) { return Bytes(tables["glyf"]) + Loca(glyph); }
    // Where a simple glyph's flags begin, and where its coordinates end.
    UInt32 FlagsStart(SInt32 glyph) {
        // Holds for simple glyphs: a 10-byte header, two bytes for each contour's end point, the
        // two-byte instruction length, then the instructions. With two contours the length is at
        // 14 and the flags begin at 16 plus that length. A composite's count of -1 would read as
        // 65535 here.
        const UInt8* d = Data(glyph);
        const UInt32 contours = ReadBE16(d);
        const UInt32 at = 10 + 2 * contours;
        return at + 2 + ReadBE16(d + at);
    }
    UInt32 CoordinatesEnd(SInt32 glyph) {
        const UInt8* d = Data(glyph);
        // End points are point indexes, so the last contour's end point plus one is the number of
        // points.
        const UInt32 points = ReadBE16(d + 10 + 2 * (ReadBE16(d) - 1)) + 1u;
        UInt32 at = FlagsStart(glyph), bytes = 0;
        for (UInt32 i = 0; i < points;) {
            // Flag 0x08 says that the next byte counts further points with the same flag. A flag
            // of 0x0A followed by 3 covers four points, each with one byte of x and two of y: two
            // bytes of flags and twelve of coordinates.
            const UInt8 flag = d[at++];
            UInt32 times = 1;
            if (flag & 0x08) times += d[at++];
            // The test on i keeps a repeat count from running past the last point.
            for (; times > 0 && i < points; --times, ++i)
                bytes += ((flag & 0x02)   ? 1
                          : (flag & 0x10) ? 0
                                          : 2) +
                         ((flag & 0x04)   ? 1
                          : (flag & 0x20) ? 0
                                          : 2);
        }
        return at + bytes;
    }
};

struct DamageCase {
    const char* what;
    // Damages the font and names the glyph that must be refused; the code of the refusal.
    std::function<SInt32(Font&)> damage;
    SInt32 refusal;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.what;
}

class DamagedFonts : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFonts, AreRefusedGlyphByGlyph) {
    Font font;
    const SInt32 glyph = GetParam().damage(font);
    // The sfnt is built from the tables as they stand, so the damage has to be done first.
    BytesHandle handle(MakeSfnt(font.tables));
    OwnedOutline outline;
    EXPECT_EQ(GetGlyphOutline(handle, glyph, &outline.outline, nullptr), GetParam().refusal);
    EXPECT_EQ(outline->contourCount, 0);
    EXPECT_EQ(outline->pointCount, 0);
    // The period (glyph 17) lies before every damage and reads whole.
    ASSERT_EQ(GetGlyphOutline(handle, 17, &outline.outline, nullptr), noErr);
    EXPECT_EQ(outline->contourCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    GlyphOutlines, DamagedFonts,
    testing::Values(DamageCase{"glyf cut off inside a glyph",
                               [](Font& f) {
                                   const SInt32 z = f.Glyph('z');
                                   // The 'loca' entries stay as they were, so z still claims an
                                   // end beyond the shortened table. Its 10-byte header is still
                                   // there, yet the glyph is refused as not located.
                                   f.tables["glyf"].resize(f.Loca(z) + 20);
                                   return z;
                               },
                               kSfntGlyphNotLocated},
                    DamageCase{"loca out of order",
                               [](Font& f) {
                                   const SInt32 o = f.Glyph('o');
                                   // The end now lies two bytes before the start, which would make
                                   // the length -2.
                                   f.SetLoca(o + 1, f.Loca(o) - 2);
                                   return o;
                               },
                               kSfntGlyphNotLocated},
                    DamageCase{"glyph index past maxp",
                               [](Font& f) {
                                   const SInt32 z = f.Glyph('z');
                                   // Offset 4 of 'maxp' holds the number of glyphs. With z as the
                                   // count the last valid index is z - 1, so z is the first one
                                   // outside.
                                   WriteBE16(Bytes(f.tables["maxp"]) + 4, UInt16(z));
                                   return z;
                               },
                               kSfntGlyphNotLocated},
                    DamageCase{"composite that refers to itself",
                               [](Font& f) {
                                   const SInt32 eacute = f.Glyph(0x8E);
                                   // Offset 12 is the glyph index of the first component, after
                                   // the 10-byte header and the component's two bytes of flags.
                                   WriteBE16(f.Data(eacute) + 12, UInt16(eacute));
                                   return eacute;
                               },
                               kSfntBadGlyphData},
                    DamageCase{"composites that refer to each other",
                               [](Font& f) {
                                   const SInt32 eacute = f.Glyph(0x8E), adieresis = f.Glyph(0x80);
                                   // Neither glyph names itself, so a check for direct
                                   // self-reference would miss this loop.
                                   WriteBE16(f.Data(eacute) + 12, UInt16(adieresis));
                                   WriteBE16(f.Data(adieresis) + 12, UInt16(eacute));
                                   return adieresis;
                               },
                               kSfntBadGlyphData},
                    DamageCase{"component past maxp",
                               [](Font& f) {
                                   const SInt32 eacute = f.Glyph(0x8E);
                                   // The composite itself can be located; the refusal of its
                                   // component, index 65520, becomes the result for the whole
                                   // glyph.
                                   WriteBE16(f.Data(eacute) + 12, 0xFFF0);
                                   return eacute;
                               },
                               kSfntGlyphNotLocated},
                    DamageCase{"contour end points that do not increase",
                               [](Font& f) {
                                   const SInt32 o = f.Glyph('o');
                                   // The second end point becomes equal to the first, which would
                                   // leave the second contour without points.
                                   WriteBE16(f.Data(o) + 12, ReadBE16(f.Data(o) + 10));
                                   return o;
                               },
                               kSfntBadGlyphData},
                    DamageCase{"flags past the glyph's data",
                               [](Font& f) {
                                   const SInt32 o = f.Glyph('o');
                                   // The header, end points and instructions still fit, and the
                                   // data stops three bytes into the flags.
                                   f.SetLoca(o + 1, f.Loca(o) + f.FlagsStart(o) + 3);
                                   return o;
                               },
                               kSfntBadGlyphData},
                    DamageCase{"coordinates past the glyph's data",
                               [](Font& f) {
                                   const SInt32 o = f.Glyph('o');
                                   // The end is cut by one or two bytes and kept even: 57 becomes
                                   // 56, and 58 becomes 56 as well.
                                   f.SetLoca(o + 1, f.Loca(o) + ((f.CoordinatesEnd(o) - 1) & ~1u));
                                   return o;
                               },
                               kSfntBadGlyphData},
                    DamageCase{"a contour count below -1",
                               [](Font& f) {
                                   const SInt32 o = f.Glyph('o');
                                   // 0xFFFE is -2 as a signed word; -1 is the count that marks a
                                   // composite.
                                   WriteBE16(f.Data(o), 0xFFFE);
                                   return o;
                               },
                               kSfntBadGlyphData},
                    DamageCase{"a glyph too short for its header",
                               [](Font& f) {
                                   const SInt32 o = f.Glyph('o');
                                   // Six bytes are fewer than the 10-byte header but not zero, the
                                   // length that stands for a glyph with no outline.
                                   f.SetLoca(o + 1, f.Loca(o) + 6);
                                   return o;
                               },
                               kSfntBadGlyphData}),
    DescribedCaseName());

// The metrics of a damaged glyph cannot be had either; the others can.
TEST(GlyphOutlines, DamagedGlyphsHaveNoMetrics) {
    Font font;
    WriteBE16(Bytes(font.tables["maxp"]) + 4, UInt16(font.Glyph('z')));
    font.SetLoca(font.Glyph('o') + 1, font.Loca(font.Glyph('o')) + 6);
    BytesHandle handle(MakeSfnt(font.tables));
    GlyphMetrics metrics;
    EXPECT_EQ(GetGlyphMetrics(handle, 'z', &metrics), kSfntGlyphNotLocated);
    // The same six-byte glyph gives kSfntBadGlyphData when its outline is read, but its metrics
    // report it as not located.
    EXPECT_EQ(GetGlyphMetrics(handle, 'o', &metrics), kSfntGlyphNotLocated);
    EXPECT_EQ(metrics.hasOutline, 0);
    EXPECT_EQ(GetGlyphMetrics(handle, '.', &metrics), noErr);
    // Starting from 1 shows that the failed call itself sets the length to 0.
    SInt32 length = 1;
    EXPECT_EQ(GetSfntGlyphPtr(handle, font.Glyph('z'), &length), nullptr);
    EXPECT_EQ(length, 0);

    // An 'hmtx' too short for its long metrics leaves every glyph without metrics.
    font.tables["hmtx"].resize(10);
    BytesHandle noMetrics(MakeSfnt(font.tables));
    EXPECT_EQ(GetGlyphMetrics(noMetrics, '.', &metrics), kSfntTableMissing);
    OwnedOutline outline;
    EXPECT_EQ(GetGlyphOutline(noMetrics, 17, &outline.outline, nullptr), kSfntTableMissing);
}

// Composites nest at most 16 deep, and read at most 4096 components for one glyph.
TEST(GlyphOutlines, CompositesAreBoundedInDepthAndWork) {
    const std::string square = SimpleGlyph({{{0, 0}, {10, 0}, {10, 10}}});
    std::vector<std::string> chain = {""};
    // Glyph g holds glyph g + 1 moved by 1 in x, and glyph 18 is the simple one. Glyph 1 therefore
    // passes through 17 composites, one too many, and glyph 2 through 16.
    for (SInt32 g = 1; g <= 17; ++g)
        chain.push_back(CompositeGlyph({{g + 1, 1, 0}}));
    chain.push_back(square);
    BytesHandle deep(MinimalFont(chain));
    OwnedOutline outline;
    EXPECT_EQ(GetGlyphOutline(deep, 1, &outline.outline, nullptr), kSfntBadGlyphData);
    ASSERT_EQ(GetGlyphOutline(deep, 2, &outline.outline, nullptr), noErr);
    EXPECT_EQ(outline->pointCount, 3);
    // Each of the 16 composites from glyph 2 to 17 adds 1 to the first point's x of 0.
    EXPECT_EQ(reinterpret_cast<SInt32*>(*outline->xCoords)[0], 16);

    // A few components, each of many components of an empty glyph.
    std::vector<std::array<SInt32, 3>> empties(1000, {3, 0, 0}), fans(5, {2, 0, 0});
    // Glyph 2 reads 1000 components and passes. Glyph 1 reads 5 + 5 * 1000 = 5005, over the limit,
    // although it nests only two deep and yields no points.
    BytesHandle wide(MinimalFont({"", CompositeGlyph(fans), CompositeGlyph(empties), ""}));
    EXPECT_EQ(GetGlyphOutline(wide, 2, &outline.outline, nullptr), noErr);
    EXPECT_EQ(GetGlyphOutline(wide, 1, &outline.outline, nullptr), kSfntBadGlyphData);
}

// Point matching names points that must exist.
TEST(GlyphOutlines, PointMatchingOutsideThePointsIsRefused) {
    const std::string square = SimpleGlyph({{{0, 0}, {10, 0}, {10, 10}}});
    std::string matched = CompositeGlyph({{1, 0, 0}, {1, 0, 0}});
    // The second component matches its point 3 to point 9 of the first: neither exists.
    const size_t second = 10 + 8;
    WriteBE16(Bytes(matched) + second, 0x0001); // words, not x and y
    // The first number counts in the points placed so far, here 0 to 2, and the second in the new
    // component's own points, also 0 to 2.
    WriteBE16(Bytes(matched) + second + 4, 9);
    WriteBE16(Bytes(matched) + second + 6, 3);
    BytesHandle font(MinimalFont({"", square, matched}));
    OwnedOutline outline;
    EXPECT_EQ(GetGlyphOutline(font, 2, &outline.outline, nullptr), kSfntBadGlyphData);
    WriteBE16(Bytes(matched) + second + 4, 2);
    WriteBE16(Bytes(matched) + second + 6, 0);
    BytesHandle fixed(MinimalFont({"", square, matched}));
    ASSERT_EQ(GetGlyphOutline(fixed, 2, &outline.outline, nullptr), noErr);
    // Index 3 is the first point of the second component, after the three of the first. Moving its
    // (0, 0) onto (10, 10) shifts that whole component by 10 both ways.
    EXPECT_EQ(reinterpret_cast<SInt32*>(*outline->xCoords)[3], 10); // point 0 onto point 2
    EXPECT_EQ(reinterpret_cast<SInt32*>(*outline->yCoords)[3], 10);
}

} // namespace
