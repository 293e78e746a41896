// The project window's toolbar in the built program, in a process of its own under the virtual
// display (no window manager): a right click on the toolbar and the context menu's "Text Only"
// chosen from the keyboard change the toolbar and are saved in the preferences folder; the next
// run's project window starts with its toolbar showing labels only, against a reference
// picture, and a click on its "New" issues the New command.

#include "ProgramProcess.h"
#include "WindowShots.h"

#include "GUI/Document/DocumentTestSupport.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;

// A point of the window on its toolbar (under the menu bar): the space after Print.
constexpr int kToolbarH = 150, kToolbarV = 57;

std::string Reference(const std::string& name) {
    return std::string(BM_TEST_DATA) + "/GUI/Application/" + name + ".png";
}

// The "New" item of the toolbar showing labels only.
constexpr int kNewH = 28, kNewV = 34;

void Click(Display* x, Window window, int h, int v, unsigned button) {
    const Geometry at = GeometryOf(x, window);
    XTestFakeMotionEvent(x, -1, at.x + h, at.y + v, CurrentTime);
    XTestFakeButtonEvent(x, button, True, CurrentTime);
    XTestFakeButtonEvent(x, button, False, CurrentTime);
    XSync(x, False);
}

class ToolbarProcess : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mProgram.emplace(mRoot);
    }

    std::string SavedConfiguration() const {
        std::ifstream file(mHome->Home() / ".config" / "toolbars.conf");
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::optional<Program> mProgram;
};

TEST_F(ToolbarProcess, TheModeChosenInTheContextMenuIsTheNextRunsToo) {
    HORef<SQuilloryModel> blank = new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
    const MFileSpec file = SaveProject("Toolbar.psn", *blank);
    const Outcome first = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             GdkPixbuf* before = WindowShots::Shot(x, window);
             Click(x, window, kToolbarH, kToolbarV, 3);
             // Down from the menu's top: "Icon & Text", "Icon Only", "Text Only".
             for (int i = 0; i < 3; ++i) {
                 std::this_thread::sleep_for(std::chrono::milliseconds(300));
                 Tap(x, XK_Down);
             }
             Tap(x, XK_Return);
             EXPECT_TRUE(WaitFor([&] {
                 return SavedConfiguration().find("DisplayMode=3") != std::string::npos;
             })) << SavedConfiguration();
             EXPECT_TRUE(WaitFor([&] {
                 GdkPixbuf* now = WindowShots::Shot(x, window);
                 int different = 0;
                 if (now != nullptr) WindowShots::LooksLike(now, before, different);
                 if (now != nullptr) g_object_unref(now);
                 return different != 0;
             }));
             g_object_unref(before);
             XWindowAttributes shown{};
             XGetWindowAttributes(x, window, &shown);
             PointInto(x, shown);
         }});
    ASSERT_TRUE(first.exited) << first.errors;
    EXPECT_EQ(first.status, 0) << first.errors;

    const Outcome second = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             WindowShots::ExpectLooksLikeReference(x, window, Reference("toolbar_text_only"));
             // A click on "New" is the New command: the welcome screen, closed again.
             Click(x, window, kNewH, kNewV, 1);
             XWindowAttributes welcome{};
             Window screen = 0;
             EXPECT_TRUE(WaitFor([&] { return (screen = FindWelcomeScreen(x, welcome)) != 0; }));
             if (screen != 0) AskToClose(x, screen);
             EXPECT_TRUE(WaitFor([&] { return FindWelcomeScreen(x, welcome) == 0; }));
             XWindowAttributes shown{};
             XGetWindowAttributes(x, window, &shown);
             PointInto(x, shown);
         }});
    ASSERT_TRUE(second.exited) << second.errors;
    EXPECT_EQ(second.status, 0) << second.errors;
    EXPECT_NE(SavedConfiguration().find("DisplayMode=3"), std::string::npos);
}

} // namespace
