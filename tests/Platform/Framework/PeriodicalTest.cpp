/*
 * Runs passes over the idler and repeater queues of LPeriodical and checks who gets a turn and in
 * what order. Each Ticker logs its name in the shared gTurns and may then run a hook, through
 * which the tests change a queue while a pass is walking it. The queues outlive a single test, so
 * the fixture clears the log before and deletes the queues after.
 */
#include "Platform/Framework/LPeriodical.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> gTurns;

class Ticker : public LPeriodical {
public:
    explicit Ticker(std::string name) : mName(std::move(name)) {}
    std::function<void()> onTurn;
    void SpendTime(const EventRecord&) override {
        gTurns.push_back(mName);
        // The name is logged before the hook runs, so a turn counts whatever the hook does to the
        // queues.
        if (onTurn) onTurn();
    }

private:
    std::string mName;
};

class PeriodicalTest : public ::testing::Test {
protected:
    void SetUp() override { gTurns.clear(); }
    void TearDown() override { LPeriodical::DeleteIdlerAndRepeaterQueues(); }
    EventRecord event{};
};

TEST_F(PeriodicalTest, IdlersAreSkippedOnPassesWithAnEvent) {
    Ticker idler("idler"), repeater("repeater");
    idler.StartIdling();
    repeater.StartRepeating();
    LPeriodical::DevoteTimeForPass(event, true);
    EXPECT_EQ(gTurns, (std::vector<std::string>{"repeater"}));
    gTurns.clear();
    LPeriodical::DevoteTimeForPass(event, false);
    EXPECT_EQ(gTurns, (std::vector<std::string>{"idler", "repeater"}));
}

TEST_F(PeriodicalTest, StartingAndStoppingDuringAPass) {
    Ticker a("a"), b("b"), c("c"), late("late");
    a.StartRepeating();
    b.StartRepeating();
    c.StartRepeating();
    // a stops c before its turn and starts late, which joins the end of the queue.
    a.onTurn = [&] {
        c.StopRepeating();
        late.StartRepeating();
    };
    // b stops itself in its own turn.
    b.onTurn = [&] { b.StopRepeating(); };
    // The queue starts as a, b, c. The turn of a makes it a, b, late, and b still gets the turn in
    // which it leaves.
    LPeriodical::DevoteTimeToRepeaters(event);
    EXPECT_EQ(gTurns, (std::vector<std::string>{"a", "b", "late"}));
    EXPECT_FALSE(b.IsRepeating());
    EXPECT_FALSE(c.IsRepeating());
    gTurns.clear();
    a.onTurn = nullptr;
    LPeriodical::DevoteTimeToRepeaters(event);
    EXPECT_EQ(gTurns, (std::vector<std::string>{"a", "late"}));
}

TEST_F(PeriodicalTest, APeriodicalDeletedDuringAPassGetsNoTurn) {
    auto* doomed = new Ticker("doomed");
    Ticker killer("killer");
    // The killer has to start first: its turn must come while doomed is still waiting in the
    // queue.
    killer.StartIdling();
    doomed->StartIdling();
    killer.onTurn = [&] { delete doomed; };
    LPeriodical::DevoteTimeToIdlers(event);
    EXPECT_EQ(gTurns, (std::vector<std::string>{"killer"}));
}

} // namespace
