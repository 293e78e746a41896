/*
 * Checks the Quartz shadings at two levels: the colour function called directly with numbers, and
 * whole shadings painted into a 40 x 20 world. They run from red to blue, so along the way red
 * falls as blue rises and either channel tells the position. The failing cases also check what is
 * left behind: a log entry, or a pixel that is still white.
 */
#include "Drawlib/d_gradient_shading.h"

#include "Drawlib/DeviceWorld.h"
#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/ErrorLogTestSupport.h"
#include "Drawlib/d_quartz.h"

#include <memory>
#include <string>

namespace {

constexpr CGFloat kRedShade[4] = {1, 0, 0, 1};
constexpr CGFloat kBlueShade[4] = {0, 0, 1, 1};
constexpr UInt32 kBluePixel = 0x0000FF;

int Red(UInt32 p) {
    return int(p >> 16) & 0xFF;
}
int Blue(UInt32 p) {
    return int(p) & 0xFF;
}

// A Quartz world made after the library's state is reset, which forgets any port.
class ShadingTest : public DrawlibTest {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        mWorld = std::make_unique<DeviceWorld>(MakeRect(0, 0, 40, 20), DeviceWorld::kQuartz);
    }
    void TearDown() override { mWorld.reset(); }

    DeviceWorld& World() { return *mWorld; }

private:
    std::unique_ptr<DeviceWorld> mWorld;
};

TEST_F(ShadingTest, TheFunctionRunsFromTheStartByTheDifferenceAndIsOpaque) {
    // The second triple is the difference from start to end, not the end colour. At 0.5 the
    // channels are 0.2 + 0.25, 0.4 - 0.2 and 0.6 + 0.1.
    GradientFunctionData data = {{0.2f, 0.4f, 0.6f}, {0.5f, -0.4f, 0.2f}};
    const CGFloat in[1] = {0.5f};
    CGFloat out[4] = {};
    ColorGradientEvaluate(&data, in, out);
    EXPECT_FLOAT_EQ(out[0], 0.45f);
    EXPECT_FLOAT_EQ(out[1], 0.2f);
    EXPECT_FLOAT_EQ(out[2], 0.7f);
    EXPECT_FLOAT_EQ(out[3], 1.0f);
}

TEST_F(ShadingTest, AnAxialShadingRunsBetweenItsPointsWithinTheClip) {
    const CGRect clip = Rect2CGRect(MakeRect(10, 0, 30, 20));
    EXPECT_EQ(ShadeRectColor(kRedShade, kBlueShade, &clip, Coords2CGPoint(10, 10),
                             Coords2CGPoint(30, 10), World().Context()),
              kDrawDone);
    // These two lie left and right of the clip, which spans 10 to 30 just as the shading's points
    // do.
    EXPECT_EQ(World().At(5, 10), kWhitePixel);
    EXPECT_EQ(World().At(35, 10), kWhitePixel);
    EXPECT_GT(Red(World().At(10, 5)), 240);
    EXPECT_GT(Blue(World().At(29, 5)), 240);
    // Pixel 20 has its centre at 10.5 / 20 = 0.525, so red is about 121 and blue about 134.
    EXPECT_NEAR(Red(World().At(20, 15)), 128, 8);
    EXPECT_NEAR(Blue(World().At(20, 15)), 128, 8);
    // The clip goes with the shading.
    CGContextSetRGBFillColor(World().Context(), 0, 0, 1, 1);
    CGContextFillRect(World().Context(), Rect2CGRect(MakeRect(0, 0, 4, 4)));
    // (1, 1) is outside the shading's clip, so it turns blue only if that clip has been taken off
    // again.
    EXPECT_EQ(World().At(1, 1), kBluePixel);
}

TEST_F(ShadingTest, ARadialShadingGoesOnInTheEndColourBeyondItsRadius) {
    // Centred on the rectangle's top left on the screen.
    const CGRect rect = Rect2CGRect(MakeRect(20, 10, 30, 15));
    EXPECT_EQ(ShadeRadialColor(kRedShade, kBlueShade, rect, 8.0, World().Context()), kDrawDone);
    EXPECT_GT(Red(World().At(20, 10)), 200);
    // The pixel's centre is 4.53 from the shading's centre, or 0.566 of the radius, which leaves
    // 0.434 x 255 of the red.
    EXPECT_NEAR(Red(World().At(24, 10)), 111, 8); // 4.5 of the radius of 8 out
    EXPECT_EQ(World().At(0, 0), kBluePixel);
    EXPECT_EQ(World().At(39, 19), kBluePixel);
}

TEST_F(ShadingTest, AShadingThatCannotBeMadeIsLoggedAndFails) {
    // Set up before the failing call, so that the entry ends up where Text can read it.
    ErrorLogInTemporaryHome log;
    const CGRect rect = Rect2CGRect(MakeRect(20, 10, 30, 15));
    EXPECT_EQ(ShadeRadialColor(kRedShade, kBlueShade, rect, -1.0, World().Context()), kDrawFailed);
    EXPECT_EQ(World().At(20, 10), kWhitePixel);
    // Looks for the text before the line number and leaves the number open.
    EXPECT_NE(log.Text().find("Drawlib/dc_screen, Line "), std::string::npos) << log.Text();
}

TEST_F(ShadingTest, WithoutAContextNothingIsPaintedAndBothFail) {
    const CGRect clip = Rect2CGRect(MakeRect(0, 0, 40, 20));
    EXPECT_EQ(ShadeRectColor(kRedShade, kBlueShade, &clip, {0, 0}, {40, 0}, nullptr), kDrawFailed);
    EXPECT_EQ(ShadeRadialColor(kRedShade, kBlueShade, clip, 5.0, nullptr), kDrawFailed);
}

} // namespace
