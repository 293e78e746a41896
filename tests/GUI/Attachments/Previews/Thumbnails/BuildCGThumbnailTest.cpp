// The Quartz thumbnail of a panel: its size in the panel's proportions, the face on the
// background, the guides of a disc label, and the failures that give the empty image with the
// thumbnail's line logged.

#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"

#include "GUI/FileCommands/ExportDrawers/ExportTestSupport.h"
#include "GUI/FileCommands/ExportDrawers/SFaceExportDrawer.h"
#include "GUI/FileCommands/PictureExporters/SCGImageExporter.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ExportTest;

constexpr RGBColor kYellow = {0xFFFF, 0xFFFF, 0};
constexpr RGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};

struct SizeCase {
    const char* name;
    UInt16 layoutWidth, layoutHeight;
    SInt16 size;
    size_t width, height;
};

class ThumbnailSize : public testing::TestWithParam<SizeCase> {
protected:
    WithQuartzBoxes mBoxes;
};

TEST_P(ThumbnailSize, KeepsThePanelsProportions) {
    const SizeCase& c = GetParam();
    HORef<SPanel> panel = FilledPanel(c.layoutWidth, c.layoutHeight, 2);
    panel->SetDestMap({0, 0, 0, 0}, 0, 0); // the source's proportions then
    const CGImageAutoRef image =
        SPanelPreviewAttachment::BuildCGThumbnail(c.size, panel, nullptr, 32, &kYellow);
    ASSERT_NE(image.Get(), nullptr);
    EXPECT_EQ(CGImageGetWidth(image.Get()), c.width);
    EXPECT_EQ(CGImageGetHeight(image.Get()), c.height);
}

INSTANTIATE_TEST_SUITE_P(Panels, ThumbnailSize,
                         testing::Values(SizeCase{"own_size_at_72_per_inch", 512, 256, 0, 144, 72},
                                         SizeCase{"wide_panel", 512, 256, 100, 100, 50},
                                         SizeCase{"twice_as_wide_at_128", 512, 256, 128, 128, 64},
                                         SizeCase{"high_panel", 256, 512, 100, 50, 100},
                                         SizeCase{"square_panel", 300, 300, 64, 64, 64}),
                         DescribedCaseName());

class Thumbnail : public testing::Test {
protected:
    WithQuartzBoxes mBoxes;
};

// A blue box in the panel's left half on the background given, or on transparent black; the
// panel's layout-thumbnail mark and the library's QuickDraw flag are clear afterwards.
TEST_F(Thumbnail, DrawsTheFaceOnTheBackground) {
    HORef<SPanel> panel = FacePanel(512, 256, {Box({-128, 0}, 256, 256, 2)});
    for (const RGBColor* background : {&kYellow, static_cast<const RGBColor*>(nullptr)}) {
        SVexLib::bDrawQD = 1;
        const CGImageAutoRef image =
            SPanelPreviewAttachment::BuildCGThumbnail(0, panel, nullptr, 32, background);
        ASSERT_NE(image.Get(), nullptr);
        const std::vector<UInt32> pixels = PixelsOf(image.Get());
        EXPECT_EQ(pixels[36 * 144 + 30], 0xFF0000FFu);
        EXPECT_EQ(pixels[36 * 144 + 110], background != nullptr ? 0xFFFFFF00u : 0u);
        EXPECT_FALSE(panel->IsLayoutThumbnail());
        EXPECT_EQ(SVexLib::bDrawQD, 0);
    }
}

// The panel is drawn as a layout thumbnail: a disc label's guide circles (red) show over it,
// as they do not when the same face is exported without the mark.
TEST_F(Thumbnail, ShowsTheGuidesOfADiscLabel) {
    SQuilloryModel model(sLabel.GetPanelType(0, 0), "Times", &sLabel, 0);
    model.SetOverlay(true);
    model.SetGuideColor({0xFFFF, 0, 0});
    HORef<SPanel> panel = FacePanel(1152, 1152, {Box({-500, -500}, 60, 60, 2)});
    panel->SetModelPtr(&model);
    auto reddish = [](CGImageRef image) {
        int count = 0;
        for (UInt32 p : PixelsOf(image))
            count += ((p >> 16) & 0xFF) > ((p >> 8) & 0xFF) + 60 ? 1 : 0;
        return count;
    };
    const CGImageAutoRef thumbnail =
        SPanelPreviewAttachment::BuildCGThumbnail(0, panel, nullptr, 32, &kWhite);
    ASSERT_NE(thumbnail.Get(), nullptr);
    EXPECT_GT(reddish(thumbnail.Get()), 100);

    SFaceExportDrawer drawer(panel, 32, nullptr, 0, 0, true);
    CGImageRef plain = SCGImageExporter(drawer, &kWhite).Render();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(reddish(plain), 0);
    CGImageRelease(plain);
}

// A box that fails as the library's abort does: the exporter logs its code, the thumbnail its
// own line.
TEST_F(Thumbnail, AFailingDrawingGivesTheEmptyImage) {
    ErrorLogInTemporaryHome log;
    HORef<SPanel> panel = FilledPanel(512, 256, 1);
    QuartzBox::sFail = true;
    const CGImageAutoRef image =
        SPanelPreviewAttachment::BuildCGThumbnail(0, panel, nullptr, 32, &kYellow);
    EXPECT_EQ(image.Get(), nullptr);
    EXPECT_FALSE(panel->IsLayoutThumbnail());
    const std::string text = log.Text();
    EXPECT_NE(text.find("SGWorldExporter, Line 1:"), std::string::npos) << text;
    EXPECT_NE(text.find("SPanelPreviewAttachment, Line 292:"), std::string::npos) << text;
}

// Without the library's session, or without a panel, nothing can be drawn.
TEST(ThumbnailWithoutSession, IsTheEmptyImageWithItsLineLogged) {
    ErrorLogInTemporaryHome log;
    for (HORef<SPanel> panel : {FilledPanel(512, 256, 1), HORef<SPanel>(nullptr)}) {
        SVexLib::bDrawQD = 1;
        const CGImageAutoRef image =
            SPanelPreviewAttachment::BuildCGThumbnail(0, panel, nullptr, 32, &kYellow);
        EXPECT_EQ(image.Get(), nullptr);
        EXPECT_EQ(SVexLib::bDrawQD, 0);
    }
    const std::string text = log.Text();
    const std::string line = "SPanelPreviewAttachment, Line 292:";
    const size_t first = text.find(line);
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find(line, first + 1), std::string::npos) << "once for each\n" << text;
}

} // namespace
