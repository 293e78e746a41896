/*
 * Checks how an event sent to a window's event target travels: through the window's handlers
 * first, then on to the application's target if the window leaves it unhandled. The tests install
 * one shared callback with different Handler records as user data, send one event, and compare the
 * final status and the order of names in gCalls. The fixture owns the window and the event;
 * handlers added through Install are removed in TearDown, before the windows are reset. Tests that
 * remove a handler themselves, or dispose of its window, register it directly and keep the
 * reference.
 */
#include "Platform/HIView/HIView.h"

#include "Platform/Core/MacErrors.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Used both to create mEvent and to register handlers, so the two match.
constexpr EventTypeSpec kTestEvent = {'test', 1};

// Shared by the tests and written by Note, so SetUp has to empty it before each one.
std::vector<std::string> gCalls;

// A handler that notes its user data (a name) and answers the status it is told to.
struct Handler {
    std::string name;
    // The default lets the event travel on; noErr stops it at this handler.
    OSStatus answer = eventNotHandledErr;
    bool callNext = false;
    bool disposeWindow = false;
    // Read only when disposeWindow is set.
    WindowRef window = nullptr;
};

OSStatus Note(EventHandlerCallRef call, EventRef event, void* data) {
    auto* h = static_cast<Handler*>(data);
    gCalls.push_back(h->name);
    // The window goes while its own event is still being dispatched, which is the situation the
    // last test needs.
    if (h->disposeWindow) DisposeWindow(h->window);
    if (h->callNext) {
        // The rest of the chain runs inside this call, so its names land between this handler's
        // name and its "after" entry.
        const OSStatus next = CallNextEventHandler(call, event);
        gCalls.push_back(h->name + " after " + std::to_string(next));
    }
    return h->answer;
}

class EventTargets : public ::testing::Test {
protected:
    void SetUp() override {
        gCalls.clear();
        // Rect runs top, left, bottom, right, so this is 100 high and 200 wide.
        const Rect bounds{40, 40, 140, 240};
        mWindow =
            NewCWindow(nullptr, &bounds, nullptr, false, documentProc, kWindowInFront, false, 0);
        ASSERT_NE(mWindow, nullptr);
        ASSERT_EQ(CreateEvent(nullptr, kTestEvent.eventClass, kTestEvent.eventKind, 0, 0, &mEvent),
                  noErr);
    }
    void TearDown() override {
        for (EventHandlerRef ref : mInstalled)
            RemoveEventHandler(ref);
        ReleaseEvent(mEvent);
        WindowsReset();
    }
    // Only the address of the handler record is registered, so the record must outlive every send
    // made in the test.
    void Install(EventTargetRef target, Handler& handler) {
        EventHandlerRef ref = nullptr;
        ASSERT_EQ(InstallEventHandler(target, Note, 1, &kTestEvent, &handler, &ref), noErr);
        mInstalled.push_back(ref);
    }
    OSStatus SendToWindow() {
        return SendEventToEventTarget(mEvent, GetWindowEventTarget(mWindow));
    }

    WindowRef mWindow = nullptr;
    EventRef mEvent = nullptr;
    std::vector<EventHandlerRef> mInstalled;
};

struct RoutingCase {
    const char* name;
    bool windowHandler;
    OSStatus windowAnswer;
    bool windowCallsNext;
    OSStatus expected;
    std::vector<std::string> calls;
};

class Routing : public EventTargets, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(Routing, WhatTheWindowDoesNotHandleGoesOnToTheApplication) {
    const RoutingCase& c = GetParam();
    Handler application{"application", noErr};
    Handler window{"window", c.windowAnswer, c.windowCallsNext};
    Install(GetApplicationEventTarget(), application);
    if (c.windowHandler) Install(GetWindowEventTarget(mWindow), window);
    // With WindowCallsTheNextHandler the nested call gets noErr from the application, hence
    // "window after 0", yet the window's own eventNotHandledErr is the final answer and the
    // application is not called again.
    EXPECT_EQ(SendToWindow(), c.expected);
    EXPECT_EQ(gCalls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    EventTargets, Routing,
    ::testing::Values(RoutingCase{"NoWindowHandler", false, noErr, false, noErr, {"application"}},
                      RoutingCase{"WindowDoesNotHandle",
                                  true,
                                  eventNotHandledErr,
                                  false,
                                  noErr,
                                  {"window", "application"}},
                      RoutingCase{"WindowHandles", true, noErr, false, noErr, {"window"}},
                      RoutingCase{"WindowCallsTheNextHandler",
                                  true,
                                  eventNotHandledErr,
                                  true,
                                  eventNotHandledErr,
                                  {"window", "application", "window after 0"}}),
    DescribedCaseName());

TEST_F(EventTargets, RemovedHandlersAreNotCalledAndTheirReferencesNameNothing) {
    Handler first{"first"}, second{"second"};
    EventHandlerRef ref = nullptr;
    // Registered without Install, since the test removes this one itself.
    ASSERT_EQ(
        InstallEventHandler(GetWindowEventTarget(mWindow), Note, 1, &kTestEvent, &first, &ref),
        noErr);
    Install(GetWindowEventTarget(mWindow), second);
    EXPECT_EQ(RemoveEventHandler(ref), noErr);
    EXPECT_EQ(RemoveEventHandler(ref), paramErr);
    // The remaining handler keeps the default answer and the application has no handler, so nobody
    // handles the event.
    EXPECT_EQ(SendToWindow(), eventNotHandledErr);
    EXPECT_EQ(gCalls, std::vector<std::string>{"second"});
}

TEST_F(EventTargets, AWindowsTargetGoesWithTheWindow) {
    Handler handler{"window"};
    EventHandlerRef ref = nullptr;
    ASSERT_EQ(
        InstallEventHandler(GetWindowEventTarget(mWindow), Note, 1, &kTestEvent, &handler, &ref),
        noErr);
    DisposeWindow(mWindow);
    EXPECT_EQ(GetWindowEventTarget(mWindow), nullptr);
    EXPECT_EQ(RemoveEventHandler(ref), paramErr) << "the handler went with its target";
}

// The application handler would have answered noErr, so a result of eventNotHandledErr and a
// single call show that the event did not go on after the window went.
TEST_F(EventTargets, AWindowDisposedOfByItsOwnHandlerEndsTheEventThere) {
    Handler application{"application", noErr};
    Handler window{"window", eventNotHandledErr};
    window.disposeWindow = true;
    window.window = mWindow;
    Install(GetApplicationEventTarget(), application);
    Install(GetWindowEventTarget(mWindow), window);
    EXPECT_EQ(SendToWindow(), eventNotHandledErr);
    EXPECT_EQ(gCalls, std::vector<std::string>{"window"});
}

} // namespace
