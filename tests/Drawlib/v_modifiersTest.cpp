// The style modifiers acting on a letter's path and on the heights of charting.

#include "Drawlib/v_modifiers.h"

#include "Drawlib/d_polylist.h"
#include "Drawlib/d_vertex.h"

#include "MessageTestSupport.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <vector>

using namespace MessageTest;

namespace {

using Points = std::vector<std::pair<UInt16, UInt16>>;

// A box from (0x1000, 0x2000) to (0x5000, 0xA000), clockwise on the screen.
void PutBox() {
    PutBoxPath(&ThePathOutline(), 0x1000, 0x2000, 0x5000, 0xA000);
    ThePathOutline().orientation = 1;
}

Points PathPoints() {
    const Outline& path = ThePathOutline();
    Points points;
    for (UInt16 k = 0; k < path.vertexCount; ++k)
        points.emplace_back(path.xs[k], path.ys[k]);
    return points;
}

class StyleModifiers : public DrawlibTest {
protected:
    // Opens a message of the modifiers whose letters' raw extent is the box's.
    void Open(UInt16 modifiers, UInt16 angle = 0, bool metrics = false) {
        if (fontStretchY != 0) CloseTheTypemessage(&message, 1);
        message = Message("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        message.modifiers = modifiers;
        message.characterAngle = angle;
        ASSERT_EQ(OpenTheTypemessage(&message, 1), 0);
        theGlobalMetrics.hasCharMetrics = metrics;
        theRawYs = {0x2000, 0xA000};
        InitializeStyleModifiers();
    }
    void TearDown() override {
        if (fontStretchY != 0) CloseTheTypemessage(&message, 1);
    }
    Points Modified(SInt16 letter) {
        PutBox();
        EXPECT_EQ(ModifyThePath(letter), 0);
        return PathPoints();
    }

    Typemessage message{};
};

struct PathCase {
    const char* name;
    UInt16 modifiers;
    SInt16 letter;
    bool metrics;
    Points expected;
    SInt16 orientation;
};

class ModifiedPath : public StyleModifiers, public testing::WithParamInterface<PathCase> {};

TEST_P(ModifiedPath, MovesThePoints) {
    const PathCase& c = GetParam();
    Open(c.modifiers, 0, c.metrics);
    EXPECT_EQ(Modified(c.letter), c.expected);
    EXPECT_EQ(ThePathOutline().orientation, c.orientation);
}

// Three quarters of the box: x 0x0C00 to 0x3C00, y 0x1800 to 0x7800.
const Points kThreeQuarters = {
    {0x0C00, 0x1800}, {0x3C00, 0x1800}, {0x3C00, 0x7800}, {0x0C00, 0x7800}};

INSTANTIATE_TEST_SUITE_P(
    Cases, ModifiedPath,
    testing::Values(
        PathCase{"none",
                 0,
                 0,
                 false,
                 {{0x1000, 0x2000}, {0x5000, 0x2000}, {0x5000, 0xA000}, {0x1000, 0xA000}},
                 1},
        PathCase{"mirrored",
                 0x0200,
                 0,
                 false,
                 {{0x4000, 0x2000}, {0, 0x2000}, {0, 0xA000}, {0x4000, 0xA000}},
                 -1},
        PathCase{"upside down",
                 0x0001,
                 0,
                 false,
                 {{0x1000, 0x8000}, {0x5000, 0x8000}, {0x5000, 0}, {0x1000, 0}},
                 -1},
        PathCase{"mirrored and upside down",
                 0x0201,
                 0,
                 false,
                 {{0x4000, 0x8000}, {0, 0x8000}, {0, 0}, {0x4000, 0}},
                 1},
        // Each x grows by a third of its distance above the line 0xBFFF.
        PathCase{"italic",
                 0x0010,
                 0,
                 false,
                 {{0x43FF, 0x1800}, {0x73FF, 0x1800}, {0x53FF, 0x7800}, {0x23FF, 0x7800}},
                 1},
        PathCase{"staggered even letter", 0x0100, 2, false, kThreeQuarters, 1},
        // Odd letters drop by 255/256 of the largest offset, (0x8000 * 3/4) / 6.
        PathCase{"staggered odd letter",
                 0x0100,
                 1,
                 false,
                 {{0x0C00, 0x27F0}, {0x3C00, 0x27F0}, {0x3C00, 0x87F0}, {0x0C00, 0x87F0}},
                 1},
        // The letter shrinks into a frame 3/4 of the raw height high with margins of an
        // eighth of that; the frame runs against the letter.
        PathCase{"cutout",
                 0x0400,
                 0,
                 false,
                 {{0x0C00, 0x0C00},
                  {0x3C00, 0x0C00},
                  {0x3C00, 0x6C00},
                  {0x0C00, 0x6C00},
                  {0x0008, 0x0008},
                  {0x0008, 0x7808},
                  {0x4808, 0x7808},
                  {0x4808, 0x0008}},
                 -1},
        // With the font's metrics the frame is 3/4 of the letter's metric width wide.
        PathCase{"cutout with metrics",
                 0x0400,
                 0,
                 true,
                 {{0x1800, 0x0C00},
                  {0x4800, 0x0C00},
                  {0x4800, 0x6C00},
                  {0x1800, 0x6C00},
                  {0x0008, 0x0008},
                  {0x0008, 0x7808},
                  {0x4808, 0x7808},
                  {0x4808, 0x0008}},
                 -1}),
    DescribedCaseName());

TEST_F(StyleModifiers, ACutoutFrameIsAContourOfItsOwn) {
    Open(0x0400);
    Modified(0);
    const Outline& path = ThePathOutline();
    EXPECT_EQ(path.contourCount, 2);
    EXPECT_EQ(path.commands[path.commandCount - 1],
              kPathLastCommand | kPathMoveTo | kPathLines | 3);
    EXPECT_EQ(path.commands[0] & kPathLastCommand, 0);
}

TEST_F(StyleModifiers, AnAnticlockwiseLetterGetsAClockwiseFrame) {
    Open(0x0400);
    PutBox();
    ThePathOutline().orientation = -1;
    ASSERT_EQ(ModifyThePath(0), 0);
    const Points points = PathPoints();
    EXPECT_EQ(ThePathOutline().orientation, 1);
    EXPECT_EQ(points[5], std::make_pair(UInt16(0x4808), UInt16(0x0008)));
    EXPECT_EQ(points[7], std::make_pair(UInt16(0x0008), UInt16(0x7808)));
}

TEST_F(StyleModifiers, TurnedLettersFollowTheirPositions) {
    Open(0x0040);
    EXPECT_EQ(Modified(0), Modified(15)); // wacky angles repeat every 15 letters
    EXPECT_NE(Modified(0), Modified(1));
    Open(0x0080);
    const Points third = Modified(3);
    EXPECT_EQ(third, Modified(19)); // both 3 sixteenths of a turn
    Open(0, 3 * 4096);
    EXPECT_EQ(Modified(0), third);
    EXPECT_EQ(Modified(5), third); // the character angle turns every letter alike
}

TEST_F(StyleModifiers, AQuarterTurnSwapsTheSidesAndShrinksThem) {
    Open(0, 0x4000);
    const Points turned = Modified(0);
    UInt16 xs[4], ys[4];
    for (int k = 0; k < 4; ++k) {
        xs[k] = turned[size_t(k)].first;
        ys[k] = turned[size_t(k)].second;
    }
    UInt16 xLow, yLow;
    const UInt16 xHigh = BoundUncoordinates(&xLow, xs, 4);
    const UInt16 yHigh = BoundUncoordinates(&yLow, ys, 4);
    // The box 0x4000 wide and 0x8000 high, turned and scaled by 11584 / 16384.
    EXPECT_NEAR(xHigh - xLow, 0x8000 * 11584 / 16384, 2);
    EXPECT_NEAR(yHigh - yLow, 0x4000 * 11584 / 16384, 2);
}

TEST_F(StyleModifiers, NeedsAndHeightScale) {
    struct Case {
        UInt16 modifiers, angle;
        bool rotate, rawYs;
        UInt16 height;
    };
    for (const Case& c : {Case{0, 0, false, false, 1000}, Case{0x0010, 0, false, false, 750},
                          Case{0x0100, 0, false, true, 750}, Case{0x0400, 0, false, true, 750},
                          Case{0x0040, 0, true, true, 707}, Case{0x0080, 0, true, true, 707},
                          Case{0, 1, true, true, 707}, Case{0x0410, 0, false, true, 562}}) {
        Open(c.modifiers, c.angle);
        EXPECT_EQ(ModifiersRotate(), c.rotate) << c.modifiers;
        EXPECT_EQ(ModifiersNeedRawYs(), c.rawYs) << c.modifiers;
        EXPECT_EQ(ModifiersHeightScale(1000), c.height) << c.modifiers;
    }
}

} // namespace
