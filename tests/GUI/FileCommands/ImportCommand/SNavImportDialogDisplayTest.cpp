// The import command's choose-file dialog on a virtual display, against the program's default
// collection: a selected picture is previewed in the chooser's preview area, a picture that
// cannot be loaded gives an empty (white) preview, and a file the collection cannot import is
// left to the chooser.

#include "GUI/FileCommands/ImportCommand/SNavImportDialog.h"

#include "GUI/GraphicsTable/GraphicCatalogue/CollectionFixture.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMDefaultGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/MacVantrel/MacBitmap.h"
#include "GUI/MacVantrel/PictureImporters.h"
#include "GUI/Sites/SVexLib.h"

#include "Platform/Files/ApplicationResources.h"
#include "Platform/Navigation/Navigation.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Support/PNGBytes.h"
#include "Toolbox/ChooserPreviews.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MNavReplyRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using NotingDialog = ChooserPreviews::Noting<SNavImportDialog>;
using ChooserPreviews::Previewing;

class ImportPreviewTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        FileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        fs::create_directories(Work() / "app");
        ToolboxFileTest::WriteFile(Work() / "app" / "Brindlemark", "program");
        mRegistry = std::make_unique<SGraphicRegistry>(
            new SBMDefaultGraphicCollection(In(Work() / "app", "Brindlemark")));
        mLibrary = std::make_unique<SVexLib>();
        // The bitmaps' drawing and importers, as the program installs them at start.
        MacBitmap::InstallBitmapDrawing();
        InstallPictureImporters();
    }
    void TearDown() override {
        mLibrary.reset();
        mRegistry.reset();
        FileTest::TearDown();
    }

    std::unique_ptr<SGraphicRegistry> mRegistry;
    std::unique_ptr<SVexLib> mLibrary; // the drawing library's session, as the program has
};

TEST_F(ImportPreviewTest, PreviewsPicturesTheCollectionCanImport) {
    struct Case {
        const char* name;
        std::string bytes;
        bool drawn;
        bool empty; // the preview of the site without its picture, else showing its red
    };
    const Case cases[] = {
        {"Picture.png", TestPNG::Solid(40, 30, {255, 0, 0}), true, false},
        {"Damaged.png", "\x89PNG not a picture", true, true},
        {"Notes.txt", "notes", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToolboxFileTest::WriteFile(Work() / c.name, c.bytes);
        const FSSpec file = In(Work(), c.name);
        HORef<SSite> site = new SSite(kGraphicSite, 0, APoint{0, 0}, 100, 100, 1, nullptr);
        Previewing user(file);
        NotingDialog dialog(site, nullptr, &user);
        user.Watch(dialog.answers);
        MNavReplyRecord reply;
        NavDialogOptions options;
        ASSERT_EQ(NavGetDefaultDialogOptions(&options), noErr);
        dialog.DoChooseFile(reply, &options, nullptr, nullptr);
        ASSERT_FALSE(dialog.answers.empty());
        EXPECT_EQ(dialog.answers.back(), c.drawn);
        if (!c.drawn) continue;
        ASSERT_FALSE(dialog.pixels.empty());
        const auto red = std::count_if(dialog.pixels.begin(), dialog.pixels.end(),
                                       [](UInt32 pixel) { return (pixel & 0xFFFFFF) == 0xFF0000; });
        if (c.empty)
            EXPECT_EQ(red, 0);
        else
            EXPECT_GT(red, 100);
    }
}

} // namespace
