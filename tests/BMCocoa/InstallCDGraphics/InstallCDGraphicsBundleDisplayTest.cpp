// The install-from-disc dialog as the program reaches it: whether a disc's folder is there,
// named as the old platform named it and found on the volumes the test names, and the dialog's
// OK (waiting for the disc while the windows keep drawing) and Cancel.

#include "GUI/Panes/BundleHelpers/BundleDialogs.h"
#include "Platform/Files/VolumeTable.h"
#include "Support/CaseNames.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace {

using namespace bundle_dialogs;
namespace fs = std::filesystem;

// The tests find the dialog's window by this title, so it must match the shown window's title
// exactly.
constexpr const char* kTitle = "Install Brindlemark CD Files";

using InitFunction = int (*)(void (*)());
using TextFunction = int (*)(const char*);
using NoneFunction = int (*)();

// A global because the cancel callback is a plain function pointer without a data argument. SetUp
// zeroes it, so each test counts from 0.
int gCancels = 0;

void CountCancel() {
    ++gCancels;
}

// Gives each test its own home folder and a mount list of one volume. The volume is listed, but
// its folder is not created here, so a test starts with the disc absent until it makes Disc() /
// "Graphics".
class InstallCDGraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
        ASSERT_NE(DialogBundle(), nullptr);
        gCancels = 0;
        home = std::make_unique<TemporaryHome>("bm-install");
        mounts = {{(home->Root() / "media" / "Brindlemark Content 1").string(), true}};
        // The table gets a pointer to the fixture's own member, so TearDown has to take it back
        // before the fixture is destroyed.
        VolumeTable::Get().UseMountList(&mounts);
    }
    void TearDown() override {
        VolumeTable::Get().UseMountList(nullptr);
        Pump();
    }
    // Makes a new dialog that waits for the given folder. Init comes first, as the setters act on
    // the dialog it makes. A failed ASSERT here leaves only Make, not the calling test.
    void Make(const std::string& folder) {
        ASSERT_EQ(Export<InitFunction>("InstallCDGraphics_init")(nullptr), 0);
        ASSERT_EQ(Export<TextFunction>("InstallCDGraphics_setTextField")("Please insert CD #2."),
                  0);
        ASSERT_EQ(Export<TextFunction>("InstallCDGraphics_setSourceFolder")(folder.c_str()), 0);
        ASSERT_EQ(Export<InitFunction>("InstallCDGraphics_setCancelCallback")(CountCancel), 0);
    }
    // The same path as the entry in mounts, so what is created below it appears on the named
    // volume.
    fs::path Disc() const { return home->Root() / "media" / "Brindlemark Content 1"; }

    std::unique_ptr<TemporaryHome> home;
    std::vector<VolumeTable::MountEntry> mounts;
};

struct Ready {
    const char* name;
    const char* folder; // "~" stands for the test's folder
    bool made;
    bool asFile;
    int ready;
};

void PrintTo(const Ready& r, std::ostream* os) {
    *os << r.name;
}

class DiscReady : public InstallCDGraphicsTest, public ::testing::WithParamInterface<Ready> {};

TEST_P(DiscReady, IsOneExactlyForAFolderThatIsThere) {
    const Ready& r = GetParam();
    std::string folder = r.folder;
    // Only the tilde is dropped: with a home of /tmp/h, "~/Graphics" becomes /tmp/h/Graphics.
    if (folder[0] == '~') folder = home->Root().string() + folder.substr(1);
    // A /Volumes/ name is no real path here, so the files are made where the mount list puts that
    // volume. The row naming volume 2 makes nothing, so this mapping does not matter for it.
    const fs::path there =
        folder.rfind("/Volumes/", 0) == 0 ? Disc() / "Graphics" : fs::path(folder);
    if (r.made && r.asFile) {
        fs::create_directories(there.parent_path());
        std::ofstream(there) << "not a folder";
    } else if (r.made) {
        fs::create_directories(there);
    }
    Make(folder);
    EXPECT_EQ(Export<NoneFunction>("InstallCDGraphics_isCDReady")(), r.ready);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, DiscReady,
    ::testing::Values(Ready{"an existing folder", "~/Graphics", true, false, 1},
                      Ready{"a missing path", "~/Graphics", false, false, 0},
                      Ready{"a file that is no folder", "~/Graphics", true, true, 0},
                      Ready{"the folder on a named volume",
                            "/Volumes/Brindlemark Content 1/Graphics", true, false, 1},
                      Ready{"a named volume without the folder",
                            "/Volumes/Brindlemark Content 1/Graphics", false, false, 0},
                      Ready{"a volume that is not mounted",
                            "/Volumes/Brindlemark Content 2/Graphics", false, false, 0}),
    DescribedCaseName());

TEST_F(InstallCDGraphicsTest, OKWithTheDiscInEndsTheDialog) {
    fs::create_directories(Disc() / "Graphics");
    Make("/Volumes/Brindlemark Content 1/Graphics");
    int misses = 0;
    // Arranged before startModal, because that call returns only once the dialog has ended.
    ClickWhenShown(kTitle, "buttonOK", &misses);
    EXPECT_EQ(Export<NoneFunction>("InstallCDGraphics_startModal")(), 0);
    EXPECT_EQ(misses, 0);
    EXPECT_EQ(gCancels, 0);
    EXPECT_EQ(ShownWindow(kTitle), nullptr);
}

// The disc comes while the dialog waits: its wait turns the loop (the timer that brings the
// disc runs), and the dialog ends once the folder is there.
TEST_F(InstallCDGraphicsTest, TheWaitForTheDiscKeepsTheLoopTurning) {
    // The disc's folder is deliberately not made, so OK finds nothing and has to wait.
    Make("/Volumes/Brindlemark Content 1/Graphics");
    int misses = 0;
    bool waiting = false;
    ClickWhenShown(kTitle, "buttonOK", &misses);
    // Page 1 of the notebook marks the waiting state. The folder is created from inside the
    // dialog's own loop, so an OK that blocked the loop would never see it arrive.
    When(
        [] {
            GtkWidget* pages = WidgetOf(kTitle, "tabView");
            return pages != nullptr && gtk_notebook_get_current_page(GTK_NOTEBOOK(pages)) == 1;
        },
        [&] {
            waiting = true;
            fs::create_directories(Disc() / "Graphics");
        },
        &misses);
    EXPECT_EQ(Export<NoneFunction>("InstallCDGraphics_startModal")(), 0);
    // Without this, a dialog that ended without ever showing its waiting page would pass too.
    EXPECT_TRUE(waiting);
    EXPECT_EQ(misses, 0);
    EXPECT_EQ(ShownWindow(kTitle), nullptr);
}

// startModal returns 0 here just as it does after OK, so the callback's count is what tells the
// two ends apart.
TEST_F(InstallCDGraphicsTest, CancelCallsBackOnceAndEndsTheDialog) {
    Make("/Volumes/Brindlemark Content 1/Graphics");
    int misses = 0;
    ClickWhenShown(kTitle, "buttonCancel", &misses);
    EXPECT_EQ(Export<NoneFunction>("InstallCDGraphics_startModal")(), 0);
    EXPECT_EQ(misses, 0);
    EXPECT_EQ(gCancels, 1);
    EXPECT_EQ(ShownWindow(kTitle), nullptr);
}

} // namespace
