/*
 * Drives a queue of notification requests through installing, delivery and removal, and checks the
 * returned codes, what stays pending and which callbacks ran. The presenter and the response
 * functions have no context argument, so they write to the running test's log through a global
 * pointer. The fixture sets that pointer before it installs the presenter, and detaches the
 * presenter before it clears the pointer.
 */
#include "Platform/Processes/Notifications.h"

#include "Platform/Core/MacErrors.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Log {
    std::vector<std::pair<NMRecPtr, bool>> presented;
    std::vector<NMRecPtr> responses;
};
Log* sLog = nullptr;

void Present(NMRecPtr request, Boolean posted) {
    // A Boolean may hold any nonzero value for true; the double negation reduces it to a bool that
    // compares equal in the expected pairs.
    sLog->presented.push_back({request, !!posted});
}
void Respond(NMRecPtr request) {
    sLog->responses.push_back(request);
}
void RespondAndRemove(NMRecPtr request) {
    sLog->responses.push_back(request);
    NMRemove(request);
}

class NotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        sLog = &mLog;
        NMSetPresenter(Present);
    }
    void TearDown() override {
        for (NMRecPtr r : NMPendingRequests())
            NMRemove(r);
        NMSetPresenter(nullptr);
        sLog = nullptr;
    }
    static NMRec Request(NMUPP response) {
        NMRec r{};
        r.qType = nmType;
        r.nmMark = 1;
        r.nmSound = reinterpret_cast<Handle>(-1);
        r.nmResp = response;
        return r;
    }
    Log mLog;
};

TEST_F(NotificationsTest, RequestsAreRecordedPresentedAndRemoved) {
    NMRec a = Request(Respond), b = Request(nullptr);
    ASSERT_EQ(NMInstall(&a), noErr);
    ASSERT_EQ(NMInstall(&b), noErr);
    EXPECT_EQ(NMInstall(&a), paramErr);
    EXPECT_EQ(NMPendingRequests(), (std::vector<NMRecPtr>{&a, &b}));
    EXPECT_EQ(NMRemove(&a), noErr);
    EXPECT_EQ(NMRemove(&a), qErr);
    EXPECT_EQ(NMPendingRequests(), (std::vector<NMRecPtr>{&b}));
    using P = std::pair<NMRecPtr, bool>;
    EXPECT_EQ(mLog.presented, (std::vector<P>{{&a, true}, {&b, true}, {&a, false}}));
}

TEST_F(NotificationsTest, WrongQueueTypeIsRefused) {
    NMRec r = Request(Respond);
    r.qType = 7;
    EXPECT_EQ(NMInstall(&r), nmTypErr);
    EXPECT_TRUE(NMPendingRequests().empty());
}

TEST_F(NotificationsTest, DeliveryRunsEachResponseOnceAndNeverAfterRemoval) {
    NMRec a = Request(Respond), b = Request(RespondAndRemove), c = Request(Respond);
    // A response of -1 is no callable function, so delivering d must add nothing to the responses.
    NMRec d = Request(reinterpret_cast<NMUPP>(-1));
    for (NMRec* r : {&a, &b, &c, &d})
        ASSERT_EQ(NMInstall(r), noErr);
    NMRemove(&c);
    NMDeliverPending();
    // The second delivery still finds a pending; another entry for it would show that its response
    // had run twice.
    NMDeliverPending();
    EXPECT_EQ(mLog.responses, (std::vector<NMRecPtr>{&a, &b}));
    // b removed itself, d was removed by the manager; a stays until it is removed.
    EXPECT_EQ(NMPendingRequests(), (std::vector<NMRecPtr>{&a}));
}

} // namespace
