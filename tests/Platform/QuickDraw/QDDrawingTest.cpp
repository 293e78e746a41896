/*
 * Checks QuickDraw's painting, framing, lines, patterns, pen modes, clipping and region recording
 * by drawing into a small offscreen world and reading its pixels back. The drawing calls name no
 * port: they go to the current one, which TestWorld sets when it is built, so the world comes
 * before any pen or colour setting. Results are compared with a predicate over points, with a text
 * picture, or at single pixels chosen where a mistake would show.
 */
#include "Platform/QuickDraw/QDDrawing.h"

#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Platform/QuickDraw/QDRegionRecording.h"
#include "Platform/QuickDraw/RegionTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Rect lists top, left, bottom, right, as do the other rectangles here.
const Rect kBounds = {0, 0, 16, 16};

// Every pixel of the world is `inside` where the predicate holds and white elsewhere.
template <class Inside>
void ExpectPixels(const TestWorld& world, const Rect& r, UInt32 inside, const Inside& predicate) {
    // Looks only at the pixels within r. The ASSERT leaves this function at the first mismatch but
    // not the calling test, which goes on.
    for (SInt16 v = r.top; v < r.bottom; ++v)
        for (SInt16 h = r.left; h < r.right; ++h)
            ASSERT_EQ(world.At(h, v), predicate(h, v) ? inside : kWhitePixel)
                << "h " << h << " v " << v;
}

// The right and bottom edges are outside: {2, 2, 12, 14} holds h 2 to 13 and v 2 to 11.
bool InRect(const Rect& r, SInt16 h, SInt16 v) {
    return h >= r.left && h < r.right && v >= r.top && v < r.bottom;
}

TEST(QDDrawing, PaintRgnFillsExactlyTheRegion) {
    TestWorld world({0, 0, 24, 24});
    // The first two rectangles overlap in rows 6 to 9, columns 6 to 8, and the third stands apart,
    // so the region is neither a rectangle nor in one piece.
    TestRgn shape({{2, 3, 10, 9}, {6, 6, 20, 14}, {15, 1, 22, 4}});
    RGBForeColor(&kRedRGB);
    PaintRgn(shape);
    ExpectPixels(world, {0, 0, 24, 24}, PixelOf(kRedRGB), [&](SInt16 h, SInt16 v) {
        return PtInRgn({v, h}, shape);
    });
}

TEST(QDDrawing, PatternsAreAlignedToThePixelMap) {
    // A world whose corner is not (0, 0): the pattern starts at the corner.
    const Rect bounds = {5, 3, 21, 19};
    TestWorld world(bounds);
    // Each byte is a row with its high bit leftmost, so the set bits run down the diagonal. The
    // corner pixel, h 5 and v 3, must be set; a pattern aligned to local (0, 0) would leave it
    // clear, as 5 and 3 differ modulo 8.
    const Pattern diagonal = {{0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}};
    RGBForeColor(&kBlueRGB);
    RGBBackColor(&kWhiteRGB);
    FillRect(&bounds, &diagonal);
    ExpectPixels(world, bounds, PixelOf(kBlueRGB),
                 [&](SInt16 h, SInt16 v) { return (h - bounds.left) % 8 == (v - bounds.top) % 8; });
}

TEST(QDDrawing, PaintRectUsesThePenPattern) {
    TestWorld world(kBounds);
    // Sets the left four of every eight columns, counted from the world's edge and not the
    // rectangle's. From h 2 to 13 that paints columns 2, 3 and 8 to 11; the clear bits paint the
    // white background colour.
    const Pattern stripes = {{0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0}};
    PenPat(&stripes);
    const Rect r = {2, 2, 12, 14};
    PaintRect(&r);
    ExpectPixels(world, kBounds, kBlackPixel,
                 [&](SInt16 h, SInt16 v) { return InRect(r, h, v) && h % 8 < 4; });
}

struct ModeCase {
    SInt16 mode;
    // Results over black then white, each where the pattern bit is set and where it is clear.
    RGBColor onBlackSet, onBlackClear, onWhiteSet, onWhiteClear;
};

constexpr RGBColor R = kRedRGB, B = kBlueRGB, K = kBlackRGB, W = kWhiteRGB;

// Drawn with red as the foreground and blue as the background. The copy modes replace every pixel,
// the Or modes put red where the bit counts as set, the Bic modes put blue there, and the Xor
// modes invert and use neither colour. The notPat modes swap set and clear: notPatOr leaves black
// under a set bit and puts red under a clear one.
const ModeCase kModeCases[] = {
    {patCopy, R, B, R, B},   {patOr, R, K, R, W},      {patXor, W, K, K, W},
    {patBic, B, K, B, W},    {notPatCopy, B, R, B, R}, {notPatOr, K, R, W, R},
    {notPatXor, K, W, W, K}, {notPatBic, K, B, W, B},  {srcOr, R, K, R, W},
};

TEST(QDDrawing, PenModesCombineThePatternWithThePixels) {
    for (const ModeCase& c : kModeCases) {
        TestWorld world(kBounds);
        const Rect left = {0, 0, 16, 8};
        // Has to come before the pen changes below, while the pen is still solid black and simply
        // copies.
        PaintRect(&left); // black on the left, white on the right
        Pattern gray;
        PenPat(GetQDGlobalsGray(&gray)); // row 0: set, clear, set, ...
        PenMode(c.mode);
        RGBForeColor(&kRedRGB);
        RGBBackColor(&kBlueRGB);
        PaintRect(&kBounds);
        EXPECT_EQ(world.At(0, 0), PixelOf(c.onBlackSet)) << c.mode;
        EXPECT_EQ(world.At(1, 0), PixelOf(c.onBlackClear)) << c.mode;
        // Column 8 is a whole pattern width from column 0, so the bits are again set then clear,
        // this time over white.
        EXPECT_EQ(world.At(8, 0), PixelOf(c.onWhiteSet)) << c.mode;
        EXPECT_EQ(world.At(9, 0), PixelOf(c.onWhiteClear)) << c.mode;
    }
}

// Some colours to draw over.
void DrawScene() {
    const Rect a = {0, 0, 8, 8}, b = {4, 4, 14, 12};
    RGBForeColor(&kRedRGB);
    PaintRect(&a);
    RGBForeColor(&kGreenRGB);
    PaintOval(&b);
    // Leaves the foreground black, so what the caller paints next does not take the oval's green.
    RGBForeColor(&kBlackRGB);
}

// Reads row by row over kBounds, so the world must be at least that large. In an 8-bit world the
// values are colour indexes.
std::vector<UInt32> Snapshot(const TestWorld& world) {
    std::vector<UInt32> pixels;
    for (SInt16 v = kBounds.top; v < kBounds.bottom; ++v)
        for (SInt16 h = kBounds.left; h < kBounds.right; ++h)
            pixels.push_back(world.At(h, v));
    return pixels;
}

TEST(QDDrawing, PatXorTwiceRestoresThePixels) {
    for (SInt16 depth : {32, 8}) {
        TestWorld world(kBounds, depth);
        DrawScene();
        auto before = Snapshot(world);
        Pattern gray;
        PenPat(GetQDGlobalsGray(&gray));
        PenMode(patXor);
        const Rect r = {2, 1, 15, 13};
        PaintRect(&r);
        // Shows that the first pass changed something; without this, a mode that drew nothing
        // would pass the check that follows.
        EXPECT_NE(Snapshot(world), before) << depth;
        PaintRect(&r);
        EXPECT_EQ(Snapshot(world), before) << depth;
    }
}

TEST(QDDrawing, InvertRectInvertsEachColour) {
    TestWorld world(kBounds);
    DrawScene();
    InvertRect(&kBounds);
    // This corner lies outside both shapes of the scene, so it was white.
    EXPECT_EQ(world.At(15, 15), kBlackPixel);
    EXPECT_EQ(world.At(1, 1), 0x00FFFF); // red became cyan
}

TEST(QDDrawing, EraseRectFillsWithTheBackgroundColour) {
    TestWorld world(kBounds);
    RGBBackColor(&kGreenRGB);
    const Rect r = {3, 3, 5, 6};
    EraseRect(&r);
    ExpectPixels(world, kBounds, PixelOf(kGreenRGB),
                 [&](SInt16 h, SInt16 v) { return InRect(r, h, v); });
}

TEST(QDDrawing, DrawingStaysInsideTheClipAndVisibleRegions) {
    TestWorld world(kBounds);
    TestRgn clip({{0, 0, 6, 6}, {8, 8, 16, 16}});
    SetClip(clip);
    // Reaches across to column 11 only, cutting the clip's second rectangle from columns 8 to 15
    // down to 8 to 11. Only pixels in both regions may be painted.
    TestRgn vis(Rect{0, 0, 16, 12});
    SetPortVisibleRegion(world, vis);
    PaintRect(&kBounds);
    ExpectPixels(world, kBounds, kBlackPixel, [&](SInt16 h, SInt16 v) {
        return PtInRgn({v, h}, clip) && h < 12;
    });
}

TEST(QDDrawing, FrameRectDrawsABandOfThePenSize) {
    TestWorld world(kBounds);
    // Width first, then height: the side bands are 2 wide, the top and bottom bands 3 high.
    PenSize(2, 3);
    const Rect r = {1, 1, 12, 10};
    FrameRect(&r);
    // The frame moved in by the pen: top 1 + 3, left 1 + 2, bottom 12 - 3, right 10 - 2.
    const Rect inner = {4, 3, 9, 8};
    ExpectPixels(world, kBounds, kBlackPixel,
                 [&](SInt16 h, SInt16 v) { return InRect(r, h, v) && !InRect(inner, h, v); });
}

TEST(QDDrawing, FrameRectWithAPenTooLargeFillsTheRectangle) {
    TestWorld world(kBounds);
    // The rectangle is 9 wide and the two side bands need 5 each, so they meet and leave no
    // hollow.
    PenSize(5, 1);
    const Rect r = {1, 1, 12, 10};
    FrameRect(&r);
    ExpectPixels(world, kBounds, kBlackPixel, [&](SInt16 h, SInt16 v) { return InRect(r, h, v); });
}

TEST(QDDrawing, FrameRgnDrawsInsideTheRegionsEdges) {
    TestWorld world(kBounds);
    TestRgn shape(Rect{2, 2, 12, 12});
    FrameRgn(shape);
    ExpectPixels(world, kBounds, kBlackPixel, [&](SInt16 h, SInt16 v) {
        return InRect({2, 2, 12, 12}, h, v) && !InRect({3, 3, 11, 11}, h, v);
    });
}

struct LineCase {
    // Point lists v before h, so a pen of {2, 3} is 2 high and 3 wide.
    Point from, to, pen;
    std::string picture; // rows 0 to 5, columns 0 to 7
};

// The pen hangs below and to the right of the line. In the third case it goes from h 2 to h 4 and
// is 3 wide, so it covers columns 2 to 6. The last case has a pen of no height: it paints nothing,
// yet the pen position must still move to the end.
const LineCase kLineCases[] = {
    {{1, 1},
     {1, 6},
     {1, 1},
     "........\n"
     ".######.\n"
     "........\n"
     "........\n"
     "........\n"
     "........\n"},
    {{0, 0},
     {3, 3},
     {1, 1},
     "#.......\n"
     ".#......\n"
     "..#.....\n"
     "...#....\n"
     "........\n"
     "........\n"},
    {{1, 2},
     {1, 4},
     {2, 3},
     "........\n"
     "..#####.\n"
     "..#####.\n"
     "........\n"
     "........\n"
     "........\n"},
    {{4, 1},
     {0, 1},
     {1, 1},
     ".#......\n"
     ".#......\n"
     ".#......\n"
     ".#......\n"
     ".#......\n"
     "........\n"},
    {{0, 0},
     {5, 7},
     {0, 3},
     "........\n"
     "........\n"
     "........\n"
     "........\n"
     "........\n"
     "........\n"},
};

TEST(QDDrawing, LinesCoverThePenAlongTheLine) {
    for (const LineCase& c : kLineCases) {
        TestWorld world(kBounds);
        PenSize(c.pen.h, c.pen.v);
        MoveTo(c.from.h, c.from.v);
        LineTo(c.to.h, c.to.v);
        EXPECT_EQ(world.Picture({0, 0, 6, 8}), c.picture);
        Point at;
        GetPen(&at);
        EXPECT_EQ(at.h, c.to.h);
        EXPECT_EQ(at.v, c.to.v);
    }
}

TEST(QDDrawing, MoveAndLineAreRelative) {
    TestWorld world(kBounds);
    MoveTo(2, 2);
    Move(1, 1);
    // The pen stands at (3, 3) after both moves, and the line runs to h 6 with both ends painted:
    // four pixels.
    Line(3, 0);
    EXPECT_EQ(world.Picture({3, 0, 4, 8}), "...####.\n");
}

bool Symmetric(const TestWorld& world, const Rect& r) {
    for (SInt16 v = r.top; v < r.bottom; ++v)
        for (SInt16 h = r.left; h < r.right; ++h) {
            // Compares each pixel with its mirror image across and down. With left 3 and right 17,
            // column 3 is matched with column 16.
            UInt32 p = world.At(h, v);
            if (p != world.At(SInt16(r.right - 1 - (h - r.left)), v) ||
                p != world.At(h, SInt16(r.bottom - 1 - (v - r.top))))
                return false;
        }
    return true;
}

TEST(QDDrawing, OvalsAreSymmetricAndTouchTheirRectangle) {
    TestWorld world({0, 0, 20, 20});
    const Rect r = {2, 3, 14, 17};
    PaintOval(&r);
    EXPECT_TRUE(Symmetric(world, r));
    EXPECT_EQ(world.At(10, 8), kBlackPixel);
    EXPECT_EQ(world.At(3, 2), kWhitePixel); // corners are outside
    EXPECT_EQ(world.At(16, 13), kWhitePixel);
    EXPECT_EQ(world.At(10, 2), kBlackPixel); // the middle of each edge is inside
    EXPECT_EQ(world.At(3, 8), kBlackPixel);
    EXPECT_EQ(world.At(16, 8), kBlackPixel);
    EXPECT_EQ(world.At(10, 13), kBlackPixel);
    // Nothing outside the rectangle.
    ExpectPixels(world, {0, 0, 2, 20}, kBlackPixel, [](SInt16, SInt16) { return false; });
}

TEST(QDDrawing, FramedOvalIsHollow) {
    TestWorld world({0, 0, 20, 20});
    const Rect r = {2, 2, 18, 18};
    FrameOval(&r);
    EXPECT_TRUE(Symmetric(world, r));
    EXPECT_EQ(world.At(10, 10), kWhitePixel);
    // The top edge, there to show that a frame was drawn at all: an empty world would pass the two
    // checks above.
    EXPECT_EQ(world.At(10, 2), kBlackPixel);
}

TEST(QDDrawing, RoundRectanglesRoundOnlyTheirCorners) {
    TestWorld world({0, 0, 20, 20});
    const Rect r = {2, 2, 18, 18};
    // The corner ovals are 8 by 8, so each corner curves over 4 pixels and the straight top edge
    // begins at 2 + 4 = 6.
    PaintRoundRect(&r, 8, 8);
    EXPECT_TRUE(Symmetric(world, r));
    EXPECT_EQ(world.At(2, 2), kWhitePixel);
    EXPECT_EQ(world.At(10, 2), kBlackPixel);
    EXPECT_EQ(world.At(2, 10), kBlackPixel);
    EXPECT_EQ(world.At(6, 2), kBlackPixel); // the straight part of the top edge
}

TEST(QDDrawing, RecordingARegionDrawsNothingAndCollectsTheOutline) {
    TestWorld world(kBounds);
    TestRgn rgn, expected({{2, 2, 6, 8}, {10, 10, 14, 12}});
    // Until CloseRgn, lines and frames add to the outline instead of painting. The four lines
    // close a loop whose corners are the region's edges, not pen-wide pixels, which gives {2, 2,
    // 6, 8}.
    OpenRgn();
    MoveTo(2, 2);
    LineTo(8, 2);
    LineTo(8, 6);
    LineTo(2, 6);
    LineTo(2, 2);
    const Rect r = {10, 10, 14, 12};
    FrameRect(&r);
    // Painting is no part of an outline. Covering the whole world, it would show in the region or
    // in the pixels if recording let it through.
    PaintRect(&kBounds);
    CloseRgn(rgn);
    EXPECT_TRUE(EqualRgn(rgn, expected));
    EXPECT_EQ(world.Picture(kBounds).find('#'), std::string::npos);
}

TEST(QDDrawing, EightBitWorldsTakeTheNearestColour) {
    // The expected indexes below are positions in this list.
    const RGBColor colors[] = {{0xFFFF, 0xFFFF, 0xFFFF}, {0xFFFF, 0, 0}, {0, 0x8000, 0}, {0, 0, 0}};
    CTabHandle table = QDNewColorTable(colors, 4);
    ASSERT_NE(table, nullptr);
    TestWorld world(kBounds, 8, table);
    DisposeCTable(table); // the world keeps its own copy
    ASSERT_EQ(world.Error(), noErr);
    EXPECT_EQ(world.At(0, 0), 0u); // a new world is white

    struct Case {
        RGBColor asked;
        UInt32 index;
    };
    // None of these colours is in the table. The dark grey, for one, is 0x2000 from black in each
    // component but 0x6000 from the green in its green component, so index 3 is expected.
    const Case cases[] = {{{0xE000, 0x1000, 0x2000}, 1},
                          {{0x1000, 0x6000, 0x1000}, 2},
                          {{0x2000, 0x2000, 0x2000}, 3},
                          {{0xC000, 0xC000, 0xC000}, 0}};
    for (const Case& c : cases) {
        RGBForeColor(&c.asked);
        PaintRect(&kBounds);
        EXPECT_EQ(world.At(5, 5), c.index);
    }
}

} // namespace
