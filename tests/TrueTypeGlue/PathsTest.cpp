/*
 * Builds small fonts in memory from lists of contours, turns a glyph's outline into a block of
 * paths in Fixed coordinates and checks what the path functions make of it: block layout,
 * segments, bounds, transforms, joining and framing. The expected numbers are worked out by hand
 * from the contour points. A second group puts a font family into a resource fork, looks its
 * 'sfnt' up by number and by name, and measures a letter drawn through the current port.
 */
#include "TrueTypeGlue/Paths.h"

#include "TrueTypeGlue/Access.h"
#include "TrueTypeGlue/TrueTypeTestSupport.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDText.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

#include <gtest/gtest.h>

#include <vector>

using namespace TrueTypeTest;

namespace {

// A paths block that disposes of itself.
struct OwnedPaths {
    explicit OwnedPaths(paths* made) : p(made) {}
    ~OwnedPaths() { DisposePaths(p); }
    // A copy would have both owners dispose of the same block.
    OwnedPaths(const OwnedPaths&) = delete;
    OwnedPaths& operator=(const OwnedPaths&) = delete;
    paths* p;
};

// 16.16 fixed point: F(50) is 50 * 65536 = 0x320000. Whole values outside -32768..32767 overflow.
constexpr Fixed F(SInt32 whole) {
    return whole * 65536;
}

// The paths of a glyph whose font units are taken as whole units.
paths* PathsOfGlyph(const std::vector<Contour>& contours) {
    // The contours become the second glyph of the font, hence index 1 in the read below.
    BytesHandle font(MinimalFont({"", SimpleGlyph(contours)}));
    OwnedOutline outline;
    // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function that
    // returns void.
    EXPECT_EQ(GetGlyphOutline(font, 1, &outline.outline, nullptr), noErr);
    // Scales the font units in place, so that a contour point written as 50 comes out of the paths
    // as F(50).
    for (Handle coordinates : {outline->xCoords, outline->yCoords})
        for (SInt32 i = 0; i < outline->pointCount; ++i)
            reinterpret_cast<SInt32*>(*coordinates)[i] *= 65536;
    // The caller owns the block and disposes of it, while the outline goes away here.
    return OutlineToPaths(&outline.outline);
}

// Collects the walker's segments in order. The walker has one segment that it refills at each
// step, so each is copied out; lines, when given, gets one flag per segment at the same index.
std::vector<curve> Segments(const path* contour, std::vector<bool>* lines = nullptr) {
    pathWalker walker;
    InitPathWalker(&walker, contour);
    std::vector<curve> segments;
    while (NextPathSegment(&walker)) {
        segments.push_back(walker.segment);
        if (lines != nullptr) lines->push_back(walker.isLine != 0);
    }
    return segments;
}

bool Same(const FixPoint& a, const FixPoint& b) {
    return a.x == b.x && a.y == b.y;
}

// The second contour has 33 points, one more than a 32-bit control word holds, with a control
// point wherever i % 3 is 1. So point 31 is a control point in the last bit of the first word, and
// point 32 is on the curve in the first bit of the second.
TEST(ContourPaths, OutlinesBecomeBlocksOfContours) {
    Contour long33;
    for (SInt32 i = 0; i < 33; ++i)
        long33.push_back({i * 10, i % 3 == 0 ? 0 : 100, i % 3 != 1});
    OwnedPaths p(PathsOfGlyph({{{0, 0}, {50, 100, false}, {100, 0}}, long33}));
    ASSERT_NE(p.p, nullptr);
    EXPECT_EQ(p.p->contourCount, 2);
    // 4 bytes of contour count, then for each contour 4 for its point count, 4 per started group
    // of 32 points and 8 per point: 4 + 32 + 276 = 312.
    EXPECT_EQ(SizeOfPaths(p.p), 4 + (4 + 4 + 8 * 3) + (4 + 8 + 8 * 33));
    EXPECT_EQ(SizeOfPaths(p.p), GetPtrSize(reinterpret_cast<Ptr>(p.p)));
    const path* first = FirstPath(p.p);
    EXPECT_EQ(first->pointCount, 3);
    // Bits run from the highest down, and a set bit means off the curve.
    EXPECT_EQ(PathControlBits(first)[0], 0x40000000u); // point 1 is a control point
    EXPECT_EQ(PathPoints(first)[1].x, F(50));
    const path* second = NextPath(first);
    EXPECT_EQ(second->pointCount, 33);
    EXPECT_TRUE(OnCurve(PathControlBits(second), 32));
    EXPECT_FALSE(OnCurve(PathControlBits(second), 31));
    EXPECT_EQ(PathPoints(second)[32].x, F(320));

    // Flags of zero pack as set bits. 32 of them fill one word exactly and must not start a
    // second; the 33rd takes the top bit of the next word. The third word is a sentinel that shows
    // a write too far.
    UInt8 onCurve[33] = {};
    UInt32 words[3] = {0, 0, 0xABCD};
    EXPECT_EQ(PackControlBits(words, onCurve, 32), words + 1);
    EXPECT_EQ(PackControlBits(words, onCurve, 33), words + 2);
    EXPECT_EQ(words[0], 0xFFFFFFFFu);
    EXPECT_EQ(words[1], 0x80000000u);
    EXPECT_EQ(words[2], 0xABCDu);
}

TEST(ContourPaths, WalkingSplitsContoursIntoLinesAndCurves) {
    // Only control points: four curves from the midpoint of the first and last, closing there.
    OwnedPaths square(
        PathsOfGlyph({{{0, 0, false}, {100, 0, false}, {100, 100, false}, {0, 100, false}}}));
    const std::vector<curve> curves = Segments(FirstPath(square.p));
    ASSERT_EQ(curves.size(), 4u);
    // The midpoint of the last point (0, 100) and the first (0, 0) is (0, 50).
    EXPECT_TRUE(Same(curves[0].start, FixPoint{0, F(50)}));
    EXPECT_TRUE(Same(curves[0].control, FixPoint{0, 0}));
    EXPECT_TRUE(Same(curves[0].end, FixPoint{F(50), 0}));
    EXPECT_TRUE(Same(curves[3].end, curves[0].start));

    // The last point on the curve after a control point: a line in, a curve, nothing more.
    std::vector<bool> lines;
    OwnedPaths closed(PathsOfGlyph({{{0, 0}, {100, 0, false}, {100, 100}}}));
    const std::vector<curve> segments = Segments(FirstPath(closed.p), &lines);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(lines, (std::vector<bool>{true, false}));
    // The walk starts at the last point: a line from (100, 100) to (0, 0), then the curve by (100,
    // 0) back to (100, 100). A closing line of no length would make a third segment.
    EXPECT_TRUE(Same(segments[0].start, FixPoint{F(100), F(100)}));
    EXPECT_TRUE(Same(segments[1].end, FixPoint{F(100), F(100)}));
}

TEST(ContourPaths, BoundsMovesScalesMapsAndJoins) {
    OwnedPaths dot(PathsOfGlyph({{{7, 9}}}));
    Rect bounds;
    GetPathsBounds(dot.p, &bounds);
    // A single point has bounds of no width or height, without a pixel added at the right or
    // bottom.
    EXPECT_EQ(bounds.left, 7);
    EXPECT_EQ(bounds.right, 7);
    EXPECT_EQ(bounds.top, 9);
    EXPECT_EQ(bounds.bottom, 9);

    OwnedPaths box(PathsOfGlyph({{{0, 0}, {10, 0}, {10, 20}}}));
    ScalePaths(box.p, F(1), F(2));
    GetPathsBounds(box.p, &bounds);
    EXPECT_EQ(bounds.right, 10);
    EXPECT_EQ(bounds.bottom, 40);
    OffsetPaths(box.p, F(5), -F(40));
    GetPathsBounds(box.p, &bounds);
    EXPECT_EQ((std::vector<SInt16>{bounds.left, bounds.top, bounds.right, bounds.bottom}),
              (std::vector<SInt16>{5, -40, 15, 0}));
    // A Rect lists top, left, bottom, right, unlike the vectors compared here. Horizontally 5..15
    // becomes 200..300, ten times as wide; vertically -40..0 becomes 100..120, half as high.
    const Rect from = {-40, 5, 0, 15}, to = {100, 200, 120, 300};
    MapPaths(box.p, &from, &to);
    GetPathsBounds(box.p, &bounds);
    EXPECT_EQ((std::vector<SInt16>{bounds.left, bounds.top, bounds.right, bounds.bottom}),
              (std::vector<SInt16>{200, 100, 300, 120}));

    // Appending to null gives a new block. It stays a bare pointer until the second append, which
    // disposes of it; an owner here would dispose of it again.
    paths* copy = AppendPaths(nullptr, dot.p);
    ASSERT_NE(copy, nullptr);
    // Taken before the append, while the first block still exists. The joined block has a single
    // contour count, so one of the two 4-byte counts drops out: 20 + 36 - 4 = 52.
    const SInt32 sizes = SizeOfPaths(copy) + SizeOfPaths(box.p) - 4;
    copy = AppendPaths(copy, box.p); // the first block is disposed of
    OwnedPaths joined(copy);
    EXPECT_EQ(joined.p->contourCount, 2);
    EXPECT_EQ(SizeOfPaths(joined.p), sizes);
    EXPECT_EQ(PathPoints(NextPath(FirstPath(joined.p)))[2].x, PathPoints(FirstPath(box.p))[2].x);
    OwnedPaths again(CopyPaths(joined.p));
    EXPECT_EQ(std::memcmp(again.p, joined.p, size_t(sizes)), 0);
}

TEST(ContourPaths, OutlinesThatContradictThemselvesMakeNoPaths) {
    BytesHandle font(MinimalFont({"", SimpleGlyph({{{0, 0}, {1, 1}, {2, 0}}})}));
    OwnedOutline outline;
    ASSERT_EQ(GetGlyphOutline(font, 1, &outline.outline, nullptr), noErr);
    // The outline has points 0 to 2, so a contour ending at point 7 would read beyond the
    // coordinates.
    reinterpret_cast<UInt16*>(*outline->endPoints)[0] = 7; // past the points
    EXPECT_EQ(OutlineToPaths(&outline.outline), nullptr);
}

TEST(ContourPaths, CurvesAreFramedAsEightLines) {
    TestWorld world({0, 0, 64, 64});
    const curve c = {{F(0), F(0)}, {F(32), F(64)}, {F(64), F(0)}};
    MoveTo(0, 0);
    PolyHandle poly = OpenPoly();
    // Eight lines have nine points, the start included. Point 4 is halfway along: (0 + 2 * 32 +
    // 64) / 4 = 32 across and (0 + 2 * 64 + 0) / 4 = 32 down.
    FrameCurve(&c, 3);
    ClosePoly();
    EXPECT_EQ(QDPolygonPointCount(poly), 9);
    EXPECT_EQ((*poly)->polyPoints[4].h, 32); // the middle of the curve
    EXPECT_EQ((*poly)->polyPoints[4].v, 32);
    KillPoly(poly);
}

// A font family of the open resource file: its 'FOND' names the 'sfnt' of DejaVu Sans.
class FontResource : public testing::Test {
protected:
    void SetUp() override {
        OSErr err = noErr;
        mFork = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mFork, -1);
        // A family header of 52 bytes, left zero, then the font association table: a count less
        // one of 0, so one entry, with size 0, plain style and the resource number of the 'sfnt'.
        std::string fond(52, '\0');
        for (SInt32 v : {0, 0, 0, SInt32(kFamily)})
            PutBE16(fond, v);
        Handle family = nullptr, sfnt = nullptr;
        PtrToHand(fond.data(), &family, Size(fond.size()));
        const std::string bytes = SfntOfFamily(kDejaVuSans);
        PtrToHand(bytes.data(), &sfnt, Size(bytes.size()));
        // Pascal string with its length, 7, in front. The escape ends at the T because that is no
        // hex digit; a name starting with A to F would be swallowed by it. Once added, the handles
        // belong to the resource file.
        AddResource(family, FourCC("FOND"), kFamily, reinterpret_cast<const UInt8*>("\x07Testing"));
        AddResource(sfnt, FourCC("sfnt"), kFamily, reinterpret_cast<const UInt8*>("\x07Testing"));
    }
    void TearDown() override { CloseResFile(mFork); }

    static constexpr SInt16 kFamily = 1000;
    SInt16 mFork = -1;
};

TEST_F(FontResource, FamiliesFindTheirSfnt) {
    ErrorLogInTemporaryHome log;
    Handle byNumber = GetSfntHandle(kFamily, 0);
    ASSERT_NE(byNumber, nullptr);
    // Both lookups must end at the same resource handle, not at a second copy.
    EXPECT_EQ(GetNamedSfntHandle(reinterpret_cast<const UInt8*>("\x07Testing"), 0), byNumber);
    Str255 name;
    // Name 4 of an 'sfnt' is the full font name.
    ASSERT_EQ(GetSfntNameString(byNumber, 4, name), noErr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "DejaVu Sans");
    // The family has a plain entry only, and the next number has no family at all; both lookups
    // give null and leave the log entries checked below.
    EXPECT_EQ(GetSfntHandle(kFamily, bold), nullptr);
    EXPECT_EQ(GetSfntHandle(kFamily + 1, 0), nullptr);
    EXPECT_NE(log.Text().find("TrueTypeGlue/Access, Line 102"), std::string::npos);
    EXPECT_NE(log.Text().find("TrueTypeGlue/Access, Line 101"), std::string::npos);
    // The resource's state comes back after every read.
    HPurge(byNumber);
    // Made purgeable beforehand, so a read that locks the handle and then merely unlocks it, or
    // clears the purge bit, shows as a changed state.
    const SInt8 state = HGetState(byNumber);
    EXPECT_GT(CountSfntTables(byNumber), 8);
    EXPECT_EQ(HGetState(byNumber), state);
}

// 'I' framed at 40 points stands on the pen's baseline, as tall as its glyph at that size, and
// the pen moves on by its advance.
TEST_F(FontResource, TextIsFramedInThePortsFont) {
    TestWorld world({0, 0, 80, 80});
    world.Fill(kWhiteRGB);
    TextFont(kFamily);
    TextSize(40);
    MoveTo(10, 60);
    // The vertical scale is -1 because font units grow upwards and QuickDraw's coordinates
    // downwards.
    FrameText(reinterpret_cast<const UInt8*>("\x01I"), {0x10000, -0x10000}, false);
    Handle font = GetSfntHandle(kFamily, 0);
    GlyphMetrics metrics;
    ASSERT_EQ(GetGlyphMetrics(font, 'I', &metrics), noErr);
    Point pen;
    GetPen(&pen);
    // 2048 font units make the em of 40 pixels; adding 1024 rounds to the nearest pixel. An
    // advance of 600 would give 25024 / 2048 = 12, where plain division gives 11.
    EXPECT_EQ(pen.h, 10 + (metrics.advance * 40 + 1024) / 2048);
    EXPECT_EQ(pen.v, 60);
    // Starts inside out, so the first inked pixel sets all four edges; with no ink at all the
    // checks below fail.
    SInt16 top = 80, bottom = -1, left = 80, right = -1;
    for (SInt16 v = 0; v < 80; ++v)
        for (SInt16 h = 0; h < 80; ++h)
            if (world.At(h, v) != kWhitePixel) {
                top = std::min(top, v);
                bottom = std::max(bottom, v);
                left = std::min(left, h);
                right = std::max(right, h);
            }
    EXPECT_NEAR(bottom, 60, 1);
    EXPECT_NEAR(top, 60 - metrics.yMax * 40 / 2048, 1);
    EXPECT_NEAR(left, 10 + metrics.xMin * 40 / 2048, 1);
    EXPECT_NEAR(right, 10 + metrics.xMax * 40 / 2048, 1);

    // No 'sfnt' for the port's font: no paths.
    TextFont(kFamily + 1);
    FixPoint end;
    EXPECT_EQ(Text2Paths(reinterpret_cast<const UInt8*>("\x01I"), {0x10000, 0x10000}, &end),
              nullptr);
}

} // namespace
