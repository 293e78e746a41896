// The balloon and the two shadow effects drawn in the scripted box font: their cells, passes,
// colours, kerning, bounds and do-levels.

#include "Drawlib/MessageDrawTestSupport.h"
#include "Drawlib/d_abort.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/v_canned.h"
#include "Drawlib/v_effect_anchored_shadow.h"
#include "Drawlib/v_effect_balloon.h"
#include "Drawlib/v_effect_floating_shadow.h"
#include "Drawlib/v_effect_shadow.h"
#include "Drawlib/v_message_update.h"
#include "Drawlib/v_modifiers.h"

#include "Support/CaseNames.h"

#include <ostream>
#include <string>
#include <vector>

using namespace MessageTest;

namespace {

class BalloonShadow : public MessageDraw {
protected:
    void SetEffect(const char* text, UInt8 type, UInt16 count = 1) {
        if (message.chart != nullptr) DisposeHandle(message.chart);
        Set(text);
        message.effect.effectType = type;
        message.effect.effectCount = count;
    }
    std::vector<std::string> Colours() {
        std::vector<std::string> drawn;
        for (const DrawnPath& p : Paths())
            drawn.push_back(p.colours);
        return drawn;
    }
};

// Colours: letters 10/11, then the effect's from index 4 on.
constexpr UInt32 kEffectColours[23] = {0, 0, 10, 11, 40, 41, 42, 43, 44, 45, 50, 51, 52, 53};

// Charts the message without drawing it; the chart stays readable while the message is open.
class ChartedMessage {
public:
    explicit ChartedMessage(Typemessage& message) : mOpen(message) {
        mResult = mOpen.Result() != 0 ? mOpen.Result() : GetMessageChart(0);
    }
    ~ChartedMessage() {
        if (mResult == 0) HSetState(theTypemessage.chart, chartBlockFlags);
    }
    UInt16 Result() const { return mResult; }

private:
    OpenMessage mOpen;
    UInt16 mResult;
};

// Balloons stand a balloon's pitch apart; after a space the next one follows at the halved
// word space. Every letter gets a balloon cell.
TEST_F(BalloonShadow, BalloonsArePlacedWithoutOpticalKerning) {
    SetEffect("ab c", kBalloonEffect);
    message.colorTable = kEffectColours;
    ChartedMessage chart(message);
    ASSERT_EQ(chart.Result(), 0);
    EXPECT_EQ(CellOf(1).x - CellOf(0).x, 120 + gapDx);
    EXPECT_EQ(CellOf(2).x - CellOf(1).x, 120 + gapDx);
    EXPECT_EQ(CellOf(3).x - CellOf(2).x, spaceDx + gapDx);
    for (UInt16 i : {0, 1, 3}) {
        EXPECT_EQ(CellOf(i).width, 112) << i;
        EXPECT_EQ(CellOf(i).bottom, 223) << i;
    }
    EXPECT_EQ(CellOf(2).width, 0);
    EXPECT_EQ(rowHeight, 224 + 2 * outlineRadius.y);
}

// Each balloon draws its balloon, string, letter and highlight; the seventh balloon takes the
// first balloon colour again and a space draws nothing.
TEST_F(BalloonShadow, BalloonsTakeTheSixFillsInTurn) {
    SetEffect("abc defg", kBalloonEffect);
    message.colorTable = kEffectColours;
    ASSERT_EQ(DrawMessage(&message), 0);
    const std::vector<std::string> drawn = Colours();
    ASSERT_EQ(drawn.size(), 7u * 4);
    const std::vector<std::string> first(drawn.begin(), drawn.begin() + 4);
    EXPECT_EQ(first, (std::vector<std::string>{"40/50", "0/51", "10/11", "52/53"}));
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(drawn[size_t(k) * 4], std::to_string(40 + k % 6) + "/50") << k;
}

// With the staggered modifier every second balloon hangs lower and the rows are taller.
TEST_F(BalloonShadow, StaggeredBalloonsHangAlternatelyLower) {
    SetEffect("abc", kBalloonEffect);
    message.colorTable = kEffectColours;
    message.modifiers = kModifierStaggered;
    ASSERT_EQ(DrawMessage(&message), 0);
    const std::vector<DrawnPath> paths = Paths();
    ASSERT_EQ(paths.size(), 12u);
    EXPECT_GT(paths[4].y, paths[0].y);
    EXPECT_EQ(paths[8].y, paths[0].y);
    SetEffect("abc", kBalloonEffect);
    message.modifiers = kModifierStaggered;
    ChartedMessage chart(message);
    ASSERT_EQ(chart.Result(), 0);
    EXPECT_EQ(rowHeight, 256 + 2 * outlineRadius.y);
}

// A shadow to the left widens the left margin by its reach; one to the right the right margin.
TEST_F(BalloonShadow, AnAnchoredShadowWidensTheMarginOnItsSide) {
    for (SInt16 angle : {SInt16(0x8000), SInt16(0)}) {
        SetEffect("a", kAnchoredShadowEffect);
        message.colorTable = kEffectColours;
        message.effect.effectAngle = angle;
        message.effect.effectDepth = 0x2000;
        ChartedMessage chart(message);
        ASSERT_EQ(chart.Result(), 0);
        const SInt16 reach = DivideByFontStretch(recipeXOffset);
        if (angle != 0) {
            ASSERT_LT(reach, 0);
            EXPECT_EQ(theMargins.left, -reach);
            EXPECT_EQ(theMargins.right, 0);
        } else {
            ASSERT_GT(reach, 0);
            EXPECT_EQ(theMargins.left, 0);
            EXPECT_EQ(theMargins.right, reach);
        }
    }
}

struct ShadowStagesCase {
    const char* name;
    SInt16 angle;
    UInt16 count;
    std::vector<std::string> drawn;
};

void PrintTo(const ShadowStagesCase& c, std::ostream* os) {
    *os << c.name;
}

class AnchoredShadowStages : public BalloonShadow,
                             public testing::WithParamInterface<ShadowStagesCase> {};

// The shadow comes first, in one piece or in a band per run of equal stage colours, framed
// like the letters; then the letter.
TEST_P(AnchoredShadowStages, AreDrawnBeforeTheLetter) {
    const ShadowStagesCase& c = GetParam();
    static UInt32 colours[23];
    std::copy(kEffectColours, kEffectColours + 23, colours);
    colours[5] = 40; // the first two stages alike
    SetEffect("a", kAnchoredShadowEffect, c.count);
    message.colorTable = colours;
    message.effect.effectAngle = c.angle;
    message.effect.effectDepth = 0x2000;
    ASSERT_EQ(DrawMessage(&message), 0);
    EXPECT_EQ(Colours(), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnchoredShadowStages,
    testing::Values(
        ShadowStagesCase{"to the right in one colour", 0, 1, {"40/40", "10/11"}},
        ShadowStagesCase{"to the right in two alike", 0, 2, {"40/40", "10/11"}},
        ShadowStagesCase{"downwards in three bands", 0x1000, 3, {"40/40", "42/42", "10/11"}},
        ShadowStagesCase{"upwards in three bands", SInt16(0xF000), 3, {"40/40", "42/42", "10/11"}}),
    DescribedCaseName());

// The floating shadow is drawn for the whole message first, then the letters' faces.
TEST_F(BalloonShadow, AFloatingShadowIsDrawnUnderAllTheLetters) {
    SetEffect("ab", kFloatingShadowEffect);
    message.colorTable = kEffectColours;
    message.effect.effectAngle = 0x1000;
    message.effect.effectDepth = 0x2000;
    ASSERT_EQ(DrawMessage(&message), 0);
    EXPECT_EQ(Colours(), (std::vector<std::string>{"40/40", "40/40", "10/11", "10/11"}));
    EXPECT_EQ(message.doLevel, 0);
}

// A stop after the shadow pass leaves the letters' pass to draw; a failing fill in the shadow
// pass is given back and the letters are not drawn over it.
TEST_F(BalloonShadow, AFloatingShadowResumesAtThePassItStoppedIn) {
    static int rowsLeft;
    SetEffect("a", kFloatingShadowEffect, 2);
    message.colorTable = kEffectColours;
    message.effect.effectAngle = 0x1000;
    message.effect.effectDepth = 0x2000;
    ChartOnly();
    rowsLeft = 1;
    theAbortFunction = [] { return UInt8(rowsLeft-- <= 0); };
    EXPECT_EQ(DrawMessage(&message), 1);
    EXPECT_EQ(Colours(), (std::vector<std::string>{"40/40", "41/41"}));
    EXPECT_EQ(message.doLevel, 1);
    theAbortFunction = nullptr;
    EXPECT_EQ(DrawMessage(&message), 0);
    EXPECT_EQ(Colours(), (std::vector<std::string>{"10/11"}));

    message.doLevel = -1;
    RecordingDevice::pathQueryResult = 0;
    RecordingDevice::fillResult = 2;
    EXPECT_EQ(DrawMessage(&message), 2);
    EXPECT_EQ(message.doLevel, 2);
    int fills = 0;
    for (const std::string& line : RecordingDevice::Drawing())
        fills += line.rfind("fill", 0) == 0;
    EXPECT_EQ(fills, 1);
}

// The bounds reach as far as the skewed top edge of the frame: below it for a shadow cast
// downwards, and not at all for one that stays within the frame.
TEST_F(BalloonShadow, FloatingShadowBoundsHoldTheSkewedFrame) {
    SetEffect("a", kFloatingShadowEffect);
    message.effect.effectAngle = 0x2000; // down and to the right
    message.effect.effectDepth = 0x2000;
    OpenMessage open(message, 0);
    ASSERT_EQ(open.Result(), 0);
    Rect r;
    BoundPlacement(&r, recipePlacement);
    const Rect frame = r;
    EXPECT_EQ(FloatingShadowBoundsFunction(&r), 1);
    EXPECT_EQ(r.left, frame.left);
    EXPECT_EQ(r.top, frame.top);
    EXPECT_NEAR(r.right - frame.right, 100 * 0.7071 * 0.5, 2);
    EXPECT_NEAR(r.bottom - frame.bottom, 100 * 0.7071 * 0.5, 2);
}

struct DoLevelCase {
    const char* name;
    UInt8 type;
    UInt16 modifiers;
    SInt16 angle;
    int changedColour; // -1: none
    UInt32 value;      // its new value
    UInt16 doLevel;
};

void PrintTo(const DoLevelCase& c, std::ostream* os) {
    *os << c.name;
}

class ShadowAndBalloonUpdate : public BalloonShadow,
                               public testing::WithParamInterface<DoLevelCase> {};

TEST_P(ShadowAndBalloonUpdate, GivesTheDoLevel) {
    const DoLevelCase& c = GetParam();
    static UInt32 after[23];
    std::copy(kEffectColours, kEffectColours + 23, after);
    if (c.changedColour >= 0) after[c.changedColour] = c.value;
    SetEffect("ab", c.type, 2);
    message.modifiers = c.modifiers;
    message.colorTable = kEffectColours;
    message.effect.effectDepth = 0x2000;
    message.doLevel = 0;
    Typemessage changed = message;
    changed.effect.effectAngle = c.angle;
    changed.colorTable = after;
    ASSERT_EQ(UpdateMessage(&changed, &message), 0);
    EXPECT_EQ(UInt16(changed.doLevel), c.doLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShadowAndBalloonUpdate,
    testing::Values(
        DoLevelCase{"balloon unchanged", kBalloonEffect, 0, 0, -1, 0, 0},
        DoLevelCase{"a balloon fill redraws the pass", kBalloonEffect, 0, 0, 9, 61, 1},
        DoLevelCase{"the highlight redraws the pass", kBalloonEffect, 0, 0, 13, 61, 1},
        DoLevelCase{"no balloon frame rebuilds", kBalloonEffect, 0, 0, 10, 0, 0xFFFF},
        DoLevelCase{"anchored unchanged", kAnchoredShadowEffect, 0, 0, -1, 0, 0},
        DoLevelCase{"an anchored stage redraws the pass", kAnchoredShadowEffect, 0, 0, 5, 61, 1},
        DoLevelCase{"the anchored angle rebuilds", kAnchoredShadowEffect, 0, 0x2000, -1, 0, 0xFFFF},
        DoLevelCase{"floating unchanged", kFloatingShadowEffect, 0, 0, -1, 0, 0},
        DoLevelCase{"a floating stage redraws both passes", kFloatingShadowEffect, 0, 0, 5, 61, 2},
        DoLevelCase{"the floating face redraws the letters", kFloatingShadowEffect, 0, 0, 2, 61, 1},
        DoLevelCase{"the floating angle redraws the data", kFloatingShadowEffect, 0, 0x2000, -1, 0,
                    0xFFFE},
        DoLevelCase{"the floating angle of a narrowed frame rebuilds", kFloatingShadowEffect,
                    kModifierConstrainFrame, 0x2000, -1, 0, 0xFFFF}),
    DescribedCaseName());

} // namespace
