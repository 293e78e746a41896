// The File menu's Change Dimensions in the built program, a process of its own under the virtual
// display: over a sign, the item chosen from the keyboard opens the page size dialog, Escape
// closes it, and the program then quits cleanly.

#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"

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

bool PageSizeShown(Display* x, bool shown) {
    return WaitFor(
        [&] {
            XWindowAttributes found{};
            const Window window = FindProgramWindowIf(
                x, found, [](const std::string& title) { return title == "Page Size"; });
            if (window != 0 && shown) PointInto(x, found);
            return (window != 0) == shown;
        },
        20);
}

class ChangeDimensionsProcess : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mProgram.emplace(mRoot);
    }

    std::optional<Program> mProgram;
};

TEST_F(ChangeDimensionsProcess, TheFileMenusItemOpensThePageSizeDialogAndEscapeClosesIt) {
    const MFileSpec file = SaveSign("Sign.psn", 1);
    bool opened = false, closed = false;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             XWindowAttributes project{};
             XGetWindowAttributes(x, window, &project);
             PointInto(x, project);
             // File (one step right of the program's menu), up past Quit, Send, Print Preview and
             // Print.
             const size_t before = ProgramWindows(x).size();
             Tap(x, XK_F10);
             if (!WaitFor([&] { return ProgramWindows(x).size() > before; }, 10)) return;
             Tap(x, XK_Right);
             Pause(400);
             for (int up = 0; up < 5; ++up) {
                 Tap(x, XK_Up);
                 Pause(300);
             }
             Tap(x, XK_Return);
             opened = PageSizeShown(x, true);
             if (!opened) return;
             Pause(500);
             Tap(x, XK_Escape);
             closed = PageSizeShown(x, false);
             PointInto(x, project);
         }});
    EXPECT_TRUE(opened) << outcome.errors;
    EXPECT_TRUE(closed) << outcome.errors;
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

} // namespace
