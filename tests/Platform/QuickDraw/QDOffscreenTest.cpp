/*
 * Exercises offscreen worlds, the colour tables behind the 8-bit ones, and CopyBits between them.
 * A typical test makes a TestWorld, draws into it and compares pixels read back with At or as a
 * text Picture. Making a TestWorld also makes it the current port, so pen drawing goes to the
 * world made last. The order of statements therefore matters: a source drawn with PaintRect has to
 * be finished before its destination is created.
 */
#include "Platform/QuickDraw/QDOffscreen.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Platform/QuickDraw/RegionTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Rect members run top, left, bottom, right, so vertical values come first in the initialisers
// below, whereas At takes h before v.
const Rect kBounds = {0, 0, 8, 8};

TEST(QDOffscreen, NewGWorldRefusesWhatItCannotMake) {
    struct Case {
        SInt16 depth;
        Rect bounds;
        QDErr err;
    };
    // The first two depths are refused whatever the bounds. The last two use accepted depths with
    // empty bounds: {5, 5, 5, 9} has no height, and {0, 9, 4, 2} has its right edge left of its
    // left one.
    const Case cases[] = {{16, kBounds, cDepthErr},
                          {1, kBounds, cDepthErr},
                          {32, {5, 5, 5, 9}, paramErr},
                          {8, {0, 9, 4, 2}, paramErr}};
    for (const Case& c : cases) {
        // A junk value that isn't null, so the check below proves that a failing NewGWorld stores
        // null and does not just leave the variable alone.
        GWorldPtr world = reinterpret_cast<GWorldPtr>(1);
        EXPECT_EQ(NewGWorld(&world, c.depth, &c.bounds, nullptr, nullptr, 0), c.err);
        EXPECT_EQ(world, nullptr);
    }
}

TEST(QDOffscreen, PixelMapsDescribeTheirMemory) {
    struct Case {
        SInt16 depth, expectedDepth;
        SInt32 minRowBytes;
    };
    // Depth 0 has to come out as 32. The bounds are 16 - 3 = 13 pixels wide, so a 32-bit row takes
    // at least 52 bytes. An 8-bit row takes at least 13, which the multiple-of-four check below
    // raises to 16.
    const Case cases[] = {{32, 32, 4 * 13}, {8, 8, 13}, {0, 32, 4 * 13}};
    for (const Case& c : cases) {
        // The origin is away from 0, 0, so GetPixBounds has to give back this rectangle and not
        // one moved to the origin.
        const Rect bounds = {2, 3, 7, 16};
        TestWorld world(bounds, c.depth);
        ASSERT_EQ(world.Error(), noErr);
        PixMapHandle pm = world.Pixels();
        EXPECT_TRUE(LockPixels(pm));
        EXPECT_EQ(GetPixDepth(pm), c.expectedDepth);
        EXPECT_GE(GetPixRowBytes(pm), c.minRowBytes);
        EXPECT_EQ(GetPixRowBytes(pm) % 4, 0);
        EXPECT_NE(GetPixBaseAddr(pm), nullptr);
        Rect r;
        EXPECT_EQ(*GetPixBounds(pm, &r), bounds);
        UnlockPixels(pm);
    }
}

TEST(QDOffscreen, GWorldsAreTheCurrentPortThroughGetAndSetGWorld) {
    TestWorld world(kBounds);
    CGrafPtr port;
    GDHandle device;
    // The world became current when it was made; clearing the port first means the last check can
    // pass only through SetGWorld. With no port set, the device still reads back as the main one.
    SetGWorld(nullptr, nullptr);
    GetGWorld(&port, &device);
    EXPECT_EQ(port, nullptr);
    EXPECT_EQ(device, GetMainDevice());
    SetGWorld(world, nullptr);
    GetGWorld(&port, &device);
    EXPECT_EQ(port, world.get());
}

TEST(QDOffscreen, DisposingOfTheCurrentWorldLeavesNoPort) {
    // A bare GWorldPtr and not a TestWorld, because the test itself disposes of the world while it
    // is current. The current port has to become null, or it would go on pointing at a world that
    // is gone.
    GWorldPtr world;
    ASSERT_EQ(NewGWorld(&world, 32, &kBounds, nullptr, nullptr, 0), noErr);
    SetGWorld(world, nullptr);
    DisposeGWorld(world);
    GrafPtr port;
    GetPort(&port);
    EXPECT_EQ(port, nullptr);
}

TEST(QDOffscreen, StandardTableRunsFromWhiteToBlack) {
    CTabHandle table = GetCTable(8);
    ASSERT_NE(table, nullptr);
    auto colors = QDColorTableColors(table);
    ASSERT_EQ(colors.size(), 256u);
    EXPECT_TRUE(colors[0] == kWhiteRGB);
    EXPECT_TRUE(colors[255] == kBlackRGB);
    // One entry between the ends, full red and green without blue, so a table with the right ends
    // but its colours in another order fails.
    EXPECT_TRUE((colors[5] == RGBColor{0xFFFF, 0xFFFF, 0}));
    DisposeCTable(table);
    EXPECT_EQ(GetCTable(99), nullptr);
}

TEST(QDOffscreen, ColourTablesAreReadNoFurtherThanTheirHandle) {
    const RGBColor colors[] = {kWhiteRGB, kRedRGB, kBlackRGB};
    CTabHandle table = QDNewColorTable(colors, 3);
    ASSERT_NE(table, nullptr);
    (*table)->ctSize = 200; // claims more entries than the handle holds
    // ctSize holds the count less one, so 200 claims 201 entries; the size has to come from the
    // three the handle has room for.
    EXPECT_EQ(QDColorTableColors(table).size(), 3u);
    DisposeCTable(table);
    EXPECT_EQ(QDNewColorTable(colors, 0), nullptr);
}

TEST(QDOffscreen, CopyBitsExpandsEightBitPixelsThroughTheTable) {
    const RGBColor colors[] = {kWhiteRGB, {0x1234, 0x5678, 0x9ABC}, kRedRGB, kBlackRGB};
    CTabHandle table = QDNewColorTable(colors, 4);
    TestWorld indexed(kBounds, 8, table);
    // The caller's table goes before anything is drawn. The world has to keep the colours itself,
    // since the painting and the copy below still look them up.
    DisposeCTable(table);
    const Rect top = {0, 0, 4, 8}, corner = {6, 6, 8, 8};
    RGBForeColor(&colors[1]);
    PaintRect(&top);
    RGBForeColor(&kRedRGB);
    PaintRect(&corner);

    TestWorld direct(kBounds, 32);
    CopyBits(indexed.Bits(), direct.Bits(), &kBounds, &kBounds, srcCopy, nullptr);
    // The pixel takes the top byte of each 16-bit component: 0x1234, 0x5678, 0x9ABC becomes
    // 0x12569A.
    EXPECT_EQ(direct.At(3, 1), 0x12569Au);
    EXPECT_EQ(direct.At(7, 7), 0xFF0000u);
    EXPECT_EQ(direct.At(2, 5), kWhitePixel);

    // And back: each colour matched to the nearest entry.
    const RGBColor mine[] = {kBlackRGB, kWhiteRGB, {0x1000, 0x5000, 0xA000}, kRedRGB};
    CTabHandle other = QDNewColorTable(mine, 4);
    TestWorld matched(kBounds, 8, other);
    DisposeCTable(other);
    CopyBits(direct.Bits(), matched.Bits(), &kBounds, &kBounds, ditherCopy, nullptr);
    // At gives the table index in an 8-bit world. 0x12569A is nearest to entry 2, {0x1000, 0x5000,
    // 0xA000}; red is entry 3 here though it was 2 in the first table, so indices carried over
    // without matching would fail.
    EXPECT_EQ(matched.At(3, 1), 2u);
    EXPECT_EQ(matched.At(7, 7), 3u);
    EXPECT_EQ(matched.At(2, 5), 1u);
}

TEST(QDOffscreen, CopyBitsKeepsToTheMaskRegion) {
    TestWorld source(kBounds);
    source.Fill(kBlueRGB);
    TestWorld dest(kBounds);
    // Two rectangles that don't touch: a copy limited only by the region's bounding box would also
    // fill the gap between them.
    TestRgn mask({{0, 0, 3, 3}, {5, 2, 8, 8}});
    CopyBits(source.Bits(), dest.Bits(), &kBounds, &kBounds, srcCopy, mask);
    for (SInt16 v = 0; v < 8; ++v)
        for (SInt16 h = 0; h < 8; ++h)
            EXPECT_EQ(dest.At(h, v), PtInRgn({v, h}, mask) ? PixelOf(kBlueRGB) : kWhitePixel)
                << h << "," << v;
}

TEST(QDOffscreen, CopyBitsIntoTheCurrentPortKeepsToItsClip) {
    TestWorld source(kBounds);
    source.Fill(kRedRGB);
    TestWorld dest(kBounds); // current
    // ClipRect acts on the current port, which is dest. It leaves rows 2 to 4 and columns 2 to 5
    // open, and the null mask passed below adds no limit of its own.
    const Rect clip = {2, 2, 5, 6};
    ClipRect(&clip);
    CopyBits(source.Bits(), dest.Bits(), &kBounds, &kBounds, srcCopy, nullptr);
    EXPECT_EQ(dest.Picture(kBounds), "........\n"
                                     "........\n"
                                     "..####..\n"
                                     "..####..\n"
                                     "..####..\n"
                                     "........\n"
                                     "........\n"
                                     "........\n");
}

struct SourceModeCase {
    SInt16 mode;
    // Results of a black and a white source pixel over a red destination.
    UInt32 fromBlack, fromWhite;
};

// Red as the destination shows what happens to each channel: a black pixel under srcXor inverts
// 0xFF0000 to 0x00FFFF, and a white one leaves it red. Each notSrc row holds the two results of
// its plain counterpart the other way round.
const SourceModeCase kSourceModes[] = {
    {srcCopy, 0x000000, 0xFFFFFF},     {srcOr, 0x000000, 0xFF0000},
    {srcXor, 0x00FFFF, 0xFF0000},      {srcBic, 0xFFFFFF, 0xFF0000},
    {notSrcCopy, 0xFFFFFF, 0x000000},  {notSrcOr, 0xFF0000, 0x000000},
    {notSrcXor, 0xFF0000, 0x00FFFF},   {notSrcBic, 0xFF0000, 0xFFFFFF},
    {transparent, 0x000000, 0xFF0000}, {ditherCopy, 0x000000, 0xFFFFFF},
};

TEST(QDOffscreen, CopyBitsModesCombineSourceAndDestination) {
    for (const SourceModeCase& c : kSourceModes) {
        TestWorld source(kBounds);
        const Rect left = {0, 0, 8, 4};
        PaintRect(&left); // black left half, white right half
        // Made only after the source is painted, because from here on dest is the current port and
        // would receive the PaintRect.
        TestWorld dest(kBounds);
        dest.Fill(kRedRGB);
        CopyBits(source.Bits(), dest.Bits(), &kBounds, &kBounds, c.mode, nullptr);
        EXPECT_EQ(dest.At(1, 1), c.fromBlack) << c.mode;
        EXPECT_EQ(dest.At(6, 1), c.fromWhite) << c.mode;
    }
}

TEST(QDOffscreen, CopyBitsScalesByNearestPixels) {
    TestWorld source({0, 0, 2, 2});
    const Rect one = {0, 1, 1, 2};
    PaintRect(&one); // only the top right pixel is black
    TestWorld dest(kBounds);
    const Rect src = {0, 0, 2, 2};
    // Each source pixel becomes a 4 by 4 block: destination column h reads source column h * 2 /
    // 8, so columns 4 to 7 read column 1, and rows work alike.
    CopyBits(source.Bits(), dest.Bits(), &src, &kBounds, srcCopy, nullptr);
    EXPECT_EQ(dest.Picture(kBounds), "....####\n"
                                     "....####\n"
                                     "....####\n"
                                     "....####\n"
                                     "........\n"
                                     "........\n"
                                     "........\n"
                                     "........\n");
}

// A plain scaled copy between 32-bit maps takes the same pixels as the copy pixel by pixel
// (srcOr onto white), shrinking, growing and partly beyond the source's memory.
TEST(QDOffscreen, CopyBitsScaledCopiesAgreeWithThePixelByPixelCopy) {
    TestWorld source({0, 0, 17, 13});
    for (SInt16 v = 0; v < 17; ++v)
        for (SInt16 h = 0; h < 13; ++h) {
            // Red follows the column and green the row, so each pixel has a colour of its own and
            // a copy that takes a neighbour shows. The products stay within 16 bits: the largest
            // are 12 * 0x1300 = 0xE400, 16 * 0x0F00 = 0xF000 and 28 * 0x0900 = 0xFC00.
            const RGBColor c = {UInt16(h * 0x1300), UInt16(v * 0x0F00), UInt16((h + v) * 0x0900)};
            RGBForeColor(&c);
            const Rect dot = {v, h, SInt16(v + 1), SInt16(h + 1)};
            PaintRect(&dot);
        }
    // In rows by columns, 17 by 13 shrinks to 5 by 7, and 6 by 5 grows to 19 by 14. The third case
    // reads 12 by 12 from row 10, column 8, past the 17 rows and 13 columns the source has.
    const Rect cases[][2] = {{{0, 0, 17, 13}, {1, 2, 6, 9}},
                             {{3, 2, 9, 7}, {0, 0, 19, 14}},
                             {{10, 8, 22, 20}, {2, 1, 15, 12}}};
    for (const auto& c : cases) {
        TestWorld plain({0, 0, 20, 16});
        TestWorld ored({0, 0, 20, 16});
        CopyBits(source.Bits(), plain.Bits(), &c[0], &c[1], srcCopy, nullptr);
        CopyBits(source.Bits(), ored.Bits(), &c[0], &c[1], srcOr, nullptr);
        for (SInt16 v = 0; v < 20; ++v)
            for (SInt16 h = 0; h < 16; ++h)
                ASSERT_EQ(plain.At(h, v), ored.At(h, v)) << h << "," << v;
    }
}

TEST(QDOffscreen, CopyBitsWithinOneWorldCopiesWhatWasThere) {
    TestWorld world(kBounds);
    const Rect bar = {0, 0, 1, 8};
    PaintRect(&bar); // the top row is black
    // The rectangles share rows 1 to 6. Copying in place from the top down would make row 1 black
    // before row 2 reads it, and so blacken the whole world; only rows 0 and 1 may end up black.
    const Rect src = {0, 0, 7, 8}, dst = {1, 0, 8, 8};
    CopyBits(world.Bits(), world.Bits(), &src, &dst, srcCopy, nullptr);
    EXPECT_EQ(world.Picture(kBounds), "########\n"
                                      "########\n"
                                      "........\n"
                                      "........\n"
                                      "........\n"
                                      "........\n"
                                      "........\n"
                                      "........\n");
}

TEST(QDOffscreen, CopyBitsLeavesOutSourcePixelsBeyondTheSourceMemory) {
    TestWorld source({0, 0, 4, 4});
    source.Fill(kBlackRGB);
    TestWorld dest(kBounds);
    // Same size as the destination, so row v reads source row v + 2. Only rows and columns 2 and 3
    // exist in the source, which leaves a 2 by 2 black corner and the rest as it was.
    const Rect src = {2, 2, 10, 10};
    CopyBits(source.Bits(), dest.Bits(), &src, &kBounds, srcCopy, nullptr);
    EXPECT_EQ(dest.Picture(kBounds), "##......\n"
                                     "##......\n"
                                     "........\n"
                                     "........\n"
                                     "........\n"
                                     "........\n"
                                     "........\n"
                                     "........\n");
    // Without a source the call only has to return; no pixels are compared after it.
    CopyBits(nullptr, dest.Bits(), &src, &kBounds, srcCopy, nullptr);
}

} // namespace
