#include "Drawlib/d_quartzps.h"

#include "Drawlib/GhostscriptSupport.h"
#include "Drawlib/PictureOps.h"
#include "Drawlib/PostScriptTestSupport.h"
#include "Drawlib/d_psinterrupt.h"
#include "Drawlib/d_settings.h"
#include "Platform/QuickDraw/PictureTestSupport.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using namespace placed_drawings;

// Both drawings as polylists, which these devices draw twice.
void TwoShapes() {
    PlaceOutline(BuildRectanglePath, MakeFrame(60, 40, 0, 0, 0x0600));
    Shift(-40);
    DrawAsPolylist({kGreen, kBlack}, BuildBrushSize(3));
    PlaceOutline(outline_test::BuildLetter, MakeFrame(60, 70, 0, 0, 0, 4000));
    Shift(40);
    DrawAsPolylist({kRed, kBlack}, BuildBrushSize(1));
}

class QuartzPostScriptTest : public PostScriptDeviceTest {
protected:
    static PostQuickPrinterFlags PrinterFlags() {
        return {{0, 0, 0, 8}, {0, 72, kCanvas, nullptr}};
    }
    ExternalTool::Scratch mScratch{"quartz-ps"};
};

// Device 4 with its screen half in region mode: the picture holds the QuickDraw image and the
// clipboard's PostScript of the same drawing.
TEST_F(QuartzPostScriptTest, TheQuartzPostScriptDevicePutsBothIntoThePicture) {
    PostScriptFlags flags = Flags();
    flags.sendProc = nullptr;
    PicHandle picture = RecordPicture(kQuartzPostScriptDevice, &flags, TwoShapes);
    const std::vector<PictureOp> ops = PictureOps(picture);
    std::vector<SInt16> kinds;
    for (const PictureOp& op : CommentsAndLines(ops))
        if (op.opcode != PictOp::line) kinds.push_back(op.kind);
    EXPECT_THAT(kinds, ElementsAre(190, 192, 191, 190, 192, 191, 190, 192, 191));

    QDPNGImage pixels;
    {
        DeviceWorld played(kCanvas);
        DrawPicture(picture, &kCanvas);
        pixels = Snapshot(played);
    }
    KillPicture(picture);
    ASSERT_NO_FATAL_FAILURE(ExpectOffscreenRenderAgrees(TwoShapes, pixels));
    const auto render = ghostscript::RenderJob(ops, kCanvas, mScratch);
    ASSERT_TRUE(render.has_value());
    ExpectOffscreenRenderAgrees(TwoShapes, *render);
}

// The PostScript block's frame is no screen block: the screen half draws in colour, not all
// black, whatever the frame's bytes.
TEST_F(QuartzPostScriptTest, TheQuartzPostScriptDeviceDrawsInItsColours) {
    PostScriptFlags flags = Flags(MakeRect(0x0101, 0x0303, 0x0707, 0x0F0F));
    flags.sendProc = nullptr;
    DeviceWorld& world = OpenPostScript(kQuartzPostScriptDevice, &flags);
    EXPECT_EQ(theMainDevice.allBlack, 0);
    DrawWithDrawingColor(kGreen);
    ASSERT_EQ(TestPolylist::Box(10, 10, 50, 40).Fill(), kDrawDone);
    EXPECT_EQ(world.At(20, 20), 0x00FF00u);
}

TEST_F(QuartzPostScriptTest, ThePrinterDeviceDrawsPixelsAndPostScript) {
    PostQuickPrinterFlags flags = PrinterFlags();
    DeviceWorld& world = OpenPostScript(kQuartzPostScriptPrinterDevice, &flags);
    TwoShapes();
    FinisDrawDevice();
    const QDPNGImage pixels = Snapshot(world);
    EXPECT_THAT(PortKinds(), ElementsAre(190, 192, 191));
    const auto render =
        ghostscript::RenderJob(ghostscript::PortJob(kCanvas, PortTexts()), kCanvas, mScratch);
    ASSERT_NO_FATAL_FAILURE(ExpectOffscreenRenderAgrees(TwoShapes, pixels));
    ASSERT_TRUE(render.has_value());
    ExpectOffscreenRenderAgrees(TwoShapes, *render);
}

TEST_F(QuartzPostScriptTest, AFillThatFailsInPixelsWritesNoPostScript) {
    PostQuickPrinterFlags flags = PrinterFlags();
    OpenPostScript(kQuartzPostScriptPrinterDevice, &flags);
    TSDraw_Set_FillStyle(3); // no device paints it
    DrawWithDrawingColor(kGreen);
    EXPECT_EQ(TestPolylist::Box(10, 10, 50, 40).Fill(), kDrawFailed);
    FinisDrawDevice();
    ASSERT_EQ(PortTexts().size(), 1u);
    EXPECT_THAT(PortTexts()[0], Not(HasSubstr(" M\r")));
}

// A pixel image on the printer device goes into the port between two parts of the PostScript,
// after which the port's clip is the restore region.
TEST_F(QuartzPostScriptTest, AnImageInterruptsThePrintersPostScript) {
    PostQuickPrinterFlags flags = PrinterFlags();
    DeviceWorld& world = OpenPostScript(kQuartzPostScriptPrinterDevice, &flags);
    // The image's world goes before the port's.
    const Rect source = MakeRect(0, 0, 20, 10);
    TestWorld image(source);
    PictureTests::PaintRamp(image, source);
    SetPort(world.World());
    RgnHandle restore = NewRgn(), mask = NewRgn();
    SetRectRgn(restore, 0, 0, 100, 80);
    SetRectRgn(mask, 0, 0, 1, 1);
    SetTSRestoreRgn(restore);
    DrawWithDrawingColor(kGreen);
    ASSERT_EQ(TestPolylist::Box(10, 10, 50, 40).Fill(), kDrawDone);
    const Rect destination = MakeRect(100, 50, 120, 60);
    EXPECT_EQ(PathFlexImage(image, &source, &destination, srcCopy, mask), kDrawDone);
    // The whole image was copied: the mask is not used.
    EXPECT_EQ(world.At(119, 59), image.At(19, 9));
    EXPECT_EQ(world.At(100, 50), image.At(0, 0));
    RgnHandle clip = NewRgn();
    GetClip(clip);
    EXPECT_TRUE(EqualRgn(clip, restore));
    FinisDrawDevice();
    EXPECT_THAT(PortKinds(), ElementsAre(190, 192, 191, 190, 192, 191));
    for (RgnHandle r : {restore, mask, clip})
        DisposeRgn(r);
}

} // namespace
