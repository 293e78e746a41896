// The EPS device's files read by Ghostscript: each renders as the offscreen device renders the
// same drawing, within antialiasing, and its ink lies inside the bounding box it gives.

#include "Drawlib/GhostscriptSupport.h"
#include "Drawlib/PostScriptTestSupport.h"
#include "Drawlib/d_eps.h"
#include "Drawlib/d_settings.h"

#include <string>

namespace {

using namespace placed_drawings;

class EPSRenderTest : public PostScriptDeviceTest {
protected:
    // The drawing through the EPS device with the frame, as a file.
    std::filesystem::path WriteEPS(const std::function<void()>& draw, const Rect& frame = kCanvas) {
        OpenEPS(Flags(frame));
        draw();
        const std::filesystem::path file = mScratch / "drawing.eps";
        TestFiles::WriteFile(file, Finished());
        return file;
    }

    // The ink Ghostscript finds lies inside the bounding box of the frame.
    void ExpectInkInsideTheBox(const std::filesystem::path& eps, const Rect& frame) {
        const auto ink = ghostscript::InkBounds(eps, mScratch / "bbox.txt");
        ASSERT_TRUE(ink.has_value()) << "Ghostscript's bbox device found no box";
        const EPSBoundingBox box = EPSBoundingBoxOf(frame, 72);
        constexpr double kRendering = 0.5; // the bbox device's own rounding of a pixel's edge
        EXPECT_GE(ink->llx, box.llx - kRendering);
        EXPECT_GE(ink->lly, box.lly - kRendering);
        EXPECT_LE(ink->urx, box.urx + kRendering);
        EXPECT_LE(ink->ury, box.ury + kRendering);
        // And there is ink: the drawing is on the page, not off it.
        EXPECT_LT(ink->llx, ink->urx);
        EXPECT_LT(ink->lly, ink->ury);
    }

    ExternalTool::Scratch mScratch{"eps-render"};
};

class EPSDrawingRenderTest : public EPSRenderTest,
                             public ::testing::WithParamInterface<eps_drawings::Drawing> {};

TEST_P(EPSDrawingRenderTest, RendersAsTheOffscreenDeviceDrawsIt) {
    const std::filesystem::path eps = WriteEPS(GetParam().draw);
    const auto render = ghostscript::RenderEPS(eps, mScratch / "drawing.png");
    ASSERT_TRUE(render.has_value()) << "Ghostscript did not render " << eps;
    ExpectOffscreenRenderAgrees(GetParam().draw, *render);
    ExpectInkInsideTheBox(eps, kCanvas);
}

INSTANTIATE_TEST_SUITE_P(Drawings, EPSDrawingRenderTest,
                         ::testing::ValuesIn(eps_drawings::kDrawings),
                         [](const auto& info) { return std::string(info.param.name); });

// A frame that does not start at the page's corner: the box still holds the ink, with y
// growing upwards.
TEST_F(EPSRenderTest, TheBoxOfAFrameAwayFromTheCornerHoldsItsInk) {
    const Rect frame = MakeRect(30, 40, 190, 140);
    const auto draw = [] {
        PlaceOutline(BuildRectanglePath, MakeFrame(150, 90, 0, 0));
        Shift(30);
        Outline& p = ThePolylist();
        for (UInt16 i = 0; i < StoredVertices(p); ++i)
            p.ys[i] = UInt16(SInt16(p.ys[i]) + 40);
        Draw({kGreen, kBlack}, BuildBrushSize(1));
    };
    ExpectInkInsideTheBox(WriteEPS(draw, frame), frame);
}

// A gradient leaves no path behind: the solid fill after it paints only its own shape.
TEST_F(EPSRenderTest, AShapeFilledAfterAGradientPaintsOnlyItself) {
    const auto draw = [] {
        TSDraw_SetGradientColors({0xFFFF, 0xC000, 0}, {0, 0x2000, 0x9000}, {0, 0, 0});
        TSDraw_Set_FillStyle(kLinearGradientFill);
        const TestPolylist left = TestPolylist::Box(10, 20, 70, 80);
        const TestPolylist right = TestPolylist::Box(90, 20, 150, 80);
        DrawWithDrawingColor(kGreen);
        ASSERT_EQ(left.Fill(), kDrawDone);
        TSDraw_Set_FillStyle(kSolidFill);
        DrawWithDrawingColor(kBlue);
        ASSERT_EQ(right.Fill(), kDrawDone);
    };
    const auto render = ghostscript::RenderEPS(WriteEPS(draw), mScratch / "drawing.png");
    ASSERT_TRUE(render.has_value());
    ExpectOffscreenRenderAgrees(draw, *render);
}

} // namespace
