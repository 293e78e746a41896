// The exporters over the program's own drawers: a panel drawer with no chosen site gives no
// picture, and an 8-bit face drawer an 8-bit world of the drawing library's palette.

#include "GUI/FileCommands/ExportDrawers/SFaceExportDrawer.h"
#include "GUI/FileCommands/ExportDrawers/SPanelExportDrawer.h"
#include "GUI/FileCommands/PictureExporters/SCGImageExporter.h"
#include "GUI/FileCommands/PictureExporters/SPICTExporter.h"

#include "GUI/FileCommands/ExportDrawers/ExportTestSupport.h"
#include "GUI/MacVantrel/SBitmap.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDColorTables.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace ExportTest;

class DrawerExports : public testing::Test {
protected:
    ErrorLogInTemporaryHome mLog;
    WithQuartzBoxes mBoxes;
};

TEST_F(DrawerExports, NoSelectionGivesNoWorldAndNoPicture) {
    HORef<SPanel> panel = FacePanel(512, 512, {Box({0, 0}, 100, 100, 0)});
    SPanelExportDrawer drawer(panel, 32, nullptr, 0x4400, SPanelExportDrawer::sSelectedFilter);
    EXPECT_EQ(SGWorldExporter::CreateWorld(drawer, nullptr), nullptr);
    EXPECT_EQ(SPICTExporter(drawer).Render(), nullptr);
    EXPECT_EQ(SCGImageExporter(drawer).Render(), nullptr);
}

TEST_F(DrawerExports, AnEightBitDrawerMakesAnEightBitWorldOfTheLibrarysPalette) {
    SFaceExportDrawer drawer(FilledPanel(512, 256, 0), 8, nullptr, 0, 0, false);
    const std::unique_ptr<LGWorld> world(SGWorldExporter::CreateWorld(drawer, nullptr));
    ASSERT_NE(world, nullptr);
    PixMapHandle pixels = GetGWorldPixMap(world->GetMacGWorld());
    EXPECT_EQ(GetPixDepth(pixels), 8);
    CTabHandle ours = QDNewPixMapColorTable(pixels);
    CTabHandle library = SBitmap::GetDrawLibCTable();
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(library, nullptr);
    const std::vector<RGBColor> a = QDColorTableColors(ours), b = QDColorTableColors(library);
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
    TestWorld shown(bounds);
    DrawPicture(picture, &bounds);
    EXPECT_EQ(shown.At(10, 10), kBoxColours[0]);
    EXPECT_EQ(shown.At(bounds.right - 2, bounds.bottom - 2), kBoxColours[0]);
    KillPicture(picture);
}

} // namespace
