// File > Import… in the built program, a process of its own under the virtual display: over a
// sign, the item chosen from the keyboard opens the picture chooser, which lists a PNG file of
// the home folder and previews it once it is under the cursor; chosen, it is imported as a new
// graphic site, and the project saved by Save's key holds it.

#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"
#include "Support/PNGBytes.h"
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

// Types a path into the focused widget, with Shift for capitals and the shifted marks.
void Type(Display* x, const std::string& text) {
    const KeyCode shift = XKeysymToKeycode(x, XK_Shift_L);
    for (char c : text) {
        KeySym key = XStringToKeysym(std::string(1, c).c_str());
        bool shifted = c >= 'A' && c <= 'Z';
        if (c == '.') key = XK_period;
        if (c == '/') key = XK_slash;
        if (c == '-') key = XK_minus;
        if (c == '_') key = XK_minus, shifted = true;
        if (c == '~') key = XK_asciitilde, shifted = true;
        if (shifted) XTestFakeKeyEvent(x, shift, True, CurrentTime);
        Tap(x, key);
        if (shifted) XTestFakeKeyEvent(x, shift, False, CurrentTime);
        XSync(x, False);
        Pause(15);
    }
}

// How many pixels of the chooser's window are near the colour; -1 without the window.
int PixelsLike(Display* x, guchar r, guchar g, guchar b) {
    XWindowAttributes found{};
    const Window window = FindProgramWindowIf(
        x, found, [](const std::string& title) { return title == "Import Picture"; });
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
    bool chosen = false, imported = false, previewed = false;
    int before = -1;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             XWindowAttributes project{};
             XGetWindowAttributes(x, window, &project);
             PointInto(x, project);
             // File (one step right of the program's menu), up past Quit, Send, Print Preview,
             // Print, Change Dimensions, Page Setup and the disabled Launch Photo Editor.
             const size_t windows = ProgramWindows(x).size();
             Tap(x, XK_F10);
             if (!WaitFor([&] { return ProgramWindows(x).size() > windows; }, 10)) return;
             Tap(x, XK_Right);
             Pause(400);
             for (int up = 0; up < 7; ++up) {
                 Tap(x, XK_Up);
                 Pause(300);
             }
             Tap(x, XK_Return);
             chosen = ChooserShown(x, true);
             if (!chosen) return;
             Pause(500);
             Tap(x, XK_l, true);
             Pause(500);
             // To the home folder, where the list shows the picture; the arrow key moves
             // the cursor from the folder to it, and the chooser previews it.
             Type(x, "~/");
             Pause(300);
             Tap(x, XK_Return);
             Pause(1000);
             before = PixelsLike(x, 200, 30, 30);
             Tap(x, XK_Down);
             previewed = WaitFor([&] { return PixelsLike(x, 200, 30, 30) > 1000; }, 10);
             Tap(x, XK_Return);
             if (!ChooserShown(x, false)) return;
             PointInto(x, project);
             Pause(500);
             Tap(x, XK_s, true);
             imported = WaitFor([&] { return GraphicSites(*Read(file)) == sites + 1; }, 20);
         }});
    EXPECT_TRUE(chosen) << outcome.errors;
    EXPECT_EQ(before, 0) << "no preview before the picture is under the cursor";
    EXPECT_TRUE(previewed) << outcome.errors;
    EXPECT_TRUE(imported) << outcome.errors;
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

} // namespace
