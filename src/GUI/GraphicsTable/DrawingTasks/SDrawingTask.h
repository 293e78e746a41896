#pragma once
// A piece of drawing that may take long and can be told to stop: it is new until its Run starts
// drawing, then running, then completed, unless Abort came first. A task checks IsAborted
// between its own steps and does not draw once aborted. Tasks are shared through HORef.

#include "GUI/GraphicsTable/DrawingTasks/SRunnable.h"

#include "Platform/Core/MacTypes.h"

class SDrawingTask : public SRunnable {
public:
    enum State : SInt32 { kNew = 1, kRunning = 2, kCompleted = 3, kAborted = 4 };

    // Aborted in any state, also after completion.
    virtual void Abort() { mState = kAborted; }

    SInt32 GetState() const { return mState; }
    bool IsAborted() const { return mState == kAborted; }
    bool IsCompleted() const { return mState == kCompleted; }
    bool IsDone() const { return IsCompleted() || IsAborted(); }

protected:
    // The derived task's Run marks where it is.
    void SetState(State state) { mState = state; }

private:
    SInt32 mState = kNew;
};
