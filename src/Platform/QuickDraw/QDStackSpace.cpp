#include "Platform/QuickDraw/QDStackSpace.h"

#include <pthread.h>

#include <algorithm>
#include <cstdint>

SInt32 StackSpace() {
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0) return 0;
    void* low = nullptr;
    size_t size = 0;
    int got = pthread_attr_getstack(&attr, &low, &size);
    pthread_attr_destroy(&attr);
    if (got != 0) return 0;
    // The stack grows down towards its low end.
    auto position = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    auto end = reinterpret_cast<uintptr_t>(low);
    if (position <= end) return 0;
    return SInt32(std::min<uintptr_t>(position - end, 0x7FFFFFFF));
}
