#include "Platform/Framework/LThread.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define BM_FIBER_ANNOTATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BM_FIBER_ANNOTATIONS 1
#endif
#endif
#if BM_FIBER_ANNOTATIONS
#include <dlfcn.h>
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

// A thread's machine context and stack. The main thread's stack is its own; the sanitizer
// learns its bounds at the first switch away from it.
struct LThread::Context {
    ucontext_t machine{};
    void* mapping = nullptr; // guard page and stack
    size_t mappingSize = 0;
    const void* stackBottom = nullptr;
    size_t stackSize = 0;
    void* fakeStack = nullptr; // the sanitizer's record of the stack while switched away

    ~Context() {
        if (mapping) munmap(mapping, mappingSize);
    }
};

LThread* LThread::sCurrent = nullptr;

namespace {

// The main thread's object: it never runs Run.
class MainThread : public LThread {
public:
    MainThread() : LThread(true) {}

protected:
    void* Run() override { return nullptr; }
};

bool gMakingMain = false;

// Every thread in the order they were made, the finished ones waiting to be deleted, and the
// thread that made the last switch (whose stack bounds the sanitizer reports after it).
struct Scheduler {
    std::vector<LThread*> threads;
    std::vector<LThread*> finished;
    LThread* switchedFrom = nullptr;
    std::unique_ptr<LThread> main;

    ~Scheduler() { main.reset(); }
};

Scheduler& Threads() {
    static Scheduler scheduler;
    if (!scheduler.main && !gMakingMain) {
        gMakingMain = true;
        scheduler.main = std::make_unique<MainThread>();
        gMakingMain = false;
    }
    return scheduler;
}

LThread& Main() {
    return *Threads().main;
}

// The C library's swapcontext. The sanitizer's own stands in for it in a sanitized build and
// warns that it cannot follow the switch; the fiber annotations around every switch tell it
// instead, so the library's is called directly.
int SwapContext(ucontext_t* from, const ucontext_t* to) {
#if BM_FIBER_ANNOTATIONS
    using Swap = int (*)(ucontext_t*, const ucontext_t*);
    static Swap swap = [] {
        void* libc = dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD);
        void* found = libc ? dlsym(libc, "swapcontext") : nullptr;
        return found ? reinterpret_cast<Swap>(found) : &swapcontext;
    }();
    return swap(from, to);
#else
    return swapcontext(from, to);
#endif
}

void Remove(std::vector<LThread*>& threads, LThread* thread) {
    threads.erase(std::remove(threads.begin(), threads.end(), thread), threads.end());
}

} // namespace

LThread::LThread(Boolean isMainThread, UInt32 stackSize, EThreadOption, void** outResult)
    : mIsMain(isMainThread), mState(isMainThread ? threadState_Ready : threadState_Suspended),
      mResultSlot(outResult), mContext(std::make_unique<Context>()) {
    if (isMainThread && !gMakingMain) LException::Throw(paramErr, "the main thread exists");
    if (isMainThread) {
        sCurrent = this;
        Threads().threads.push_back(this);
        return;
    }
    Main();
    size_t page = size_t(sysconf(_SC_PAGESIZE));
    size_t size = (std::max(stackSize, thread_MinimumStack) + page - 1) / page * page;
    void* mapping = mmap(nullptr, size + page, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (mapping == MAP_FAILED) LException::Throw(memFullErr);
    mContext->mapping = mapping;
    mContext->mappingSize = size + page;
    mprotect(mapping, page, PROT_NONE);
    mContext->stackBottom = static_cast<char*>(mapping) + page;
    mContext->stackSize = size;
#if BM_FIBER_ANNOTATIONS
    // The pages may have held an earlier thread's stack, whose frames the sanitizer still marks.
    ASAN_UNPOISON_MEMORY_REGION(mContext->stackBottom, size);
#endif
    getcontext(&mContext->machine);
    mContext->machine.uc_stack.ss_sp = static_cast<char*>(mapping) + page;
    mContext->machine.uc_stack.ss_size = size;
    mContext->machine.uc_link = nullptr;
    makecontext(&mContext->machine, &LThread::Entry, 0);
    Threads().threads.push_back(this);
}

LThread::~LThread() {
    Remove(Threads().threads, this);
    Remove(Threads().finished, this);
    if (sCurrent == this) sCurrent = nullptr;
}

void LThread::Resume() {
    if (mState == threadState_Suspended || mState == threadState_Sleeping)
        mState = threadState_Ready;
}

void LThread::Suspend() {
    if (mIsMain || mState == threadState_Finished) return;
    mState = threadState_Suspended;
    if (IsCurrent()) SwitchTo(NextTurn(this));
}

LThread* LThread::GetCurrentThread() {
    Main();
    return sCurrent;
}

LThread* LThread::GetMainThread() {
    return &Main();
}

UInt32 LThread::CountThreads() {
    Main();
    return UInt32(Threads().threads.size());
}

bool LThread::CanTakeTurn() {
    if (mState == threadState_Sleeping && Clock::now() >= mWakeTime) mState = threadState_Ready;
    return mState == threadState_Ready;
}

// The next thread after this one, round the list, that can take a turn; the main thread when
// none other can (it always can).
LThread* LThread::NextTurn(const LThread* from) {
    auto& threads = Threads().threads;
    auto at = std::find(threads.begin(), threads.end(), from);
    size_t start = at == threads.end() ? 0 : size_t(at - threads.begin()) + 1;
    for (size_t i = 0; i < threads.size(); ++i) {
        LThread* candidate = threads[(start + i) % threads.size()];
        if (candidate != from && candidate->CanTakeTurn()) return candidate;
    }
    return &Main();
}

void LThread::Yield(const LThread* yieldTo) {
    LThread* current = GetCurrentThread();
    LThread* next = const_cast<LThread*>(yieldTo);
    if (next == nullptr || next == current || !next->CanTakeTurn()) next = NextTurn(current);
    if (next != current) SwitchTo(next);
}

void LThread::Sleep(UInt32 milliseconds) {
    LThread* current = GetCurrentThread();
    Clock::time_point wake = Clock::now() + std::chrono::milliseconds(milliseconds);
    if (!current->IsMainThread()) {
        current->mState = threadState_Sleeping;
        current->mWakeTime = wake;
        SwitchTo(NextTurn(current));
        return;
    }
    while (Clock::now() < wake) {
        LThread* next = NextTurn(current);
        if (next != current)
            SwitchTo(next);
        else
            std::this_thread::sleep_for(
                std::min<Clock::duration>(wake - Clock::now(), std::chrono::milliseconds(1)));
    }
}

void LThread::SwitchTo(LThread* next) {
    LThread* from = sCurrent;
    Context& mine = *from->mContext;
    sCurrent = next;
    Threads().switchedFrom = from;
#if BM_FIBER_ANNOTATIONS
    bool ending = from->mState == threadState_Finished;
    __sanitizer_start_switch_fiber(ending ? nullptr : &mine.fakeStack, next->mContext->stackBottom,
                                   next->mContext->stackSize);
#endif
    SwapContext(&mine.machine, &next->mContext->machine);
    // This thread has its turn again.
    ArrivedFromSwitch(mine.fakeStack);
}

// Completes a switch to the current thread: tells the sanitizer, learns the stack bounds of
// the thread that switched (the main thread's are known no other way) and deletes the threads
// that finished.
void LThread::ArrivedFromSwitch(void* fakeStack) {
#if BM_FIBER_ANNOTATIONS
    const void* fromBottom = nullptr;
    size_t fromSize = 0;
    __sanitizer_finish_switch_fiber(fakeStack, &fromBottom, &fromSize);
    LThread* from = Threads().switchedFrom;
    if (from && from->mContext->stackBottom == nullptr) {
        from->mContext->stackBottom = fromBottom;
        from->mContext->stackSize = fromSize;
    }
#else
    (void)fakeStack;
#endif
    DeleteFinished();
}

void LThread::Entry() {
    ArrivedFromSwitch(nullptr);
    LThread* self = sCurrent;
    void* result = nullptr;
    try {
        result = self->Run();
    } catch (...) {
    }
    if (self->mResultSlot) *self->mResultSlot = result;
    self->mState = threadState_Finished;
    Threads().finished.push_back(self);
    SwitchTo(NextTurn(self));
}

void LThread::DeleteFinished() {
    auto& finished = Threads().finished;
    while (!finished.empty() && finished.back() != sCurrent) {
        LThread* thread = finished.back();
        finished.pop_back();
        delete thread;
    }
}
