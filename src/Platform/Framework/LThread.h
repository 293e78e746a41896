#pragma once
// Cooperative threads: coroutines that run on the program's main thread and change only where
// one yields. A thread is made suspended and takes turns once it is resumed; when its Run
// returns, its result goes to the result slot and the thread deletes itself. Turns go round
// in the order the threads were made, the main thread among them; a sleeping thread is passed
// over until its time has come. Each thread has its own stack with a guard page below it.
// Exceptions that leave Run end the thread; they never reach another thread.

#include "Platform/Core/MacTypes.h"

#include <chrono>
#include <memory>

class LThread {
public:
    enum EThreadOption : UInt32 {
        threadOption_Default = 0,
    };
    enum EThreadState {
        threadState_Suspended,
        threadState_Ready,
        threadState_Sleeping,
        threadState_Finished
    };
    static constexpr UInt32 thread_DefaultStack = 512 * 1024;
    static constexpr UInt32 thread_MinimumStack = 128 * 1024;

    // A new thread (isMainThread false; the framework makes the main thread's own object);
    // stacks smaller than thread_MinimumStack get that size.
    explicit LThread(Boolean isMainThread, UInt32 stackSize = thread_DefaultStack,
                     EThreadOption options = threadOption_Default, void** outResult = nullptr);
    LThread(const LThread&) = delete;
    LThread& operator=(const LThread&) = delete;
    // A thread that has not finished may be deleted by another thread; what its stack held is
    // given up without being destroyed.
    virtual ~LThread();

    // Lets a new or suspended thread take turns (a sleeping one wakes).
    virtual void Resume();
    // The thread takes no turns until it is resumed; the current thread gives up its turn.
    // The main thread cannot be suspended.
    virtual void Suspend();

    EThreadState GetState() const { return mState; }
    bool IsMainThread() const { return mIsMain; }
    bool IsCurrent() const { return sCurrent == this; }

    // Gives the turn to the thread (when it can take it) or to the next one that can.
    static void Yield(const LThread* yieldTo = nullptr);
    // The current thread takes no turn for that long; the main thread keeps the others going.
    static void Sleep(UInt32 milliseconds);
    static LThread* GetCurrentThread();
    static LThread* GetMainThread();
    static UInt32 CountThreads();

protected:
    virtual void* Run() = 0;

private:
    struct Context;
    using Clock = std::chrono::steady_clock;

    static void Entry();
    static void SwitchTo(LThread* next);
    static void ArrivedFromSwitch(void* fakeStack);
    static LThread* NextTurn(const LThread* from);
    static void DeleteFinished();
    bool CanTakeTurn();

    bool mIsMain;
    EThreadState mState;
    void** mResultSlot;
    Clock::time_point mWakeTime{};
    std::unique_ptr<Context> mContext;

    static LThread* sCurrent;
};
