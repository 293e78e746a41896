// File > New in the built program, run as a process of its own under the virtual display with
// its dialog bundle and resources folder beside it: Ctrl+N shows the welcome screen, drawn from
// the program's "Welcome.xml" and pictures, and its Close button ends it without a task, after
// which the program quits as usual.

#include "ProgramProcess.h"
#include "WindowShots.h"

#include "Support/TemporaryHome.h"

#include <string>

namespace {

using namespace ProgramProcess;

// The welcome screen's size and its Close button's place, as "Welcome.xml" has them.
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kCloseX = 410 + 50;
constexpr int kCloseY = 426 + 17;

// The shown window of the program of the welcome screen's size, or 0.
Window FindWelcome(Display* x, XWindowAttributes& found) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window result = 0;
    if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && result == 0; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(x, children[i], &attributes) ||
            attributes.map_state != IsViewable || attributes.width != kWidth ||
            attributes.height != kHeight)
            continue;
        XClassHint hint{};
        if (!XGetClassHint(x, children[i], &hint)) continue;
        if (hint.res_class != nullptr && std::string(hint.res_class) == "Brindlemark") {
            result = children[i];
            found = attributes;
        }
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    XFree(children);
    return result;
}

void ClickAt(Display* x, int h, int v) {
    XTestFakeMotionEvent(x, -1, h, v, CurrentTime);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XSync(x, False);
}

TEST(WelcomeProcess, NewShowsTheWelcomeScreenAndItsCloseButtonEndsIt) {
    TemporaryHome home("WelcomeProcess");
    Program program(home.Root());
    bool shown = false, closed = false;
    const Outcome outcome = program.Run(
        {.quit = true, .onWindow = [&](Display* x, Window) {
             Tap(x, XK_n, true);
             XWindowAttributes welcome{};
             Window window = 0;
             shown = WaitFor([&] { return (window = FindWelcome(x, welcome)) != 0; });
             if (!shown) return;
             // The pointer rests on the background, so that no button shows its rollover picture.
             XTestFakeMotionEvent(x, -1, welcome.x + 8, welcome.y + 8, CurrentTime);
             XSync(x, False);
             WindowShots::ExpectLooksLikeReference(
                 x, window, std::string(BM_TEST_DATA) + "/GUI/Application/WelcomeScreen.png");
             ClickAt(x, welcome.x + kCloseX, welcome.y + kCloseY);
             closed = WaitFor([&] { return FindWelcome(x, welcome) == 0; });
         }});
    EXPECT_TRUE(shown) << outcome.errors;
    EXPECT_TRUE(closed);
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.errors.find("Welcome screen failure"), std::string::npos) << outcome.errors;
}

} // namespace
