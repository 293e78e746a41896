/*
 * Checks that messages reach a listener only while it is attached to a broadcaster, and that
 * either side may be destroyed first. Ear records what it hears and can remove another listener
 * from within its own call, which changes the broadcaster's list during a broadcast.
 */
#include "Platform/Framework/LBroadcaster.h"
#include "Platform/Framework/LListener.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Ear : public LListener {
public:
    std::vector<MessageT> heard;
    LBroadcaster* removeFrom = nullptr;
    LListener* removeOther = nullptr;
    void ListenToMessage(MessageT message, void*) override {
        heard.push_back(message);
        if (removeFrom && removeOther) removeFrom->RemoveListener(removeOther);
    }
};

TEST(Broadcaster, ListenersHearUntilTheyStopListening) {
    LBroadcaster mouth;
    Ear a, b;
    mouth.AddListener(&a);
    // Adding the same listener again has no effect: it hears message 1 once, not twice.
    mouth.AddListener(&a);
    mouth.AddListener(&b);
    mouth.BroadcastMessage(1);
    b.StopListening();
    mouth.BroadcastMessage(2);
    // Message 3 reaches nobody, though the first listener is still attached.
    mouth.StopBroadcasting();
    mouth.BroadcastMessage(3);
    EXPECT_EQ(a.heard, (std::vector<MessageT>{1, 2}));
    EXPECT_EQ(b.heard, (std::vector<MessageT>{1}));
}

TEST(Broadcaster, WhicheverDiesFirstLeavesTheOther) {
    Ear survivor;
    {
        LBroadcaster mouth;
        mouth.AddListener(&survivor);
        EXPECT_TRUE(survivor.HasBroadcaster(&mouth));
    }
    EXPECT_EQ(survivor.HasBroadcaster(nullptr), false);
    LBroadcaster mouth;
    {
        Ear gone;
        mouth.AddListener(&gone);
    }
    EXPECT_FALSE(mouth.HasListener(nullptr));
    mouth.BroadcastMessage(7); // would reach a dead listener if it had stayed
}

TEST(Broadcaster, AListenerRemovedDuringABroadcastIsNotCalled) {
    LBroadcaster mouth;
    Ear first, second;
    first.removeFrom = &mouth;
    first.removeOther = &second;
    // The order matters: the first must be called before the second to remove it in time.
    mouth.AddListener(&first);
    mouth.AddListener(&second);
    mouth.BroadcastMessage(5);
    EXPECT_EQ(first.heard.size(), 1u);
    EXPECT_TRUE(second.heard.empty());
    EXPECT_FALSE(mouth.HasListener(&second));
}

} // namespace
