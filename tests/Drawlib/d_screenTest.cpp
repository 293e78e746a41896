/*
 * Opens the screen device on small test worlds, draws, and reads the pixels back. The facts about
 * screens are set before the world is opened, because opening is when the device records their
 * rectangles and depths. QuickDraw mode then colours the parts on each screen by its depth, while
 * Quartz mode uses full colour throughout. The two modes also place pens differently: a QuickDraw
 * pen hangs down and right from its point, a Quartz pen is centred on it, and the expected rows
 * and columns follow from that.
 */
#include "Drawlib/d_screen.h"

#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/d_pencolor.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using ScreenTest = ScreenDeviceTest;

TEST(DepthIndexTest, DepthsGoToFourIndexes) {
    // A depth between two steps falls to the lower one: 7 bits count as 4, and 3 bits as 2.
    const std::pair<SInt16, SInt16> cases[] = {{32, 3}, {16, 3}, {8, 3}, {7, 2}, {4, 2},
                                               {3, 1},  {2, 1},  {1, 0}, {0, 0}};
    for (auto [depth, index] : cases)
        EXPECT_EQ(ConvertDepth2Index(depth), index) << depth;
}

// One set of screens with the depth index expected for each screen recorded, in order. The size of
// indexes is also the expected screen count.
struct ScreenCase {
    const char* what;
    std::vector<QDScreenFacts> screens;
    SInt32 monochrome;
    std::vector<SInt16> indexes;
    UInt8 mixed;
};

TEST_F(ScreenTest, OpeningRecordsTheScreensInPortCoordinates) {
    const Rect a = MakeRect(0, 0, 200, 100), b = MakeRect(200, 0, 400, 100);
    // The mixed flag compares depths, not indexes: 32 and 16 bits share index 3 and are still
    // mixed. The monochrome flag forces index 0 on both screens, which leaves nothing mixed. In
    // the last case the fifth screen is dropped.
    const ScreenCase cases[] = {
        {"one depth", {{a, 32}, {b, 32}}, 0, {3, 3}, 0},
        {"mixed", {{a, 8}, {b, 1}}, 0, {3, 0}, 1},
        {"depths with one index", {{a, 32}, {b, 16}}, 0, {3, 3}, 1},
        {"monochrome", {{a, 8}, {b, 1}}, 1, {0, 0}, 0},
        {"at most four", {{a, 4}, {b, 4}, {a, 2}, {b, 2}, {a, 8}}, 0, {2, 2, 1, 1}, 1},
    };
    for (const ScreenCase& c : cases) {
        QDSetScreens(c.screens.data(), SInt16(c.screens.size()));
        ScreenDeviceFlags flags = {c.monochrome, 0, 0, 8};
        Open(kScreenDevice, MakeRect(10, 20, 110, 70), DeviceWorld::kQuickDraw, &flags);
        const DrawDevice& d = theMainDevice;
        ASSERT_EQ(d.screenCount, SInt16(c.indexes.size())) << c.what;
        for (size_t i = 0; i < c.indexes.size(); ++i)
            EXPECT_EQ(d.screens[i].depthIndex, c.indexes[i]) << c.what << " " << i;
        EXPECT_EQ(d.mixedDepths, c.mixed) << c.what;
        EXPECT_EQ(d.depthIndex, c.indexes[0]) << c.what;
        // Global (0, 0) is the world's top left, local (10, 20).
        EXPECT_EQ(Edges(d.screens[1].rect), std::make_tuple(210, 20, 410, 120)) << c.what;
    }
    EXPECT_NE(sDeviceClip, nullptr);
}

TEST_F(ScreenTest, AResetWithoutABlockKeepsTheScreens) {
    const QDScreenFacts two[] = {{MakeRect(0, 0, 50, 50), 8}, {MakeRect(50, 0, 100, 50), 1}};
    QDSetScreens(two, 2);
    OpenScreen(MakeRect(0, 0, 100, 50));
    // The platform's list is reset first, so the two screens found below come from what the device
    // recorded at opening, not from asking again.
    QDResetScreens();
    InitDrawDevice(kResetDevice, nullptr);
    EXPECT_EQ(theMainDevice.screenCount, 2);
    EXPECT_EQ(theMainDevice.mixedDepths, 1);
}

// The left half of the world lies on a screen of 32 bits, the right half on one of 1 bit.
class MixedDepthTest : public ScreenDeviceTest {
protected:
    void SetUp() override {
        ScreenDeviceTest::SetUp();
        const QDScreenFacts screens[] = {{MakeRect(0, 0, 40, 40), 32},
                                         {MakeRect(40, 0, 80, 40), 1}};
        QDSetScreens(screens, 2);
    }
    static constexpr UInt32 kHalfGrey = 9;
    static constexpr UInt32 kGreyPixel = 0x808080;
};

TEST_F(MixedDepthTest, QuickDrawColoursEachScreenForItsDepth) {
    DeviceWorld& world = OpenScreen(MakeRect(0, 0, 80, 40));
    DrawWithDrawingColor(kHalfGrey);
    ASSERT_EQ(TestPolylist::Box(10, 10, 70, 30).Fill(), kDrawDone);
    EXPECT_EQ(world.At(20, 20), kGreyPixel);
    // One bit cannot show grey, so the fill has to mix black and white pixels. Collecting the
    // distinct values checks this without fixing the pattern, and a solid fill would leave just
    // one value. The scan keeps inside the box and clear of the border between the screens at 40.
    std::set<UInt32> right;
    for (SInt16 h = 44; h < 68; ++h)
        for (SInt16 v = 12; v < 28; ++v)
            right.insert(world.At(h, v));
    EXPECT_EQ(right, (std::set<UInt32>{kBlackPixel, kWhitePixel}));
    // The port has its own clip back.
    RgnHandle clip = NewRgn();
    GetClip(clip);
    // A Point in braces is v first, so this is h = 300, right of both screens. A clip left over
    // from drawing on one of them would not contain it.
    EXPECT_TRUE(PtInRgn({35, 300}, clip));
    DisposeRgn(clip);
}

TEST_F(MixedDepthTest, QuartzDrawsInFullColourOnEveryScreen) {
    DeviceWorld& world = OpenScreen(MakeRect(0, 0, 80, 40), DeviceWorld::kQuartz);
    DrawWithDrawingColor(kHalfGrey);
    ASSERT_EQ(TestPolylist::Box(10, 10, 70, 30).Fill(), kDrawDone);
    PenSize(1, 4);
    ASSERT_EQ(DrawLine(10, 35, 70, 35), kDrawDone);
    EXPECT_EQ(world.At(20, 20), kGreyPixel);
    EXPECT_EQ(world.At(60, 20), kGreyPixel);
    EXPECT_EQ(world.At(20, 35), kGreyPixel);
    EXPECT_EQ(world.At(60, 35), kGreyPixel);
    // Beyond the box's right edge at 70, so full colour has not spilled over the rest of the
    // screen.
    EXPECT_EQ(world.At(75, 20), kWhitePixel);
}

TEST_F(MixedDepthTest, NothingIsDrawnOutsideTheDrawingBounds) {
    DeviceWorld& world = OpenScreen(MakeRect(0, 0, 80, 40));
    // The box reaches to 70 but the bounds end at 40. The fill still reports success, with its
    // right part left out.
    SetDrawingRect(MakeRect(0, 0, 40, 40));
    DrawWithDrawingColor(17);
    ASSERT_EQ(TestPolylist::Box(10, 10, 70, 30).Fill(), kDrawDone);
    EXPECT_EQ(world.At(20, 20), kBlackPixel);
    EXPECT_EQ(world.At(60, 20), kWhitePixel);
}

struct BrushCase {
    UInt16 width, height;
    std::vector<std::pair<SInt16, SInt16>> painted, blank;
};

// The square from (20, 20) to (60, 60) brushed in QuickDraw mode.
TEST_F(ScreenTest, BrushSizesChooseHowTheOutlineIsDrawn) {
    // The first two cases lie on either side of the limit: 8 + 8 = 16 keeps the square pen and
    // paints the corner (16, 16), while 9 + 8 = 17 rounds the joint and leaves that corner white.
    // For 8 by 8 the top edge at 20 covers rows 16 to 23, so row 24 is blank.
    const BrushCase cases[] = {
        // A pen of the brush's size, moved up and left by half of it.
        {8, 8, {{16, 16}, {63, 30}, {40, 23}}, {{15, 16}, {64, 30}, {40, 24}}},
        // Above 16: rounded joints.
        {9, 8, {{20, 16}, {40, 23}}, {{16, 16}, {65, 30}}},
        // 1 by 1, sizes of 0 counting as 1: the region's own edge.
        {0, 0, {{20, 20}, {59, 40}}, {{19, 20}, {21, 21}, {60, 40}}},
        {1, 1, {{20, 20}, {59, 40}}, {{19, 20}, {21, 21}, {60, 40}}},
        {2, 1, {{19, 19}, {20, 21}}, {{18, 19}, {21, 21}}},
    };
    for (const BrushCase& c : cases) {
        DeviceWorld& world = OpenScreen(MakeRect(0, 0, 80, 80));
        DrawWithDrawingColor(17);
        SetBrushSize(c.width, c.height);
        ASSERT_EQ(TestPolylist::Box(20, 20, 60, 60).Brush(), kDrawDone);
        for (auto [h, v] : c.painted)
            EXPECT_EQ(world.At(h, v), kBlackPixel)
                << c.width << "x" << c.height << " " << h << "," << v;
        for (auto [h, v] : c.blank)
            EXPECT_EQ(world.At(h, v), kWhitePixel)
                << c.width << "x" << c.height << " " << h << "," << v;
        // Brushing an outline gives the port its 1 by 1 pen back, whichever way it was drawn.
        Point pen;
        GetPortPenSize(world.World(), &pen);
        EXPECT_EQ(pen, (Point{1, 1}));
    }
}

TEST_F(ScreenTest, QuartzBrushesAreCentredOnTheOutline) {
    DeviceWorld& world = OpenScreen(MakeRect(0, 0, 80, 80), DeviceWorld::kQuartz);
    DrawWithDrawingColor(17);
    SetBrushSize(8, 8);
    ASSERT_EQ(TestPolylist::Box(20, 20, 60, 60).Brush(), kDrawDone);
    // The brush covers 20 - 4 to 20 + 4. The limits of 0.9 and 0.1 leave room for antialiasing,
    // and the blank columns keep a little distance from the edge.
    for (SInt16 h : {16, 20, 23})
        EXPECT_GT(Darkness(world.At(h, 40)), 0.9) << h;
    for (SInt16 h : {13, 26, 40})
        EXPECT_LT(Darkness(world.At(h, 40)), 0.1) << h;
}

TEST_F(ScreenTest, ATallPenDrawsInBandsThatCoverItsHeight) {
    DeviceWorld& world = OpenScreen(MakeRect(0, 0, 60, 200));
    DrawWithDrawingColor(17);
    PenSize(3, 150);
    ASSERT_EQ(DrawLine(10, 10, 50, 10), kDrawDone);
    // The pen hangs from the line, so rows 10 to 159 are black. A gap between two bands would show
    // as a white row in this loop.
    for (SInt16 v = 10; v < 160; ++v)
        ASSERT_EQ(world.At(30, v), kBlackPixel) << v;
    EXPECT_EQ(world.At(30, 160), kWhitePixel);
    EXPECT_EQ(world.At(30, 9), kWhitePixel);
    // The pen is 3 wide, so the line ending at 50 covers columns up to 52.
    EXPECT_EQ(world.At(53, 100), kWhitePixel);
    Point pen;
    GetPortPenSize(world.World(), &pen);
    // Height first, as a Point is v, h: the full pen is back after the bands.
    EXPECT_EQ(pen, (Point{150, 3}));
}

// A Quartz pen is centred on its line: the bands tile the pen's height about the line, with no
// gap between them.
TEST_F(ScreenTest, ATallQuartzPenCoversItsHeightAboutTheLine) {
    DeviceWorld& world = OpenScreen(MakeRect(0, 0, 60, 220), DeviceWorld::kQuartz);
    DrawWithDrawingColor(17);
    PenSize(3, 150);
    ASSERT_EQ(DrawLine(10, 100, 50, 100), kDrawDone);
    // The pen covers 100 - 75 = 25 to 100 + 75 = 175. Two rows at either end are skipped because
    // antialiasing may lighten them.
    for (SInt16 v = 27; v < 173; ++v)
        ASSERT_GT(Darkness(world.At(30, v)), 0.9) << v;
    EXPECT_LT(Darkness(world.At(30, 20)), 0.1);
    EXPECT_LT(Darkness(world.At(30, 180)), 0.1);
}

TEST_F(ScreenTest, ABrushLineKeepsThePenOfTheBrush) {
    DeviceWorld& world = OpenScreen(MakeRect(0, 0, 60, 40));
    DrawWithDrawingColor(17);
    SetBrushSize(8, 8);
    ASSERT_EQ(BrushLine(10, 10, 40, 10), kDrawDone);
    // The line is not moved by half the brush as outlines are: the pen covers rows 10 to 17.
    EXPECT_EQ(world.At(10, 17), kBlackPixel);
    EXPECT_EQ(world.At(10, 18), kWhitePixel);
    Point pen;
    GetPortPenSize(world.World(), &pen);
    // Unlike brushing an outline, a brushed line leaves the brush's size in the port.
    EXPECT_EQ(pen, (Point{8, 8}));
}

} // namespace
