// Touch-up hands the favourite copy of a graphic to the editor: the open-documents event goes
// through the desktop hand-over to a desktop of the test's own, whose default application for
// PNG pictures is a test program standing in for the editor (it writes each launch's files as
// one line). The desktop's folders are set before GIO is first used and kept for the process.

#include "GUI/FileCommands/OpenCommand/SDesktopHandOver.h"

#include "GUI/GraphicsTable/GraphicCatalogue/SBMDefaultGraphicCollection.h"
#include "GUI/Sites/SSite.h"

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Files/ApplicationResources.h"
#include "Support/TestDesktop.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MAEAddressDesc.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using ToolboxFileTest::WriteFile;

// The desktop's configuration folder holds the preferences folder while it is pointed at.
class Desktop : public TestDesktop::Folders {
public:
    Desktop() : Folders("bm-touchup") {
        AddApplication("bm-editor.desktop", "Editor",
                       std::string(BM_TOUCHUP_EDITOR) + " " + Launches().string() + " %F",
                       "image/png;");
        SetDefaults({{"image/png", "bm-editor.desktop"}});
        Point();
    }
    fs::path Launches() const { return Root() / "launches"; }
    fs::path Store() const { return Config() / "Brindlemark"; }
    // The launches written once one is, or after 10 s; then 300 ms more, so that a second shows.
    std::vector<std::string> Await() const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(Launches()) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::ifstream file(Launches());
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }
};

const Desktop sDesktop;

class TouchUpHandOverTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        sDesktop.Point();
        std::error_code ignored;
        fs::remove(sDesktop.Launches(), ignored);
        fs::remove_all(sDesktop.Store(), ignored);
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        SDesktopHandOver::Install();
    }
    void TearDown() override {
        AEInstallRemoteDelivery(nullptr);
        FileTest::TearDown();
    }
};

// The editor is launched once with the copy among the favourites, and the site refers to it.
TEST_F(TouchUpHandOverTest, TheEditorOpensTheFavoriteCopy) {
    fs::create_directories(Work() / "app" / "Graphics");
    WriteFile(Work() / "app" / "Brindlemark", "program");
    WriteFile(Work() / "app" / "Graphics" / "cat.png", "\x89PNG\r\n\x1a\n");
    SBMDefaultGraphicCollection collection(In(Work() / "app", "Brindlemark"));
    SSite site(kGraphicSite, 0, APoint{0, 0}, 100, 100, 1, nullptr);
    site.SetMiscGraphicRefType(GraphicReferenceType(1));
    site.SetMiscGraphicFile(":cat.png");
    site.SetMiscGraphicName("cat.png");
    ASSERT_TRUE(collection.CanTouchUpGraphic(site));
    collection.TouchUpGraphic(site, MAEAddressDesc(FourCC("Edtr")));

    const fs::path copy = sDesktop.Store() / "Favorites 1" / "cat.png";
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_TRUE(collection.SiteUsesFile(site, In(copy.parent_path(), "cat.png")));
    EXPECT_EQ(sDesktop.Await(), std::vector<std::string>{copy.string()});
}

} // namespace
