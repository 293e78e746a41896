// The label toolbar of the built program, a process of its own under the virtual display: over
// a project of eight labels, the Window menu's toggle chosen from the keyboard shows it with its
// buttons, texts and slider, and the program then quits cleanly.

#include "LabelToolbarWindow.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;
using namespace LabelToolbarWindow;

class LabelToolbarProcess : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mTypes.SetDefaultType(&sLabel);
        mProgram.emplace(mRoot);
    }

    std::optional<Program> mProgram;
};

TEST_F(LabelToolbarProcess, TheWindowMenusToggleFromTheKeyboardShowsItAndTheProgramQuits) {
    const MFileSpec file =
        SaveProject("Sheet.plb", *Labels({"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8"}));
    bool shown = false;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             XWindowAttributes project{};
             XGetWindowAttributes(x, window, &project);
             PointInto(x, project);
             shown = ChooseMenuItem(x, XK_Right, kWindowMenu, 0) &&
                     WaitFor([&] { return Toolbar(x) != 0; }, 10);
             // A moment for the status pass to fill it before Quit.
             std::this_thread::sleep_for(std::chrono::milliseconds(1000));
             shown = shown && Toolbar(x) != 0;
         }});
    EXPECT_TRUE(shown) << outcome.errors;
    ASSERT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

} // namespace
