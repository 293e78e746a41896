/*
 * Checks how dragging a handle resizes, rotates, slants or moves a frame or an arc. Most tests run
 * a whole gesture through Drag: begin finds the handle under the press, each move works out the
 * current placement afresh from the original, and end closes the gesture. The settings travel in a
 * GrabMetrics, and rotating or slanting writes new reaches back into it, so a result is the
 * placement and the metrics together. Two tests call the edit functions directly, with a
 * displacement or a handle number of their own choosing.
 */
#include "Drawlib/d_grab_edit.h"

#include "Drawlib/GrabTestSupport.h"
#include "Drawlib/d_grab_drag.h"
#include "Drawlib/d_placement_map.h"
#include "Drawlib/d_trig.h"

#include <cmath>
#include <initializer_list>

namespace {

using GrabEditTest = DrawlibTest;

struct DragOutcome {
    SInt16 handle;
    Placement placement;
    GrabMetrics metrics;
};

// Presses at the first point, moves through the others and releases at the last.
DragOutcome Drag(const Placement& p, GrabMetrics m, std::initializer_list<APoint> path) {
    // The path needs at least one point. Only the begin call is given the metrics, yet later moves
    // change them, so the drag holds on to &m and m must outlive it. The result copies m after the
    // release and so has the final reaches.
    PlacementGrabDrag drag;
    const APoint* point = path.begin();
    SInt16 handle = BeginPlacementGrabDrag(&drag, p, &m, point->x, point->y);
    for (++point; point != path.end(); ++point)
        MovePlacementGrabDrag(&drag, point->x, point->y);
    EndPlacementGrabDrag(&drag, path.end()[-1].x, path.end()[-1].y);
    return {handle, drag.current, m};
}

// Left at their defaults, the settings keep the opposite side in place and allow every pixel. The
// grid is also a lower limit for a frame's sides, which stop at 4 when the grid is 1.
GrabMetrics Metrics(UInt32 constrain, UInt32 fromCentre = 0, UInt16 grid = 1) {
    GrabMetrics m = MakeGrabMetrics();
    m.constrain = constrain;
    m.fromCentre = fromCentre;
    m.grid = grid;
    return m;
}

std::pair<int, int> Handle(const Placement& p, const GrabMetrics& m, int index) {
    return Grabs(p, m)[index];
}

struct FrameDragCase {
    const char* what;
    Placement placement;
    GrabMetrics metrics;
    std::initializer_list<APoint> path;
    SInt16 handle;
    UInt16 length, breadth;
    APoint pivot;
};

// A side is measured from the handle's new point to the opposite nominal edge, here 450 or 550 and
// 280 or 320. The bottom right corner at (560, 326) gives 560 - 450 = 110 and 326 - 280 = 46; the
// top left one at (440, 270) gives 550 - 440 = 110 and 320 - 270 = 50. About the centre, the
// distance from the pivot is doubled: 2 * 60 = 120.
TEST_F(GrabEditTest, ResizingAFrame) {
    const Placement frame = MakeFrame(100, 40, 500, 300);
    // The constrained corner asks for 120 by 52 and gets 120 by 60, following the side that grew
    // more. Past the opposite corner the frame does not flip; it stops at its least size, still
    // anchored there, with the pivot at 450 + 4 / 2 = 452. On the slanted frame 37 rows below the
    // pivot are 40 along the side, which with the upper 20 make 60.
    const FrameDragCase cases[] = {
        {"corner: the opposite corner stays",
         frame,
         Metrics(0),
         {{549, 319}, {555, 322}, {560, 326}},
         3,
         110,
         46,
         {505, 303}},
        {"corner about the centre",
         frame,
         Metrics(0, 1),
         {{549, 319}, {560, 326}},
         3,
         120,
         52,
         {500, 300}},
        {"constrained corner keeps the proportions",
         MakeFrame(100, 50, 500, 300),
         Metrics(1),
         {{549, 324}, {570, 327}},
         3,
         120,
         60,
         {510, 305}},
        {"top-left corner", frame, Metrics(0), {{450, 280}, {440, 270}}, 0, 110, 50, {495, 295}},
        {"right middle", frame, Metrics(0), {{549, 300}, {570, 310}}, 6, 120, 40, {510, 300}},
        {"top middle", frame, Metrics(0), {{500, 280}, {520, 260}}, 5, 100, 60, {500, 290}},
        {"constrained top middle: half the length",
         frame,
         Metrics(1),
         {{500, 280}, {500, 250}},
         5,
         100,
         50,
         {500, 295}},
        {"past the opposite corner",
         frame,
         Metrics(0),
         {{549, 319}, {400, 200}},
         3,
         4,
         4,
         {452, 282}},
        {"no smaller than the grid",
         frame,
         Metrics(0, 0, 32),
         {{549, 319}, {400, 200}},
         3,
         32,
         32,
         {466, 296}},
        {"half-turned frame",
         MakeFrame(100, 40, 500, 300, 0x8000),
         Metrics(0),
         {{451, 281}, {441, 275}},
         3,
         109,
         45,
         {496, 298}},
        {"slanted frame, along the sides",
         MakeFrame(100, 40, 500, 300, 0, 0x1000),
         Metrics(0),
         {{493, 317}, {493, 337}},
         7,
         100,
         60,
         {497, 309}},
    };
    for (const FrameDragCase& c : cases) {
        GrabMetrics m = c.metrics;
        m.showMask &= UInt16(~(1u << kGrabRotate)); // at rest it lies on handle 6
        DragOutcome out = Drag(c.placement, m, c.path);
        EXPECT_EQ(out.handle, c.handle) << c.what;
        // Comparing whole placements also proves that a resize leaves the angle and the skew
        // alone.
        Placement want = c.placement;
        want.length = c.length;
        want.breadth = c.breadth;
        want.pivot = c.pivot;
        EXPECT_EQ(out.placement, want) << c.what;
    }
}

TEST_F(GrabEditTest, TheMovedCornerFollowsTheMouse) {
    const Placement frame = MakeFrame(100, 40, 500, 300);
    DragOutcome out = Drag(frame, Metrics(0), {{450, 280}, {440, 270}});
    EXPECT_EQ(Handle(out.placement, out.metrics, kGrabTopLeft), std::make_pair(440, 270));
    EXPECT_EQ(Handle(out.placement, out.metrics, kGrabBottomRight), std::make_pair(549, 319));
}

struct RotateCase {
    const char* what;
    Placement placement;
    UInt32 constrain, snapRightAngles;
    APoint press, mouse;
    UInt16 angle;
    SInt16 rotateReach; // 0: not checked
};

TEST_F(GrabEditTest, Rotating) {
    const Placement frame = MakeFrame(100, 40, 500, 300);
    const Placement clockwise = MakeArc(ClockwiseArc, 0x8000, 200, 50, 500, 500);
    const Placement widdershins = MakeArc(WiddershinsArc, 0x8000, 200, 50, 500, 500);
    // Constrain snaps to eighths of a turn, 0x2000, so 68 degrees is just past the 67.5 mark and
    // goes to 0x4000; snapRightAngles snaps to quarters and divides at 45 degrees. Handle 9 rests
    // above a clockwise arc's pivot and below a widdershins one's, so pulling it to the right
    // turns them by 0x4000 and 0xC000. The reach is the mouse's distance over half the length or
    // the outside radius, in 256ths: 100 / 50 gives 512, 100 / 200 gives 128.
    const RotateCase cases[] = {
        {"straight below the pivot", frame, 0, 0, {549, 300}, {500, 400}, 0x4000, 512},
        {"free", frame, 0, 0, {549, 300}, {600, 420}, Arctan(100, 120), 0},
        {"constrained, about 0x2100", frame, 1, 0, {549, 300}, {600, 405}, 0x2000, 0},
        {"constrained, about 50 degrees", frame, 1, 0, {549, 300}, {600, 420}, 0x2000, 0},
        {"constrained, about 68 degrees", frame, 1, 0, {549, 300}, {600, 550}, 0x4000, 0},
        {"right angles, about 50 degrees", frame, 0, 1, {549, 300}, {600, 420}, 0x4000, 0},
        {"right angles, about 39 degrees", frame, 0, 1, {549, 300}, {600, 380}, 0, 0},
        {"clockwise arc", clockwise, 0, 0, {500, 300}, {700, 500}, 0x4000, 256},
        {"widdershins arc", widdershins, 0, 0, {500, 699}, {600, 500}, 0xC000, 128},
    };
    for (const RotateCase& c : cases) {
        GrabMetrics m = MakeGrabMetrics();
        m.constrain = c.constrain;
        m.snapRightAngles = c.snapRightAngles;
        DragOutcome out = Drag(c.placement, m, {c.press, c.mouse});
        EXPECT_EQ(out.handle, kGrabRotate) << c.what;
        EXPECT_EQ(out.placement.baselineAngle, c.angle) << c.what;
        if (c.rotateReach != 0) {
            EXPECT_EQ(out.metrics.rotateReach, c.rotateReach) << c.what;
        }
        // Everything but the angle is left alone, without validation.
        Placement want = c.placement;
        want.baselineAngle = out.placement.baselineAngle;
        EXPECT_EQ(out.placement, want) << c.what;
        // The snap is made up by the handle's offset, which keeps it under the mouse (a frame's
        // reach counts half the length, one more than the pivot's distance from handle 6).
        auto [hx, hy] = Handle(out.placement, out.metrics, kGrabRotate);
        // One pixel for rounding plus a fortieth of the distance. In the first case the handle
        // lands at 300 + 2 * 49 = 398 with the mouse at 400, which is 2 off where 3.5 is allowed.
        double tolerance =
            1 + std::hypot(c.mouse.x - c.placement.pivot.x, c.mouse.y - c.placement.pivot.y) / 40;
        EXPECT_NEAR(hx, c.mouse.x, tolerance) << c.what;
        EXPECT_NEAR(hy, c.mouse.y, tolerance) << c.what;
    }
}

// The drag turns the setting in the metrics into a plain flag: 0x80 goes in and 1 comes out.
TEST_F(GrabEditTest, ConstrainIsStoredAsOne) {
    GrabMetrics m = Metrics(0x80);
    Drag(MakeFrame(100, 40, 500, 300), m, {{500, 300}, {510, 300}});
    DragOutcome out = Drag(MakeFrame(100, 40, 500, 300), m, {{500, 300}, {510, 300}});
    EXPECT_EQ(out.metrics.constrain, 1u);
}

TEST_F(GrabEditTest, SlantingAFrame) {
    const Placement frame = MakeFrame(100, 40, 500, 300);
    // Handle 10 starts on handle 1 at (549, 280); handle 6 is at (549, 300).
    DragOutcome free = Drag(frame, Metrics(0), {{549, 280}, {569, 280}});
    // Handle 10 gets the press because it comes before handle 1 in the locate order. Seen from
    // handle 6 the mouse is then at (20, -20): 45 degrees is a skew of 0x2000, and the distance,
    // 28 in whole pixels, over half the breadth gives 28 * 256 / 20 = 358.
    EXPECT_EQ(free.handle, kGrabSlant);
    EXPECT_EQ(free.placement.skew, 0x2000);
    EXPECT_EQ(free.metrics.slantReach, 358);
    auto [sx, sy] = Handle(free.placement, free.metrics, kGrabSlant);
    EXPECT_NEAR(sx, 569, 2);
    EXPECT_NEAR(sy, 280, 2);

    // The skew snaps to eighths of a turn too: (11, -20) leans about 29 degrees, past 22.5, and
    // goes to 0x2000, while (3, -50) leans about 3 and goes to 0.
    DragOutcome snapped = Drag(frame, Metrics(1), {{549, 280}, {560, 280}});
    EXPECT_EQ(snapped.placement.skew, 0x2000);
    DragOutcome upright = Drag(frame, Metrics(1), {{549, 280}, {552, 250}});
    EXPECT_EQ(upright.placement.skew, 0);

    // The skew is stored as it comes; the next validating edit clamps it.
    DragOutcome far = Drag(frame, Metrics(0), {{549, 280}, {700, 290}});
    // From handle 6 the mouse is at (151, -10), a lean of about 86 degrees or 15690. The field is
    // unsigned, so the cast is needed to tell a lean to the other side from a large one.
    EXPECT_GT(SInt16(far.placement.skew), 14563);
    Placement rest = far.placement;
    rest.skew = 0;
    EXPECT_EQ(rest, frame);
}

TEST_F(GrabEditTest, Moving) {
    const Placement frame = MakeFrame(100, 40, 500, 300);
    EXPECT_EQ(XY(Drag(frame, Metrics(0), {{500, 300}, {507, 297}}).placement.pivot),
              std::make_pair(507, 297));
    // Constrained, just the larger part of the displacement counts: (7, -3) moves by (7, 0), and
    // (2, -10) by (0, -10).
    DragOutcome oneAxis = Drag(frame, Metrics(1), {{500, 300}, {507, 297}});
    EXPECT_EQ(oneAxis.handle, kGrabPivot);
    EXPECT_EQ(XY(oneAxis.placement.pivot), std::make_pair(507, 300));
    EXPECT_EQ(XY(Drag(frame, Metrics(1), {{500, 300}, {502, 290}}).placement.pivot),
              std::make_pair(500, 290));
    // Pressed off centre by (2, 1): the pivot goes to the grid point nearest the mouse less
    // that offset.
    EXPECT_EQ(XY(Drag(frame, Metrics(0, 0, 32), {{502, 301}, {520, 340}}).placement.pivot),
              std::make_pair(512, 352));
    // An arc's centre handle, (500, 325), moves the arc by the mouse's displacement.
    const Placement arc = MakeArc(ClockwiseArc, 0x8000, 200, 50, 500, 500);
    DragOutcome centre = Drag(arc, Metrics(0), {{500, 325}, {510, 335}});
    EXPECT_EQ(centre.handle, kGrabSlant);
    Placement want = arc;
    want.pivot = {510, 510};
    EXPECT_EQ(centre.placement, want);
}

// For an arc, span is compared with the placement's skew field and angle with baselineAngle, the
// direction of the arc's middle. radius is the outside radius.
struct ArcDragCase {
    const char* what;
    Placement placement;
    GrabMetrics metrics;
    std::initializer_list<APoint> path;
    SInt16 handle;
    UInt16 radius, breadth, span, angle;
};

TEST_F(GrabEditTest, ResizingAnArc) {
    // Half circles of outside radius 200 and breadth 50 about (500, 500); the clockwise one's
    // outer top middle is at (500, 300), its inner one at (500, 349), its right middle at
    // (675, 500); the widdershins one's inner top middle (handle 5) is at (500, 650).
    const Placement clockwise = MakeArc(ClockwiseArc, 0x8000, 200, 50, 500, 500);
    const Placement widdershins = MakeArc(WiddershinsArc, 0x8000, 200, 50, 500, 500);
    // Moving the outer edge scales the band: 50 * 220 / 200 = 55. Constrained, a radius of 230
    // goes to 250, the nearest step of a quarter of 200, and the band to 62. The inner edge leaves
    // the outside alone, 200 - 171 = 29. About the middle line at 175 both edges move, so 171
    // gives a breadth of 2 * 4 = 8 and an outside radius of 179.
    const ArcDragCase cases[] = {
        {"outer edge: the band grows with it",
         clockwise,
         Metrics(0),
         {{500, 300}, {500, 280}},
         5,
         220,
         55,
         0x8000,
         0},
        {"constrained outer edge: quarters of the radius",
         clockwise,
         Metrics(1),
         {{500, 300}, {500, 270}},
         5,
         250,
         62,
         0x8000,
         0},
        {"inner edge", clockwise, Metrics(0), {{500, 349}, {500, 329}}, 7, 200, 29, 0x8000, 0},
        {"inner edge about the middle line",
         clockwise,
         Metrics(0, 1),
         {{500, 349}, {500, 329}},
         7,
         179,
         8,
         0x8000,
         0},
        {"widdershins inner edge",
         widdershins,
         Metrics(0),
         {{500, 650}, {500, 670}},
         5,
         200,
         30,
         0x8000,
         0},
        {"constrained right end: whole quarter turns",
         clockwise,
         Metrics(1),
         {{675, 500}, {500, 700}},
         6,
         200,
         50,
         0xC000,
         0x2000},
        {"constrained right end: never less than a quarter",
         clockwise,
         Metrics(1),
         {{675, 500}, {325, 400}},
         6,
         200,
         50,
         0x4000,
         0xE000},
    };
    for (const ArcDragCase& c : cases) {
        GrabMetrics m = c.metrics;
        m.showMask &= UInt16(~(1u << kGrabRotate)); // it lies on the outer middle
        DragOutcome out = Drag(c.placement, m, c.path);
        EXPECT_EQ(out.handle, c.handle) << c.what;
        EXPECT_NEAR(ArcPlacementOutsideRadius(out.placement), c.radius, 1) << c.what;
        EXPECT_EQ(out.placement.breadth, c.breadth) << c.what;
        // Since the left end stays put, the middle turns by half the change in span: growing from
        // 0x8000 to 0xC000 turns it by 0x2000, shrinking to 0x4000 turns it by -0x2000, which
        // wraps to 0xE000.
        EXPECT_EQ(out.placement.skew, c.span) << c.what;
        EXPECT_EQ(out.placement.baselineAngle, c.angle) << c.what;
        EXPECT_EQ(XY(out.placement.pivot), XY(c.placement.pivot)) << c.what;
    }
}

TEST_F(GrabEditTest, DraggingAnArcEndKeepsTheOtherEnd) {
    const Placement arc = MakeArc(ClockwiseArc, 0x8000, 200, 50, 500, 500);
    GrabMetrics m = Metrics(0);
    m.showMask = 1u << kGrabTopRight;
    DragOutcome out = Drag(arc, m, {{700, 500}, {700, 600}});
    const Placement& p = out.placement;
    // The ends lie half the span either side of the middle. 0x4000 comes off because a
    // baselineAngle of 0 points up here, while Arctan counts from the right; before the drag this
    // gives 0x8000 for the left end and 0 for the right. The casts wrap the results to one full
    // turn.
    UInt16 left = UInt16(p.baselineAngle - p.skew / 2 - 0x4000);
    UInt16 right = UInt16(p.baselineAngle + p.skew / 2 - 0x4000);
    EXPECT_NEAR(left, 0x8000, 1);
    EXPECT_NEAR(right, Arctan(200, 100), 2);
    // The mouse is (200, 100) from the pivot, a distance of about 224, and the band follows: 50 *
    // 224 / 200 = 56.
    EXPECT_NEAR(ArcPlacementOutsideRadius(p), 224, 1);
    EXPECT_EQ(p.breadth, 56);
}

TEST_F(GrabEditTest, ResizingKeepsTheFrameInsideThePlane) {
    Placement p = MakeFrame(100, 40, 32000, 0);
    // Growing by 1000 to the right would put the pivot at 32500 and the right edge at 33050, past
    // the largest 16-bit coordinate. The length is kept and the pivot gives way, to 32217.
    GrabParaPlacement(&p, Metrics(0), 1000, 0, kGrabBottomRight);
    EXPECT_EQ(p.length, 1100);
    EXPECT_EQ(p.pivot.x, 32767 - 550);
}

TEST_F(GrabEditTest, HandlesOutsideTheElevenChangeNothing) {
    const Placement frame = MakeFrame(100, 40, 500, 300);
    const Placement arc = MakeArc(ClockwiseArc, 0x8000, 200, 50, 500, 500);
    // These values lie just below, just above and far above the valid range of 0 to 10; frames and
    // arcs must both ignore them.
    for (SInt16 handle : {SInt16(-1), SInt16(11), SInt16(200)}) {
        for (const Placement& original : {frame, arc}) {
            Placement p = original;
            GrabMetrics m = Metrics(0);
            DragGrabEditPlacement(&p, &m, 900, 900, handle);
            EXPECT_EQ(p, original) << handle;
        }
    }
}

TEST_F(GrabEditTest, EachStepEditsThePlacementAsPressed) {
    const Placement frame = MakeFrame(100, 40, 500, 300);
    GrabMetrics m = Metrics(0);
    PlacementGrabDrag drag;
    // The press is (1, 1) off the handle, and that offset is taken from every later point, so 561
    // below counts as 560.
    ASSERT_EQ(BeginPlacementGrabDrag(&drag, frame, &m, 550, 320), kGrabBottomRight);
    EXPECT_EQ(MovePlacementGrabDrag(&drag, 561, 327), 1);
    EXPECT_EQ(drag.current.length, 110);
    // Measured from the frame as pressed, this is 554 - 450 = 104 by 321 - 280 = 41; nothing of
    // the 110 reached before carries over.
    EXPECT_EQ(MovePlacementGrabDrag(&drag, 555, 322), 1);
    EXPECT_EQ(drag.current.length, 104);
    EXPECT_EQ(drag.current.breadth, 41);
    EXPECT_EQ(XY(drag.current.pivot), std::make_pair(502, 300));
    // Releasing where the last move ended changes nothing more, hence 0. After that the drag is
    // over and moves are ignored.
    EXPECT_EQ(EndPlacementGrabDrag(&drag, 555, 322), 0);
    EXPECT_EQ(MovePlacementGrabDrag(&drag, 600, 400), 0);
    EXPECT_EQ(drag.current.length, 104);
    EXPECT_EQ(drag.original, frame);
}

TEST_F(GrabEditTest, AClickWithoutMotionChangesNothing) {
    const Placement frame = MakeFrame(100, 40, 500, 300);
    GrabMetrics m = Metrics(0);
    PlacementGrabDrag drag;
    ASSERT_EQ(BeginPlacementGrabDrag(&drag, frame, &m, 549, 319), kGrabBottomRight);
    // By the arithmetic of a resize this point would give 549 - 450 = 99, one less than the
    // length, so a drag that has not moved must skip the edit altogether.
    EXPECT_EQ(EndPlacementGrabDrag(&drag, 549, 319), 0);
    EXPECT_EQ(drag.current, frame);

    // A press that hits no handle still leaves the drag usable: its moves and its release report
    // 0, even far from the press.
    ASSERT_EQ(BeginPlacementGrabDrag(&drag, frame, &m, 520, 300), kNoGrab);
    EXPECT_EQ(MovePlacementGrabDrag(&drag, 600, 400), 0);
    EXPECT_EQ(EndPlacementGrabDrag(&drag, 610, 410), 0);
    EXPECT_EQ(drag.current, frame);
}

} // namespace
