/*
 * Checks the lines and the PostScript text a gradient is made of, rather than its pixels.
 * LinearFill hands its lines to RecordLine, which gathers them in sLines; FillGradient without a
 * region sends its text through sendEPS to CollectPostScript, which gathers it in sPieces. The
 * hooks are plain functions without a context argument, so both lists are globals and the fixtures
 * empty them in SetUp. The PostScript tests take style, angle and bounds from the settings and
 * have the buffer in theString ready before they fill.
 */
#include "Drawlib/d_gradient.h"

#include "Drawlib/DeviceWorld.h"
#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/d_abort.h"
#include "Drawlib/d_pstext.h"
#include "Drawlib/d_settings.h"
#include "Platform/Memory/MacMemory.h"

#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr RGBColor kRed = {0xFFFF, 0, 0};

struct Line {
    int h0, v0, h1, v1;
    RGBColor color;
    // Covers the colour as well as the ends, so comparing two lists of lines also compares their
    // order and colours.
    bool operator==(const Line&) const = default;
};

std::vector<Line> sLines;

// Copies the colour out of the pointer, so a recorded line keeps it whatever the caller does with
// its variable afterwards.
void RecordLine(Point from, Point to, const RGBColor* color) {
    sLines.push_back({from.h, from.v, to.h, to.v, *color});
}

std::vector<std::string> sPieces;

void CollectPostScript(const char* text) {
    // Stores a copy of the text, which stays as it was even if the buffer behind it is written
    // again.
    sPieces.emplace_back(text);
}

UInt8 AlwaysStop() {
    return 1;
}

class LinearFillTest : public DrawlibTest {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        sLines.clear();
    }
    SInt16 Fill(const Rect& r, SInt16 angle) {
        return LinearFill(&r, &kBlackRGB, &kWhiteRGB, angle, RecordLine);
    }
};

TEST_F(LinearFillTest, AtZeroEachRowIsOneLineOneStepOn) {
    EXPECT_EQ(Fill(MakeRect(0, 0, 100, 50), 0), kDrawDone);
    ASSERT_EQ(sLines.size(), 50u);
    EXPECT_EQ(sLines[0], (Line{0, 0, 100, 0, kBlackRGB}));
    // Integer division: 65535 / 50 is 1310.
    EXPECT_EQ(sLines[1].color.red, 65535 / 50);
    // The last line is one step short of the end colour.
    const UInt16 last = UInt16(49 * 65535 / 50);
    // The last level is 49 x 65535 / 50 = 64224. Lines end on the rectangle's edge, 100, and not
    // on the last pixel, 99.
    EXPECT_EQ(sLines[49], (Line{0, 49, 100, 49, {last, last, last}}));
}

TEST_F(LinearFillTest, SteepAnglesRunDownFromTheTopEdge) {
    // The bounds start away from the origin, so a line laid out from 0 instead of from the
    // rectangle's own corner would show.
    EXPECT_EQ(Fill(MakeRect(10, 20, 110, 70), 90), kDrawDone);
    ASSERT_EQ(sLines.size(), 100u);
    EXPECT_EQ(std::tie(sLines[0].h0, sLines[0].v0, sLines[0].h1, sLines[0].v1),
              std::make_tuple(10, 20, 10, 70));
    EXPECT_EQ(std::tie(sLines[99].h0, sLines[99].v0), std::make_tuple(109, 20));
}

TEST_F(LinearFillTest, PastAQuarterTurnTheLinesStartAtTheRightInTheEndColour) {
    // 135 degrees: laid out as 45 from the right edge, leftwards, the colours swapped.
    EXPECT_EQ(Fill(MakeRect(0, 0, 100, 50), 135), kDrawDone);
    const int skew = 100; // tan(45 x 0.0175) x 100, truncated
    // A slanted line has to move by the height and the skew to sweep the whole rectangle, hence
    // 150 lines for 50 rows.
    ASSERT_EQ(sLines.size(), size_t(50 + skew));
    // The first line starts at the top right corner and rises to the left, so it meets the
    // rectangle only there.
    EXPECT_EQ(sLines[0], (Line{100, 0, 0, -skew, kWhiteRGB}));
    // With 150 lines the last is one step from black, 65535 / 150 or about 436, below the limit of
    // 655.
    EXPECT_LT(sLines.back().color.red, 65535 / 100);
}

TEST_F(LinearFillTest, ANegativeAngleTurnsTheOtherWayRound) {
    Fill(MakeRect(0, 0, 40, 30), 270);
    // A copy, because the list is emptied for the second fill.
    const std::vector<Line> at270 = sLines;
    sLines.clear();
    Fill(MakeRect(0, 0, 40, 30), -90);
    EXPECT_EQ(sLines, at270);
    ASSERT_FALSE(sLines.empty());
    EXPECT_EQ(sLines[0].color, kWhiteRGB); // 270 runs at 90 with the colours swapped
}

TEST_F(LinearFillTest, LongGradientsStepWithoutOverflow) {
    // 60126 lines from 0 to 65535: i x delta passes 2^31 on the way.
    EXPECT_EQ(Fill(MakeRect(0, 0, 30000, 30000), 45), kDrawDone);
    ASSERT_GT(sLines.size(), 60000u);
    for (size_t i = 1; i < sLines.size(); ++i)
        ASSERT_LE(sLines[i - 1].color.red, sLines[i].color.red) << i;
    EXPECT_GT(sLines.back().color.red, 65530);
}

TEST_F(LinearFillTest, AnAbortStopsAfterTheFirstLine) {
    theAbortFunction = AlwaysStop;
    EXPECT_EQ(Fill(MakeRect(0, 0, 100, 50), 0), kDrawAborted);
    // The abort function is asked after a line is out, so one is recorded.
    EXPECT_EQ(sLines.size(), 1u);
}

// PostScript output collected piece by piece, as the EPS device hands it on.
class PostScriptGradientTest : public DrawlibTest {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        sPieces.clear();
        theString = NewHandle(kPSBufferSize);
        // A fatal failure in SetUp keeps googletest from running the test body without a buffer.
        ASSERT_NE(theString, nullptr);
        sendEPS = CollectPostScript;
        TSDraw_SetGradientColors(kBlackRGB, kWhiteRGB, kRed);
    }
    void TearDown() override { ResetDrawlibState(); }
};

TEST_F(PostScriptGradientTest, LinearGradientsAreLinesInsideTheClippedPath) {
    TSDraw_Set_FillStyle(kLinearGradientFill);
    TSDraw_Set_FillBounds(MakeRect(0, 0, 4, 2));
    EXPECT_EQ(FillGradient(), kDrawDone);
    // Two rows make two lines half the range apart, with 65535 / 2 cut to 32767. The first and
    // last pieces open and close the clip.
    EXPECT_THAT(sPieces,
                ElementsAre(" gsave eoclip\r",
                            "newpath 0 X 0 X 0 X R\r0 0 moveto \r4 0 lineto closepath stroke \r",
                            "newpath 32767 X 32767 X 32767 X R\r0 1 moveto \r4 1 lineto "
                            "closepath stroke \r",
                            "grestore W m\r"));
}

TEST_F(PostScriptGradientTest, PastAHalfTurnTheColoursSwap) {
    TSDraw_Set_FillStyle(kLinearGradientFill);
    TSDraw_Set_GradientAngle(270);
    TSDraw_Set_FillBounds(MakeRect(0, 0, 2, 3));
    EXPECT_EQ(FillGradient(), kDrawDone);
    // At 270 the lines are columns, from white down: the second is 65535 - 32767 = 32768, as the
    // half step is truncated before it is subtracted.
    EXPECT_THAT(sPieces, ElementsAre(" gsave eoclip\r",
                                     "newpath 65535 X 65535 X 65535 X R\r0 0 moveto \r0 3 lineto "
                                     "closepath stroke \r",
                                     "newpath 32768 X 32768 X 32768 X R\r1 0 moveto \r1 3 lineto "
                                     "closepath stroke \r",
                                     "grestore W m\r"));
}

TEST_F(PostScriptGradientTest, RadialGradientsAreRingsOutToTheFarthestCorner) {
    TSDraw_Set_FillStyle(kRadialGradientFill);
    TSDraw_Set_GradientAngle(200); // radial gradients keep their colours past a half turn
    // The centre is (2, 2) and a ring's level is 65535 x r / 2.828, which gives 23170 for ring 1
    // and 46340 for ring 2.
    TSDraw_Set_FillBounds(MakeRect(0, 0, 4, 4));
    EXPECT_EQ(FillGradient(), kDrawDone);
    // Radius sqrt(8): rings 0, 1 and 2.
    EXPECT_THAT(sPieces,
                ElementsAre(" gsave eoclip\r",
                            "newpath 0 X 0 X 0 X R\r2 2 0 0 360 arc closepath stroke\r",
                            "newpath 23170 X 23170 X 23170 X R\r2 2 1 0 360 arc closepath stroke\r",
                            "newpath 46340 X 46340 X 46340 X R\r2 2 2 0 360 arc closepath stroke\r",
                            "grestore W m\r"));
}

TEST_F(PostScriptGradientTest, ACentreLeftOfOrAboveTheOriginIsWrittenSigned) {
    TSDraw_Set_FillStyle(kRadialGradientFill);
    TSDraw_Set_FillBounds(MakeRect(-10, -10, -6, -6));
    EXPECT_EQ(FillGradient(), kDrawDone);
    // Guards the index below; a fill that wrote less ends the test here.
    ASSERT_GE(sPieces.size(), 2u);
    // The middle of -10 and -6 is -8. Written as an unsigned 16-bit number it would read 65528.
    EXPECT_EQ(sPieces[1], "newpath 0 X 0 X 0 X R\r-8 -8 0 0 360 arc closepath stroke\r");
}

TEST_F(PostScriptGradientTest, ARingCountOfAHundredSquare) {
    TSDraw_Set_FillStyle(kRadialGradientFill);
    TSDraw_Set_FillBounds(MakeRect(0, 0, 100, 100));
    EXPECT_EQ(FillGradient(), kDrawDone);
    // The 2 are the pieces that open and close the clip.
    EXPECT_EQ(sPieces.size(), 71u + 2); // rings 0 to 70 of radius 70.7
}

TEST_F(PostScriptGradientTest, AnUnknownStyleWritesNothing) {
    TSDraw_Set_FillStyle(5);
    EXPECT_EQ(FillGradient(), kDrawFailed);
    // Not even the gsave comes out, so a rejected style leaves nothing that would need a grestore.
    EXPECT_THAT(sPieces, IsEmpty());
}

TEST_F(PostScriptGradientTest, AnAbortStillEndsTheClip) {
    theAbortFunction = AlwaysStop;
    TSDraw_Set_FillBounds(MakeRect(0, 0, 4, 4));
    for (FillStyle style : {kLinearGradientFill, kRadialGradientFill}) {
        sPieces.clear();
        TSDraw_Set_FillStyle(style);
        EXPECT_EQ(FillGradient(), kDrawAborted);
        // The opening of the clip, one line or ring, and the grestore. Without the last the clip
        // would stay in force for whatever is written next.
        ASSERT_EQ(sPieces.size(), 3u);
        EXPECT_EQ(sPieces.back(), "grestore W m\r");
    }
}

TEST_F(PostScriptGradientTest, AQuartzContextDoesNotTakeOverThePostScript) {
    DeviceWorld world(MakeRect(0, 0, 8, 8), DeviceWorld::kQuartz);
    TSDraw_Set_FillBounds(MakeRect(0, 0, 8, 8));
    for (FillStyle style : {kLinearGradientFill, kRadialGradientFill}) {
        sPieces.clear();
        TSDraw_Set_FillStyle(style);
        EXPECT_EQ(FillGradient(), kDrawDone);
        // More than the three pieces of an aborted fill: 8 rows and the 2 clip pieces for the
        // linear one, rings 0 to 5 and the same 2 for the radial one.
        EXPECT_GT(sPieces.size(), 3u);
    }
    EXPECT_EQ(world.At(4, 4), kWhitePixel);
}

} // namespace
