// The dialog of a text to insert on the virtual display, from the application's layout: the
// field has the keyboard from the start; OK and Return accept and GetText gives what was typed
// (at most 255 characters); Cancel, Escape and the close box refuse.

#include "GUI/InsertCommands/Dialogs/SSpecialDialog.h"

#include "GUI/Utility/ApplicationDialogDisplayTest.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Support/CaseNames.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using Step = std::function<void(LWindow&)>;

Step Key(guint keyval) {
    return [keyval](LWindow& window) {
        DisplayTestSupport::SendKey(window.GetMacWindow(), keyval, true);
        DisplayTestSupport::SendKey(window.GetMacWindow(), keyval, false);
    };
}

// Keys typed at the window, wherever its keyboard goes.
Step Type(const std::string& text) {
    return [text](LWindow& window) {
        for (char ch : text) {
            DisplayTestSupport::SendKey(window.GetMacWindow(), guint(ch), true);
            DisplayTestSupport::SendKey(window.GetMacWindow(), guint(ch), false);
        }
    };
}

Step Click(PaneIDT id) {
    return [id](LWindow& window) {
        LPane* pane = window.FindPaneByID(id);
        ASSERT_NE(pane, nullptr) << id;
        Rect frame;
        pane->CalcPortFrameRect(frame);
        const Point at{SInt16((frame.top + frame.bottom) / 2),
                       SInt16((frame.left + frame.right) / 2)};
        DisplayTestSupport::SendButton(window.GetMacWindow(), at, 1, true);
        DisplayTestSupport::SendButton(window.GetMacWindow(), at, 1, false);
    };
}

// The close box of the title bar, as a click there reaches the window.
Step CloseBox() {
    return [](LWindow& window) {
        EventRecord click{};
        click.what = mouseDown;
        window.HandleClick(click, inGoAway);
    };
}

// Plays its steps on the front window while the dialog's loop runs, once the window is on the
// screen and active and the keys typed before are handled; after some seconds it closes the window,
// so that a dialog that does not end fails its test instead of hanging it.
class Driver : public LPeriodical {
public:
    explicit Driver(std::vector<Step> steps) : mSteps(std::move(steps)) { StartRepeating(); }
    void SpendTime(const EventRecord&) override {
        LWindow* window = LWindow::FetchWindowObject(FrontWindow());
        if (window == nullptr ||
            !gtk_widget_get_mapped(GetWindowGtkContent(window->GetMacWindow())))
            return;
        if (std::chrono::steady_clock::now() - mStart > std::chrono::seconds(15)) {
            timedOut = true;
            window->ProcessCommand(cmd_Close, nullptr);
            return;
        }
        // The next step waits until the keys typed before have been handled.
        EventRecord pending;
        if (EventAvail(keyDownMask | keyUpMask, &pending)) return;
        if (window->IsActive() && ++mTurns % 8 == 0 && mNext < mSteps.size())
            mSteps[mNext++](*window);
    }
    bool timedOut = false;

private:
    std::vector<Step> mSteps;
    size_t mNext = 0;
    int mTurns = 0;
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

struct RunCase {
    const char* name;
    std::vector<Step> steps;
    bool accepted;
    std::string text; // what GetText gives after an accepted run
};

// Typed in steps: the event queue holds only so many keys at a time, and each turn of the
// dialog's loop handles one.
const Step kFifty = Type(std::string(50, 'x'));

const RunCase kRuns[] = {
    {"OK gives the typed text", {Type("ab*c"), Click('ok  ')}, true, "ab*c"},
    {"Return gives the typed text", {Type("xyz"), Key(GDK_KEY_Return)}, true, "xyz"},
    {"OK on an empty field gives nothing", {Click('ok  ')}, true, ""},
    {"a text past 255 characters gives its first 255",
     {kFifty, kFifty, kFifty, kFifty, kFifty, kFifty, Click('ok  ')},
     true,
     std::string(255, 'x')},
    {"Cancel refuses", {Type("abc"), Click('Cncl')}, false, ""},
    {"Escape refuses", {Type("abc"), Key(GDK_KEY_Escape)}, false, ""},
    {"the close box refuses", {Type("abc"), CloseBox()}, false, ""},
};

class SpecialDialogRun : public ApplicationDialogDisplayTest,
                         public ::testing::WithParamInterface<RunCase> {
protected:
    void SetUp() override {
        ApplicationDialogDisplayTest::SetUp();
        TRegistrar<LEditText>::Register();
    }
    LApplication mApp;
};

TEST_P(SpecialDialogRun, RunAnswersWhetherTheTextWasAccepted) {
    const RunCase& c = GetParam();
    Driver driver(c.steps);
    SSpecialDialog dialog(&mApp);
    ASSERT_NE(dialog.GetDialog(), nullptr);
    EXPECT_TRUE(dialog.GetDialog()->IsVisible());
    EXPECT_EQ(bool(dialog.Run()), c.accepted);
    EXPECT_FALSE(driver.timedOut);
    if (c.accepted) {
        Str255 text;
        dialog.GetText(text);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(text + 1), text[0]), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(SpecialDialog, SpecialDialogRun, ::testing::ValuesIn(kRuns),
                         DescribedCaseName());

} // namespace
