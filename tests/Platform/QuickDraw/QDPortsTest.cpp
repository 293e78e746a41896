/*
 * Exercises the state a graphics port carries: bounds, clip, visible region, pen, colours and
 * origin. Most calls act on the current port, a global that a new TestWorld takes over, so the
 * tests create a world first and then call the plain QuickDraw functions. Results are read back
 * through the getters or from the world's pixels. Point and Rect list the vertical coordinate
 * first, while calls such as MoveTo, PenSize and SetOrigin take the horizontal one first.
 */
#include "Platform/QuickDraw/QDPorts.h"

#include "Platform/QuickDraw/QDDrawing.h"

#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/RegionTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(QDPorts, NewWorldIsCurrentWithItsBoundsAndOpenClip) {
    const Rect bounds = {10, 20, 40, 60};
    TestWorld world(bounds);
    ASSERT_EQ(world.Error(), noErr);
    GrafPtr current;
    GetPort(&current);
    EXPECT_EQ(current, world.get());

    Rect r;
    EXPECT_EQ(*GetPortBounds(world, &r), bounds);
    TestRgn clip, vis, visExpected(bounds);
    GetClip(clip);
    EXPECT_TRUE(RectInRgn(&bounds, clip));
    EXPECT_EQ(BoundsOf(clip), (Rect{-32768, -32768, 32767, 32767}));
    GetPortVisibleRegion(world, vis);
    EXPECT_TRUE(EqualRgn(vis, visExpected));
}

TEST(QDPorts, CallsWithoutAPortDoNothing) {
    GrafPtr saved;
    GetPort(&saved);
    // The current port outlives a test, so it is saved above and put back at the end.
    SetPort(nullptr);
    Rect r = {1, 2, 3, 4};
    EXPECT_EQ(*GetPortBounds(nullptr, &r), (Rect{0, 0, 0, 0}));
    TestRgn rgn(Rect{0, 0, 5, 5}), expected(Rect{0, 0, 5, 5});
    GetClip(rgn);
    // Without a port GetClip has to leave the caller's region as it was, rather than empty it.
    EXPECT_TRUE(EqualRgn(rgn, expected));
    ClipRect(&r);
    PenSize(3, 3);
    LineTo(10, 10);
    PaintRect(&r);
    SetPort(saved);
}

TEST(QDPorts, ClipRectAndSetClipReplaceTheClip) {
    TestWorld world({0, 0, 20, 20});
    const Rect r = {2, 3, 8, 9};
    ClipRect(&r);
    TestRgn clip, expected(r);
    GetClip(clip);
    EXPECT_TRUE(EqualRgn(clip, expected));
    // The first box lies outside the earlier clip, so it would be missing if SetClip intersected
    // with the old clip instead of replacing it.
    TestRgn other({{0, 0, 2, 2}, {5, 5, 9, 9}});
    SetClip(other);
    GetClip(clip);
    EXPECT_TRUE(EqualRgn(clip, other));
}

TEST(QDPorts, PenStateRoundTripsAndPenNormalKeepsTheLocation) {
    TestWorld world({0, 0, 20, 20});
    PenState fresh;
    GetPenState(&fresh);
    EXPECT_EQ(fresh.pnSize, (Point{1, 1}));
    EXPECT_EQ(fresh.pnMode, patCopy);

    Pattern gray;
    GetQDGlobalsGray(&gray);
    // Width 4 and height 2 come back as the Point {2, 4}; likewise MoveTo(7, 9) below reads back
    // as {9, 7}.
    PenSize(4, 2);
    PenMode(patXor);
    PenPat(&gray);
    MoveTo(7, 9);
    PenState changed;
    GetPenState(&changed);
    EXPECT_EQ(changed.pnSize, (Point{2, 4}));
    EXPECT_EQ(changed.pnLoc, (Point{9, 7}));
    EXPECT_EQ(changed.pnMode, patXor);
    EXPECT_EQ(changed.pnPat.pat[0], 0xAA);

    PenNormal();
    PenState normal;
    GetPenState(&normal);
    EXPECT_EQ(normal.pnSize, (Point{1, 1}));
    EXPECT_EQ(normal.pnMode, patCopy);
    EXPECT_EQ(normal.pnPat.pat[3], 0xFF);
    EXPECT_EQ(normal.pnLoc, (Point{9, 7}));

    // Restoring the saved state must undo PenNormal, which had put the size back to 1 by 1.
    SetPenState(&changed);
    Point size;
    EXPECT_EQ(*GetPortPenSize(world, &size), (Point{2, 4}));
}

TEST(QDPorts, ClassicColorsGiveTheirColourAndUnknownOnesBlack) {
    TestWorld world({0, 0, 4, 4});
    struct Case {
        SInt32 code;
        RGBColor rgb;
    };
    // The unknown code comes right after blue, so a call that ignored it would leave blue behind
    // and fail the comparison with black.
    const Case cases[] = {
        {whiteColor, {0xFFFF, 0xFFFF, 0xFFFF}},
        {blackColor, {0, 0, 0}},
        {redColor, {0xDD6B, 0x08C2, 0x06A2}},
        {blueColor, {0, 0, 0xD400}},
        {12345, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        ForeColor(c.code);
        BackColor(c.code);
        RGBColor fore, back;
        GetForeColor(&fore);
        GetBackColor(&back);
        EXPECT_TRUE(fore == c.rgb) << c.code;
        EXPECT_TRUE(back == c.rgb) << c.code;
    }
}

TEST(QDPorts, GlobalCoordinatesCountFromThePixelMapsCorner) {
    TestWorld world({100, 50, 120, 80});
    // The pixel map's corner is v 100, h 50, so {105, 60} becomes {105 - 100, 60 - 50} = {5, 10}.
    Point pt = {105, 60};
    LocalToGlobal(&pt);
    EXPECT_EQ(pt, (Point{5, 10}));
    GlobalToLocal(&pt);
    EXPECT_EQ(pt, (Point{105, 60}));
}

TEST(QDPorts, SetOriginMovesLocalCoordinatesButNotThePixelsOrTheClip) {
    TestWorld world({0, 0, 20, 30});
    const Rect corner{0, 0, 10, 10}, wide{-32768, -32768, 32767, 32767};
    ClipRect(&corner);
    // The corner becomes h 100, v 200 and the 20 by 30 size stays. The visible region moves along,
    // but the clip keeps its numbers and now lies outside the port, so it must be opened before
    // drawing.
    SetOrigin(100, 200);
    Rect r;
    EXPECT_EQ(*GetPortBounds(world, &r), (Rect{200, 100, 220, 130}));
    TestRgn vis, visExpected(Rect{200, 100, 220, 130}), clip, clipExpected(Rect{0, 0, 10, 10});
    GetPortVisibleRegion(world, vis);
    EXPECT_TRUE(EqualRgn(vis, visExpected));
    GetClip(clip);
    EXPECT_TRUE(EqualRgn(clip, clipExpected));
    // Drawing at the new local coordinates lands on the same pixels as before.
    ClipRect(&wide);
    const Rect dot{205, 103, 206, 104};
    PaintRect(&dot);
    Point global{205, 103};
    LocalToGlobal(&global);
    EXPECT_EQ(global, (Point{5, 3}));
    EXPECT_EQ(world.At(103, 205), kBlackPixel);
    SetOrigin(0, 0);
    // World coordinates follow the origin: the pixel at (103, 205) is (3, 5) again once the origin
    // is back at zero.
    EXPECT_EQ(world.At(3, 5), kBlackPixel);
    EXPECT_EQ(*GetPortBounds(world, &r), (Rect{0, 0, 20, 30}));
}

} // namespace
