// Two projects on the built program's command line, the program in a process of its own under
// the virtual display (no window manager): the text inspector, a floating window, is kept above
// the front project window (the window it is transient for) and not above every program's
// windows; when the front project closes it is kept above the one left, and above the start
// window once none is left.

#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"

#include <X11/Xatom.h>

#include <filesystem>
#include <string>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;

Window Titled(Display* x, const std::string& title) {
    XWindowAttributes found;
    return FindProgramWindowIf(x, found, [&](const std::string& t) { return t == title; });
}

// The window the window is transient for, or 0.
Window TransientFor(Display* x, Window window) {
    Window over = 0;
    if (!XGetTransientForHint(x, window, &over)) return 0;
    return over;
}

// Whether the window asks to be kept above every window.
bool AsksToStayAbove(Display* x, Window window) {
    const Atom state = XInternAtom(x, "_NET_WM_STATE", False);
    const Atom above = XInternAtom(x, "_NET_WM_STATE_ABOVE", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x, window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after,
                           &data) != Success ||
        data == nullptr)
        return false;
    bool found = false;
    for (unsigned long i = 0; i < count; ++i)
        found = found || reinterpret_cast<Atom*>(data)[i] == above;
    XFree(data);
    return found;
}

// The titles of the program's shown windows, for a failure's message.
std::string Titles(Display* x) {
    std::string titles;
    for (Window window : ProgramWindows(x))
        titles += "\"" + TitleOf(x, window) + "\" ";
    return titles;
}

class FloatingWindowsProcess : public DocumentFixture {};

TEST_F(FloatingWindowsProcess, TheInspectorStaysAboveTheFrontProjectWindow) {
    const MFileSpec first = SaveSign("First.psn", 1);
    const MFileSpec second = SaveSign("Second.psn", 2);
    Program program(mRoot);
    // The inspector's interface file, which the other process tests leave out.
    std::filesystem::copy(std::filesystem::path(BM_PROGRAM_DIR) / "Interface",
                          program.Dir() / "Interface", std::filesystem::copy_options::recursive);
    bool looked = false;
    const Outcome outcome = program.Run(
        {.quit = false,
         .arguments = {PathOf(first), PathOf(second)},
         .onWindow = [&](Display* x, Window) {
             Window firstWindow = 0, secondWindow = 0, inspector = 0;
             ASSERT_TRUE(WaitFor(
                 [&] {
                     firstWindow = Titled(x, "First.psn");
                     secondWindow = Titled(x, "Second.psn");
                     inspector = Titled(x, "Text");
                     return firstWindow != 0 && secondWindow != 0 && inspector != 0;
                 },
                 30))
                 << Titles(x);
             looked = true;

             // The project opened last is in front.
             EXPECT_TRUE(WaitFor([&] { return TransientFor(x, inspector) == secondWindow; }, 10));
             EXPECT_FALSE(AsksToStayAbove(x, inspector));
             AskToClose(x, secondWindow);
             EXPECT_TRUE(WaitFor([&] { return TransientFor(x, inspector) == firstWindow; }, 10));
             EXPECT_EQ(Titled(x, "Second.psn"), Window(0));
             // With no project open, the start window (titled with the program's name).
             AskToClose(x, firstWindow);
             EXPECT_TRUE(WaitFor(
                 [&] {
                     const Window start = Titled(x, "brindlemark");
                     return start != 0 && TransientFor(x, inspector) == start;
                 },
                 10))
                 << Titles(x);
             // Quitting from the start window, since keys go to the window under the pointer.
             XWindowAttributes start{};
             if (FindProgramWindowIf(x, start,
                                     [](const std::string& t) { return t == "brindlemark"; }) != 0)
                 PointInto(x, start);
             Tap(x, XK_q, true);
         }});
    EXPECT_TRUE(looked);
    EXPECT_TRUE(outcome.exited) << outcome.errors;
}

} // namespace
