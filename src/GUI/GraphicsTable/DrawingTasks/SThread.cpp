/*
 * Forwards the thread's body to the runnable, held as a plain pointer that is never deleted here.
 */
#include "GUI/GraphicsTable/DrawingTasks/SThread.h"

SThread::SThread(SRunnable* runnable, unsigned long stackSize, LThread::EThreadOption options,
                 void** outResult)
    : LThread(false, UInt32(stackSize), options, outResult), mRunnable(runnable) {}

void* SThread::Run() {
    return mRunnable != nullptr ? mRunnable->Run() : nullptr;
}
