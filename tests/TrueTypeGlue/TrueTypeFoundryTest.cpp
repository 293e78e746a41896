/*
 * Drives the TrueType foundry function command by command and checks its answers against the
 * font's own tables, an independent decoding of the glyphs, and tiny fonts built in memory. A font
 * record must be opened first, because that call stores the height and ascent by which later
 * answers are scaled. Results are 16-bit fractions of that height, with y counted downwards from
 * the ascent. The glyph cache is reached through one global pointer, which the fixture sets before
 * a test and clears afterwards. Outline tests compare two parallel streams, command bytes and
 * vertices, which must agree in count.
 */
#include "TrueTypeGlue/TrueTypeFoundry.h"

#include "TrueTypeGlue/Access.h"
#include "TrueTypeGlue/FoundryGlyphCache.h"
#include "TrueTypeGlue/TableGlyphCache.h"
#include "TrueTypeGlue/TrueTypeTestSupport.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Drawlib/v_typemessage.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using namespace TrueTypeTest;

namespace {

// Owns the cache that the tests share with the foundry through the global pointer.
class TrueTypeFoundry : public testing::Test {
protected:
    void SetUp() override { InstallFoundryGlyphCache(&mCache); }
    // Clears the global pointer before the fixture and its cache are destroyed, so that it never
    // dangles into the next test.
    void TearDown() override { InstallFoundryGlyphCache(nullptr); }

    // The part of the height, as the foundry's units are defined.
    static UInt16 Frac(SInt32 v, UInt16 height) {
        // Both clamps guard the arithmetic: below them v is less than a 16-bit height, so the
        // shift fits in 32 bits, and a height of 0 takes the 0xFFFF branch instead of dividing.
        // For example, 300 of 1000 gives 19660800 / 1000 = 19660, rounded down.
        if (v < 0) v = 0;
        return v >= height ? 0xFFFF : UInt16((UInt32(v) << 16) / height);
    }

    TableGlyphCache mCache;
};

// A glyph too short for its header: its metrics cannot be read.
const std::string kUnreadable(2, '\0');

// A font of the glyphs at their Mac Roman codes (from 'A' on), read through a resource handle;
// the codes between them have glyphs that cannot be read.
struct SmallFont {
    // Places a glyph at its code's distance from 'A' plus one, since glyph 0 belongs to no letter:
    // 'E' becomes glyph 5 and 'p' glyph 48, with the gap between them filled in below.
    explicit SmallFont(const std::map<char, std::string>& glyphs) {
        std::vector<std::string> list(1);
        for (const auto& [code, glyph] : glyphs) {
            const size_t at = size_t(code - 'A' + 1);
            if (list.size() <= at) list.resize(at + 1);
            list[at] = glyph;
        }
        // Runs after the letters are placed, so that it reaches glyph 0 and the gaps alike; the
        // cases about absent letters rely on these slots failing to give metrics.
        for (std::string& glyph : list)
            if (glyph.empty()) glyph = kUnreadable;
        list.push_back(""); // the last glyph is not mapped
        font.reset(new BytesHandle(MinimalFont(list)));
        // The record only borrows the handle; the font member disposes of it, so a record must not
        // be used after its SmallFont is gone.
        record.sfntHandle = *font;
        record.fontRef = 0x7FFE0000;
    }

    std::unique_ptr<BytesHandle> font;
    PolyFont record{};
};

// The letters of the smallest fonts: an 'E' 300 wide and a 'p' from 100 below the baseline to
// 400 above it; the font's box is 1000 high, its top 800.
const std::string kE = SimpleGlyph({{{100, 0}, {400, 0}, {400, 700}}});
const std::string kP = SimpleGlyph({{{50, -100}, {350, -100}, {350, 400}}});

// Copies one coordinate array up to vertexCount, leaving out whatever lies in the unused tail, so
// that vectors can be compared whole.
std::vector<UInt16> Vertices(const Outline& o, bool x) {
    return std::vector<UInt16>(x ? o.xs : o.ys, (x ? o.xs : o.ys) + o.vertexCount);
}

// Every run's vertices, a move-to for each contour: the count the commands say.
UInt32 VerticesOfCommands(const Outline& o) {
    UInt32 n = 0;
    for (UInt16 i = 0; i < o.commandCount; ++i) {
        const UInt8 c = o.commands[i];
        // A line takes one vertex and a cubic three, two controls and an end. The bytes 0x40 |
        // 0x20 | 2 and 0x80 | 1 thus give 1 + 2 + 3 = 6.
        n += (c & kPathMoveTo ? 1 : 0) + (c & kPathSegmentMask) * (c & kPathLines ? 1 : 3);
    }
    return n;
}

TEST_F(TrueTypeFoundry, OnceInstalledItServesTheOpenedMessagesFont) {
    // Has to precede OpenTypemessage, which picks the foundry function for the record's font kind.
    InstallTrueTypeFoundry();
    PolyFont font = FontRecord(kDejaVuSans);
    VexMessage record{};
    record.text = "A";
    record.textLength = 1;
    record.font = &font;
    record.fontKind = kTrueTypeFontKind;
    Typemessage form{};
    ASSERT_EQ(OpenTypemessage(&form, &record), 1);
    EXPECT_EQ(foundryFunction, &TrueTypeFoundryFunction);
    FoundryFontMetrics metrics;
    EXPECT_EQ(foundryFunction(kFoundryOpen, &metrics, foundryFont, 0, 0, 0), 0);
    EXPECT_TRUE(font.opened);
    // The function table is global, so the entry is taken out again to keep later tests from
    // finding the foundry installed.
    installedTypeObjectFunctions.trueTypeFoundry = nullptr;
}

// The expected values are worked out from the raw tables: the height is the larger side of the
// head box, the ascent its top, and the lines are distances down from that top. The x-height and
// descent come from the top and bottom of 'p', the space from a third of the width of 'E'.
TEST_F(TrueTypeFoundry, OpenGivesTheFontMetricsFromItsTables) {
    PolyFont font = FontRecord(kDejaVuSans);
    FoundryFontMetrics metrics;
    ASSERT_EQ(Foundry(kFoundryOpen, &metrics, font), 0);
    EXPECT_TRUE(font.opened);
    const std::unique_ptr<UInt8[]> head = GetSfntTablePtrFM(font, FourCC("head"));
    const std::unique_ptr<UInt8[]> hhea = GetSfntTablePtrFM(font, FourCC("hhea"));
    // In 'head' the box is four signed 16-bit values from byte 36: xMin, yMin, xMax, yMax. The
    // signed casts matter because the minimums are commonly negative.
    const SInt16 xMin = SInt16(ReadBE16(head.get() + 36)), yMin = SInt16(ReadBE16(head.get() + 38));
    const SInt16 xMax = SInt16(ReadBE16(head.get() + 40)), yMax = SInt16(ReadBE16(head.get() + 42));
    // DejaVu Sans's box is wider than tall, so its width is the height.
    ASSERT_GT(xMax - xMin, yMax - yMin);
    EXPECT_EQ(font.fontHeight, xMax - xMin);
    EXPECT_EQ(font.fontAscent, yMax);
    EXPECT_EQ(metrics.ascentLine, Frac(yMax - SInt16(ReadBE16(hhea.get() + 4)), font.fontHeight));
    EXPECT_EQ(metrics.baseLine, Frac(yMax, font.fontHeight));
    GlyphMetrics p, e;
    ASSERT_EQ(GetFontGlyphMetrics(font, 'p', &p), noErr);
    ASSERT_EQ(GetFontGlyphMetrics(font, 'E', &e), noErr);
    EXPECT_EQ(metrics.xHeightLine, Frac(yMax - p.yMax, font.fontHeight));
    EXPECT_EQ(metrics.descentLine, Frac(yMax - p.yMin, font.fontHeight));
    EXPECT_EQ(metrics.spaceWidth, Frac(e.xMax - e.xMin, font.fontHeight) / 3);
    EXPECT_EQ(metrics.hasCharMetrics, 1);
    EXPECT_EQ(metrics.hasCharMetricsLow, 0);

    // A second open hands back what the first kept, without the cache.
    font.ascentLine = 1234;
    // With the cache gone, measuring the letters again would fail; success together with the
    // planted 1234 proves that the stored values were used.
    InstallFoundryGlyphCache(nullptr);
    ASSERT_EQ(Foundry(kFoundryOpen, &metrics, font), 0);
    EXPECT_EQ(metrics.ascentLine, 1234);
}

TEST_F(TrueTypeFoundry, LetterMetricsAndOutlinesInLibraryUnits) {
    PolyFont font = FontRecord(kLiberationSerif);
    FoundryFontMetrics fontMetrics;
    ASSERT_EQ(Foundry(kFoundryOpen, &fontMetrics, font), 0);
    const std::string sfnt = SfntOfFont(font.fontRef);
    ExternalTool::Scratch scratch("TrueTypeFoundry");
    // fontTools decodes the same tables from a file, which gives a reference that shares no glyph
    // code with the foundry.
    const std::vector<Decoded> glyphs =
        FontToolsGlyphs(WriteFont(scratch, sfnt), {"code 72", "code 111", "code 233"});
    const char codes[] = {'H', 'o', char(233)}; // H, o and E grave, a composite
    for (size_t i = 0; i < 3; ++i) {
        const Decoded& g = glyphs[i];
        // Where char is signed, char(233) is negative; going through UInt8 restores the code 233.
        const UInt16 code = UInt8(codes[i]);
        SCOPED_TRACE(code);
        FoundryCharMetrics m;
        ASSERT_EQ(Foundry(kFoundryMetrics, &m, font, code), 0);
        EXPECT_EQ(m.width, Frac(g.box[2] - g.box[0], font.fontHeight));
        EXPECT_EQ(m.top, Frac(font.fontAscent - g.box[3], font.fontHeight));
        EXPECT_EQ(m.bottom, Frac(font.fontAscent - g.box[1], font.fontHeight));
        // Starts at a value that is neither answer, so a command that returns 0 without writing is
        // caught.
        SInt32 visible = -1;
        ASSERT_EQ(Foundry(kFoundryVisible, &visible, font, code), 0);
        EXPECT_EQ(visible, 1);

        Outline outline;
        ASSERT_EQ(Foundry(kFoundryBuildPath, &outline, font, code), 0);
        EXPECT_EQ(outline.contourCount, g.ends.size());
        EXPECT_EQ(VerticesOfCommands(outline), outline.vertexCount);
        EXPECT_EQ(outline.commands[outline.commandCount - 1] & kPathLastCommand, kPathLastCommand);
        // Every point on the curve is a vertex, at its place in library units.
        const std::vector<UInt16> xs = Vertices(outline, true), ys = Vertices(outline, false);
        // A set tests membership only, because the outline starts at a point of its own choosing
        // and adds control vertices between the font's points.
        std::set<std::pair<UInt16, UInt16>> vertices;
        for (size_t v = 0; v < xs.size(); ++v)
            vertices.insert({xs[v], ys[v]});
        for (size_t p = 0; p < g.points.size(); p += 3) {
            // Off-curve points are skipped: they are quadratic controls, and the conversion to
            // cubics replaces them with other positions.
            if (g.points[p + 2] != 1) continue;
            const std::pair<UInt16, UInt16> at = {
                Frac(g.points[p] - g.box[0], font.fontHeight),
                Frac(font.fontAscent - g.points[p + 1], font.fontHeight)};
            EXPECT_TRUE(vertices.count(at)) << "point " << p / 3;
        }
    }
    // 'H' is one contour of lines: the move to its last point and a line to each point.
    Outline h;
    ASSERT_EQ(Foundry(kFoundryBuildPolylist, &h, font, 'H'), 0);
    const size_t points = glyphs[0].points.size() / 3;
    // The extra vertex is the opening move, as the last point appears both as the start and as the
    // end of the closing line. One command byte suffices because the points number no more than
    // the 31 segments a byte can count.
    EXPECT_EQ(h.vertexCount, points + 1);
    ASSERT_EQ(h.commandCount, 1);
    EXPECT_EQ(h.commands[0], kPathLastCommand | kPathMoveTo | kPathLines | points);
}

TEST_F(TrueTypeFoundry, TheSpaceIsInvisibleAndEmpty) {
    PolyFont font = FontRecord(kDejaVuSans);
    FoundryFontMetrics metrics;
    ASSERT_EQ(Foundry(kFoundryOpen, &metrics, font), 0);
    SInt32 visible = -1;
    ASSERT_EQ(Foundry(kFoundryVisible, &visible, font, ' '), 0);
    EXPECT_EQ(visible, 0);
    Outline outline;
    ASSERT_EQ(Foundry(kFoundryBuildPath, &outline, font, ' '), 0);
    EXPECT_EQ(outline.vertexCount, 0);
    EXPECT_EQ(outline.commandCount, 0);
    // Even with a count of 0 the first byte carries the end mark, so a reader that walks to the
    // mark stops at once.
    EXPECT_EQ(outline.commands[0], kPathLastCommand);
    // Commands outside the served set must give the distinct code kFoundryNotServed, not 0 or a
    // failure code.
    for (FoundryCommand other : {kFoundryIsSpace, kFoundryIsReturn, kFoundryHalfKerns,
                                 kFoundryCompare, FoundryCommand(10)})
        EXPECT_EQ(Foundry(other, &visible, font, ' '), kFoundryNotServed);
    EXPECT_EQ(Foundry(kFoundryClose, nullptr, font), 0);
}

TEST_F(TrueTypeFoundry, FontsWithoutTheMeasuringLetters) {
    SmallFont both({{'E', kE}, {'p', kP}});
    FoundryFontMetrics m;
    ASSERT_EQ(Foundry(kFoundryOpen, &m, both.record), 0);
    EXPECT_EQ(both.record.fontHeight, 1000);
    // The space is 19660 / 3 = 6553. The lines below follow from the top at 800: 800 - 400 = 400
    // for the x-height and 800 + 100 = 900 for the descent.
    EXPECT_EQ(m.spaceWidth, Frac(300, 1000) / 3);
    EXPECT_EQ(m.xHeightLine, Frac(400, 1000));
    EXPECT_EQ(m.descentLine, Frac(900, 1000));
    SmallFont noE({{'p', kP}});
    ASSERT_EQ(Foundry(kFoundryOpen, &m, noE.record), 0);
    // Without a readable 'E' the open still succeeds and the space falls back to a quarter of the
    // height; without 'p', below, the open fails and the record stays unopened.
    EXPECT_EQ(m.spaceWidth, 0x4000);
    SmallFont noP({{'E', kE}});
    EXPECT_EQ(Foundry(kFoundryOpen, &m, noP.record), 7);
    EXPECT_FALSE(noP.record.opened);
    // A box higher than 0x3FFF font units cannot be opened.
    Tables tables = TablesOf(MinimalFont({"", kE}));
    // Byte 42 of 'head' is yMax. With yMin at -200 the box becomes 16384 + 200 = 16584 units high,
    // above the limit of 16383.
    WriteBE16(reinterpret_cast<UInt8*>(tables["head"].data()) + 42, 0x4000);
    BytesHandle tall(MakeSfnt(tables));
    PolyFont record{};
    record.sfntHandle = tall;
    // This font has no 'p' either, so getting 6 and not 7 shows that the height is checked before
    // the letters are measured.
    EXPECT_EQ(Foundry(kFoundryOpen, &m, record), 6);
}

// One glyph's contours with the command bytes and vertices they must become.
struct ContourCase {
    const char* what;
    std::vector<Contour> contours;
    std::vector<UInt8> commands;
    std::vector<UInt16> xs, ys; // empty: not checked
};

// The library units of the small fonts: x from the glyph's left, y down from 800.
UInt16 U(SInt32 v) {
    // Same scaling and clamps as the fixture's Frac, with the small fonts' height fixed at 1000.
    return v <= 0 ? 0 : v >= 1000 ? 0xFFFF : UInt16((UInt32(v) << 16) / 1000);
}

TEST_F(TrueTypeFoundry, ContoursBecomeRunsOfLinesAndCubics) {
    // In the first case the path starts at the last point, (0, 400). The quadratic from (400, 0)
    // through (400, 400) to (0, 400) becomes a cubic whose controls lie two thirds of the way to
    // the old control: (400, 266) and (266, 400). Counted down from 800, the first has y 534.
    const std::vector<ContourCase> cases = {
        {"a quadratic between lines",
         {{{0, 0}, {400, 0}, {400, 400, false}, {0, 400}}},
         {0x40 | 0x20 | 2, 0x80 | 1},
         {U(0), U(0), U(400), U(400), U(266), U(0)},
         {U(400), U(800), U(800), U(534), U(400), U(400)}},
        {"only control points, from the midpoint of the first and last",
         {{{0, 0, false}, {400, 0, false}, {400, 400, false}, {0, 400, false}}},
         {0x80 | 0x40 | 4},
         {},
         {}},
        {"a contour of two points adds nothing", {{{0, 0}, {400, 0}}}, {}, {}, {}},
        {"points above the top and left of the box clamp to 0",
         {{{0, 900}, {400, 900}, {400, -300}}},
         {0x80 | 0x40 | 0x20 | 3},
         {U(400), U(0), U(400), U(400)},
         {0xFFFF, 0, 0, 0xFFFF}},
    };
    for (const ContourCase& c : cases) {
        SCOPED_TRACE(c.what);
        // 'E' and 'p' come along because the open measures them; only 'A' is under test.
        SmallFont font({{'E', kE}, {'p', kP}, {'A', SimpleGlyph(c.contours)}});
        FoundryFontMetrics m;
        ASSERT_EQ(Foundry(kFoundryOpen, &m, font.record), 0);
        Outline o;
        ASSERT_EQ(Foundry(kFoundryBuildPath, &o, font.record, 'A'), 0);
        EXPECT_EQ(std::vector<UInt8>(o.commands, o.commands + o.commandCount), c.commands);
        if (!c.xs.empty()) {
            EXPECT_EQ(Vertices(o, true), c.xs);
            EXPECT_EQ(Vertices(o, false), c.ys);
        }
    }
}

// Long runs and changes of kind start new command bytes; the limits of the Outline fail the
// build with their codes.
TEST_F(TrueTypeFoundry, RunsAndLimits) {
    Contour zigzag;
    for (SInt32 i = 0; i < 40; ++i)
        zigzag.push_back({10 * i, i % 2 == 0 ? 0 : 50});
    // An off-curve last point turns the closing segment into a curve: the 40 points before it give
    // 39 lines, and one cubic runs from point 39 back to point 0. That makes 1 + 39 + 3 = 43
    // vertices.
    zigzag.push_back({200, 300, false});
    SmallFont runs({{'E', kE}, {'p', kP}, {'A', SimpleGlyph({zigzag})}});
    FoundryFontMetrics m;
    ASSERT_EQ(Foundry(kFoundryOpen, &m, runs.record), 0);
    Outline o;
    ASSERT_EQ(Foundry(kFoundryBuildPath, &o, runs.record, 'A'), 0);
    // From point 39 on: 39 lines (31 and 8), then one curve back to the start.
    EXPECT_EQ(std::vector<UInt8>(o.commands, o.commands + o.commandCount),
              (std::vector<UInt8>{0x40 | 0x20 | 31, 0x20 | 8, 0x80 | 1}));
    EXPECT_EQ(VerticesOfCommands(o), o.vertexCount);

    // 2000 lines need 2001 vertices but only 65 command bytes at 31 lines a byte, so the vertex
    // limit is the one that is reached.
    Contour many;
    for (SInt32 i = 0; i < 2000; ++i)
        many.push_back({i % 1000, i / 1000 * 100});
    SmallFont vertices({{'E', kE}, {'p', kP}, {'A', SimpleGlyph({many})}});
    ASSERT_EQ(Foundry(kFoundryOpen, &m, vertices.record), 0);
    EXPECT_EQ(Foundry(kFoundryBuildPath, &o, vertices.record, 'A'), 11);
    // The count stops exactly at the limit, so a failed build has not counted past the arrays.
    EXPECT_EQ(o.vertexCount, kOutlineVertexLimit);

    // A triangle costs one command byte and four vertices, 181 and 724 in total, which leaves the
    // number of contours as the limit that fails.
    std::vector<Contour> triangles;
    for (SInt32 i = 0; i < 181; ++i)
        triangles.push_back({{i, 0}, {i + 1, 0}, {i, 1}});
    SmallFont contours({{'E', kE}, {'p', kP}, {'A', SimpleGlyph(triangles)}});
    ASSERT_EQ(Foundry(kFoundryOpen, &m, contours.record), 0);
    EXPECT_EQ(Foundry(kFoundryBuildPath, &o, contours.record, 'A'), 10);

    // Alternating lines and curves: a command byte a segment.
    Contour alternating;
    // Two on-curve points and a control make one line and one curve, so 200 rounds give 400 runs
    // of a single segment and as many command bytes, with 801 vertices.
    for (SInt32 i = 0; i < 200; ++i) {
        alternating.push_back({i * 4, 0});
        alternating.push_back({i * 4 + 1, 0});
        alternating.push_back({i * 4 + 2, 10, false});
    }
    SmallFont commands({{'E', kE}, {'p', kP}, {'A', SimpleGlyph({alternating})}});
    ASSERT_EQ(Foundry(kFoundryOpen, &m, commands.record), 0);
    EXPECT_EQ(Foundry(kFoundryBuildPath, &o, commands.record, 'A'), 9);
}

// Stands outside the fixture, whose SetUp would install a cache.
TEST(TrueTypeFoundryWithoutCache, FailsWithLogLines) {
    ErrorLogInTemporaryHome log;
    InstallFoundryGlyphCache(nullptr);
    PolyFont font = FontRecord(kDejaVuSans);
    FoundryFontMetrics metrics;
    EXPECT_EQ(Foundry(kFoundryOpen, &metrics, font), 7);
    SInt32 visible = -1;
    // Unlike open and build, the visibility command does not report the failure in its result: it
    // returns 0 and answers that the letter is invisible.
    EXPECT_EQ(Foundry(kFoundryVisible, &visible, font, 'A'), 0);
    EXPECT_EQ(visible, 0);
    Outline outline;
    EXPECT_EQ(Foundry(kFoundryBuildPath, &outline, font, 'A'), 7);
    const std::string text = log.Text();
    for (const char* line :
         {"TrueTypeFoundry, Line 233", "TrueTypeFoundry, Line 378", "TrueTypeFoundry, Line 446"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    // The character metrics come from the tables and need no cache.
    font.fontHeight = 5000;
    // The open above failed, so the height that scales these metrics was set by hand.
    FoundryCharMetrics m;
    EXPECT_EQ(Foundry(kFoundryMetrics, &m, font, 'A'), 0);
    EXPECT_GT(m.width, 0);
    // A null font record is answered with failure code 7.
    EXPECT_EQ(TrueTypeFoundryFunction(kFoundryMetrics, &m, nullptr, 'A', 0, 0), 7);
}

} // namespace
