// Insert Message from the built program, run as a process of its own under the virtual
// display: the Insert menu's command opens the message dialog with the keyboard in its message
// field; the text typed there and OK clicked put in one text site, one step that Undo takes
// back and Redo puts back; a dialog written in and cancelled puts in nothing and adds no step.
// The project is read back through the test's fixtures after each save.

#include "GUI/Document/DocumentTestSupport.h"
#include "InsertProcessFixture.h"
#include "ProgramProcess.h"

#include "Platform/Memory/MacMemory.h"

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;

constexpr const char* kDialogTitle = "Message";
// Where the dialog's buttons lie in its window (its layout's frames, at their middles).
constexpr int kOKAt[2] = {540, 396};
constexpr int kCancelAt[2] = {452, 396};

void Pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

Window WaitForDialog(Display* x, int seconds = 20) {
    XWindowAttributes shown{};
    Window found = 0;
    WaitFor(
        [&] {
            found = FindProgramWindowIf(
                x, shown, [](const std::string& title) { return title == kDialogTitle; });
            return found != 0;
        },
        seconds);
    if (found != 0) PointInto(x, shown);
    return found;
}

bool DialogGone(Display* x) {
    XWindowAttributes shown{};
    return WaitFor(
        [&] {
            return FindProgramWindowIf(x, shown, [](const std::string& title) {
                       return title == kDialogTitle;
                   }) == 0;
        },
        10);
}

// Chooses the Insert menu's second item, Message… (the Insert menu is four steps right of the
// bar's first), and answers the dialog's window once it is shown; once more if it did not come.
Window ChooseMessage(Display* x, const XWindowAttributes& project) {
    // The closing menu holds the keyboard for a moment after the dialog shows: keys typed at
    // once would be lost to it.
    const auto settled = [](Window dialog) {
        if (dialog != 0) Pause(500);
        return dialog;
    };
    if (ChooseMenuItem(x, XK_Right, 4, 1))
        if (const Window dialog = WaitForDialog(x)) return settled(dialog);
    Tap(x, XK_Escape);
    Tap(x, XK_Escape);
    PointInto(x, project);
    return ChooseMenuItem(x, XK_Right, 4, 1) ? settled(WaitForDialog(x)) : 0;
}

void TypeText(Display* x, const std::string& text) {
    for (char ch : text) {
        Tap(x, KeySym(ch));
        Pause(80);
    }
    Pause(300);
}

void ClickAt(Display* x, Window window, const int (&at)[2]) {
    const Geometry place = GeometryOf(x, window);
    XTestFakeMotionEvent(x, -1, place.x + at[0], place.y + at[1], CurrentTime);
    XSync(x, False);
    Pause(200);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XSync(x, False);
    Pause(100);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XSync(x, False);
}

std::string TextOf(const SSite& site) {
    Handle message = site.MiscMessage();
    if (message == nullptr) return {};
    return std::string(*message, strnlen(*message, size_t(GetHandleSize(message))));
}

class InsertMessageProcess : public InsertProcessTest::InsertProcessFixture {};

// Ctrl+Shift+Z, Redo's key.
void TapRedo(Display* x) {
    const KeyCode shift = XKeysymToKeycode(x, XK_Shift_L);
    XTestFakeKeyEvent(x, shift, True, CurrentTime);
    Tap(x, XK_z, true);
    XTestFakeKeyEvent(x, shift, False, CurrentTime);
    XSync(x, False);
}

// (Nothing is selected whenever the menu is chosen from the keyboard: the arrow keys that walk
// the menu bar would move a selected site too.)
TEST_F(InsertMessageProcess, OKInsertsTheTextTypedAsOneStepAndCancelInsertsNothing) {
    const MFileSpec file = EmptySign("Message.psn");
    bool inserted = false, undone = false, redone = false;
    SiteList sites, after;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window window) {
             XWindowAttributes project{};
             XGetWindowAttributes(x, window, &project);
             PointInto(x, project);
             // Written and accepted, then undone.
             Window dialog = ChooseMessage(x, project);
             if (dialog == 0) return;
             TypeText(x, "hello");
             ClickAt(x, dialog, kOKAt);
             if (!DialogGone(x)) return;
             PointInto(x, project);
             inserted = SavedWith(x, file, 1);
             if (!inserted) return;
             sites = SitesOf(file);
             Tap(x, XK_z, true);
             undone = SavedWith(x, file, 0);
             if (!undone) return;
             // Written and cancelled: nothing inserted and no step added, so Redo still brings
             // the first message back.
             dialog = ChooseMessage(x, project);
             if (dialog == 0) return;
             TypeText(x, "gone");
             ClickAt(x, dialog, kCancelAt);
             if (!DialogGone(x)) return;
             PointInto(x, project);
             TapRedo(x);
             redone = SavedWith(x, file, 1);
             if (redone) after = SitesOf(file);
         }});
    EXPECT_TRUE(inserted) << outcome.errors;
    EXPECT_TRUE(undone);
    EXPECT_TRUE(redone);
    EXPECT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    ASSERT_EQ(sites.size(), 1u);
    const SSite& site = *sites.front();
    EXPECT_EQ(site.SiteType(), kTextSite);
    EXPECT_EQ(TextOf(site), "hello");
    // In the project's current font (which the file does not record), a font of its own.
    EXPECT_NE(site.MiscFontName()[0], '\0');
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(TextOf(*after.front()), "hello");
}

} // namespace
