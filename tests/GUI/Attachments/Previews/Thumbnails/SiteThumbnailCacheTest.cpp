// A site preview's thumbnail of a graphic that is no picture, through the graphics collection's
// thumbnail list: drawn by the site export drawer the first time, found in the list afterwards.

#include "GUI/Attachments/Previews/SSitePreviewAttachment.h"

#include "GUI/FileCommands/ExportDrawers/ExportTestSupport.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/Serialization/ContainerTestSupport.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Platform/Quartz/ImagePixels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace ExportTest;
namespace fs = std::filesystem;

TEST(SiteThumbnailCache, DrawsAThumbnailOnceAndFindsItAfterwards) {
    WithQuartzBoxes boxes;
    ErrorLogInTemporaryHome log;
    const fs::path folder = fs::path(std::getenv("HOME"));
    // Starts nonzero so that a Write that leaves it unset fails the check below.
    SInt32 result = -1;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the registry is made.
    std::ofstream(folder / "Shapes.gfx", std::ios::binary) << ContainerTest::Write(
        ContainerTest::Models({{"Box", 2, 0x0400, 200, "data", {}}}), 5, result);
    ASSERT_EQ(result, 0);
    std::string colon = "Computer";
    // relative_path drops the leading slash, so /tmp/a/Shapes.gfx becomes
    // Computer:tmp:a:Shapes.gfx.
    for (const fs::path& part : (folder / "Shapes.gfx").relative_path())
        colon += ":" + part.string();
    const SGraphicRegistry registry(new SBMGraphicCollection(true, nullptr));

    HORef<SSite> site = Box({0, 0}, 100, 100, 2);
    // The name and the category 200 repeat those of the model written above.
    site->SetMiscGraphicName("Box");
    site->SetMiscGraphicFile(colon.c_str());
    site->SetMiscGraphicRefType(GraphicReferenceType(1));
    site->SetMiscGraphicCategory(200);
    const CGImageAutoRef drawn = SSitePreviewAttachment::BuildCGThumbnail(64, site, 32);
    ASSERT_NE(drawn.Get(), nullptr) << log.Text();
    EXPECT_EQ(CGImageGetWidth(drawn.Get()), 65u) << "the square grown by one";
    const std::vector<UInt32> pixels = PixelsOf(drawn.Get());
    // Row 32, column 32 of rows 65 pixels wide: index 2112, the middle of pixels 0 to 64. The mask
    // drops the top byte.
    EXPECT_EQ(pixels[32 * 65 + 32] & 0xFFFFFF, kBoxColours[2]);
    // Compares addresses, not pixels: drawn still holds the first image, so a second drawing could
    // not have the same address.
    EXPECT_EQ(SSitePreviewAttachment::BuildCGThumbnail(64, site, 32).Get(), drawn.Get());
}

} // namespace
