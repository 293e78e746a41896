// The block and perspective effects drawn in the scripted box font: their passes, side colours,
// edge and zoom lines, stages, bounds and do-levels.

#include "Drawlib/MessageDrawTestSupport.h"
#include "Drawlib/PolylistTestSupport.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_wrap.h"
#include "Drawlib/v_canned.h"
#include "Drawlib/v_effect_block.h"
#include "Drawlib/v_effect_layer.h"
#include "Drawlib/v_effect_perspective.h"
#include "Drawlib/v_message_update.h"
#include "Drawlib/v_modifiers.h"

#include "Support/CaseNames.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using namespace MessageTest;

namespace {

class Extruded : public MessageDraw {
protected:
    // A message of the text extruded towards the lower right, from scratch.
    void SetExtruded(const char* text, UInt8 type, UInt16 count, const UInt32* colours) {
        if (message.chart != nullptr) DisposeHandle(message.chart);
        Set(text);
        message.effect.effectType = type;
        message.effect.effectCount = count;
        message.effect.effectDepth = 0x2000;
        message.effect.effectAngle = 0x2000;
        message.colorTable = colours;
    }

    // The points of the first path drawn.
    static std::vector<std::pair<int, int>> FirstPathPoints() {
        std::vector<std::pair<int, int>> points;
        for (const std::string& line : RecordingDevice::log) {
            if (line.rfind("pathStop", 0) == 0) break;
            std::istringstream words(line);
            std::string word;
            int x, y;
            if (words >> word >> x >> y && (word == "moveto" || word == "lineto"))
                points.push_back({x, y});
        }
        return points;
    }

    // What was drawn, path by path: its colours, and "line" for open lines.
    std::vector<std::string> Drawn() {
        std::vector<std::string> drawn;
        for (const std::string& line : RecordingDevice::log) {
            std::istringstream words(line);
            std::string word, colours, brush, code;
            words >> word >> colours >> brush >> code;
            if (word == "pathStart") drawn.push_back(code == "0" ? "line " + colours : colours);
        }
        RecordingDevice::log.clear();
        return drawn;
    }
};

using Strings = std::vector<std::string>;

struct BlockCase {
    const char* name;
    UInt32 stage1, stage2, frame;
    Strings drawn;
};

void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.name;
}

class BlockSides : public Extruded, public testing::WithParamInterface<BlockCase> {};

// One box letter: its side (the right and the bottom edge) in the first pass, the face in the
// second; the side frame outlines the whole side and edges its corner.
TEST_P(BlockSides, AreDrawnBeforeTheFace) {
    const BlockCase& c = GetParam();
    static UInt32 colours[23];
    colours[2] = 10;
    colours[3] = 11;
    colours[4] = c.stage1;
    colours[5] = c.stage2;
    colours[6] = c.frame;
    SetExtruded("a", kBlockEffect, 2, colours);
    ASSERT_EQ(DrawMessage(&message), 0);
    EXPECT_EQ(Drawn(), c.drawn);
    EXPECT_EQ(message.doLevel, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, BlockSides,
    testing::Values(
        BlockCase{"graded stages framed by their colour", 20, 21, 0, {"20/20", "21/21", "10/11"}},
        BlockCase{"graded stages with a side frame",
                  20,
                  21,
                  30,
                  {"20/0", "21/0", "0/30", "line 0/30", "10/11"}},
        BlockCase{"one colour with a side frame", 20, 20, 30, {"20/30", "line 0/30", "10/11"}},
        BlockCase{"one colour framed alike is drawn once", 20, 20, 20, {"20/20", "10/11"}}),
    DescribedCaseName());

// Letters behind come first: towards the lower right the row is drawn from the left, towards
// the lower left from the right.
TEST_F(Extruded, BlockRowsRunAwayFromTheExtrusion) {
    static const UInt32 colours[23] = {0, 0, 10, 11, 20};
    for (SInt16 angle : {SInt16(0x2000), SInt16(0x6000)}) {
        SetExtruded("aa", kBlockEffect, 1, colours);
        message.effect.effectAngle = angle;
        ASSERT_EQ(DrawMessage(&message), 0);
        const std::vector<DrawnPath> paths = Paths();
        ASSERT_EQ(paths.size(), 4u);
        EXPECT_EQ(paths[0].x < paths[1].x, angle == 0x2000) << "angle " << angle;
    }
}

// The side of a box runs along the two edges that face the extrusion, so it reaches the far
// corner of the extruded box: towards the lower right its bottom right corner, towards the
// upper left its top left one.
TEST_F(Extruded, BlockSidesFaceTheExtrusion) {
    static const UInt32 colours[23] = {0, 0, 10, 11, 20};
    for (SInt16 angle : {SInt16(0x2000), SInt16(0xA000)}) {
        SetExtruded("a", kBlockEffect, 1, colours);
        message.effect.effectAngle = angle;
        ASSERT_EQ(DrawMessage(&message), 0);
        const std::vector<std::pair<int, int>> side = FirstPathPoints();
        RecordingDevice::log.clear();
        ASSERT_FALSE(side.empty());
        const bool down = angle == 0x2000;
        auto further = [down](int a, int b) { return down ? a > b : a < b; };
        std::pair<int, int> corner = side[0];
        for (auto [x, y] : side) {
            if (further(x, corner.first)) corner.first = x;
            if (further(y, corner.second)) corner.second = y;
        }
        EXPECT_NE(std::find(side.begin(), side.end(), corner), side.end()) << "angle " << angle;
    }
}

TEST_F(Extruded, BlockRowsStartWhereTheExtrusionRunsAlongTheArc) {
    Set("a");
    message.effect.effectType = kBlockEffect;
    message.effect.effectCount = 1;
    message.effect.effectAngle = 0; // to the right: along the top of the circle
    message.placement = MakeArc(ClockwiseArc, 0x8000, 100, 30, 200, 150);
    OpenMessage open(message);
    ASSERT_EQ(open.Result(), 0);
    drawingXstart16 = drawingXreverse16 = 0;
    PreDrawBlock();
    EXPECT_EQ(drawingXstart16, 0x8000);
    EXPECT_EQ(drawingXreverse16, 0);
    EXPECT_EQ(drawingPassCount, 2);
}

// Stages past the colour list read as transparent: the list is not read beyond its end.
TEST_F(Extruded, BlockStagesPastTheColourListAreTransparent) {
    static const UInt32 colours[23] = {0,  0,  10, 11, 20, 20, 20, 20, 20, 20, 20, 20,
                                       20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20};
    SetExtruded("a", kBlockEffect, 30, colours);
    ASSERT_EQ(DrawMessage(&message), 0);
    EXPECT_EQ(Drawn(), (Strings{"20/20", "10/11"}));
}

// A side of more vertices than the polylist holds fails with 16 and leaves it whole.
TEST_F(Extruded, ASideBeyondThePolylistFails) {
    polylist_test::Contour ring;
    for (int k = 0; k < 1000; ++k)
        ring.push_back({k, k % 2 == 0 ? 0 : 10});
    ring.push_back({500, 500});
    polylist_test::LoadPolylist({ring});
    CopyPolylistToAlternate();
    BuildSafeWrapTable(&ThePathOutline());
    const Side whole = {0, 0};
    EXPECT_EQ(BuildSidePolylist(&whole, 0, 0, 5, 5), 16);
    EXPECT_LE(ThePolylist().vertexCount, kPolylistVertexLimit);
}

struct UpdateCase {
    const char* name;
    UInt8 type;
    UInt16 modifiers;
    SInt16 angle;
    SInt16 extra;
    UInt16 doLevel;
};

void PrintTo(const UpdateCase& c, std::ostream* os) {
    *os << c.name;
}

class ExtrudedUpdate : public Extruded, public testing::WithParamInterface<UpdateCase> {};

TEST_P(ExtrudedUpdate, GivesTheDoLevel) {
    const UpdateCase& c = GetParam();
    static const UInt32 colours[23] = {0, 0, 10, 11, 20, 21, 30};
    SetExtruded("ab", c.type, 2, colours);
    message.effect.effectAngle = 0;
    message.effect.effectDepth = 0;
    message.effect.effectExtra = 0x4000;
    message.modifiers = c.modifiers;
    message.doLevel = 0;
    Typemessage changed = message;
    changed.effect.effectAngle = c.angle;
    changed.effect.effectExtra = c.extra;
    ASSERT_EQ(UpdateMessage(&changed, &message), 0);
    EXPECT_EQ(UInt16(changed.doLevel), c.doLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtrudedUpdate,
    testing::Values(UpdateCase{"block unchanged", kBlockEffect, 0, 0, 0x4000, 0},
                    UpdateCase{"block angle redraws the data", kBlockEffect, 0, 0x2000, 0x4000,
                               0xFFFE},
                    UpdateCase{"block angle of a narrowed frame rebuilds", kBlockEffect,
                               kModifierConstrainFrame, 0x2000, 0x4000, 0xFFFF},
                    UpdateCase{"perspective unchanged", kPerspectiveEffect, 0, 0, 0x4000, 0},
                    UpdateCase{"perspective twist redraws the data", kPerspectiveEffect, 0, 0x200,
                               0x4000, 0xFFFE},
                    UpdateCase{"a deeper last stage redraws the data", kPerspectiveEffect, 0, 0,
                               0x6000, 0xFFFE},
                    UpdateCase{"a shallower last stage redraws every stage", kPerspectiveEffect, 0,
                               0, 0x2000, 0xFFFC}),
    DescribedCaseName());

// Perspective towards the middle of the frame's right edge.
class Perspective : public Extruded {
protected:
    void SetPerspective(const char* text, UInt16 count, const UInt32* colours, UInt8 flags = 0) {
        SetExtruded(text, kPerspectiveEffect, count, colours);
        message.effect.effectAngle = 0;
        message.effect.effectDepth = 0;
        message.effect.effectFlags = flags;
        message.effect.effectPointX = SInt16(0xFF00);
        message.effect.effectPointY = SInt16(0x8000);
    }
};

struct StagesCase {
    const char* name;
    UInt32 stage1, stage2;
    SInt16 extra;
    Strings drawn;
    bool intoThePoint; // the farthest side ends in the vanishing point
};

void PrintTo(const StagesCase& c, std::ostream* os) {
    *os << c.name;
}

class PerspectiveStages : public Perspective, public testing::WithParamInterface<StagesCase> {};

// The farthest stage first, the face last; a box letter shows one side, its right edge, to the
// point on its right.
TEST_P(PerspectiveStages, AreDrawnFromTheFarthest) {
    const StagesCase& c = GetParam();
    static UInt32 colours[23];
    colours[2] = 10;
    colours[3] = 11;
    colours[4] = c.stage1;
    colours[5] = c.stage2;
    SetPerspective("a", 2, colours);
    message.effect.effectExtra = c.extra;
    ASSERT_EQ(DrawMessage(&message), 0);
    // The farthest side starts from the box's right edge.
    for (auto [x, y] : FirstPathPoints())
        EXPECT_GE(x, 39) << y;
    const Strings lines = RecordingDevice::log;
    EXPECT_EQ(Drawn(), c.drawn);
    std::ostringstream point;
    point << vanishingPoint.x << " " << vanishingPoint.y;
    bool reached = false;
    for (const std::string& line : lines)
        reached |= line == "lineto " + point.str() || line == "moveto " + point.str();
    EXPECT_EQ(reached, c.intoThePoint) << point.str();
}

INSTANTIATE_TEST_SUITE_P(
    Colours, PerspectiveStages,
    testing::Values(
        StagesCase{"two colours", 20, 21, 0x4000, {"21/21", "20/20", "10/11"}, false},
        StagesCase{
            "stages of one colour are drawn once", 20, 20, 0x4000, {"20/20", "10/11"}, false},
        StagesCase{"a last stage without depth runs into the point",
                   20,
                   21,
                   0,
                   {"21/21", "20/20", "10/11"},
                   true}),
    DescribedCaseName());

// Outlined stages: in the layer colours, each stage its own pair; with zoom lines, the farthest
// stage outlined in the stage frame colour and a line from each corner of the box.
TEST_F(Perspective, OutlinedStagesAndZoomLines) {
    static const UInt32 colours[23] = {0, 0, 10, 11, 20, 21, 30, 31};
    SetPerspective("a", 2, colours, kPerspectiveLayerColors);
    message.effect.effectExtra = 0x4000;
    ASSERT_EQ(DrawMessage(&message), 0);
    EXPECT_EQ(Drawn(), (Strings{"30/31", "20/21", "10/11"}));

    SetPerspective("a", 2, colours, kPerspectiveZoomLines);
    message.effect.effectExtra = 0x4000;
    ASSERT_EQ(DrawMessage(&message), 0);
    EXPECT_EQ(Drawn(), (Strings{"0/30", "line 0/21", "line 0/21", "line 0/21", "line 0/21",
                                "line 0/20", "line 0/20", "line 0/20", "line 0/20", "10/11"}));
}

struct FactorCase {
    const char* name;
    UInt8 flags;
    SInt16 angle;
    UInt16 stage;
    SInt16 x, y; // where a point 3000 to the right of the vanishing point goes
};

void PrintTo(const FactorCase& c, std::ostream* os) {
    *os << c.name;
}

class StageScaling : public Perspective, public testing::WithParamInterface<FactorCase> {};

// Two stages, the last at half depth: stage 1 at three quarters (linear) or two thirds (true
// perspective), stage 2 at half.
TEST_P(StageScaling, ShrinksTowardsTheVanishingPoint) {
    const FactorCase& c = GetParam();
    static const UInt32 colours[23] = {};
    SetPerspective("a", 2, colours, c.flags);
    message.effect.effectExtra = SInt16(0x8000);
    message.effect.effectAngle = c.angle;
    OpenMessage open(message);
    ASSERT_EQ(open.Result(), 0);
    vanishingPoint = {100, 50};
    facesCenter = vanishingPoint;
    SInt16 x = 3100, y = 50;
    ScaleForPerspective(&x, &y, 1, c.stage);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StageScaling,
    testing::Values(FactorCase{"the face stays", 0, 0, 0, 3100, 50},
                    FactorCase{"linear", 0, 0, 1, 2350, 50},
                    FactorCase{"true perspective", kPerspectiveTrue, 0, 1, 2099, 50},
                    FactorCase{"the last stage", 0, 0, 2, 1600, 50},
                    FactorCase{"a quarter turn of twist", kPerspectiveTwistAboutPoint, 0x400, 2,
                               100, 1550}),
    DescribedCaseName());

struct BoundsCase {
    const char* name;
    UInt8 flags;
    SInt16 depth;
    bool grows;
};

void PrintTo(const BoundsCase& c, std::ostream* os) {
    *os << c.name;
}

class PerspectiveBounds : public Perspective, public testing::WithParamInterface<BoundsCase> {};

TEST_P(PerspectiveBounds, GrowOnlyForStagesBeyondTheFrame) {
    const BoundsCase& c = GetParam();
    static const UInt32 colours[23] = {};
    SetPerspective("a", 2, colours, c.flags);
    message.effect.effectDepth = c.depth;
    OpenMessage open(message, 0);
    ASSERT_EQ(open.Result(), 0);
    Rect r = MakeRect(0, 0, 400, 100);
    const Rect before = r;
    EXPECT_EQ(PerspectiveBoundsFunction(&r) != 0, c.grows);
    EXPECT_EQ(Edges(r) != Edges(before), c.grows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PerspectiveBounds,
    testing::Values(BoundsCase{"no depth keeps the stages in the frame", 0, 0, false},
                    BoundsCase{"depth moves the point beyond it", 0, 0x1000, true}),
    DescribedCaseName());

} // namespace
