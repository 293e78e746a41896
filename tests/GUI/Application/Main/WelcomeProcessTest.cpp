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

void ClickAt(Display* x, int h, int v) {
    XTestFakeMotionEvent(x, -1, h, v, CurrentTime);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XSync(x, False);
}

// Start-up shows the welcome screen; once it is closed, Ctrl+N shows it again, drawn as its
// reference picture, and its Close button ends it.
TEST(WelcomeProcess, NewShowsTheWelcomeScreenAndItsCloseButtonEndsIt) {
    TemporaryHome home("WelcomeProcess");
    Program program(home.Root());
    bool atStartUp = false, shown = false, closed = false;
    int width = 0, height = 0;
    const Outcome outcome = program.Run(
        {.quit = true, .onWindow = [&](Display* x, Window) {
             XWindowAttributes welcome{};
             Window window = 0;
             // Start-up shows the screen (fresh preferences ask for it): closed, it chooses
             // nothing, and the start window with the menu bar takes the keys.
             const Window startUp = FindWelcomeScreen(x, welcome);
             atStartUp = startUp != 0;
             if (atStartUp) AskToClose(x, startUp);
             if (!WaitFor([&] { return FindWelcomeScreen(x, welcome) == 0; })) return;
             XWindowAttributes start{};
             if (FindProgramWindow(x, start, true) == 0) return;
             PointInto(x, start);
             Tap(x, XK_n, true);
             shown = WaitFor([&] { return (window = FindWelcomeScreen(x, welcome)) != 0; });
             if (!shown) return;
             width = welcome.width;
             height = welcome.height;
             // The pointer rests on the background, so that no button shows its rollover picture.
             XTestFakeMotionEvent(x, -1, welcome.x + 8, welcome.y + 8, CurrentTime);
             XSync(x, False);
             WindowShots::ExpectLooksLikeReference(
                 x, window, std::string(BM_TEST_DATA) + "/GUI/Application/WelcomeScreen.png");
             ClickAt(x, welcome.x + kCloseX, welcome.y + kCloseY);
             closed = WaitFor([&] { return FindWelcomeScreen(x, welcome) == 0; });
         }});
    EXPECT_TRUE(atStartUp);
    EXPECT_TRUE(shown) << outcome.errors;
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.errors.find("Welcome screen failure"), std::string::npos) << outcome.errors;
}

} // namespace
