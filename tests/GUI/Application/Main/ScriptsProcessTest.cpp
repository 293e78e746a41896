// The Scripts menu of the built program, run as a process of its own under the virtual display
// with a scripts folder beside its copy: the menu is reached from the keyboard (F10, then along
// the bar to the Scripts menu) and its first script runs with its own path as its argument
// vector, in the scripts folder, with the program's environment.

#include "ProgramProcess.h"

#include "Support/TemporaryHome.h"

#include <string>

namespace {

using namespace ProgramProcess;

TEST(ScriptsProcess, TheFirstScriptOfTheMenuRunsFromTheKeyboard) {
    TemporaryHome home("ScriptsProcess");
    Program program(home.Root());
    const fs::path scripts = program.Dir() / "Scripts";
    fs::create_directories(scripts);
    const fs::path script = scripts / "go; $(touch ran) 'now'.sh";
    std::ofstream(script) << "#!/bin/sh\n"
                             "{ printf '%s\\n' \"$0\" \"$#\"; pwd; } > \"$BM_SCRIPT_OUT.part\"\n"
                             "mv \"$BM_SCRIPT_OUT.part\" \"$BM_SCRIPT_OUT\"\n";
    fs::permissions(script, fs::perms::owner_all);
    const fs::path out = home.Root() / "run.txt";
    bool ran = false;
    const Outcome outcome =
        program.Run({.quit = true,
                     .environment = {{"BM_SCRIPT_OUT", out.string()}},
                     .onWindow = [&](Display* x, Window) {
                         XWindowAttributes shown{};
                         if (const Window welcome = FindWelcomeScreen(x, shown))
                             AskToClose(x, welcome);
                         if (!WaitFor([&] { return FindWelcomeScreen(x, shown) == 0; })) return;
                         XWindowAttributes start{};
                         if (FindProgramWindow(x, start, true) == 0) return;
                         PointInto(x, start);
                         // The application's, File, Edit, Font and Window menus come before the
                         // Scripts menu; its first item is a divider, so the first script is the
                         // item selected.
                         Tap(x, XK_F10);
                         std::this_thread::sleep_for(std::chrono::milliseconds(500));
                         for (int i = 0; i < 5; ++i) {
                             Tap(x, XK_Right);
                             std::this_thread::sleep_for(std::chrono::milliseconds(200));
                         }
                         Tap(x, XK_Return);
                         ran = WaitFor([&] { return fs::exists(out); }, 20);
                     }});
    EXPECT_TRUE(ran) << outcome.errors;
    const std::string folder = fs::canonical(scripts).string();
    EXPECT_EQ(ReadAll(out), folder + "/" + script.filename().string() + "\n0\n" + folder + "\n");
    EXPECT_FALSE(fs::exists(program.Dir() / "ran"));
    EXPECT_FALSE(fs::exists(scripts / "ran"));
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

} // namespace
