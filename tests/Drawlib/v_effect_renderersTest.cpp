// The outlines and layer effects drawn in the scripted box font: their passes, colours, brushes,
// offsets, bounds and do-levels.

#include "Drawlib/MessageDrawTestSupport.h"
#include "Drawlib/d_abort.h"
#include "Drawlib/v_canned.h"
#include "Drawlib/v_effect_layer.h"
#include "Drawlib/v_effect_outlines.h"
#include "Drawlib/v_message_open.h"
#include "Drawlib/v_message_update.h"
#include "Drawlib/v_modifiers.h"

#include "Support/CaseNames.h"

#include <ostream>
#include <string>
#include <vector>

using namespace MessageTest;

namespace {

// Draws a one- or two-letter message with the outline or layer effect and checks what reached the
// recording device, or opens or updates the message and checks the numbers worked out for it. Each
// test fills the shared message first, because drawing, opening and updating all read their
// settings from it. Results come back partly as recorded paths and partly through globals such as
// the offsets and gaps, which are read after the call that sets them. The case structs hold one
// variation and its expected result for the parameterized tests.
class Effects : public MessageDraw {
protected:
    // Depth, angle and colour table are not touched here; a test that needs them sets them after
    // this call and before drawing or opening.
    void SetEffect(const char* text, UInt8 type, UInt16 count, UInt8 flags = 0) {
        Set(text);
        message.effect.effectType = type;
        message.effect.effectCount = count;
        message.effect.effectFlags = flags;
    }
    // One "fill/frame" string per path, in drawing order, so a comparison checks the order of the
    // passes as well as their colours. A 0 stands for a part that is not drawn.
    std::vector<std::string> Colours() {
        std::vector<std::string> drawn;
        for (const DrawnPath& p : Paths())
            drawn.push_back(p.colours);
        return drawn;
    }
};

struct RingsCase {
    const char* name;
    // Goes into entry 4 of the colour table, between the innermost ring in entry 3 and the
    // outermost in entry 5.
    UInt32 middleRing;
    std::vector<std::string> drawn;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name instead of
// its raw bytes.
void PrintTo(const RingsCase& c, std::ostream* os) {
    *os << c.name;
}

class OutlineRings : public Effects, public testing::WithParamInterface<RingsCase> {};

// Three rings: the outermost first, the face filled with the innermost; a middle ring of the
// outer ring's colour is not drawn again.
TEST_P(OutlineRings, AreDrawnFromTheOutermostIn) {
    // Static because the message keeps only a pointer to the table. The array is shared by all
    // cases, so the entries that vary are written again each time.
    static UInt32 colours[23];
    colours[2] = 10;
    colours[3] = 31;
    colours[4] = GetParam().middleRing;
    colours[5] = 33;
    SetEffect("a", kOutlinesEffect, 3);
    message.colorTable = colours;
    ASSERT_EQ(DrawMessage(&message), 0);
    EXPECT_EQ(Colours(), GetParam().drawn);
    EXPECT_EQ(message.doLevel, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rings, OutlineRings,
    testing::Values(RingsCase{"three colours", 32, {"0/33", "0/32", "10/31"}},
                    RingsCase{"a middle ring like the outer one", 33, {"0/33", "10/31"}}),
    DescribedCaseName());

TEST_F(Effects, OuterRingsUseWiderBrushes) {
    static const UInt32 colours[23] = {0, 0, 10, 31, 32, 33};
    SetEffect("a", kOutlinesEffect, 3);
    message.colorTable = colours;
    RecordingDevice::pathQueryResult = 0; // the brushes show as polylist frames
    ASSERT_EQ(DrawMessage(&message), 0);
    std::vector<int> widths;
    for (const std::string& line : RecordingDevice::Drawing()) {
        // A brush line reads as the word, a colour and a size; only the size matters here.
        std::istringstream words(line);
        std::string word, colour, size;
        words >> word >> colour >> size;
        if (word == "brush") widths.push_back(std::stoi(size));
    }
    // Must stop the test on a wrong count, since the lines below index the vector.
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_GT(widths[0], widths[1]);
    EXPECT_GT(widths[1], widths[2]);
    EXPECT_GE(widths[2], 1);
}

// A stop after the first ring leaves the second as the do-level: the next draw draws the two
// inner passes only.
TEST_F(Effects, AStoppedDrawResumesAtThePassItStoppedIn) {
    static const UInt32 colours[23] = {0, 0, 10, 31, 32, 33};
    // Static so that the lambda below can use it without a capture; a capturing lambda would not
    // convert to a plain function pointer.
    static int rowsLeft;
    SetEffect("a", kOutlinesEffect, 3);
    message.colorTable = colours;
    ChartOnly();
    // Set after the chart call, so nothing done there can use up the allowance. The first poll
    // sees 1 and lets the drawing go on, the second sees 0 and stops it.
    rowsLeft = 1;
    theAbortFunction = [] { return UInt8(rowsLeft-- <= 0); };
    EXPECT_EQ(DrawMessage(&message), 1);
    EXPECT_EQ(Colours(), (std::vector<std::string>{"0/33"}));
    // Passes count down to the face: 3 is the outer ring, 2 the middle one, 1 the face, and 0
    // means nothing is left to draw.
    EXPECT_EQ(message.doLevel, 2);
    // Without this the counter, now at or below zero, would stop the second draw too. The checks
    // above are EXPECTs, so a failure there still reaches this line.
    theAbortFunction = nullptr;
    EXPECT_EQ(DrawMessage(&message), 0);
    EXPECT_EQ(Colours(), (std::vector<std::string>{"0/32", "10/31"}));
    EXPECT_EQ(message.doLevel, 0);
}

struct OutlineBoundsCase {
    const char* name;
    UInt16 count;
    UInt8 flags;
    // How far each edge moves outwards: one unit for each ring after the first, and one more when
    // flag 2 is set.
    SInt16 growth;
};

void PrintTo(const OutlineBoundsCase& c, std::ostream* os) {
    *os << c.name;
}

class OutlineBounds : public Effects, public testing::WithParamInterface<OutlineBoundsCase> {};

TEST_P(OutlineBounds, GrowByTheRingsBeyondTheFirst) {
    const OutlineBoundsCase& c = GetParam();
    SetEffect("a", kOutlinesEffect, c.count, c.flags);
    // The bounds function takes only a rectangle, so the effect has to be set in the message
    // before it is opened here.
    OpenMessage open(message, 0);
    ASSERT_EQ(open.Result(), 0);
    Rect r = MakeRect(10, 20, 30, 40);
    EXPECT_EQ(OutlinesBoundsFunction(&r), c.growth != 0 ? 1 : 0);
    // For three rings the growth is 2, so 10, 20, 30, 40 becomes 8, 18, 32, 42.
    EXPECT_EQ(Edges(r), Edges(MakeRect(SInt16(10 - c.growth), SInt16(20 - c.growth),
                                       SInt16(30 + c.growth), SInt16(40 + c.growth))));
}

INSTANTIATE_TEST_SUITE_P(Cases, OutlineBounds,
                         testing::Values(OutlineBoundsCase{"one ring", 1, 0, 0},
                                         OutlineBoundsCase{"three rings", 3, 0, 2},
                                         OutlineBoundsCase{"one ring and the face ring", 1, 2, 1}),
                         DescribedCaseName());

// With rings that meet, the letter gap takes back the rings' width: the letters touch.
TEST_F(Effects, MeetingRingsLeaveNoGapBetweenTheLetters) {
    static const UInt32 colours[23] = {0, 0, 10, 31, 32, 33};
    SetEffect("ab", kOutlinesEffect, 3, 1);
    message.colorTable = colours;
    OpenMessage open(message);
    ASSERT_EQ(open.Result(), 0);
    ASSERT_EQ(GetMessageChart(0), 0);
    HSetState(theTypemessage.chart, chartBlockFlags);
    // A positive radius shows that the zero gap below comes from rings that have a width.
    EXPECT_GT(outlineRadius.x, 0);
    EXPECT_EQ(gapDx, 0);
    EXPECT_EQ(spacevalDx, 0);
}

// One layer: the back copy at the whole offset in its own colours, then the face at the frame.
TEST_F(Effects, OneLayerDrawsTheBackCopyThenTheFace) {
    static const UInt32 colours[23] = {0, 0, 10, 11, 20, 21};
    SetEffect("a", kLayerEffect, 1);
    message.effect.effectDepth = 0x2000;
    // Angles divide a full turn into 0x10000, so this is an eighth of a turn and the two offsets
    // come out equal.
    message.effect.effectAngle = 0x2000; // towards the lower right
    message.colorTable = colours;
    ASSERT_EQ(DrawMessage(&message), 0);
    const std::vector<DrawnPath> paths = Paths();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0].colours, "20/21");
    EXPECT_EQ(paths[1].colours, "10/11");
    EXPECT_GT(recipeXOffset, 0);
    EXPECT_EQ(recipeXOffset, recipeYOffset);
    // The offset is measured between the two copies, which makes the check independent of where
    // the frame lies; 1 is allowed for rounding.
    EXPECT_NEAR(paths[0].x - paths[1].x, recipeXOffset, 1);
    EXPECT_NEAR(paths[0].y - paths[1].y, recipeYOffset, 1);
}

TEST_F(Effects, LayerBoundsReachTowardsTheOffset) {
    SetEffect("a", kLayerEffect, 1);
    message.effect.effectDepth = 0x2000;
    message.effect.effectAngle = SInt16(0xA000); // towards the upper left
    OpenMessage open(message, 0);
    ASSERT_EQ(open.Result(), 0);
    Rect r = MakeRect(10, 20, 30, 40);
    EXPECT_EQ(LayerBoundsFunction(&r), 1);
    // Both offsets must be negative, or the expected rectangle below would not reach up and to the
    // left.
    ASSERT_LT(recipeXOffset, 0);
    ASSERT_LT(recipeYOffset, 0);
    // Only the left and top edges move; the face stays at the frame and holds the right and bottom
    // ones.
    EXPECT_EQ(Edges(r),
              Edges(MakeRect(SInt16(10 + recipeXOffset), SInt16(20 + recipeYOffset), 30, 40)));
}

struct LayerUpdateCase {
    const char* name;
    UInt16 modifiers;
    SInt16 angle;
    UInt32 frontColour;
    // 0 asks for no redraw, a small number for the passes from that one down, 0xFFFE for the data
    // to be redrawn and 0xFFFF for a rebuild.
    UInt16 doLevel;
};

void PrintTo(const LayerUpdateCase& c, std::ostream* os) {
    *os << c.name;
}

class LayerUpdate : public Effects, public testing::WithParamInterface<LayerUpdateCase> {};

TEST_P(LayerUpdate, GivesTheDoLevel) {
    const LayerUpdateCase& c = GetParam();
    static const UInt32 before[23] = {0, 0, 10, 11, 20, 21};
    static UInt32 after[23];
    // The copy has the same colours at another address, so the unchanged case also shows that
    // tables are compared by content.
    std::copy(before, before + 23, after);
    after[2] = c.frontColour;
    SetEffect("ab", kLayerEffect, 1);
    message.modifiers = c.modifiers;
    message.colorTable = before;
    message.doLevel = 0;
    Typemessage changed = message;
    // The cases with angle 0 count as unchanged only because the message set up above already has
    // that angle.
    changed.effect.effectAngle = c.angle;
    changed.colorTable = after;
    ASSERT_EQ(UpdateMessage(&changed, &message), 0);
    // The cast lets the high do-levels compare as 0xFFFE and 0xFFFF whatever the sign of the
    // field.
    EXPECT_EQ(UInt16(changed.doLevel), c.doLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayerUpdate,
    testing::Values(LayerUpdateCase{"nothing changed", 0, 0, 10, 0},
                    LayerUpdateCase{"the face colour redraws its pass", 0, 0, 12, 1},
                    LayerUpdateCase{"the angle redraws the data", 0, 0x2000, 10, 0xFFFE},
                    LayerUpdateCase{"the angle of a narrowed frame rebuilds",
                                    kModifierConstrainFrame, 0x2000, 10, 0xFFFF}),
    DescribedCaseName());

} // namespace
