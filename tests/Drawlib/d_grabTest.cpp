/*
 * Checks where a placement's eleven drag handles lie, how large the square about each one is and
 * which handle a press finds. The handle points come from a placement and a GrabMetrics, a square
 * is laid about a point, and a press is matched against the squares of the handles whose showMask
 * bit is set. A hit writes the press's offset from the handle back into the metrics, so locating
 * changes the GrabMetrics it is given.
 */
#include "Drawlib/d_grab.h"

#include "Drawlib/GrabTestSupport.h"

namespace {

using GrabTest = DrawlibTest;
using Points = std::vector<std::pair<int, int>>;

// The reaches count in 256ths: on the 100 by 40 frame handle 6 is 49 from the pivot, so a
// rotateReach of 512 puts handle 9 at a distance of 98. rotateOffset is an angle, 0x10000 to the
// full turn, added to the placement's own; 0x4000 takes that point from the right to straight
// below, (500, 398).
struct GrabCase {
    const char* what;
    Placement placement;
    SInt16 rotateReach;
    SInt16 slantReach;
    UInt16 rotateOffset;
    Points handles; // 0 to 10
};

// A length of 100 about 500 runs from 450 to 549, the last pixel inside. Handle 10 lies on the
// line from handle 6 through handle 1: on the slanted frame the step (7, -18), doubled by a
// slantReach of 512, gives (563, 264). On an arc it stays in the middle of the band even with a
// slantReach of 0. A widdershins arc has its inner radius on handles 0, 1 and 5.
TEST_F(GrabTest, HandlePositions) {
    const Placement frame = MakeFrame(100, 40, 500, 300);
    const Placement slanted = MakeFrame(100, 40, 500, 300, 0, 0x1000);
    const Placement turned = MakeFrame(100, 40, 500, 300, 0x8000);
    const Placement clockwise = MakeArc(ClockwiseArc, 0x8000, 200, 50, 500, 500);
    const Placement widdershins = MakeArc(WiddershinsArc, 0x8000, 200, 50, 500, 500);
    const GrabCase cases[] = {
        {"straight frame",
         frame,
         256,
         256,
         0,
         {{450, 280},
          {549, 280},
          {450, 319},
          {549, 319},
          {450, 300},
          {500, 280},
          {549, 300},
          {500, 319},
          {500, 300},
          {549, 300},
          {549, 280}}},
        {"reaches and offset",
         frame,
         512,
         128,
         0x4000,
         {{450, 280},
          {549, 280},
          {450, 319},
          {549, 319},
          {450, 300},
          {500, 280},
          {549, 300},
          {500, 319},
          {500, 300},
          {500, 398},
          {549, 290}}},
        {"slanted frame",
         slanted,
         256,
         256,
         0,
         {{457, 282},
          {556, 282},
          {443, 317},
          {542, 317},
          {450, 300},
          {507, 282},
          {549, 300},
          {493, 317},
          {500, 300},
          {549, 300},
          {556, 282}}},
        {"slanted, slant handle twice as far",
         slanted,
         256,
         512,
         0,
         {{457, 282},
          {556, 282},
          {443, 317},
          {542, 317},
          {450, 300},
          {507, 282},
          {549, 300},
          {493, 317},
          {500, 300},
          {549, 300},
          {563, 264}}},
        {"half-turned frame",
         turned,
         256,
         256,
         0x8000,
         {{550, 320},
          {451, 320},
          {550, 281},
          {451, 281},
          {550, 301},
          {501, 320},
          {451, 301},
          {501, 281},
          {500, 300},
          {549, 299},
          {451, 320}}},
        {"clockwise arc",
         clockwise,
         256,
         256,
         0,
         {{300, 500},
          {700, 500},
          {349, 500},
          {651, 500},
          {325, 500},
          {500, 300},
          {675, 500},
          {500, 349},
          {500, 500},
          {500, 300},
          {500, 325}}},
        {"clockwise arc, far rotation handle",
         clockwise,
         512,
         0,
         0,
         {{300, 500},
          {700, 500},
          {349, 500},
          {651, 500},
          {325, 500},
          {500, 300},
          {675, 500},
          {500, 349},
          {500, 500},
          {500, 100},
          {500, 325}}},
        {"widdershins arc",
         widdershins,
         256,
         256,
         0,
         {{350, 500},
          {650, 500},
          {301, 500},
          {699, 500},
          {325, 500},
          {500, 650},
          {675, 500},
          {500, 699},
          {500, 500},
          {500, 699},
          {500, 675}}},
    };
    for (const GrabCase& c : cases) {
        GrabMetrics m = MakeGrabMetrics();
        m.rotateReach = c.rotateReach;
        m.slantReach = c.slantReach;
        m.rotateOffset = c.rotateOffset;
        EXPECT_EQ(Grabs(c.placement, m), c.handles) << c.what;
        // The caller provides room for kGrabHandleCount entries in both arrays; checking index 10
        // shows that they are filled to the last one.
        SInt16 xs[kGrabHandleCount];
        SInt16 ys[kGrabHandleCount];
        EXPECT_EQ(PlacementGrabCoordinates(xs, ys, c.placement, m), kGrabHandleCount);
        EXPECT_EQ(std::make_pair(int(xs[10]), int(ys[10])), c.handles[10]) << c.what;
    }
}

// A square of size n starts (n - 1) / 2 before the handle, so an even size has its spare pixel to
// the right or below: width 4 at 100 covers 99 to 102. Size 0 gives an empty rectangle at the
// handle.
TEST_F(GrabTest, HandleSquaresCentreOnTheHandle) {
    struct {
        UInt16 width, height;
        Rect want;
    } cases[] = {
        {5, 5, MakeRect(98, 48, 103, 53)},
        {4, 6, MakeRect(99, 48, 103, 54)},
        {1, 1, MakeRect(100, 50, 101, 51)},
        {0, 0, MakeRect(100, 50, 100, 50)},
    };
    for (const auto& c : cases) {
        GrabMetrics m = MakeGrabMetrics();
        m.handleWidth = c.width;
        m.handleHeight = c.height;
        Rect r;
        GrabHandleRect(&r, 100, 50, m);
        EXPECT_EQ(Edges(r), Edges(c.want)) << c.width << "x" << c.height;
    }
    // At the edge of the plane the square stops there instead of wrapping round.
    GrabMetrics m = MakeGrabMetrics();
    Rect r;
    GrabHandleRect(&r, 32767, -32768, m);
    // Unlimited, the right edge would be 32770 and the top -32770. Just these two are pulled back
    // into the 16-bit range, so the square shrinks and does not move.
    EXPECT_EQ(Edges(r), Edges(MakeRect(32765, -32768, 32767, -32765)));
}

TEST_F(GrabTest, LocateHitsTheSquareOnly) {
    const Placement frame = MakeFrame(100, 40, 500, 300); // handle 6 at (549, 300)
    struct {
        UInt16 width;
        SInt16 dx;
        SInt16 want;
    } cases[] = {
        {5, -2, 6}, {5, -3, kNoGrab}, {5, 2, 6}, {5, 3, kNoGrab},
        {4, -1, 6}, {4, -2, kNoGrab}, {4, 2, 6}, {4, 3, kNoGrab},
    };
    for (const auto& c : cases) {
        GrabMetrics m = MakeGrabMetrics();
        m.handleWidth = m.handleHeight = c.width;
        // Handle 9 lies on the same point and comes earlier in the locate order, so it would be
        // reported in place of handle 6 if it were shown.
        m.showMask = 1u << kGrabRightMiddle;
        EXPECT_EQ(LocatePlacementGrab(frame, &m, SInt16(549 + c.dx), 300), c.want)
            << "width " << c.width << ", " << c.dx;
    }
}

TEST_F(GrabTest, LocateRecordsTheOffsetFromTheHandle) {
    const Placement frame = MakeFrame(100, 40, 500, 300);
    GrabMetrics m = MakeGrabMetrics();
    EXPECT_EQ(LocatePlacementGrab(frame, &m, 452, 279), kGrabTopLeft);
    EXPECT_EQ(m.grabDX, 2);
    EXPECT_EQ(m.grabDY, -1);
    // A miss leaves the offset of the last hit as it was.
    EXPECT_EQ(LocatePlacementGrab(frame, &m, 520, 300), kNoGrab);
    EXPECT_EQ(m.grabDX, 2);
    EXPECT_EQ(m.grabDY, -1);
}

TEST_F(GrabTest, OverlappingHandlesGoByTheLocateOrder) {
    // On a 4 by 4 frame every handle's 9 by 9 square holds the pivot; hiding the winner each
    // time gives the locate order.
    const Placement tiny = MakeFrame(4, 4, 100, 100);
    GrabMetrics m = MakeGrabMetrics();
    m.handleWidth = m.handleHeight = 9;
    std::vector<SInt16> order;
    // Each pass clears one bit, so the loop ends when no handle is left to find. The pivot comes
    // last and so cannot cover the other handles of a small frame.
    for (SInt16 hit; (hit = LocatePlacementGrab(tiny, &m, 100, 100)) != kNoGrab;) {
        order.push_back(hit);
        m.showMask &= UInt16(~(1u << hit));
    }
    EXPECT_EQ(order, (std::vector<SInt16>{0, 2, 9, 10, 3, 1, 4, 5, 6, 7, 8}));
}

TEST_F(GrabTest, OnAShortFrameTheCornerWinsOverTheEdgeMiddle) {
    // Handles 0 (90, 98), 4 (90, 100) and 2 (90, 101) overlap.
    const Placement flat = MakeFrame(20, 4, 100, 100);
    GrabMetrics m = MakeGrabMetrics();
    m.handleWidth = m.handleHeight = 7;
    EXPECT_EQ(LocatePlacementGrab(flat, &m, 90, 100), kGrabTopLeft);
    // With 3 pixels either side, the squares of handles 0, 4 and 2 end at rows 101, 103 and 104,
    // so row 104 belongs to the bottom corner alone.
    EXPECT_EQ(LocatePlacementGrab(flat, &m, 90, 104), kGrabBottomLeft);
    m.showMask &= UInt16(~(1u << kGrabTopLeft | 1u << kGrabBottomLeft));
    EXPECT_EQ(LocatePlacementGrab(flat, &m, 90, 100), kGrabLeftMiddle);
}

} // namespace
