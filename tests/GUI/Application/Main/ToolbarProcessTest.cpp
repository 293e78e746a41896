// The project window's toolbar in the built program, in a process of its own under the virtual
// display (no window manager): a right click on the toolbar and the context menu's "Text Only"
// chosen from the keyboard change the toolbar and are saved in the preferences folder; the next
// run's project window starts with its toolbar showing labels only, against a reference
// picture of the window's top, and a click on its "New" issues the New command.

#include "ProgramProcess.h"
#include "WindowShots.h"

#include "GUI/Document/DocumentTestSupport.h"

#include <chrono>
#include <cstdlib>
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

// The project's window, once it shows (0 when it does not), with every other window of the
// program (a floating palette) moved off it, so that what it shows is its own.
Window ProjectWindow(Display* x) {
    Window project = 0;
    XWindowAttributes attributes{};
    WaitFor([&] {
        project = FindProgramWindowIf(
            x, attributes, [](const std::string& title) { return title == "Toolbar.psn"; });
        return project != 0;
    });
    const Geometry placed = project != 0 ? GeometryOf(x, project) : Geometry{};
    for (Window other : ProgramWindows(x))
        if (other != project && !TitleOf(x, other).empty())
            XMoveWindow(x, other, placed.x + placed.width + 20, 200);
    XSync(x, False);
    return project;
}

// The window's menu bar and toolbar showing labels only, as far across as the items of the
// narrowest project window reach; the caller owns the picture.
constexpr int kStripWidth = 600, kStripHeight = 49;

GdkPixbuf* TopStrip(Display* x, Window window) {
    GdkPixbuf* shot = WindowShots::Shot(x, window);
    if (shot == nullptr || gdk_pixbuf_get_width(shot) < kStripWidth ||
        gdk_pixbuf_get_height(shot) < kStripHeight) {
        if (shot != nullptr) g_object_unref(shot);
        return nullptr;
    }
    GdkPixbuf* part = gdk_pixbuf_new_subpixbuf(shot, 0, 0, kStripWidth, kStripHeight);
    GdkPixbuf* strip = gdk_pixbuf_copy(part);
    g_object_unref(part);
    g_object_unref(shot);
    return strip;
}

// Waits until the window's top strip looks like the reference (with BM_UPDATE_REFERENCES,
// writes it there once the window had time to be drawn).
void ExpectStripLooksLike(Display* x, Window window, const std::string& reference) {
    if (std::getenv("BM_UPDATE_REFERENCES") != nullptr) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        GdkPixbuf* strip = TopStrip(x, window);
        ASSERT_NE(strip, nullptr);
        EXPECT_TRUE(gdk_pixbuf_save(strip, reference.c_str(), "png", nullptr, nullptr));
        g_object_unref(strip);
        return;
    }
    GdkPixbuf* expected = gdk_pixbuf_new_from_file(reference.c_str(), nullptr);
    ASSERT_NE(expected, nullptr) << reference;
    int different = 0;
    const bool looks = WaitFor([&] {
        GdkPixbuf* strip = TopStrip(x, window);
        const bool same = strip != nullptr && WindowShots::LooksLike(strip, expected, different);
        if (strip != nullptr) g_object_unref(strip);
        return same;
    });
    EXPECT_TRUE(looks) << different << " pixels of the toolbar differ from " << reference;
    g_object_unref(expected);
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
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window) {
             const Window window = ProjectWindow(x);
             ASSERT_NE(window, 0u);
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
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window) {
             const Window window = ProjectWindow(x);
             ASSERT_NE(window, 0u);
             ExpectStripLooksLike(x, window, Reference("toolbar_text_only"));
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
