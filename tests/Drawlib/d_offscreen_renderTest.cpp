// Reference renders: placed outlines drawn through the offscreen device into a world and
// compared pixel by pixel with reference images in tests/data/Drawlib.

#include "Drawlib/PlacedDrawings.h"
#include "Drawlib/ReferenceImageTestSupport.h"
#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/d_settings.h"
#include "Support/CaseNames.h"

#include <string>

namespace {

using namespace placed_drawings;
using reference_images::CompareWithReference;

// A test opens the world, places an outline, draws it and compares last. The order matters because
// Compare dereferences mWorld and sees only what has been drawn by then.
class ReferenceRenderTest : public ScreenDeviceTest {
protected:
    DeviceWorld& OpenOffscreen() {
        ScreenDeviceFlags flags = {0, 0, 0, 8};
        return Open(kOffscreenDevice, kCanvas, DeviceWorld::kQuickDraw, &flags);
    }

    void Compare(const std::string& name) { CompareWithReference(*mWorld, name); }
};

TEST_F(ReferenceRenderTest, APlacedRectangle) {
    OpenOffscreen();
    PlaceOutline(BuildRectanglePath, MakeFrame(110, 60, 0, 0, 0x0600));
    Draw({kGreen, kBlack}, BuildBrushSize(3));
    Compare("placed_rectangle");
}

TEST_F(ReferenceRenderTest, ASlantedPath) {
    OpenOffscreen();
    PlaceOutline(outline_test::BuildLetter, MakeFrame(90, 80, 0, 0, 0, 4000));
    Draw({kRed, kBlack}, BuildBrushSize(1));
    Compare("slanted_path");
}

TEST_F(ReferenceRenderTest, AnArcBentPath) {
    OpenOffscreen();
    PlaceOutline(outline_test::BuildLetter, MakeArc(ClockwiseArc, 0x5000, 90, 40, 0, 0));
    Draw({kBlue, kBlack}, BuildBrushSize(2));
    Compare("arc_path");
}

// An 8 by 8 brush is drawn with a pen of its size, one of 18 by 12 as a rounded outline.
TEST_F(ReferenceRenderTest, ThickBrushes) {
    OpenOffscreen();
    PlaceOutline(outline_test::BuildLetter, MakeFrame(56, 64, 0, 0));
    // The letter and the rectangle are shifted by 38 in opposite directions within one world, so a
    // single reference image covers both ways of drawing a brush.
    Shift(-38);
    Draw({0, kRed}, BrushSizeFromDimensions(8, 8));
    PlaceOutline(BuildRectanglePath, MakeFrame(44, 44, 0, 0, 0x1000));
    Shift(38);
    Draw({0, kBlue}, BrushSizeFromDimensions(18, 12));
    Compare("thick_brushes");
}

// Gradient fills of a placed rectangle: linear at 0, 45 and 90 degrees, and radial.
struct GradientCase {
    // Used both to find the reference image and as the suffix of the test name, so it must be
    // unique in the list and hold only letters, digits and underscores.
    const char* reference;
    FillStyle style;
    SInt16 angle;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GradientCase.
void PrintTo(const GradientCase& c, std::ostream* os) {
    *os << c.reference;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base.
class GradientRenderTest : public ReferenceRenderTest,
                           public ::testing::WithParamInterface<GradientCase> {};

TEST_P(GradientRenderTest, APlacedRectangleFilledWithAGradient) {
    const GradientCase& c = GetParam();
    OpenOffscreen();
    // Draw takes no fill arguments, so the fill reaches it through these settings, which must come
    // first. One body serves all four cases: the linear ones also set the centre, and the radial
    // one passes angle 0.
    TSDraw_SetGradientColors({0xFFFF, 0xC000, 0}, {0, 0x2000, 0x9000}, {0, 0, 0});
    TSDraw_Set_FillStyle(c.style);
    TSDraw_Set_GradientAngle(c.angle);
    TSDraw_Set_RadialCenter(30, 40);
    PlaceOutline(BuildRectanglePath, MakeFrame(130, 80, 0, 0));
    Draw({kGreen, kBlack}, BuildBrushSize(1));
    Compare(c.reference);
}

INSTANTIATE_TEST_SUITE_P(Gradients, GradientRenderTest,
                         ::testing::Values(GradientCase{"gradient_0", kLinearGradientFill, 0},
                                           GradientCase{"gradient_45", kLinearGradientFill, 45},
                                           GradientCase{"gradient_90", kLinearGradientFill, 90},
                                           GradientCase{"gradient_radial", kRadialGradientFill, 0}),
                         [](const auto& info) { return std::string(info.param.reference); });

} // namespace
