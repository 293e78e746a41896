// The strata effect drawn in the scripted box font: where its bands fall, its plain fallback,
// and its do-levels.

#include "Drawlib/v_effect_strata.h"
#include "Drawlib/MessageDrawTestSupport.h"
#include "Drawlib/v_canned.h"
#include "Drawlib/v_message_update.h"

#include "Support/CaseNames.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using namespace MessageTest;

namespace {

class Strata : public MessageDraw {
protected:
    void SetStrata(const char* text, UInt16 bands, UInt8 flags, SInt16 angle,
                   const UInt32* colours) {
        Set(text);
        message.effect.effectType = kStrataEffect;
        message.effect.effectCount = bands;
        message.effect.effectFlags = flags;
        message.effect.effectAngle = angle;
        message.colorTable = colours;
    }
};

// Where a band lies, in quarters of the letter's box.
struct Quarters {
    int left, top, right, bottom;
};

struct BandsCase {
    const char* name;
    UInt8 flags;
    SInt16 angle;
    Quarters first, second;
};

void PrintTo(const BandsCase& c, std::ostream* os) {
    *os << c.name;
}

class StrataBands : public Strata, public testing::WithParamInterface<BandsCase> {};

// Two bands of a box letter, measured against the box the plain effect draws.
TEST_P(StrataBands, FallWhereTheFlagsAndTheAngleSay) {
    const BandsCase& c = GetParam();
    static const UInt32 colours[23] = {0, 0, 10, 20};
    static const UInt32 unframed[23] = {0, 0, 10};
    SetStrata("a", 1, 0, 0, unframed);
    message.effect.effectType = kPlainEffect;
    ASSERT_EQ(DrawMessage(&message), 0);
    const std::vector<DrawnPath> plain = Paths();
    ASSERT_EQ(plain.size(), 1u);
    const DrawnPath box = plain[0];
    ASSERT_GT(box.right - box.left, 20);

    DisposeHandle(message.chart);
    SetStrata("a", 2, c.flags, c.angle, colours);
    ASSERT_EQ(DrawMessage(&message), 0);
    const std::vector<DrawnPath> bands = Paths();
    ASSERT_EQ(bands.size(), 2u);
    const int w = box.right - box.left, h = box.bottom - box.top;
    auto expect = [&](const DrawnPath& band, const Quarters& q, const char* colours) {
        EXPECT_EQ(band.colours, colours);
        EXPECT_NEAR(band.left, box.left + w * q.left / 4, 1) << colours;
        EXPECT_NEAR(band.right, box.left + w * q.right / 4, 1) << colours;
        EXPECT_NEAR(band.top, box.top + h * q.top / 4, 1) << colours;
        EXPECT_NEAR(band.bottom, box.top + h * q.bottom / 4, 1) << colours;
    };
    expect(bands[0], c.first, "10/0");
    expect(bands[1], c.second, "20/0");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrataBands,
    testing::Values(BandsCase{"upright", 0, 0, {0, 0, 2, 4}, {2, 0, 4, 4}},
                    BandsCase{"level", 0, 0x4000, {0, 0, 4, 2}, {0, 2, 4, 4}},
                    BandsCase{"mirrored", kStrataMirrored, 0, {0, 0, 4, 4}, {1, 0, 3, 4}},
                    BandsCase{"cut both ways", kStrataCutBothWays, 0, {0, 0, 4, 4}, {2, 2, 4, 4}},
                    BandsCase{"across the text", kStrataSpanText, 0, {0, 0, 2, 4}, {2, 0, 4, 4}}),
    DescribedCaseName());

// Bands across the text divide the word, not each letter: of two letters, the first takes the
// first band and the second the second.
TEST_F(Strata, BandsAcrossTheTextDivideTheWord) {
    static const UInt32 colours[23] = {0, 0, 10, 20};
    SetStrata("ab", 2, kStrataSpanText, 0, colours);
    ASSERT_EQ(DrawMessage(&message), 0);
    std::vector<std::string> drawn;
    for (const DrawnPath& e : Paths())
        if (e.right > e.left) drawn.push_back(e.colours);
    EXPECT_EQ(drawn, (std::vector<std::string>{"10/0", "20/0"}));
}

// Bands of one colour draw the letter as the plain effect does, with the outline colour.
TEST_F(Strata, BandsOfOneColourDrawAsPlain) {
    static const UInt32 colours[23] = {0, 0, 10, 10, 10, 7};
    SetStrata("ab", 3, 0, 0, colours);
    ASSERT_EQ(DrawMessage(&message), 0);
    const std::vector<std::string> strata = RecordingDevice::log;
    RecordingDevice::log.clear();
    DisposeHandle(message.chart);
    SetStrata("ab", 3, 0, 0, colours);
    message.effect.effectType = kPlainEffect;
    ASSERT_EQ(DrawMessage(&message), 0);
    EXPECT_EQ(strata, RecordingDevice::log);
    EXPECT_FALSE(strata.empty());
}

// The letter's frame in the outline colour goes over its bands.
TEST_F(Strata, TheOutlineIsDrawnOverTheBands) {
    static const UInt32 colours[23] = {0, 0, 10, 20, 7};
    SetStrata("a", 2, 0, 0, colours);
    ASSERT_EQ(DrawMessage(&message), 0);
    std::vector<std::string> drawn;
    for (const DrawnPath& e : Paths())
        drawn.push_back(e.colours);
    EXPECT_EQ(drawn, (std::vector<std::string>{"10/0", "20/0", "0/7"}));
}

// Bands past the colour list are transparent: of 30 bands over a list of 23 colours, the first
// 21 take the list's colours and the rest draw nothing.
TEST_F(Strata, BandsPastTheColourListAreTransparent) {
    static UInt32 colours[23];
    std::fill(colours + 2, colours + 23, 10);
    SetStrata("a", 30, 0, 0, colours);
    ASSERT_EQ(DrawMessage(&message), 0);
    const std::vector<DrawnPath> bands = Paths();
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].colours, "10/0");
}

// A letter with a speck of a contour before its box: thinning the speck down to a point keeps
// the polygons after it.
UInt16 SpeckFoundry(FoundryCommand command, void* answer, SInt16 index, SInt16 second, UInt16 x,
                    UInt16 y) {
    const UInt16 result = ScriptedFoundry(command, answer, index, second, x, y);
    if (result != 0 || (command != kFoundryBuildPath && command != kFoundryBuildPolylist))
        return result;
    auto* path = static_cast<Outline*>(answer);
    const UInt16 xs[8] = {0x1000, 0x1040, 0x1040, 0x1000, 0, kBoxWidth, kBoxWidth, 0};
    const UInt16 ys[8] = {0x5000, 0x5000, 0x5040, 0x5040, kBoxTop, kBoxTop, kBoxBottom, kBoxBottom};
    std::copy(xs, xs + 8, path->xs);
    std::copy(ys, ys + 8, path->ys);
    path->vertexCount = 8;
    path->contourCount = 2;
    path->commands[0] = kPathMoveTo | kPathLines | 3;
    path->commands[1] = kPathLastCommand | kPathMoveTo | kPathLines | 3;
    path->commandCount = 2;
    return 0;
}

TEST_F(Strata, ASpeckOfAContourKeepsTheContoursAfterIt) {
    static const UInt32 colours[23] = {0, 0, 10, 20};
    SetStrata("a", 2, 0, 0, colours);
    message.messageFunction = &SpeckFoundry;
    ASSERT_EQ(DrawMessage(&message), 0);
    const std::vector<DrawnPath> bands = Paths();
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[1].colours, "20/0");
    EXPECT_GT(bands[1].right - bands[1].left, 10);
    EXPECT_GT(bands[1].bottom - bands[1].top, 10);
}

struct StrataUpdateCase {
    const char* name;
    UInt16 bands;
    UInt8 flags;
    SInt16 angle;
    UInt32 secondBand;
    UInt32 outline;
    UInt16 doLevel;
};

void PrintTo(const StrataUpdateCase& c, std::ostream* os) {
    *os << c.name;
}

// A change of the angle or the flags redraws at least everything: with a transparent colour in
// the list, the data.
class StrataUpdate : public Strata, public testing::WithParamInterface<StrataUpdateCase> {};

TEST_P(StrataUpdate, GivesTheDoLevel) {
    const StrataUpdateCase& c = GetParam();
    static const UInt32 before[23] = {0, 0, 10, 20, 0};
    static UInt32 after[23];
    std::copy(before, before + 23, after);
    after[3] = c.secondBand;
    after[4] = c.outline;
    SetStrata("ab", 2, 0, 0, before);
    message.doLevel = 0;
    Typemessage changed = message;
    changed.effect.effectCount = c.bands;
    changed.effect.effectFlags = c.flags;
    changed.effect.effectAngle = c.angle;
    changed.colorTable = after;
    ASSERT_EQ(UpdateMessage(&changed, &message), 0);
    EXPECT_EQ(UInt16(changed.doLevel), c.doLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrataUpdate,
    testing::Values(StrataUpdateCase{"nothing changed", 2, 0, 0, 20, 0, 0},
                    StrataUpdateCase{"a band colour redraws the pass", 2, 0, 0, 21, 0, 1},
                    StrataUpdateCase{"the outline turning on rebuilds", 2, 0, 0, 20, 7, 0xFFFF},
                    StrataUpdateCase{"the band count rebuilds", 3, 0, 0, 20, 0, 0xFFFF},
                    StrataUpdateCase{"the angle redraws the data", 2, 0, 0x4000, 20, 0, 0xFFFE},
                    StrataUpdateCase{"the flags redraw the data", 2, kStrataMirrored, 0, 20, 0,
                                     0xFFFE}),
    DescribedCaseName());

} // namespace
