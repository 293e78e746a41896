/*
 * Checks that a notification request sits in the pending queue for exactly as long as its object
 * exists, and that delivering it reaches OnResponse through the static routine stored in the
 * record. The counting subclass keeps its tally in a variable of the test, so the count can still
 * be read once the request is destroyed.
 */
#include "Toolbox/MNMRec.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

class CountingRequest : public MNMRec {
public:
    CountingRequest(int& responses, bool throws = false)
        : MNMRec(nullptr, nullptr, reinterpret_cast<Handle>(-1), 1), mResponses(responses),
          mThrows(throws) {}
    void OnResponse() override {
        ++mResponses;
        if (mThrows) throw std::runtime_error("from the response");
    }

private:
    int& mResponses;
    bool mThrows;
};

TEST(MNMRec, PostsWhileItExistsAndAnswersThroughOnResponse) {
    int responses = 0;
    {
        CountingRequest request(responses);
        ASSERT_EQ(NMPendingRequests().size(), 1u);
        NMRecPtr record = NMPendingRequests()[0];
        EXPECT_EQ(record->qType, nmType);
        EXPECT_EQ(record->nmMark, 1);
        EXPECT_EQ(record->nmSound, reinterpret_cast<Handle>(-1));
        EXPECT_EQ(record->nmResp, MNMRec::sNMProc);
        NMDeliverPending();
        EXPECT_EQ(responses, 1);
    }
    EXPECT_TRUE(NMPendingRequests().empty());
}

TEST(MNMRec, DestroyingRemovesTheRequestSoItIsNeverAnswered) {
    int responses = 0;
    auto request = std::make_unique<CountingRequest>(responses);
    request.reset();
    NMDeliverPending();
    EXPECT_EQ(responses, 0);
    EXPECT_TRUE(NMPendingRequests().empty());
}

TEST(MNMRec, NoExceptionLeavesTheResponseRoutine) {
    int responses = 0;
    CountingRequest request(responses, true);
    // The count of 1 checked next proves that OnResponse did run and throw, so the quiet return is
    // a swallowed exception and not a skipped response.
    EXPECT_NO_THROW(NMDeliverPending());
    EXPECT_EQ(responses, 1);
    NMRec stray{};
    EXPECT_NO_THROW(MNMRec::NMProc(&stray)); // no object behind it
}

} // namespace
