// The exporters over the program's own drawers: a panel drawer with no chosen site gives no
// picture, and an 8-bit face drawer an 8-bit world of the drawing library's palette.

#include "GUI/FileCommands/ExportDrawers/SFaceExportDrawer.h"
#include "GUI/FileCommands/ExportDrawers/SPanelExportDrawer.h"
#include "GUI/FileCommands/PictureExporters/SCGImageExporter.h"
#include "GUI/FileCommands/PictureExporters/SJPEGExporter.h"
#include "GUI/FileCommands/PictureExporters/SPICTExporter.h"

#include "GUI/FileCommands/ExportDrawers/ExportTestSupport.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SiteThumbnailDrawing.h"
#include "GUI/MacVantrel/SBitmap.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/ErrorLogTestSupport.h"
#include "Platform/Quartz/ImagePixels.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Support/ExternalTool.h"
#include "Support/FileBytes.h"
#include "Support/PPMReading.h"
#include "Toolbox/MFileSpec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using namespace ExportTest;

// Members are built in declaration order and destroyed in reverse, so the log's temporary home is
// in place before the boxes are set up and outlasts them.
class DrawerExports : public testing::Test {
protected:
    ErrorLogInTemporaryHome mLog;
    WithQuartzBoxes mBoxes;
};

TEST_F(DrawerExports, NoSelectionGivesNoWorldAndNoPicture) {
    HORef<SPanel> panel = FacePanel(512, 512, {Box({0, 0}, 100, 100, 0)});
    SPanelExportDrawer drawer(panel, 32, nullptr, 0x4400, SPanelExportDrawer::sSelectedFilter);
    // Null is an ordinary result here: the world and both kinds of render each report the missing
    // selection that way, so a caller has to test before using or releasing what it gets.
    EXPECT_EQ(SGWorldExporter::CreateWorld(drawer, nullptr), nullptr);
    EXPECT_EQ(SPICTExporter(drawer).Render(), nullptr);
    EXPECT_EQ(SCGImageExporter(drawer).Render(), nullptr);
}

// The graphics collections draw the thumbnails of sites that are no picture as this exporter's
// images of the site's drawer: the mapping's destination, filled by the site.
TEST_F(DrawerExports, DrawTheCataloguesSiteThumbnails) {
    // The drawing is called through this pointer below, so a null one must end the test here.
    ASSERT_NE(SiteThumbnailDrawing::sDraw, nullptr) << "installed as the program starts";
    HORef<SSite> site = Box({0, 0}, 100, 50, 3);
    Mapping mapping{};
    // Rect order is top, left, bottom, right: 100 wide by 50 high about the origin, just the box's
    // extent.
    mapping.source = {-25, -50, 25, 50};
    // The destination is 20 wide by 10 high, a fifth of the source on both axes, so the site
    // should fill it undistorted.
    mapping.rotangle = {{0, 0, 10, 20}, 0, 0};
    CGImageRef image = SiteThumbnailDrawing::sDraw(*site, mapping, 32);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(CGImageGetWidth(image), 20u);
    EXPECT_EQ(CGImageGetHeight(image), 10u);
    // Row 5, column 10 is index 110, the middle of the image; the mask drops alpha before the
    // colours are compared.
    EXPECT_EQ(PixelsOf(image)[5 * 20 + 10] & 0xFFFFFF, kBoxColours[3]);
    CGImageRelease(image);
}

TEST_F(DrawerExports, AnEightBitDrawerMakesAnEightBitWorldOfTheLibrarysPalette) {
    SFaceExportDrawer drawer(FilledPanel(512, 256, 0), 8, nullptr, 0, 0, false);
    // CreateWorld hands over a world the caller must delete.
    const std::unique_ptr<LGWorld> world(SGWorldExporter::CreateWorld(drawer, nullptr));
    ASSERT_NE(world, nullptr);
    PixMapHandle pixels = GetGWorldPixMap(world->GetMacGWorld());
    EXPECT_EQ(GetPixDepth(pixels), 8);
    CTabHandle ours = QDNewPixMapColorTable(pixels);
    CTabHandle library = SBitmap::GetDrawLibCTable();
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(library, nullptr);
    const std::vector<RGBColor> a = QDColorTableColors(ours), b = QDColorTableColors(library);
    // The loop indexes both tables by the size of the first, so unequal sizes must stop the test.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_TRUE(a[i].red == b[i].red && a[i].green == b[i].green && a[i].blue == b[i].blue)
            << i;
    DisposeCTable(ours);
    DisposeCTable(library);

    // Its picture plays back as the red face.
    PicHandle picture = SPICTExporter(drawer).Render();
    ASSERT_NE(picture, nullptr);
    const Rect bounds = world->GetBounds();
    // Constructing the TestWorld makes its port current, and DrawPicture plays into the current
    // port, so this has to come first.
    TestWorld shown(bounds);
    DrawPicture(picture, &bounds);
    EXPECT_EQ(shown.At(10, 10), kBoxColours[0]);
    // Right and bottom lie outside the Rect, so this is one pixel in from the last; with the
    // sample near the top left it shows that the face spans the frame.
    EXPECT_EQ(shown.At(bounds.right - 2, bounds.bottom - 2), kBoxColours[0]);
    KillPicture(picture);
}

// A JPEG of a 5 by 7 inch face at its natural size is 360 by 504 pixels, and netpbm reads back
// the face as the drawer draws it in a port.
TEST_F(DrawerExports, AFaceAsJPEGReadsBackAsTheFaceDrawnInAPort) {
    ExternalTool::Scratch scratch("FaceJPEG");
    // At 256 units to the inch this is 1280 wide by 1792 high; at 72 pixels to the inch, 360 by
    // 504.
    const Rect sides = {0, 0, 7 * 256, 5 * 256};
    // The boxes are placed by their centres: 640 wide at -320 and 320, they cover -640 to 0 and 0
    // to 640, the whole width without a gap.
    HORef<SPanel> panel =
        FacePanel(UInt16(sides.right), UInt16(sides.bottom),
                  {Box({-320, 0}, 640, 7 * 256, 0), Box({320, 0}, 640, 7 * 256, 2)});
    SFaceExportDrawer drawer(panel, 32, nullptr, 0, 0, true);
    Rect bounds;
    drawer.GetBounds(bounds);
    ASSERT_EQ(Edges(bounds), Edges(MakeRect(0, 0, 360, 504)));
    TestWorld port(bounds);
    drawer.Draw();

    const std::filesystem::path path = scratch / "face.jpg";
    // MFileSpec is given a colon path, so /tmp/x/face.jpg becomes Computer:tmp:x:face.jpg;
    // relative_path leaves out the root slash.
    std::string colon = "Computer";
    for (const std::filesystem::path& part : path.relative_path())
        colon += ":" + part.string();
    SJPEGExporter exporter(drawer, 100, false, false, 1, 72);
    // A failed save then throws at once instead of only being logged and showing up later as an
    // unreadable file.
    exporter.SetFailuresThrown(true);
    exporter.Save(MFileSpec(colon.c_str()), FourCC("ogle"), FourCC("JPEG"));
    ASSERT_TRUE(ExternalTool::RunProgram({"jpegtopnm", path.string()}, std::chrono::seconds(60),
                                         scratch / "face.ppm"));
    int width = 0, height = 0;
    const std::vector<UInt32> pixels =
        TestPPM::ReadPPM(TestFiles::ReadFile(scratch / "face.ppm"), &width, &height);
    ASSERT_EQ(width, 360);
    ASSERT_EQ(height, 504);
    double total = 0;
    for (int v = 0; v < height; ++v)
        for (int h = 0; h < width; ++h) {
            const UInt32 theirs = pixels[size_t(v * width + h)],
                         ours = port.At(SInt16(h), SInt16(v));
            // Red, green and blue are compared in turn; alpha is left out.
            for (int shift : {16, 8, 0})
                total += std::abs(int((theirs >> shift) & 0xFF) - int((ours >> shift) & 0xFF));
        }
    // The limit is on the mean over 360 * 504 * 3 = 544320 channel values, so JPEG blur along the
    // edge between the boxes may exceed 2 locally.
    EXPECT_LE(total / double(width * height * 3), 2.0);
}

} // namespace
