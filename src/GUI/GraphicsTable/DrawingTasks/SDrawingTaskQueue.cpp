/*
 * Runs drawing tasks in an endless loop on one cooperative thread, while the main thread adds,
 * aborts or withdraws them and waits by yielding. A task moves from mQueue to mCurrentTask before
 * it runs, and both sides watch that member and the task's state. The mSaved members hold the main
 * thread's context while drawing has the turn. Aborting only marks a task: its drawing stops when
 * CheckDrawAbort reports the mark.
 */
#include "GUI/GraphicsTable/DrawingTasks/SDrawingTaskQueue.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/LThread.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/StColorPortState.h"
#include "Platform/QuickDraw/QDOffscreen.h"

#include <algorithm>

SDrawingTaskQueue* SDrawingTaskQueue::sSingleton = nullptr;

namespace {

// Takes no argument that could name a queue, so it reaches the queue through the static DrawAbort.
UInt8 LibraryAbort() {
    return SDrawingTaskQueue::DrawAbort() ? 1 : 0;
}

} // namespace

SDrawingTaskQueue::SDrawingTaskQueue(TickSource ticks)
    : mCurrentTask(nullptr), mAbortProc(LibraryAbort), mYieldInterval(kYieldInterval),
      mLastYield(0), mSavedPort(nullptr), mSavedDevice(nullptr), mSavedFocusView(nullptr),
      mSavedPortState(nullptr), mTicks(ticks) {
    sSingleton = this;
}

SDrawingTaskQueue::~SDrawingTaskQueue() {
    // A queue made later has replaced the pointer and stays registered.
    if (sSingleton == this) sSingleton = nullptr;
}

UInt32 SDrawingTaskQueue::Ticks() const {
    return mTicks != nullptr ? mTicks() : TickCount();
}

bool SDrawingTaskQueue::DrawAbort() {
    return sSingleton != nullptr && sSingleton->CheckDrawAbort();
}

void SDrawingTaskQueue::SaveContext() {
    mSavedFocusView = LView::GetInFocusView();
    GetGWorld(&mSavedPort, &mSavedDevice);
    mSavedPortState = mSavedPort != nullptr ? new StColorPortState(mSavedPort) : nullptr;
}

void* SDrawingTaskQueue::Run() {
    // Needed before the loop, because its first step already hands over and puts back whatever was
    // saved.
    SaveContext();
    for (;;) {
        CheckDone();
        ProcessTaskQueue();
    }
}

void SDrawingTaskQueue::YieldToDrawing() {
    LThread::Yield();
}

void SDrawingTaskQueue::AbortCurrentTask() {
    if (mCurrentTask != nullptr) mCurrentTask->Abort();
    YieldToDrawing();
}

void SDrawingTaskQueue::QueueTaskAsync(const HORef<SDrawingTask>& task) {
    mQueue.push_back(task);
}

void SDrawingTaskQueue::QueueTaskSync(const HORef<SDrawingTask>& task) {
    if (mCurrentTask != nullptr) mCurrentTask->Abort();
    mQueue.push_front(task);
    // Ends only when the task is marked completed or aborted, so its Run must set one of these.
    // Waiting on the drawing thread itself would never end, as that thread runs the tasks.
    while (!task->IsDone())
        YieldToDrawing();
}

void SDrawingTaskQueue::DeQueueTask(const HORef<SDrawingTask>& task) {
    SDrawingTask* const withdrawn = task;
    if (withdrawn == nullptr) return;
    if (withdrawn == mCurrentTask) {
        withdrawn->Abort();
        // The abort takes effect at the task's next check; ProcessFrontTask clears mCurrentTask
        // once Run has returned.
        while (withdrawn == mCurrentTask)
            YieldToDrawing();
        return;
    }
    const auto waiting = std::find_if(mQueue.begin(), mQueue.end(), [&](const auto& queued) {
        return static_cast<SDrawingTask*>(queued) == withdrawn;
    });
    if (waiting == mQueue.end()) return;
    // Marked as well as removed, so that a wait on IsDone, as in QueueTaskSync, ends.
    withdrawn->Abort();
    mQueue.erase(waiting);
}

void SDrawingTaskQueue::YieldToNonDrawing() {
    // The main thread's colours and pen first, on its own port; then its port and focus.
    mSavedPortState = nullptr;
    SetGWorld(mSavedPort, mSavedDevice);
    if (mSavedFocusView != nullptr)
        mSavedFocusView->FocusDraw();
    else
        LView::OutOfFocus(nullptr);
    LThread::Yield();
    // The main thread may have changed port or focus during its turn, so its context is noted
    // afresh.
    SaveContext();
}

bool SDrawingTaskQueue::CheckDrawAbort() {
    // The main thread's drawing goes on where it is: handing over from there would give the
    // drawing thread the library in the middle of a drawing.
    if (LThread::GetCurrentThread()->IsMainThread()) return false;
    // With an interval of 6 and a last hand-over at tick 100, tick 106 goes on drawing and tick
    // 107 hands over.
    if (Ticks() - mLastYield > mYieldInterval) {
        LView* const focus = LView::GetInFocusView();
        GrafPtr port = nullptr;
        GDHandle device = nullptr;
        GetGWorld(&port, &device);
        if (focus != nullptr || port != nullptr) {
            {
                // Its scope closes after SetGWorld, so the colours and pen return to the drawing
                // port once that is current again.
                const StColorPortState state(port);
                YieldToNonDrawing();
                SetGWorld(port, device);
            }
            if (focus != nullptr)
                focus->FocusDraw();
            else
                LView::OutOfFocus(nullptr);
        } else {
            YieldToNonDrawing();
        }
        // Read again after the main thread's turn, so that its length does not count towards the
        // next interval.
        mLastYield = Ticks();
    }
    return mCurrentTask != nullptr && mCurrentTask->IsAborted();
}

bool SDrawingTaskQueue::CheckDone() {
    YieldToNonDrawing();
    return false;
}

bool SDrawingTaskQueue::ProcessFrontTask() {
    if (mQueue.empty()) return false;
    mCurrentTask = mQueue.front();
    // Removed before Run, since another thread may push a task to the front while this one yields;
    // mCurrentTask keeps it alive.
    mQueue.pop_front();
    try {
        mCurrentTask->Run();
    } catch (...) {
    }
    mCurrentTask = nullptr;
    return true;
}

void SDrawingTaskQueue::ProcessTaskQueue() {
    while (ProcessFrontTask())
        YieldToNonDrawing();
}
