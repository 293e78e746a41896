#pragma once
// A cooperative thread of the framework that runs a runnable: the runnable's Run is the
// thread's body and its answer the thread's result.

#include "GUI/GraphicsTable/DrawingTasks/SRunnable.h"

#include "Platform/Framework/LThread.h"

class SThread : public LThread {
public:
    // Not the main thread; the runnable stays its owner's and must outlive the thread.
    SThread(SRunnable* runnable, unsigned long stackSize, LThread::EThreadOption options,
            void** outResult);

protected:
    // The runnable's answer, null without a runnable.
    void* Run() override;

private:
    SRunnable* mRunnable;
};
