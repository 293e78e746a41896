// File > Import… and Launch Photo Editor in the built program, a process of its own under the
// virtual display: over a sign, the item chosen from the keyboard opens the picture chooser,
// which lists a PNG file of the home folder and previews it once it is under the cursor;
// chosen, it is imported as a new graphic site, and the project saved by Save's key holds it.
// The imported picture handed to a stand-in image editor is redrawn once the editor saves it.

#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"
#include "Support/PNGBytes.h"
#include "Support/TestDesktop.h"
#include "WindowShots.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;

void Pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool ChooserShown(Display* x, bool shown) {
    return WaitFor(
        [&] {
            XWindowAttributes found{};
            const Window window = FindProgramWindowIf(
                x, found, [](const std::string& title) { return title == "Import Picture"; });
            if (window != 0 && shown) PointInto(x, found);
            return (window != 0) == shown;
        },
        20);
}

// How many pixels of the window are near the colour; -1 without a picture of it.
int PixelsLike(Display* x, Window window, guchar r, guchar g, guchar b) {
    if (window == 0) return -1;
    GdkPixbuf* shot = WindowShots::Shot(x, window);
    if (shot == nullptr) return -1;
    const int width = gdk_pixbuf_get_width(shot), height = gdk_pixbuf_get_height(shot);
    const int stride = gdk_pixbuf_get_rowstride(shot);
    const guchar* pixels = gdk_pixbuf_get_pixels(shot);
    int like = 0;
    for (int y = 0; y < height; ++y)
        for (int h = 0; h < width; ++h) {
            const guchar* p = pixels + y * stride + h * 3;
            like += std::abs(p[0] - r) < 24 && std::abs(p[1] - g) < 24 && std::abs(p[2] - b) < 24;
        }
    g_object_unref(shot);
    return like;
}

// The same, of the chooser's window.
int ChooserPixelsLike(Display* x, guchar r, guchar g, guchar b) {
    XWindowAttributes found{};
    return PixelsLike(
        x,
        FindProgramWindowIf(x, found,
                            [](const std::string& title) { return title == "Import Picture"; }),
        r, g, b);
}

// File (one step right of the program's menu), then up from the bottom past Quit, Send, Print
// Preview, Print, Change Dimensions and Page Setup to the next enabled item: Import… while
// Launch Photo Editor above it is disabled, Launch Photo Editor while it is enabled.
bool ChooseSeventhFromTheBottom(Display* x) {
    const size_t windows = ProgramWindows(x).size();
    Tap(x, XK_F10);
    if (!WaitFor([&] { return ProgramWindows(x).size() > windows; }, 10)) return false;
    Tap(x, XK_Right);
    Pause(400);
    for (int up = 0; up < 7; ++up) {
        Tap(x, XK_Up);
        Pause(300);
    }
    Tap(x, XK_Return);
    return true;
}

// How the import by the keyboard went.
struct Imported {
    bool chosen = false;    // the chooser came
    int before = -1;        // the picture's pixels in the chooser before it was under the cursor
    bool previewed = false; // the chooser showed the picture then
    bool ended = false;     // the chooser went
};

// File > Import… over the project window, the picture of the given colour picked in the home
// folder's list of the chooser (below the Documents folder) and imported.
Imported ImportFromHome(Display* x, const XWindowAttributes& project, guchar r, guchar g,
                        guchar b) {
    Imported result;
    PointInto(x, project);
    if (!ChooseSeventhFromTheBottom(x)) return result;
    result.chosen = ChooserShown(x, true);
    if (!result.chosen) return result;
    Pause(500);
    Tap(x, XK_l, true);
    Pause(500);
    // To the home folder, where the list shows the picture; the arrow key moves the cursor
    // from the folder to it, and the chooser previews it.
    Type(x, "~/");
    Pause(300);
    Tap(x, XK_Return);
    Pause(1000);
    result.before = ChooserPixelsLike(x, r, g, b);
    Tap(x, XK_Down);
    result.previewed = WaitFor([&] { return ChooserPixelsLike(x, r, g, b) > 1000; }, 10);
    Tap(x, XK_Return);
    result.ended = ChooserShown(x, false);
    PointInto(x, project);
    return result;
}

size_t GraphicSites(SQuilloryModel& model) {
    size_t count = 0;
    for (const HORef<SSite>& site : *model.Panel())
        count += site->SiteType() == kGraphicSite ? 1 : 0;
    return count;
}

class ImportProcess : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mProgram.emplace(mRoot);
    }

    std::optional<Program> mProgram;
};

TEST_F(ImportProcess, APictureChosenFromTheFileMenuBecomesAGraphicSiteThatIsSaved) {
    const MFileSpec file = SaveSign("Sign.psn", 1);
    const size_t sites = GraphicSites(*Read(file));
    const fs::path picture = Home() / "dot.png";
    ToolboxFileTest::WriteFile(picture, TestPNG::Solid(40, 30, {200, 30, 30}));
    Imported import;
    bool imported = false;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             XWindowAttributes project{};
             XGetWindowAttributes(x, window, &project);
             import = ImportFromHome(x, project, 200, 30, 30);
             if (!import.ended) return;
             Pause(500);
             Tap(x, XK_s, true);
             imported = WaitFor([&] { return GraphicSites(*Read(file)) == sites + 1; }, 20);
         }});
    EXPECT_TRUE(import.chosen) << outcome.errors;
    EXPECT_EQ(import.before, 0) << "no preview before the picture is under the cursor";
    EXPECT_TRUE(import.previewed) << outcome.errors;
    EXPECT_TRUE(imported) << outcome.errors;
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

// The imported picture, selected, goes to the user's image editor by File > Launch Photo
// Editor: a stand-in made the desktop's default for PNG pictures, which notes the file it gets
// and saves it green as editors do (a new file moved into its place). The canvas shows the
// green picture in place of the red one a few moments later.
TEST_F(ImportProcess, APictureTouchedUpInTheEditorIsRedrawnOnceSaved) {
    const MFileSpec file = SaveSign("Sign.psn", 1);
    const fs::path picture = Home() / "dot.png";
    ToolboxFileTest::WriteFile(picture, TestPNG::Solid(40, 30, {200, 30, 30}));
    const fs::path green = mRoot / "green.png";
    ToolboxFileTest::WriteFile(green, TestPNG::Solid(40, 30, {30, 180, 40}));
    const fs::path got = mRoot / "editor-got.txt";
    const fs::path editor = mRoot / "editor.sh";
    // It notes the file it was handed (written whole, then moved into place), waits a second,
    // and saves the picture green through a new file moved onto it.
    ToolboxFileTest::WriteFile(editor, "#!/bin/sh\n"
                                       "printf '%s' \"$1\" > \"$BM_GOT.part\"\n"
                                       "mv \"$BM_GOT.part\" \"$BM_GOT\"\n"
                                       "sleep 1\n"
                                       "cp \"$BM_GREEN\" \"$1.new\"\n"
                                       "mv \"$1.new\" \"$1\"\n");
    fs::permissions(editor, fs::perms::owner_all);
    // The program's own desktop, given to it through its environment.
    const TestDesktop::Folders desktop("bm-import-editor");
    desktop.AddApplication("bm-test-editor.desktop", "Test Editor", editor.string() + " %f",
                           "image/png;");
    desktop.SetDefaults({{"image/png", "bm-test-editor.desktop"}});

    Imported import;
    int red = -1, greenAfter = -1;
    double seconds = -1;
    const Outcome outcome = mProgram->Run(
        {.quit = true,
         .arguments = {PathOf(file)},
         .environment = {{"XDG_DATA_HOME", desktop.Data().string()},
                         {"XDG_CONFIG_HOME", desktop.Config().string()},
                         {"BM_GOT", got.string()},
                         {"BM_GREEN", green.string()}},
         .onWindow = [&](Display* x, Window window) {
             XWindowAttributes project{};
             XGetWindowAttributes(x, window, &project);
             import = ImportFromHome(x, project, 200, 30, 30);
             if (!import.ended) return;
             WaitFor([&] { return PixelsLike(x, window, 200, 30, 30) > 1000; }, 10);
             red = PixelsLike(x, window, 200, 30, 30);
             // The new site is selected: Launch Photo Editor is enabled above Import….
             if (!ChooseSeventhFromTheBottom(x)) return;
             if (!WaitFor([&] { return fs::exists(got); }, 20)) return;
             const auto handed = std::chrono::steady_clock::now();
             if (!WaitFor([&] { return PixelsLike(x, window, 30, 180, 40) > 1000; }, 20)) return;
             seconds =
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - handed).count() -
                 1; // the stand-in waits a second before it saves
             greenAfter = PixelsLike(x, window, 200, 30, 30);
         }});
    EXPECT_TRUE(import.ended) << outcome.errors;
    EXPECT_GT(red, 1000) << "the imported picture on the canvas";
    ASSERT_TRUE(fs::exists(got)) << outcome.errors;
    const std::string handed = TestFiles::ReadFile(got);
    EXPECT_NE(handed, picture.string()) << "the editor gets a copy, not the user's file";
    // About 0.4 s on an idle machine (the changes settle for 0.2 s); a loaded one may take longer.
    EXPECT_GE(seconds, -0.5) << "redrawn once saved: " << outcome.errors;
    EXPECT_LT(seconds, 3) << outcome.errors;
    EXPECT_EQ(greenAfter, 0) << "the red picture is gone";
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

} // namespace
