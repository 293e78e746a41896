// The text tool in the built program, run as a process of its own under the virtual display:
// chosen by the toolbar's Text item (its command), a rectangle dragged on the canvas, the
// message typed into the message dialog and OK clicked: the text site is drawn as in the
// reference picture, saved with the text typed, and Undo's key gives the first pixels back
// exactly.

#include "CanvasPixels.h"
#include "InsertProcessFixture.h"
#include "ProgramProcess.h"
#include "WindowShots.h"

#include "Platform/Memory/MacMemory.h"

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace {

using namespace CanvasPixels;
using namespace InsertProcessTest;

constexpr const char* kDialogTitle = "Message";
// The toolbar's Text item, and the message dialog's OK button (its layout's frame, at its
// middle), in their windows.
constexpr int kTextItemH = 424, kTextItemV = 50;
constexpr int kOKH = 540, kOKV = 396;
// The rectangle dragged, in the project window: inside the canvas's middle, which is compared.
constexpr int kFromH = 220, kFromV = 380, kToH = 480, kToV = 520;

void Pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void MoveTo(Display* x, Window window, int h, int v) {
    const Geometry at = GeometryOf(x, window);
    XTestFakeMotionEvent(x, -1, at.x + h, at.y + v, CurrentTime);
    XSync(x, False);
}

void ClickAt(Display* x, Window window, int h, int v) {
    MoveTo(x, window, h, v);
    Pause(200);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XSync(x, False);
    Pause(100);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XSync(x, False);
}

// A press, a few moves on the way and the release at the end.
void DragIn(Display* x, Window window) {
    MoveTo(x, window, kFromH, kFromV);
    Pause(200);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XSync(x, False);
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        Pause(50);
        MoveTo(x, window, kFromH + (kToH - kFromH) * i / kSteps,
               kFromV + (kToV - kFromV) * i / kSteps);
    }
    Pause(200);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XSync(x, False);
}

Window MessageDialog(Display* x) {
    XWindowAttributes shown{};
    return FindProgramWindowIf(x, shown, [](const std::string& t) { return t == kDialogTitle; });
}

std::string TextOf(const SSite& site) {
    Handle message = site.MiscMessage();
    if (message == nullptr) return {};
    return std::string(*message, strnlen(*message, size_t(GetHandleSize(message))));
}

class TextToolProcess : public InsertProcessFixture {};

TEST_F(TextToolProcess, ADraggedMessageIsDrawnAndUndoGivesTheFirstPixelsBack) {
    const MFileSpec file = EmptySign("TextTool.psn");
    bool opened = false, closed = false, drawn = false, saved = false, restored = false;
    SiteList sites;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             XWindowAttributes project{};
             XGetWindowAttributes(x, window, &project);
             PointInto(x, project);
             const std::vector<guchar> before = SettledCanvas(x, window);

             ClickAt(x, window, kTextItemH, kTextItemV);
             Pause(500);
             DragIn(x, window);
             Window dialog = 0;
             opened = WaitFor([&] { return (dialog = MessageDialog(x)) != 0; }, 20);
             if (!opened) return;
             XWindowAttributes shown{};
             XGetWindowAttributes(x, dialog, &shown);
             PointInto(x, shown);
             // The keyboard is in the message field once the dialog has settled.
             Pause(800);
             for (char ch : std::string("hello")) {
                 Tap(x, KeySym(ch));
                 Pause(80);
             }
             Pause(300);
             ClickAt(x, dialog, kOKH, kOKV);
             closed = WaitFor([&] { return MessageDialog(x) == 0; }, 10);
             if (!closed) return;

             PointInto(x, project);
             drawn = WaitFor([&] { return !before.empty() && Canvas(x, window) != before; });
             SettledCanvas(x, window);
             WindowShots::ExpectLooksLikeReference(
                 x, window, std::string(BM_TEST_DATA) + "/GUI/Application/text_tool_site.png");
             saved = SavedWith(x, file, 1);
             if (saved) sites = SitesOf(file);
             Tap(x, XK_z, true);
             restored = WaitFor([&] { return Canvas(x, window) == before; });
         }});
    EXPECT_TRUE(opened) << outcome.errors;
    EXPECT_TRUE(closed);
    EXPECT_TRUE(drawn) << outcome.errors;
    EXPECT_TRUE(saved);
    EXPECT_TRUE(restored) << outcome.errors;
    EXPECT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    ASSERT_EQ(sites.size(), 1u);
    EXPECT_EQ(sites.front()->SiteType(), kTextSite);
    EXPECT_EQ(TextOf(*sites.front()), "hello");
}

} // namespace
