#pragma once
// The one queue of drawing tasks: they run one after another on a cooperative thread (an
// SThread running the queue), which hands the turn back to the main thread between tasks and,
// while a task draws, whenever the drawing library asks whether to stop and a tenth of a second
// has passed. The main thread queues tasks to run later or at once (waiting for them), aborts
// the running one or withdraws a waiting one. Each hand-over gives the other side back its
// graphics context: the current port and device, the view in focus, the port's colours and pen.
// While the queue exists the drawing library's abort function is DrawAbort.

#include "GUI/GraphicsTable/DrawingTasks/SDrawingTask.h"
#include "GUI/GraphicsTable/DrawingTasks/SRunnable.h"
#include "GUI/Sites/SVexStruct.h"
#include "Toolbox/Includes/HORef.h"

#include "Platform/Core/MacTypes.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDScreens.h"

#include <deque>

class LView;
class StColorPortState;

class SDrawingTaskQueue : public SRunnable {
public:
    // The clock of the hand-overs, in ticks (1/60 s).
    using TickSource = UInt32 (*)();
    static constexpr UInt32 kYieldInterval = 6;

    // Registers the queue as the single one and installs DrawAbort.
    explicit SDrawingTaskQueue(TickSource ticks = nullptr);
    // Clears the single queue, puts the earlier abort function back and releases the tasks.
    ~SDrawingTaskQueue() override;

    // The drawing thread's body: takes the tasks as they come, for ever.
    void* Run() override;
    // The main thread gives the other threads their turn.
    virtual void YieldToDrawing();
    // Aborts the running task, if any, and yields once.
    virtual void AbortCurrentTask();
    // Appends the task and returns at once.
    virtual void QueueTaskAsync(const HORef<SDrawingTask>& task);
    // Aborts the running task, puts this one first and yields until it is done.
    virtual void QueueTaskSync(const HORef<SDrawingTask>& task);
    // The running task is aborted and waited for until it is no longer running; a waiting one
    // is aborted and removed; any other changes nothing.
    virtual void DeQueueTask(const HORef<SDrawingTask>& task);
    // The drawing thread hands over to the main thread, giving it back its context, and takes
    // the context the main thread leaves when the turn comes back.
    virtual void YieldToNonDrawing();
    // On the drawing thread: hands over when more than the yield interval passed since the
    // last hand-over (keeping its own context meanwhile), then answers whether the running
    // task is aborted. Elsewhere it answers false and hands nothing over.
    virtual bool CheckDrawAbort();
    // Hands over; always false.
    virtual bool CheckDone();
    // Runs the front task (its exceptions are dropped); false when none waits.
    virtual bool ProcessFrontTask();
    // Runs the waiting tasks, handing over after each.
    virtual void ProcessTaskQueue();

    // The single queue, null when there is none.
    static SDrawingTaskQueue* TheSingleton() { return sSingleton; }
    // The single queue's CheckDrawAbort, false without one; the drawing library's abort
    // function while the queue exists.
    static bool DrawAbort();

    // The running task, null between tasks.
    SDrawingTask* GetCurrentTask() const { return mCurrentTask; }
    size_t CountWaitingTasks() const { return mQueue.size(); }

private:
    UInt32 Ticks() const;
    // Notes the context left on the other side of a hand-over.
    void SaveContext();

    std::deque<HORef<SDrawingTask>> mQueue;
    HORef<SDrawingTask> mCurrentTask;
    SVexStruct::StAbortProc mAbortProc;
    UInt32 mYieldInterval;
    UInt32 mLastYield;
    GrafPtr mSavedPort;
    GDHandle mSavedDevice;
    LView* mSavedFocusView;
    HORef<StColorPortState> mSavedPortState;
    TickSource mTicks;

    static SDrawingTaskQueue* sSingleton;
};
