// The Scripts menu of the built program, run as a process of its own under the virtual display
// with a scripts folder beside its copy: the menu is opened from the keyboard and its first
// script chosen, which runs with its own path as its argument vector, in the scripts folder and
// with the program's environment; chosen with Ctrl held, it is opened by the desktop instead.

#include "ProgramProcess.h"

#include "Support/TemporaryHome.h"

#include <string>

namespace {

using namespace ProgramProcess;

// Closes the welcome screen start-up shows, then opens the Scripts menu from the keyboard
// (F10 opens the bar's first menu; going left from there wraps round to the Help menu, then
// the error log's, on as Shift is held at the start, and the Scripts menu) and rests the
// pointer on its first script, just under the top of the menu (its first item is a divider),
// which selects it. False when the start window or the menu did not come.
bool PointAtFirstScript(Display* x) {
    XWindowAttributes shown{};
    if (const Window welcome = FindWelcomeScreen(x, shown)) AskToClose(x, welcome);
    if (!WaitFor([&] { return FindWelcomeScreen(x, shown) == 0; })) return false;
    XWindowAttributes start{};
    if (FindProgramWindow(x, start, true) == 0) return false;
    PointInto(x, start);
    Tap(x, XK_F10);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (int i = 0; i < 3; ++i) {
        Tap(x, XK_Left);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // The menu is the topmost of the program's windows, over the start window.
    const std::vector<Window> windows = ProgramWindows(x);
    if (windows.size() < 2) return false;
    const Geometry menu = GeometryOf(x, windows.back());
    XTestFakeMotionEvent(x, -1, menu.x + 60, menu.y + 16, CurrentTime);
    XSync(x, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return true;
}

// A scripts folder beside the program with one script, whose name a shell would take apart,
// that writes its argument vector and working directory into the file $BM_SCRIPT_OUT names.
fs::path MakeScript(const Program& program) {
    const fs::path scripts = program.Dir() / "Scripts";
    fs::create_directories(scripts);
    const fs::path script = scripts / "go; $(touch ran) 'now'.sh";
    std::ofstream(script) << "#!/bin/sh\n"
                             "{ printf '%s\\n' \"$0\" \"$#\"; pwd; } > \"$BM_SCRIPT_OUT.part\"\n"
                             "mv \"$BM_SCRIPT_OUT.part\" \"$BM_SCRIPT_OUT\"\n";
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

TEST(ScriptsProcess, TheFirstScriptOfTheMenuRuns) {
    TemporaryHome home("ScriptsProcess");
    Program program(home.Root());
    const fs::path script = MakeScript(program);
    const fs::path scripts = script.parent_path();
    const fs::path out = home.Root() / "run.txt";
    bool ran = false;
    Drive drive{.quit = true, .environment = {{"BM_SCRIPT_OUT", out.string()}}};
    drive.onWindow = [&](Display* x, Window) {
        if (!PointAtFirstScript(x)) return;
        Tap(x, XK_Return);
        ran = WaitFor([&] { return fs::exists(out); }, 20);
    };
    const Outcome outcome = program.Run(drive);
    EXPECT_TRUE(ran) << outcome.errors;
    const std::string folder = fs::canonical(scripts).string();
    EXPECT_EQ(ReadAll(out), folder + "/" + script.filename().string() + "\n0\n" + folder + "\n");
    EXPECT_FALSE(fs::exists(program.Dir() / "ran"));
    EXPECT_FALSE(fs::exists(scripts / "ran"));
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

// Clicking the script with Ctrl held opens it with the desktop's default application: a test
// handler of the program's XDG_DATA_HOME records what it was asked to open. The script does
// not run.
TEST(ScriptsProcess, ClickingAScriptWithCtrlHeldOpensIt) {
    TemporaryHome home("ScriptsProcess");
    Program program(home.Root());
    const fs::path script = MakeScript(program);
    const fs::path data = home.Root() / "xdg-data";
    const fs::path config = home.Root() / "xdg-config";
    fs::create_directories(data / "applications");
    fs::create_directories(config);
    const fs::path asked = home.Root() / "opened.txt";
    const fs::path recorder = home.Root() / "recorder.sh";
    std::ofstream(recorder) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << asked.string()
                            << ".part\"\nmv \"" << asked.string() << ".part\" \"" << asked.string()
                            << "\"\n";
    fs::permissions(recorder, fs::perms::owner_all);
    const char* types[] = {"application/x-shellscript", "text/x-shellscript", "text/plain"};
    std::ofstream desktop(data / "applications" / "bm-test-opener.desktop");
    desktop << "[Desktop Entry]\nType=Application\nName=Opener\nExec=" << recorder.string()
            << " %f\nMimeType=";
    for (const char* type : types)
        desktop << type << ";";
    desktop << "\n";
    desktop.close();
    std::ofstream defaults(config / "mimeapps.list");
    defaults << "[Default Applications]\n";
    for (const char* type : types)
        defaults << type << "=bm-test-opener.desktop\n";
    defaults.close();

    const fs::path out = home.Root() / "run.txt";
    bool opened = false;
    Drive drive{.quit = true,
                .environment = {{"BM_SCRIPT_OUT", out.string()},
                                {"XDG_DATA_HOME", data.string()},
                                {"XDG_CONFIG_HOME", config.string()}}};
    drive.onWindow = [&](Display* x, Window) {
        if (!PointAtFirstScript(x)) return;
        const KeyCode control = XKeysymToKeycode(x, XK_Control_L);
        XTestFakeKeyEvent(x, control, True, CurrentTime);
        XTestFakeButtonEvent(x, 1, True, CurrentTime);
        XTestFakeButtonEvent(x, 1, False, CurrentTime);
        XSync(x, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        XTestFakeKeyEvent(x, control, False, CurrentTime);
        XSync(x, False);
        opened = WaitFor([&] { return fs::exists(asked); }, 20);
    };
    const Outcome outcome = program.Run(drive);
    EXPECT_TRUE(opened) << outcome.errors;
    EXPECT_EQ(ReadAll(asked), fs::canonical(script).string() + "\n");
    EXPECT_FALSE(fs::exists(out));
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

} // namespace
