/*
 * Checks that the attachment empties the update region of a window that has no framework object,
 * and leaves framework windows, other events and other messages alone. Each test adds the
 * attachment to a plain host and passes it events through ExecuteAttachments, whose true answer
 * means that the host goes on with its own handling. The window's update region, read before or
 * after, shows whether the attachment acted.
 */
#include "GUI/Application/AppleEvents/SForeignWindowAttachment.h"

#include "Platform/Core/MacEvents.h"
#include "Platform/Events/Events.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/LAttachable.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/Windows/Windows.h"

#include <gtest/gtest.h>

namespace {

// Reads the update region into a region of its own, which must be disposed of here; the answer is
// taken before that.
bool UpdatePending(WindowRef window) {
    RgnHandle region = NewRgn();
    GetWindowUpdateRegion(window, region);
    const bool pending = !EmptyRgn(region);
    DisposeRgn(region);
    return pending;
}

// Builds the event by hand, with the window in the message, for tests that need no event queue.
EventRecord UpdateEventOf(WindowRef window) {
    EventRecord event{};
    event.what = updateEvt;
    event.message = reinterpret_cast<EventMessage>(window);
    return event;
}

class SForeignWindow : public testing::Test {
protected:
    // Events and windows are state shared between tests, so both are reset before and after each
    // one.
    void SetUp() override {
        EventsReset();
        WindowsReset();
    }
    void TearDown() override {
        WindowsReset();
        EventsReset();
    }

    // The fields run top, left, bottom, right: 100 high and 200 wide. mAll is the same area in the
    // window's own coordinates.
    const Rect mBounds = {60, 60, 160, 260};
    const Rect mAll = {0, 0, 100, 200};
    LAttachable mHost;
};

TEST_F(SForeignWindow, AnUpdateOfAWindowWithoutAFrameworkObjectIsEmptiedAndTheHostGoesOn) {
    mHost.AddAttachment(new SForeignWindowAttachment);
    WindowRef foreign =
        NewCWindow(nullptr, &mBounds, nullptr, true, documentProc, kWindowInFront, false, 0);
    ASSERT_NE(foreign, nullptr);
    InvalWindowRect(foreign, &mAll);
    ASSERT_TRUE(UpdatePending(foreign));
    // The loop's update event goes to the attachment once, and does not come again.
    EventRecord event{};
    ASSERT_TRUE(GetNextEvent(updateMask, &event));
    EXPECT_EQ(GetWindowFromEventMessage(event.message), foreign);
    EXPECT_TRUE(mHost.ExecuteAttachments(msg_Event, &event));
    EXPECT_FALSE(UpdatePending(foreign));
    // An update region left unemptied would make the event loop deliver the same event again.
    EXPECT_FALSE(GetNextEvent(updateMask, &event));
    DisposeWindow(foreign);
}

TEST_F(SForeignWindow, LeavesTheFrameworksWindowsAndOtherEventsAlone) {
    mHost.AddAttachment(new SForeignWindowAttachment);
    LCommander top(nullptr);
    auto* window = new LWindow(&top, mBounds, nullptr, documentProc, 0);
    WindowRef own = window->GetMacWindow();
    InvalWindowRect(own, &mAll);
    EventRecord update = UpdateEventOf(own);
    EXPECT_TRUE(mHost.ExecuteAttachments(msg_Event, &update));
    // The framework draws its own window later and still needs this region.
    EXPECT_TRUE(UpdatePending(own));

    WindowRef foreign =
        NewCWindow(nullptr, &mBounds, nullptr, true, documentProc, kWindowInFront, false, 0);
    InvalWindowRect(foreign, &mAll);
    EventRecord activate = UpdateEventOf(foreign);
    // Only the kind of event changes; the message still names the foreign window.
    activate.what = activateEvt;
    EXPECT_TRUE(mHost.ExecuteAttachments(msg_Event, &activate));
    // A null event and a message other than msg_Event must both pass without effect.
    EXPECT_TRUE(mHost.ExecuteAttachments(msg_Event, nullptr));
    EXPECT_TRUE(mHost.ExecuteAttachments(msg_Click, &update));
    EXPECT_TRUE(UpdatePending(foreign));
    DisposeWindow(foreign);
    delete window;
}

} // namespace
