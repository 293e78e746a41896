// Events posted to the main queue: kept until delivered, in order of priority and posting, to
// their post target or else the application's target, never to a target that has gone.

#include "Platform/HIView/EventQueues.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/HIView/HIView.h"

#include <gtest/gtest.h>

#include <glib.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> gDelivered;

OSStatus Note(EventHandlerCallRef, EventRef event, void* data) {
    gDelivered.push_back(std::string(static_cast<const char*>(data)) + " " +
                         std::to_string(GetEventKind(event)));
    return noErr;
}

constexpr EventTypeSpec kUser[] = {{'user', 1}, {'user', 2}, {'user', 3}, {'user', 4}};

class EventQueues : public ::testing::Test {
protected:
    void SetUp() override {
        EventQueueDeliver();
        gDelivered.clear();
        ASSERT_EQ(InstallEventHandler(GetApplicationEventTarget(), Note, 4, kUser,
                                      const_cast<char*>("application"), &mApplication),
                  noErr);
    }
    void TearDown() override {
        RemoveEventHandler(mApplication);
        EventQueueDeliver();
    }

    // Posts an event of the kind (released by the caller at once, as the program does) to the
    // target given, or to none.
    static void Post(UInt32 kind, EventPriority priority, EventTargetRef target = nullptr) {
        EventRef event = nullptr;
        ASSERT_EQ(CreateEvent(nullptr, 'user', kind, GetCurrentEventTime(), 0, &event), noErr);
        if (target != nullptr)
            SetEventParameter(event, kEventParamPostTarget, typeEventTargetRef, sizeof target,
                              &target);
        ASSERT_EQ(PostEventToQueue(GetMainEventQueue(), event, priority), noErr);
        ReleaseEvent(event);
    }

    EventHandlerRef mApplication = nullptr;
};

TEST_F(EventQueues, PostedEventsWaitThenGoInOrderOfPriorityAndPosting) {
    Post(1, kEventPriorityStandard);
    Post(2, kEventPriorityLow);
    Post(3, kEventPriorityHigh);
    Post(4, kEventPriorityStandard);
    EXPECT_EQ(EventQueueWaiting(), 4u);
    EXPECT_TRUE(gDelivered.empty());
    EXPECT_EQ(EventQueueDeliver(), 4u);
    EXPECT_EQ(gDelivered, (std::vector<std::string>{"application 3", "application 1",
                                                    "application 4", "application 2"}));
    EXPECT_EQ(EventQueueWaiting(), 0u);
}

TEST_F(EventQueues, TheMainLoopDeliversThem) {
    Post(1, kEventPriorityStandard);
    for (int i = 0; i < 100 && gDelivered.empty(); ++i)
        g_main_context_iteration(nullptr, FALSE);
    EXPECT_EQ(gDelivered, std::vector<std::string>{"application 1"});
}

TEST_F(EventQueues, EventsGoToTheirPostTargetWhileItLives) {
    const Rect bounds{40, 40, 140, 240};
    WindowRef window = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &bounds, &window), noErr);
    EventTargetRef target = GetWindowEventTarget(window);
    ASSERT_EQ(InstallEventHandler(target, Note, 4, kUser, const_cast<char*>("window"), nullptr),
              noErr);
    Post(1, kEventPriorityStandard, target);
    EventQueueDeliver();
    EXPECT_EQ(gDelivered, std::vector<std::string>{"window 1"});

    // A target that goes before its event is delivered gets nothing, nor does anyone else.
    gDelivered.clear();
    Post(2, kEventPriorityStandard, target);
    DisposeWindowWithViews(window);
    EXPECT_EQ(EventQueueDeliver(), 1u);
    EXPECT_TRUE(gDelivered.empty());
}

TEST_F(EventQueues, BadPostsAreRefused) {
    EventRef event = nullptr;
    ASSERT_EQ(CreateEvent(nullptr, 'user', 1, 0, 0, &event), noErr);
    EXPECT_EQ(PostEventToQueue(nullptr, event, kEventPriorityStandard), paramErr);
    EXPECT_EQ(PostEventToQueue(GetMainEventQueue(), nullptr, kEventPriorityStandard), paramErr);
    EXPECT_EQ(PostEventToQueue(GetMainEventQueue(), event, 3), paramErr);
    EXPECT_EQ(EventQueueWaiting(), 0u);
    ReleaseEvent(event);
}

} // namespace
