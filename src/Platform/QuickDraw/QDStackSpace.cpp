#include "Platform/QuickDraw/QDStackSpace.h"

#include <pthread.h>

#include <algorithm>
#include <cstdint>

namespace {

// The low end of the calling thread's stack, looked up once per thread: finding it reads the
// process's memory map, far too slow for a call made on every paint.
uintptr_t StackLowEnd() {
    thread_local uintptr_t low = 0;
    thread_local bool known = false;
    if (!known) {
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) != 0) return 0;
        void* base = nullptr;
        size_t size = 0;
        int got = pthread_attr_getstack(&attr, &base, &size);
        pthread_attr_destroy(&attr);
        if (got != 0) return 0;
        low = reinterpret_cast<uintptr_t>(base);
        known = true;
    }
    return low;
}

} // namespace

SInt32 StackSpace() {
    uintptr_t end = StackLowEnd();
    // The stack grows down towards its low end.
    auto position = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    if (end == 0 || position <= end) return 0;
    return SInt32(std::min<uintptr_t>(position - end, 0x7FFFFFFF));
}
