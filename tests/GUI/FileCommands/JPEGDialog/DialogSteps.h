#pragma once
// Steps played on the front window of a dialog of the program's own while its loop runs: a
// control's value set, keys, typing into a field, a click on a pane; and the driver that plays
// them.

#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace DialogSteps {

using Step = std::function<void(LWindow&)>;

// The control's value set as the user sets it: the control tells its dialog.
inline Step Set(PaneIDT id, SInt32 value) {
    return [id, value](LWindow& window) {
        LPane* pane = window.FindPaneByID(id);
        ASSERT_NE(pane, nullptr) << id;
        pane->SetValue(value);
    };
}

inline Step Key(guint keyval) {
    return [keyval](LWindow& window) {
        DisplayTestSupport::SendKey(window.GetMacWindow(), keyval, true);
        DisplayTestSupport::SendKey(window.GetMacWindow(), keyval, false);
    };
}

// Keys typed into the field after selecting its whole text, as a click and typing do.
inline Step Type(PaneIDT id, const std::string& text) {
    return [id, text](LWindow& window) {
        auto* field = dynamic_cast<LEditText*>(window.FindPaneByID(id));
        ASSERT_NE(field, nullptr) << id;
        LCommander::SwitchTarget(field);
        field->SelectAll();
        for (char ch : text) {
            DisplayTestSupport::SendKey(window.GetMacWindow(), guint(ch), true);
            DisplayTestSupport::SendKey(window.GetMacWindow(), guint(ch), false);
        }
    };
}

inline Step Click(PaneIDT id) {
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

// Plays its steps on the front window while a dialog's loop gives it time, one step every few
// turns once the window is on the screen and active; after some seconds it closes the window, so
// that a dialog that does not end fails its test instead of hanging it.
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
        // A step waits until the window is active again after an alert. Without a window
        // manager nothing gives the keyboard focus back when an alert's window goes (the X
        // server hands it to the root window), so the program stays in the background; a
        // window that stays inactive is activated as a click on it would.
        if (!window->IsActive() && ++mInactiveTurns > 40) {
            window->Activate();
            mInactiveTurns = 0;
        }
        if (window->IsActive() && ++mTurns % 8 == 0 && mNext < mSteps.size())
            mSteps[mNext++](*window);
    }
    bool timedOut = false;

private:
    std::vector<Step> mSteps;
    size_t mNext = 0;
    int mTurns = 0;
    int mInactiveTurns = 0;
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

} // namespace DialogSteps
