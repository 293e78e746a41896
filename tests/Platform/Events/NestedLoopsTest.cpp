#include "Platform/Events/NestedLoops.h"

#include "Platform/Events/Events.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

int gRuns = 0;
bool gThrow = false;

void Idler() {
    ++gRuns;
    // A loop nested inside what the idler does does not run it again.
    EventsRunNestedLoopIdler();
    if (gThrow) throw std::runtime_error("idler failed");
}

class NestedLoopsTest : public ::testing::Test {
protected:
    void SetUp() override {
        gRuns = 0;
        gThrow = false;
        EventsSetNestedLoopIdler(Idler);
    }
    void TearDown() override { EventsSetNestedLoopIdler(nullptr); }
};

TEST_F(NestedLoopsTest, TheIdlerRunsOnceACallAndNothingItThrowsGetsOut) {
    EventsRunNestedLoopIdler();
    EXPECT_EQ(gRuns, 1);
    gThrow = true;
    EXPECT_NO_THROW(EventsRunNestedLoopIdler());
    EXPECT_EQ(gRuns, 2);
    // A failure leaves it ready for the next call.
    gThrow = false;
    EventsRunNestedLoopIdler();
    EXPECT_EQ(gRuns, 3);
    EventsSetNestedLoopIdler(nullptr);
    EventsRunNestedLoopIdler();
    EXPECT_EQ(gRuns, 3);
}

TEST_F(NestedLoopsTest, ATickerRunsTheIdlerFromAnyLoopOfTheMainContextWhileItLives) {
    {
        StNestedLoopTicker ticker;
        // A quarter of a second of waiting that iterates the main context.
        Delay(15, nullptr);
    }
    EXPECT_GE(gRuns, 3);
    EXPECT_LE(gRuns, 6);
    const int seen = gRuns;
    Delay(6, nullptr);
    EXPECT_EQ(gRuns, seen);
}

} // namespace
