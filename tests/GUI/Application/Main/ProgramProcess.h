#pragma once
// The built program run as a process of its own: copied with its resources, bundle, data folder
// and resources folder into a folder of the test, started under the virtual display with the
// keys given held (XTest), its alerts (windows without a title) answered by Return, a welcome
// screen closed before it is asked to quit, and killed when the time is up. What it showed, how it
// ended and what it wrote to stderr come back.

#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ProgramProcess {

namespace fs = std::filesystem;

struct Outcome {
    bool exited = false;
    int status = -1;
    bool sawWindow = false; // a titled window of the program was shown
    int alerts = 0;         // how many alerts (windows without a title) were shown
    std::string errors;
};

// How the program is started and driven.
struct Drive {
    bool display = true;
    std::vector<KeySym> held = {XK_Shift_L}; // pressed before the start, released after it
    bool quit = false;                       // Ctrl+Q once the program's window is shown
    int seconds = 60;
    std::vector<std::string> arguments = {};                           // of the command line
    std::vector<std::pair<std::string, std::string>> environment = {}; // set for the program
    // Called once with the program's first titled window when it is shown, before Ctrl+Q.
    std::function<void(Display*, Window)> onWindow = {};
};

inline std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Windows of the program come and go while the test looks at them: an error about one that has
// gone is no fault of the test's.
inline int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

// The window's title, empty when it has none.
inline std::string TitleOf(Display* x, Window window) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(x, window, &name) && name != nullptr) title = name;
    XFree(name);
    return title;
}

// The program's shown top-level windows, bottom first.
inline std::vector<Window> ProgramWindows(Display* x) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Window> windows;
    if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) return windows;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(x, children[i], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        XClassHint hint{};
        if (!XGetClassHint(x, children[i], &hint)) continue;
        if (hint.res_class != nullptr && std::string(hint.res_class) == "Brindlemark")
            windows.push_back(children[i]);
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    XFree(children);
    return windows;
}

// The first shown top-level window of the program whose title passes the test, or 0.
inline Window FindProgramWindowIf(Display* x, XWindowAttributes& found,
                                  const std::function<bool(const std::string&)>& title) {
    for (Window window : ProgramWindows(x))
        if (title(TitleOf(x, window)) && XGetWindowAttributes(x, window, &found)) return window;
    return 0;
}

// A shown top-level window of the program, or 0; with `titled` only one that has a title
// (alerts have none).
inline Window FindProgramWindow(Display* x, XWindowAttributes& found, bool titled) {
    return FindProgramWindowIf(x, found,
                               [&](const std::string& title) { return !titled || !title.empty(); });
}

// A shown alert of the program (a window without a title), or 0.
inline Window FindProgramAlert(Display* x, XWindowAttributes& found) {
    return FindProgramWindowIf(x, found, [](const std::string& title) { return title.empty(); });
}

// The dialog bundle's welcome screen while it is shown (its window's role is "welcome"), or 0.
inline Window FindWelcomeScreen(Display* x, XWindowAttributes& found) {
    const Atom role = XInternAtom(x, "WM_WINDOW_ROLE", False);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window result = 0;
    if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && result == 0; ++i) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* value = nullptr;
        if (XGetWindowProperty(x, children[i], role, 0, 16, False, XA_STRING, &type, &format,
                               &items, &after, &value) == Success &&
            value != nullptr && std::string(reinterpret_cast<char*>(value), items) == "welcome" &&
            XGetWindowAttributes(x, children[i], &found) && found.map_state == IsViewable)
            result = children[i];
        XFree(value);
    }
    XFree(children);
    return result;
}

// Asks the window to close, as a window manager's close button does.
inline void AskToClose(Display* x, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x, window, False, NoEventMask, &event);
    XSync(x, False);
}

inline void Tap(Display* x, KeySym key, bool withControl = false) {
    const KeyCode control = XKeysymToKeycode(x, XK_Control_L);
    if (withControl) XTestFakeKeyEvent(x, control, True, CurrentTime);
    XTestFakeKeyEvent(x, XKeysymToKeycode(x, key), True, CurrentTime);
    XTestFakeKeyEvent(x, XKeysymToKeycode(x, key), False, CurrentTime);
    if (withControl) XTestFakeKeyEvent(x, control, False, CurrentTime);
    XSync(x, False);
}

// Types the text key by key into the focused widget: letters, digits, spaces and the marks of
// paths, Shift held for capitals and for the marks above others, with a pause after each key.
inline void Type(Display* x, const std::string& text, int pauseMilliseconds = 20) {
    const KeyCode shift = XKeysymToKeycode(x, XK_Shift_L);
    for (const char c : text) {
        KeySym key = NoSymbol;
        switch (c) {
        case ' ':
            key = XK_space;
            break;
        case '/':
            key = XK_slash;
            break;
        case '.':
            key = XK_period;
            break;
        case '-':
            key = XK_minus;
            break;
        case '_':
            key = XK_underscore;
            break;
        case '~':
            key = XK_asciitilde;
            break;
        default:
            key = XStringToKeysym(std::string(1, c).c_str());
            break;
        }
        const KeyCode code = XKeysymToKeycode(x, key);
        const bool shifted = XkbKeycodeToKeysym(x, code, 0, 0) != key;
        if (shifted) XTestFakeKeyEvent(x, shift, True, CurrentTime);
        XTestFakeKeyEvent(x, code, True, CurrentTime);
        XTestFakeKeyEvent(x, code, False, CurrentTime);
        if (shifted) XTestFakeKeyEvent(x, shift, False, CurrentTime);
        XSync(x, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMilliseconds));
    }
}

// Where a window lies on the screen.
struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

inline Geometry GeometryOf(Display* x, Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(x, window, &attributes);
    Geometry geometry{0, 0, attributes.width, attributes.height};
    Window child = 0;
    XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &geometry.x, &geometry.y, &child);
    return geometry;
}

// Keys go to the window under the pointer (there is no window manager).
inline void PointInto(Display* x, const XWindowAttributes& window) {
    XTestFakeMotionEvent(x, -1, window.x + window.width / 2, window.y + window.height / 2,
                         CurrentTime);
    XSync(x, False);
}

// Waits, polling, until the condition holds or the seconds are up; answers whether it held.
inline bool WaitFor(const std::function<bool()>& condition, int seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// Chooses an item of a menu of the menu bar of the window under the pointer from the
// keyboard: F10 opens the bar's first menu, `steps` taps of the direction key move along the
// bar, the pointer rests on the menu's first item and `downs` taps of the down arrow go on to
// the one wanted. False when no menu came.
inline bool ChooseMenuItem(Display* x, KeySym direction, int steps, int downs) {
    const size_t before = ProgramWindows(x).size();
    Tap(x, XK_F10);
    if (!WaitFor([&] { return ProgramWindows(x).size() > before; }, 10)) return false;
    for (int i = 0; i < steps; ++i) {
        Tap(x, direction);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    const std::vector<Window> windows = ProgramWindows(x);
    const Geometry menu = GeometryOf(x, windows.back());
    XTestFakeMotionEvent(x, -1, menu.x + 40, menu.y + 16, CurrentTime);
    XSync(x, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    for (int i = 0; i < downs; ++i) {
        Tap(x, XK_Down);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    Tap(x, XK_Return);
    return true;
}

// Chooses an item of a submenu from the keyboard: F10 opens the bar's first menu, `steps`
// taps of the right arrow move along the bar, `item` taps of the down arrow reach the
// submenu's item, the right arrow opens the submenu on its first item and `downs` taps of the
// down arrow go on to the one wanted (disabled items are skipped). False when no menu came or
// the menus did not close.
inline bool ChooseSubmenuItem(Display* x, int steps, int item, int downs) {
    const size_t before = ProgramWindows(x).size();
    Tap(x, XK_F10);
    if (!WaitFor([&] { return ProgramWindows(x).size() > before; }, 10)) return false;
    auto tap = [x](KeySym key, int times) {
        for (int i = 0; i < times; ++i) {
            Tap(x, key);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    };
    tap(XK_Right, steps);
    tap(XK_Down, item);
    tap(XK_Right, 1);
    tap(XK_Down, downs);
    Tap(x, XK_Return);
    // Keys typed while the menus still hold the keyboard would be theirs: the next ones wait
    // until the menus have gone.
    return WaitFor([&] { return ProgramWindows(x).size() <= before; }, 10);
}

class Program {
public:
    // A copy of the built program in a folder of the root's.
    explicit Program(const fs::path& root) : mRoot(root), mDir(root / "program") {
        fs::create_directories(mDir);
        for (const char* name : {"brindlemark", "Brindlemark.rsrc", "BMCocoa.bundle"})
            fs::copy_file(fs::path(BM_PROGRAM_DIR) / name, mDir / name);
        for (const char* folder : {"Brindlemark Data", "Resources"})
            fs::copy(fs::path(BM_PROGRAM_DIR) / folder, mDir / folder, fs::copy_options::recursive);
    }

    const fs::path& Dir() const { return mDir; }

    // Runs the program with the keys held at its start and Return pressed now and then while
    // an alert shows, until it ends or the time is up (then it is killed).
    Outcome Run(const Drive& drive = {}) const {
        const fs::path errors = mRoot / "stderr.txt";
        Display* x = drive.display ? XOpenDisplay(nullptr) : nullptr;
        if (drive.display) {
            EXPECT_NE(x, nullptr);
            if (x == nullptr) return {};
            XSetErrorHandler(&IgnoreXErrors);
        }
        const auto press = [&](bool down) {
            for (KeySym key : drive.held)
                XTestFakeKeyEvent(x, XKeysymToKeycode(x, key), down, CurrentTime);
            XSync(x, False);
        };
        if (x != nullptr) press(true);
        const pid_t child = fork();
        if (child == 0) {
            if (!freopen(errors.c_str(), "w", stderr)) _exit(126);
            if (!drive.display) unsetenv("DISPLAY");
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            for (const auto& [name, value] : drive.environment)
                setenv(name.c_str(), value.c_str(), 1);
            const std::string program = (mDir / "brindlemark").string();
            std::vector<char*> argv = {const_cast<char*>(program.c_str())};
            for (const std::string& argument : drive.arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        Outcome outcome;
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::seconds(drive.seconds);
        int status = 0;
        bool released = false;
        std::vector<Window> alertsSeen;
        while (std::chrono::steady_clock::now() < deadline) {
            const pid_t done = waitpid(child, &status, WNOHANG);
            if (done == child) {
                outcome.exited = WIFEXITED(status);
                outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            if (x == nullptr) continue;
            XWindowAttributes window{};
            const Window titled = FindProgramWindow(x, window, true);
            if (titled == 0 && FindProgramWindow(x, window, false) == 0) continue;
            // Held until the program shows a window, so a slow start still reads them.
            if (!released) {
                press(false);
                released = true;
            }
            PointInto(x, window);
            // An alert in front of the program's windows holds the program until it is
            // answered, whatever titled window shows behind it.
            const std::vector<Window> shown = ProgramWindows(x);
            XWindowAttributes welcomeShown{};
            const Window front = shown.empty() ? 0 : shown.back();
            const bool alertInFront = front != 0 && TitleOf(x, front).empty() &&
                                      front != FindWelcomeScreen(x, welcomeShown);
            if (titled != 0 && !alertInFront) {
                if (drive.onWindow && !outcome.sawWindow) drive.onWindow(x, titled);
                outcome.sawWindow = true;
                // The welcome screen (start-up shows one while the preferences ask for it) takes
                // no menu keys: it is closed first, which chooses nothing.
                XWindowAttributes shown{};
                if (const Window welcome = drive.quit ? FindWelcomeScreen(x, shown) : 0)
                    AskToClose(x, welcome);
                else if (drive.quit)
                    Tap(x, XK_q, true);
            } else {
                const Window alert = alertInFront ? front : FindProgramWindow(x, window, false);
                if (std::find(alertsSeen.begin(), alertsSeen.end(), alert) == alertsSeen.end())
                    alertsSeen.push_back(alert);
                Tap(x, XK_Return);
            }
        }
        if (!outcome.exited && waitpid(child, &status, WNOHANG) == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        if (x != nullptr) {
            if (!released) press(false);
            XCloseDisplay(x);
        }
        outcome.errors = ReadAll(errors);
        outcome.alerts = int(alertsSeen.size());
        return outcome;
    }

private:
    fs::path mRoot;
    fs::path mDir;
};

} // namespace ProgramProcess
