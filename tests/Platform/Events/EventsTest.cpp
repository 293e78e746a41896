/*
 * Feeds hand-made input into the event queue and checks what the Event Manager calls make of it.
 * Events go in through EventsInject or PostEvent and come out through GetNextEvent, WaitNextEvent
 * or the mouse-tracking calls, which pick by mask. Injected input also updates a shared picture of
 * mouse, button and keys, which the tests read separately from the queue. Where a call has to
 * block, Later schedules the input on the GLib main context, so it arrives only while that call
 * runs the context. Queue and input state outlive a test, so the fixture resets them on both
 * sides.
 */
#include "Platform/Events/Events.h"

#include "Platform/Events/EventsInjection.h"
#include "Platform/Keyboard/KeyCodes.h"
#include "Platform/Keyboard/KeyMap.h"

#include "Support/CaseNames.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The time is left at 0. Points are written vertical first, so {5, 6} means v = 5 and h = 6.
EventRecord Record(EventKind what, EventMessage message = 0, Point where = {0, 0},
                   EventModifiers modifiers = 0) {
    return {what, message, 0, where, modifiers};
}

// Runs the function from the main context after the milliseconds, as if the system delivered
// something while the program waits.
void Later(guint ms, std::function<void()> action) {
    // GLib takes a plain function and one data pointer, so the callable is moved to the heap and
    // passed as that pointer. The callback owns it from here.
    auto* held = new std::function<void()>(std::move(action));
    g_timeout_add(
        ms,
        [](gpointer data) -> gboolean {
            auto* f = static_cast<std::function<void()>*>(data);
            (*f)();
            delete f;
            // Ends the timer after one run; a second run would use the callable just deleted.
            return G_SOURCE_REMOVE;
        },
        held);
}

class Events : public ::testing::Test {
protected:
    void SetUp() override { EventsReset(); }
    void TearDown() override {
        // FALSE means the iteration does not block, so this dispatches only what is already due
        // and stops when nothing is left.
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        EventsReset();
    }
};

TEST_F(Events, TheQueueAnswersInOrderWithinTheMaskAndPeekingLeavesEvents) {
    EventsInject(Record(mouseDown, 0, {5, 6}));
    EventsInject(Record(keyDown, 'x'));
    EventsInject(Record(mouseUp, 0, {7, 8}));
    EventRecord e;
    ASSERT_TRUE(EventAvail(keyDownMask, &e));
    EXPECT_EQ(e.what, keyDown);
    // EventAvail found the key behind the mouse-down and left all three events in place.
    EXPECT_EQ(EventsQueueLength(), 3);
    // The mask admits both the key and the mouse-up; the key is answered because it was queued
    // first. The mouse-down ahead of it stays queued.
    ASSERT_TRUE(GetNextEvent(keyDownMask | mUpMask, &e));
    EXPECT_EQ(e.what, keyDown);
    EXPECT_EQ(e.message, EventMessage('x'));
    EXPECT_LE(e.when, TickCount());
    ASSERT_TRUE(GetNextEvent(everyEvent, &e));
    EXPECT_EQ(e.what, mouseDown);
    EXPECT_EQ(e.where.h, 6);
    EXPECT_FALSE(GetNextEvent(keyDownMask, &e));
    EXPECT_EQ(e.what, nullEvent);
    // The mouse is where the last mouse event put it.
    EXPECT_EQ(e.where.v, 7);
    EXPECT_EQ(e.where.h, 8);
    ASSERT_TRUE(GetNextEvent(everyEvent, &e));
    EXPECT_EQ(e.what, mouseUp);
}

TEST_F(Events, FlushingRemovesTheKindsUpToTheStopKind) {
    EventsInject(Record(keyDown, 'a'));
    EventsInject(Record(mouseDown));
    EventsInject(Record(keyDown, 'b'));
    EventsInject(Record(mouseUp));
    EventsInject(Record(keyDown, 'c'));
    // The scan ends at the first mouse-up. The keys 'a' and 'b' before it are removed, the
    // mouse-down is kept because the first mask does not name it, and 'c' behind the mouse-up is
    // not reached.
    FlushEvents(keyDownMask, mUpMask);
    EventRecord e;
    ASSERT_TRUE(GetNextEvent(everyEvent, &e));
    EXPECT_EQ(e.what, mouseDown);
    ASSERT_TRUE(GetNextEvent(everyEvent, &e));
    EXPECT_EQ(e.what, mouseUp);
    ASSERT_TRUE(GetNextEvent(everyEvent, &e));
    EXPECT_EQ(e.message, EventMessage('c'));
    EXPECT_FALSE(GetNextEvent(everyEvent, &e));
}

TEST_F(Events, WaitingWithoutEventsAnswersANullEventAfterTheSleep) {
    EventsSetMouse({40, 50});
    EventsSetModifiers(shiftKey);
    const UInt32 start = TickCount();
    EventRecord e;
    // The sleep is in ticks of about a sixtieth of a second, so 3 is about 50 milliseconds.
    EXPECT_FALSE(WaitNextEvent(everyEvent, &e, 3, nullptr));
    EXPECT_GE(TickCount() - start, 3u);
    EXPECT_EQ(e.what, nullEvent);
    EXPECT_EQ(e.where.v, 40);
    EXPECT_EQ(e.where.h, 50);
    EXPECT_EQ(e.modifiers, shiftKey);
    EXPECT_GE(e.when, start + 3);
}

TEST_F(Events, AnEventArrivingDuringTheWaitEndsIt) {
    Later(30, [] { EventsInject(Record(keyDown, 'k')); });
    const UInt32 start = TickCount();
    EventRecord e;
    ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 600, nullptr));
    EXPECT_EQ(e.what, keyDown);
    // The key comes after 30 milliseconds, about 2 ticks. The limit of 60 leaves room for a slow
    // machine and is still far below the full sleep of 600.
    EXPECT_LT(TickCount() - start, 60u);
}

TEST_F(Events, AnEventOutsideTheMaskDoesNotEndTheWait) {
    Later(10, [] { EventsInject(Record(keyDown, 'k')); });
    EventRecord e;
    // The key arrives after 10 milliseconds, well inside the 4 ticks. It must neither end the wait
    // nor be lost, so it is still queued afterwards.
    EXPECT_FALSE(WaitNextEvent(mDownMask, &e, 4, nullptr));
    EXPECT_EQ(EventsQueueLength(), 1);
}

TEST_F(Events, TheMouseLeavingTheRegionIsAnOperatingSystemEvent) {
    RgnHandle region = NewRgn();
    SetRectRgn(region, 0, 0, 100, 100);
    EventsSetMouse({50, 50});
    EventRecord e;
    EXPECT_FALSE(WaitNextEvent(everyEvent, &e, 0, region));
    // The horizontal position 150 is past the region's right edge of 100. With a sleep of 0 the
    // move must be reported without waiting.
    EventsSetMouse({50, 150});
    ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 0, region));
    EXPECT_EQ(e.what, osEvt);
    EXPECT_EQ((e.message >> 24) & 0xFF, EventMessage(mouseMovedMessage));
    // Without the operating-system kinds in the mask the move is not reported.
    EXPECT_FALSE(WaitNextEvent(everyEvent & ~osMask, &e, 0, region));
    DisposeRgn(region);
}

TEST_F(Events, FocusChangesQueueSuspendAndResumeOnce) {
    EventsSetApplicationActive(false);
    // Repeats the state just set and must queue nothing; otherwise a second suspend would come
    // before the resume.
    EventsSetApplicationActive(false);
    EventsSetApplicationActive(true);
    EventRecord e;
    ASSERT_TRUE(GetNextEvent(osMask, &e));
    // Suspend and resume share the kind in the top byte and differ in resumeFlag, which is clear
    // here and set in the next event.
    EXPECT_EQ(e.message, EventMessage(suspendResumeMessage) << 24);
    ASSERT_TRUE(GetNextEvent(osMask, &e));
    EXPECT_EQ(e.message, (EventMessage(suspendResumeMessage) << 24) | resumeFlag);
    EXPECT_FALSE(GetNextEvent(osMask, &e));
}

TEST_F(Events, StillDownHoldsUntilTheMouseUpIsQueued) {
    EventsInject(Record(mouseDown, 0, {10, 10}));
    EventRecord e;
    // The mouse-down itself still waits: the press being tracked has not been taken.
    EXPECT_FALSE(StillDown());
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    EXPECT_TRUE(StillDown());
    EXPECT_TRUE(WaitMouseUp());
    EXPECT_TRUE(Button());
    EXPECT_EQ(GetCurrentKeyModifiers() & btnState, btnState);
    EventsInject(Record(mouseUp, 0, {12, 14}));
    // StillDown only looks: the mouse-up it found stays queued, as the length shows.
    EXPECT_FALSE(StillDown());
    EXPECT_EQ(EventsQueueLength(), 1);
    // WaitMouseUp takes the mouse-up it answers for.
    EXPECT_FALSE(WaitMouseUp());
    EXPECT_EQ(EventsQueueLength(), 0);
    EXPECT_FALSE(Button());
    Point where;
    GetGlobalMouse(&where);
    EXPECT_EQ(where.h, 14);
}

TEST_F(Events, ATrackingLoopSeesTheReleaseDeliveredWhileItRuns) {
    EventsInject(Record(mouseDown, 0, {10, 10}));
    EventRecord e;
    GetNextEvent(mDownMask, &e);
    Later(20, [] { EventsSetMouse({10, 30}); });
    Later(40, [] { EventsInject(Record(mouseUp, 0, {10, 40})); });
    int readings = 0;
    Point last{};
    while (WaitMouseUp()) {
        GetGlobalMouse(&last);
        ++readings;
        // Lets the main context run between readings, so that the two timers can fire while the
        // loop goes on.
        EventsWaitForActivity(1);
        ASSERT_LT(readings, 10000);
    }
    EXPECT_GT(readings, 0);
    // The release moves the mouse to 40, but WaitMouseUp then ends the loop before another
    // reading, so the last position seen is the 30 set earlier.
    EXPECT_EQ(last.h, 30);
}

// When releaseFirst is set, moveTo is not used: the button is released where it was pressed.
struct MoveCase {
    const char* name;
    Point moveTo;
    bool releaseFirst;
    bool moved;
};

class WaitMouseMovedCases : public Events, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(WaitMouseMovedCases, AnswersWhetherTheMouseLeftTheDragDistance) {
    const MoveCase& c = GetParam();
    EventsInject(Record(mouseDown, 0, {100, 100}));
    EventRecord e;
    GetNextEvent(mDownMask, &e);
    if (c.releaseFirst) {
        Later(10, [] { EventsInject(Record(mouseUp, 0, {100, 100})); });
    } else {
        Later(10, [&c] { EventsSetMouse(c.moveTo); });
        // Ends the wait when the mouse stays within the drag distance, since neither a move nor a
        // release would otherwise come.
        Later(200, [] { EventsInject(Record(mouseUp, 0, {100, 100})); });
    }
    EXPECT_EQ(bool(WaitMouseMoved({100, 100})), c.moved);
}

// A move of 10 pixels along either axis counts as leaving; one of 2 down and 3 right does not.
INSTANTIATE_TEST_SUITE_P(
    Events, WaitMouseMovedCases,
    ::testing::Values(MoveCase{"far right", {100, 110}, false, true},
                      MoveCase{"far up", {90, 100}, false, true},
                      MoveCase{"within the drag distance", {102, 103}, false, false},
                      MoveCase{"released first", {100, 100}, true, false}),
    DescribedCaseName());

TEST_F(Events, TheQueueRefusesEventsPastItsLimit) {
    int posted = 0;
    while (PostEvent(keyDown, 'q') == noErr) {
        // Counts accepted events only. A refused one must leave the queue alone, so the final
        // length equals this count.
        ++posted;
        ASSERT_LT(posted, 100000);
    }
    EXPECT_GT(posted, 16);
    EXPECT_EQ(PostEvent(keyDown, 'q'), -1);
    EXPECT_EQ(EventsQueueLength(), posted);
}

TEST_F(Events, KeysAndModifiersAreMarkedInTheKeyMap) {
    EventsSetModifiers(cmdKey | optionKey);
    // The key code sits in the second byte of the message and the character in the lowest. The key
    // map is indexed by the code, 0x0C.
    EventsInject(Record(keyDown, (EventMessage(0x0C) << 8) | 'q'));
    KeyMap keys;
    GetKeys(keys);
    EXPECT_TRUE(KeyIsDown(keys, kVirtualCommandKey));
    EXPECT_TRUE(KeyIsDown(keys, kVirtualOptionKey));
    EXPECT_FALSE(KeyIsDown(keys, kVirtualShiftKey));
    EXPECT_TRUE(KeyIsDown(keys, 0x0C));
    // The key-up clears only its own key; the modifiers are cleared by the separate call after it.
    EventsInject(Record(keyUp, (EventMessage(0x0C) << 8) | 'q'));
    EventsSetModifiers(0);
    GetKeys(keys);
    EXPECT_FALSE(KeyIsDown(keys, kVirtualCommandKey));
    EXPECT_FALSE(KeyIsDown(keys, 0x0C));
}

TEST_F(Events, DelayWaitsTheTicksAndKeepsTheQueue) {
    EventsInject(Record(keyDown, 'z'));
    UInt32 final = 0;
    const UInt32 start = TickCount();
    Delay(2, &final);
    EXPECT_GE(final - start, 2u);
    EXPECT_EQ(EventsQueueLength(), 1);
}

// Every beep is counted, with or without a display to ring.
TEST_F(Events, BeepsAreCounted) {
    const UInt32 before = SysBeepCount();
    SysBeep(1);
    SysBeep(30);
    EXPECT_EQ(SysBeepCount() - before, 2u);
}

// An update or activate event names its window by pointer: the message must hold one whole.
static_assert(sizeof(EventMessage) >= sizeof(void*));

} // namespace
