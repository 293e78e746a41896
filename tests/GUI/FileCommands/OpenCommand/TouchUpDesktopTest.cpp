// Touch-up's hand-over through a desktop of the test's own (its folders set before GIO is
// first used and kept for the process): the editor its 'PhEd' names gets the picture though
// another is the default for PNG pictures, and the file the editor saves comes back to the
// program as one graphic-files-changed event naming it, after the changes settled.

#include "GUI/FileCommands/OpenCommand/SDesktopHandOver.h"

#include "GUI/GraphicsTable/GraphicCatalogue/SBMDefaultGraphicCollection.h"
#include "GUI/Sites/SSite.h"

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Events/Events.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Navigation/DocumentHandOver.h"
#include "Platform/Processes/Launching.h"
#include "Support/TestDesktop.h"
#include "Toolbox/FileTestSupport.h"
#include "Toolbox/MAEAddressDesc.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ToolboxFileTest::WriteFile;

constexpr OSType kEditorSignature = FourCC("8BIM");

class Desktop : public TestDesktop::Folders {
public:
    Desktop() : Folders("bm-touchupdesk") {
        for (const std::string name : {"default", "named"})
            AddApplication("bm-" + name + ".desktop", name,
                           std::string(BM_TOUCHUP_TEST_EDITOR) + " " + Launches(name).string() +
                               " %F",
                           "image/png;");
        SetDefaults({{"image/png", "bm-default.desktop"}});
        Point();
    }
    fs::path Launches(const std::string& editor) const { return Root() / (editor + ".launches"); }
    fs::path Store() const { return Config() / "Brindlemark"; }
};

const Desktop sDesktop;

std::vector<std::string> sChanged;

// The changed-files event as the program's event table routes it: the names of its files.
OSErr RecordChanged(const AppleEvent* event, AppleEvent*, void*) {
    AEDescList files = {typeNull, nullptr};
    OSErr err = AEGetParamDesc(event, keyDirectObject, typeAEList, &files);
    if (err != noErr) return err;
    SInt32 count = 0;
    AECountItems(&files, &count);
    for (SInt32 index = 1; index <= count; ++index) {
        FSSpec spec{};
        AEKeyword keyword = 0;
        DescType type = 0;
        Size size = 0;
        if (AEGetNthPtr(&files, index, typeFSS, &keyword, &type, &spec, sizeof spec, &size) ==
            noErr)
            sChanged.push_back(ToolboxFileTest::NameOf(spec));
    }
    AEDisposeDesc(&files);
    return noErr;
}

// Pumps the main context until the condition holds or the time is up, then for 400 ms more
// (so that a second announcement would show).
template <class Condition> void PumpUntil(Condition condition, int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition() && std::chrono::steady_clock::now() < end) {
        EventsPump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (std::chrono::steady_clock::now() < settle) {
        EventsPump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::vector<std::string> Lines(const fs::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

class TouchUpDesktopTest : public ToolboxFileTest::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        sDesktop.Point();
        std::error_code ignored;
        for (const char* name : {"default", "named"})
            fs::remove(sDesktop.Launches(name), ignored);
        fs::remove_all(sDesktop.Store(), ignored);
        sChanged.clear();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        ASSERT_EQ(AEInstallEventHandler(SDesktopHandOver::kChangedClass,
                                        SDesktopHandOver::kChangedID, RecordChanged, nullptr,
                                        false),
                  noErr);
        SDesktopHandOver::Install();
        fs::create_directories(Work() / "app" / "Graphics");
        WriteFile(Work() / "app" / "Brindlemark", "program");
        WriteFile(Work() / "app" / "Graphics" / "cat.png", "\x89PNG\r\n\x1a\n");
        WriteFile(Work() / "app" / "Graphics" / "dog.png", "\x89PNG\r\n\x1a\n");
    }
    void TearDown() override {
        LaunchServices::HandOverToDesktopEntry(kEditorSignature, "");
        AERemoveEventHandler(SDesktopHandOver::kChangedClass, SDesktopHandOver::kChangedID,
                             RecordChanged, false);
        AEInstallRemoteDelivery(nullptr);
        FileTest::TearDown();
    }
    // Touches up the graphic of the program's folder; the path of the favourite copy.
    fs::path TouchUp(const char* name) {
        SBMDefaultGraphicCollection collection(In(Work() / "app", "Brindlemark"));
        SSite site(kGraphicSite, 0, APoint{0, 0}, 100, 100, 1, nullptr);
        site.SetMiscGraphicRefType(GraphicReferenceType(1));
        site.SetMiscGraphicFile((std::string(":") + name).c_str());
        site.SetMiscGraphicName(name);
        collection.TouchUpGraphic(site, MAEAddressDesc(kEditorSignature));
        return sDesktop.Store() / "Favorites 1" / name;
    }
};

// The editor saves the copy it got: one event names it, once the save settled; the program's
// own file stays as it was.
TEST_F(TouchUpDesktopTest, TheSavedCopyComesBackAsOneChangedFileEvent) {
    const fs::path copy = TouchUp("cat.png");
    PumpUntil([] { return !sChanged.empty(); }, 15000);
    EXPECT_EQ(Lines(sDesktop.Launches("default")), std::vector<std::string>{copy.string()});
    EXPECT_EQ(sChanged, std::vector<std::string>{"cat.png"});
    EXPECT_EQ(ToolboxFileTest::ReadFile(Work() / "app" / "Graphics" / "cat.png"),
              std::string("\x89PNG\r\n\x1a\n"));

    // A second save of the same file comes back again; a file beside it not handed over does not.
    sChanged.clear();
    WriteFile(copy.parent_path() / "other.png", "other");
    fs::rename(copy.parent_path() / "other.png", copy.parent_path() / "moved.png");
    std::ofstream(copy.string() + ".saving") << "again";
    fs::rename(copy.string() + ".saving", copy);
    PumpUntil([] { return !sChanged.empty(); }, 3000);
    EXPECT_EQ(sChanged, std::vector<std::string>{"cat.png"});
}

// With a desktop entry named for the editor's signature, that application gets the picture
// although another is the default for PNG pictures; without it installed, the default does.
TEST_F(TouchUpDesktopTest, TheNamedEditorGetsThePicture) {
    EXPECT_TRUE(IsDesktopEntryInstalled("bm-named.desktop"));
    EXPECT_FALSE(IsDesktopEntryInstalled("bm-missing.desktop"));
    LaunchServices::HandOverToDesktopEntry(kEditorSignature, "bm-named.desktop");
    const fs::path cat = TouchUp("cat.png");
    PumpUntil([] { return !sChanged.empty(); }, 15000);
    EXPECT_EQ(Lines(sDesktop.Launches("named")), std::vector<std::string>{cat.string()});
    EXPECT_EQ(sChanged, std::vector<std::string>{"cat.png"})
        << "handed over again after its folder was made anew, the copy is watched again";
    EXPECT_FALSE(fs::exists(sDesktop.Launches("default")));

    LaunchServices::HandOverToDesktopEntry(kEditorSignature, "bm-missing.desktop");
    const fs::path dog = TouchUp("dog.png");
    PumpUntil([] { return fs::exists(sDesktop.Launches("default")); }, 15000);
    EXPECT_EQ(Lines(sDesktop.Launches("default")), std::vector<std::string>{dog.string()});
}

} // namespace
