#include "Platform/Framework/LThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

std::vector<std::string> gSteps;

// Takes a number of steps, yielding after each; its stack holds a buffer that the sanitizer
// watches across the switches.
class Stepper : public LThread {
public:
    Stepper(std::string name, int steps, void** result = nullptr)
        : LThread(false, thread_DefaultStack, threadOption_Default, result), mName(std::move(name)),
          mSteps(steps) {}

protected:
    void* Run() override {
        char buffer[256];
        for (int i = 0; i < mSteps; ++i) {
            buffer[i % sizeof buffer] = char(i);
            gSteps.push_back(mName + std::to_string(i));
            Yield();
        }
        return reinterpret_cast<void*>(std::intptr_t(mSteps + buffer[0]));
    }

private:
    std::string mName;
    int mSteps;
};

void RunUntilOnlyMainIsLeft() {
    for (int turns = 0; LThread::CountThreads() > 1 && turns < 1000; ++turns)
        LThread::Yield();
}

TEST(Thread, ThreeThreadsInterleaveByYielding) {
    gSteps.clear();
    void* resultA = nullptr;
    auto* a = new Stepper("a", 3, &resultA);
    auto* b = new Stepper("b", 3);
    auto* c = new Stepper("c", 2);
    EXPECT_EQ(a->GetState(), LThread::threadState_Suspended);
    LThread::Yield(); // nothing has been resumed: the main thread goes on
    EXPECT_TRUE(gSteps.empty());
    a->Resume();
    b->Resume();
    c->Resume();
    EXPECT_EQ(LThread::CountThreads(), 4u);
    RunUntilOnlyMainIsLeft();
    // Each turn goes round a, b, c and back to the main thread; c ends while a and b wait.
    EXPECT_EQ(gSteps, (std::vector<std::string>{"a0", "b0", "c0", "a1", "b1", "c1", "a2", "b2"}));
    EXPECT_EQ(resultA, reinterpret_cast<void*>(3));
    EXPECT_EQ(LThread::CountThreads(), 1u) << "finished threads delete themselves";
    EXPECT_TRUE(LThread::GetCurrentThread()->IsMainThread());
}

class Sleeper : public LThread {
public:
    Sleeper() : LThread(false) {}
    std::chrono::steady_clock::duration slept{};

protected:
    void* Run() override {
        auto start = std::chrono::steady_clock::now();
        Sleep(30);
        slept = std::chrono::steady_clock::now() - start;
        gSteps.push_back("awake");
        return nullptr;
    }
};

TEST(Thread, ASleepingThreadIsPassedOverUntilItsTime) {
    gSteps.clear();
    auto* sleeper = new Sleeper;
    auto* stepper = new Stepper("s", 3);
    sleeper->Resume();
    stepper->Resume();
    LThread::Yield();
    EXPECT_EQ(sleeper->GetState(), LThread::threadState_Sleeping);
    for (int i = 0; i < 5; ++i)
        LThread::Yield();
    EXPECT_EQ(gSteps, (std::vector<std::string>{"s0", "s1", "s2"}));
    LThread::Sleep(40); // the main thread's sleep gives the others their turns
    RunUntilOnlyMainIsLeft();
    EXPECT_EQ(gSteps.back(), "awake");
}

class Suspender : public LThread {
public:
    Suspender() : LThread(false) {}
    int turns = 0;

protected:
    void* Run() override {
        ++turns;
        Suspend();
        ++turns;
        throw 1; // ends the thread and goes no further
    }
};

TEST(Thread, SuspendResumeAndAnExceptionThatEndsAThread) {
    auto* thread = new Suspender;
    thread->Resume();
    LThread::Yield();
    EXPECT_EQ(thread->turns, 1);
    LThread::Yield();
    EXPECT_EQ(thread->turns, 1) << "suspended threads take no turn";
    thread->Resume();
    LThread::Yield(thread);
    EXPECT_EQ(LThread::CountThreads(), 1u);
}

} // namespace
