// The drawing task queue on its cooperative thread, with a clock the tests advance: which task
// runs when, what the main thread's waits and withdrawals do, the hand-overs of CheckDrawAbort,
// and the graphics context each side finds after a hand-over.

#include "GUI/GraphicsTable/DrawingTasks/SDrawingTaskQueue.h"
#include "GUI/GraphicsTable/DrawingTasks/SThread.h"

#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/Windows/Windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The clock moves only when a test or a task adds to it, so whether an abort check hands over does
// not depend on the machine's speed.
UInt32 gTicks = 1000;
UInt32 TestTicks() {
    return gTicks;
}

// Both threads append here, and the order of the entries is what the tests check. No mutex is
// needed because the threads are cooperative and switch only when one of them yields.
std::vector<std::string> gLog;

// A task whose Run is the body given; completed at the end unless aborted.
class BodyTask : public SDrawingTask {
public:
    explicit BodyTask(std::function<void(BodyTask&)> body) : mBody(std::move(body)) {}
    void* Run() override {
        ++mRuns;
        SetState(kRunning);
        // If the body throws, the lines below are skipped: the task stays in kRunning and mEnded
        // stays false.
        mBody(*this);
        // Without this test an aborted task would have its state overwritten with kCompleted.
        if (!IsAborted()) SetState(kCompleted);
        // Set for aborted tasks too, so it tells that the body has returned, which the state alone
        // does not.
        mEnded = true;
        return nullptr;
    }
    int mRuns = 0;
    bool mEnded = false;

private:
    std::function<void(BodyTask&)> mBody;
};

// Draws for as long as it is not aborted (at most a thousand steps), each step a tenth of a
// second on the clock, so that every step's abort check hands over.
HORef<SDrawingTask> LongTask(const std::string& name) {
    // The name is captured by value because the task runs long after this function has returned.
    return new BodyTask([name](BodyTask&) {
        gLog.push_back(name + " starts");
        for (int step = 0; step < 1000; ++step) {
            gTicks += SDrawingTaskQueue::kYieldInterval + 1;
            if (SDrawingTaskQueue::DrawAbort()) break;
        }
        gLog.push_back(name + " ends");
    });
}

HORef<SDrawingTask> ShortTask(const std::string& name) {
    return new BodyTask([name](BodyTask&) { gLog.push_back(name + " runs"); });
}

// The cast is unchecked, so it may be used only on tasks made as a BodyTask, as those in these
// tests are.
BodyTask& Body(const HORef<SDrawingTask>& task) {
    return static_cast<BodyTask&>(*task);
}

class DrawingTaskQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        gTicks = 1000;
        gLog.clear();
        mQueue = std::make_unique<SDrawingTaskQueue>(TestTicks);
        // The thread gets a plain pointer to the queue, so the queue is made first and TearDown
        // deletes it last.
        mThread = std::make_unique<SThread>(mQueue.get(), 1024 * 1024,
                                            LThread::threadOption_Default, nullptr);
        mThread->Resume();
    }
    void TearDown() override {
        // A test can end, or fail, with a task still suspended on the drawing thread. It is
        // aborted and given turns until its body has returned, so that the thread is not deleted
        // in the middle of a task.
        if (SDrawingTask* running = mQueue->GetCurrentTask()) {
            running->Abort();
            YieldUntil([&] { return mQueue->GetCurrentTask() == nullptr; });
        }
        mThread.reset();
        mQueue.reset();
    }

    // The main thread's turns until the condition holds (at most a hundred); whether it held.
    bool YieldUntil(const std::function<bool()>& condition) {
        // The limit on turns makes a condition that never comes true fail the test instead of
        // hanging it.
        for (int turn = 0; turn < 100; ++turn) {
            if (condition()) return true;
            mQueue->YieldToDrawing();
        }
        return condition();
    }

    std::unique_ptr<SDrawingTaskQueue> mQueue;
    std::unique_ptr<SThread> mThread;
};

TEST_F(DrawingTaskQueueTest, AnAsynchronousTaskRunsOnTheMainThreadsTurnsAndThrowingOnesAreDropped) {
    // The exception leaves Run after kRunning was set. The queue has to catch it, let the task go
    // and carry on with the next one.
    HORef<SDrawingTask> throwing = new BodyTask([](BodyTask&) { throw 7; });
    HORef<SDrawingTask> next = ShortTask("next");
    mQueue->QueueTaskAsync(throwing);
    mQueue->QueueTaskAsync(next);
    EXPECT_EQ(next->GetState(), SDrawingTask::kNew) << "queueing returns at once";
    ASSERT_TRUE(YieldUntil([&] { return next->IsDone(); }));
    EXPECT_TRUE(next->IsCompleted());
    EXPECT_EQ(throwing->GetState(), SDrawingTask::kRunning) << "it threw before completing";
    EXPECT_EQ(mQueue->GetCurrentTask(), nullptr);
    EXPECT_EQ(mQueue->CountWaitingTasks(), 0u);
}

TEST_F(DrawingTaskQueueTest, ASynchronousTaskAbortsTheRunningOneAndRunsNext) {
    HORef<SDrawingTask> running = LongTask("long");
    HORef<SDrawingTask> waiting = ShortTask("waiting");
    mQueue->QueueTaskAsync(running);
    mQueue->QueueTaskAsync(waiting);
    // When the main thread sees the task as current, the task is suspended inside one of its abort
    // checks.
    ASSERT_TRUE(YieldUntil([&] { return mQueue->GetCurrentTask() == running; }));
    HORef<SDrawingTask> sync = ShortTask("sync");
    // The long task finds itself aborted when its check returns, logs its end and lets the queue
    // go on. The synchronous task then runs ahead of "waiting", although that one was queued
    // earlier.
    mQueue->QueueTaskSync(sync);
    EXPECT_TRUE(sync->IsCompleted()) << "the call returns when the task is done";
    EXPECT_TRUE(running->IsAborted());
    EXPECT_EQ(gLog, (std::vector<std::string>{"long starts", "long ends", "sync runs"}));
    ASSERT_TRUE(YieldUntil([&] { return waiting->IsDone(); }));
    // These turns give the queue the chance to start the aborted task again, which it must not
    // take.
    for (int turn = 0; turn < 5; ++turn)
        mQueue->YieldToDrawing();
    EXPECT_EQ(Body(running).mRuns, 1) << "an aborted task is not run again";
    EXPECT_EQ(gLog.back(), "waiting runs");
}

TEST_F(DrawingTaskQueueTest, WithdrawingAbortsAndRemovesWaitsForTheRunningOneAndIgnoresOthers) {
    HORef<SDrawingTask> running = LongTask("long");
    HORef<SDrawingTask> waiting = ShortTask("waiting");
    HORef<SDrawingTask> unknown = ShortTask("unknown");
    mQueue->QueueTaskAsync(running);
    mQueue->QueueTaskAsync(waiting);
    ASSERT_TRUE(YieldUntil([&] { return mQueue->GetCurrentTask() == running; }));

    // This task was never queued, so its state, the waiting count and the current task must all
    // stay as they are.
    mQueue->DeQueueTask(unknown);
    EXPECT_EQ(unknown->GetState(), SDrawingTask::kNew);
    EXPECT_EQ(mQueue->CountWaitingTasks(), 1u);
    EXPECT_EQ(mQueue->GetCurrentTask(), running);

    // A waiting task has no body to wind up: it is marked as aborted and leaves the queue at once,
    // and its run count stays 0.
    mQueue->DeQueueTask(waiting);
    EXPECT_TRUE(waiting->IsAborted());
    EXPECT_EQ(mQueue->CountWaitingTasks(), 0u);

    // The call itself gives the drawing thread its turns: the checks below hold without any yield
    // by the test.
    mQueue->DeQueueTask(running);
    EXPECT_TRUE(running->IsAborted());
    EXPECT_TRUE(Body(running).mEnded) << "the drawing thread has let it go";
    EXPECT_NE(mQueue->GetCurrentTask(), running);

    for (int turn = 0; turn < 5; ++turn)
        mQueue->YieldToDrawing();
    EXPECT_EQ(Body(waiting).mRuns, 0);
    EXPECT_EQ(gLog, (std::vector<std::string>{"long starts", "long ends"}));
}

TEST_F(DrawingTaskQueueTest, AbortChecksHandOverOncePerIntervalAndReportAnAbortMadeMeanwhile) {
    // Logs the name with the answer as a digit, once the check has returned: "a0" means not
    // aborted, "c1" aborted. Anything the main thread logs during a hand-over therefore comes
    // before the entry.
    const auto check = [this](const char* name) {
        gLog.push_back(name + std::to_string(mQueue->CheckDrawAbort()));
    };
    HORef<SDrawingTask> task = new BodyTask([&](BodyTask&) {
        check("a"); // long after the last hand-over
        // The limit is exclusive: with exactly kYieldInterval ticks gone "b" does not hand over,
        // and the one tick added below makes "c" do so.
        gTicks += SDrawingTaskQueue::kYieldInterval;
        check("b"); // within the interval
        gTicks += 1;
        gLog.push_back("pause");
        check("c"); // past it: the main thread aborts the task on its turn
    });
    mQueue->QueueTaskAsync(task);
    for (int turn = 0; turn < 20 && !Body(task).mEnded; ++turn) {
        mQueue->YieldToDrawing();
        // "pause" is the last entry only while the body is suspended in check "c", so the abort
        // falls inside that hand-over and "c" has to report it.
        if (!gLog.empty() && gLog.back() == "pause") task->Abort();
        gLog.push_back("main");
    }
    ASSERT_TRUE(Body(task).mEnded);
    const auto first = std::find(gLog.begin(), gLog.end(), "a0");
    ASSERT_NE(first, gLog.end());
    ASSERT_NE(first, gLog.begin());
    EXPECT_EQ(*(first - 1), "main") << "the first check hands over";
    ASSERT_GE(gLog.end() - first, 5) << ::testing::PrintToString(gLog);
    // No "main" stands between "a0" and "b0" because "b" kept the turn; the one after "pause" is
    // the hand-over of "c".
    EXPECT_EQ(std::vector<std::string>(first, first + 5),
              (std::vector<std::string>{"a0", "b0", "pause", "main", "c1"}));
}

// Where each side leaves the drawing thread's context before a hand-over.
enum class DrawingSide { kFocusedView, kPortOnly, kNothing };

// A snapshot of the drawing state that has to survive a hand-over: the port, the view in focus,
// and the port's colours and pen size.
struct Context {
    GrafPtr port = nullptr;
    LView* focus = nullptr;
    RGBColor fore{}, back{};
    Point penSize{};
};

Context Now() {
    Context c;
    GetPort(&c.port);
    c.focus = LView::GetInFocusView();
    // Colours and pen belong to the current port; without one there is nothing to read and the
    // fields keep their zero values.
    if (c.port != nullptr) {
        GetForeColor(&c.fore);
        GetBackColor(&c.back);
        PenState pen;
        GetPenState(&pen);
        c.penSize = pen.pnSize;
    }
    return c;
}

void Paint(const RGBColor& fore, const RGBColor& back, SInt16 pen) {
    RGBForeColor(&fore);
    RGBBackColor(&back);
    PenSize(pen, pen);
}

::testing::AssertionResult Same(const Context& a, const Context& b) {
    // RGBColor is compared field by field. Same checks the port first, since colours read from
    // different ports would say little.
    const auto same = [](const RGBColor& x, const RGBColor& y) {
        return x.red == y.red && x.green == y.green && x.blue == y.blue;
    };
    if (a.port != b.port) return ::testing::AssertionFailure() << "another port";
    if (a.focus != b.focus) return ::testing::AssertionFailure() << "another view in focus";
    if (!same(a.fore, b.fore) || !same(a.back, b.back))
        return ::testing::AssertionFailure() << "other colours";
    if (a.penSize.h != b.penSize.h || a.penSize.v != b.penSize.v)
        return ::testing::AssertionFailure() << "another pen";
    return ::testing::AssertionSuccess();
}

TEST_F(DrawingTaskQueueTest, EachSideFindsItsPortFocusAndColoursAfterEveryHandOver) {
    WindowsReset();
    LCommander app(nullptr);
    LWindow mainWindow(&app, Rect{40, 40, 140, 140}, nullptr, documentProc, windAttr_Enabled);
    LWindow drawingWindow(&app, Rect{40, 200, 140, 300}, nullptr, documentProc, windAttr_Enabled);
    TestWorld drawingWorld(Rect{0, 0, 8, 8});
    for (DrawingSide side :
         {DrawingSide::kFocusedView, DrawingSide::kPortOnly, DrawingSide::kNothing}) {
        SCOPED_TRACE(int(side));
        ASSERT_TRUE(mainWindow.FocusDraw());
        // The main side uses colours and a pen size that no other side uses (2 here, 4 or 3 in the
        // task, 7 in the disturbance below), so a mix-up of the two contexts shows.
        Paint(kRedRGB, kBlueRGB, 2);
        const Context mainContext = Now();
        Context drawingBefore, drawingAfter;
        HORef<SDrawingTask> task = new BodyTask([&](BodyTask&) {
            if (side == DrawingSide::kFocusedView) {
                drawingWindow.FocusDraw();
                Paint(kGreenRGB, kBlackRGB, 4);
            } else if (side == DrawingSide::kPortOnly) {
                LView::OutOfFocus(nullptr);
                SetPort(drawingWorld);
                Paint(kGreenRGB, kWhiteRGB, 3);
            } else {
                // With neither focus nor port, the task checks that a hand-over copes with having
                // no context to keep.
                LView::OutOfFocus(nullptr);
                SetPort(nullptr);
            }
            drawingBefore = Now();
            for (int step = 0; step < 3; ++step) {
                // Each step passes the interval by one tick, so the task is suspended and resumed
                // three times between the two snapshots.
                gTicks += SDrawingTaskQueue::kYieldInterval + 1;
                mQueue->CheckDrawAbort();
            }
            drawingAfter = Now();
        });
        mQueue->QueueTaskAsync(task);
        for (int turn = 0; turn < 20 && !task->IsDone(); ++turn) {
            mQueue->YieldToDrawing();
            EXPECT_TRUE(Same(Now(), mainContext)) << "turn " << turn;
            // What the main thread does to the drawing side's ports on its turn is undone.
            for (GrafPtr port : {GrafPtr(drawingWorld), drawingWindow.GetMacPort()}) {
                SetPort(port);
                Paint(kBlackRGB, kBlackRGB, 7);
            }
            // The loop above changed the current port. Focusing the main window again brings back
            // the context that the next turn is compared with; its colours and pen are still those
            // in its own port, which the loop did not paint.
            ASSERT_TRUE(mainWindow.FocusDraw());
        }
        ASSERT_TRUE(task->IsCompleted());
        // With kNothing the task had no context of its own, so only the main thread's side is
        // compared.
        if (side != DrawingSide::kNothing) {
            EXPECT_TRUE(Same(drawingAfter, drawingBefore));
        }
    }
    // Drops the focus and the port before the windows and the drawing world, which are local to
    // this test, are destroyed.
    LView::OutOfFocus(nullptr);
    SetPort(nullptr);
}

TEST_F(DrawingTaskQueueTest, TheMainThreadsOwnDrawingNeverHandsOver) {
    HORef<SDrawingTask> task = ShortTask("queued");
    mQueue->QueueTaskAsync(task);
    TestWorld world(Rect{0, 0, 8, 8});
    // Time has passed, so the clock is no reason for the checks below to hold back; they must do
    // so because the caller is the main thread.
    gTicks += 100;
    EXPECT_FALSE(SVexStruct::CheckAbortDrawing());
    EXPECT_FALSE(SDrawingTaskQueue::DrawAbort());
    EXPECT_EQ(task->GetState(), SDrawingTask::kNew) << "the drawing thread had no turn";
    GrafPtr port = nullptr;
    GetPort(&port);
    // The test world became the current port when it was made, and the two checks must not have
    // changed that.
    EXPECT_EQ(port, world.get());
}

TEST(DrawingTaskQueue, IsTheSingleOneAndTheLibrarysAbortFunctionForItsLife) {
    const SVexStruct::AbortProc before = SVexStruct::GetAbortProc();
    EXPECT_EQ(SDrawingTaskQueue::TheSingleton(), nullptr);
    // The static check can be called when no queue exists, and then answers that nothing is
    // aborted.
    EXPECT_FALSE(SDrawingTaskQueue::DrawAbort());
    {
        SDrawingTaskQueue queue(TestTicks);
        EXPECT_EQ(SDrawingTaskQueue::TheSingleton(), &queue);
        EXPECT_NE(SVexStruct::GetAbortProc(), before);
        EXPECT_NE(SVexStruct::GetAbortProc(), nullptr);
    }
    EXPECT_EQ(SDrawingTaskQueue::TheSingleton(), nullptr);
    // The queue's end puts back the abort function that was set before it, not merely null.
    EXPECT_EQ(SVexStruct::GetAbortProc(), before);
}

TEST(DrawingThread, RunsItsRunnableAndGivesItsAnswerAsTheResult) {
    struct Answer : SRunnable {
        // Returns its own address, a value the test can recognise when it arrives through the
        // result pointer.
        void* Run() override { return this; }
    } answer;
    void* result = nullptr;
    // The thread writes its result through this pointer, so the variable has to outlive it. The
    // result stays null until the thread has finished, which is what ends the loop below.
    auto* thread = new SThread(&answer, 128 * 1024, LThread::threadOption_Default, &result);
    EXPECT_FALSE(thread->IsMainThread());
    thread->Resume();
    for (int turn = 0; turn < 5 && result == nullptr; ++turn)
        LThread::Yield(); // the finished thread deletes itself
    EXPECT_EQ(result, &answer);
}

} // namespace
