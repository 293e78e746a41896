#pragma once
// What every fuzz target shares: the entry point's declaration, the check that stops on lost
// data (a broken round trip is a finding, as a crash is), a reader that takes numbers from the
// front of the input, and a guard that reports inputs that take too long.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include <time.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace FuzzSupport {

// Run just before a finding ends the process (FuzzFiles removes its scratch folder there).
inline void (*gBeforeFinding)() = nullptr;

[[noreturn]] inline void EndOnFinding() {
    if (gBeforeFinding != nullptr) gBeforeFinding();
    std::abort();
}

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "broken round trip: %s (%s:%d)\n", what, file, line);
    std::fflush(stderr);
    EndOnFinding();
}

// Takes fixed-size values and runs of bytes from the front of an input; past the end it gives
// zeros and empty runs.
class Input {
public:
    Input(const uint8_t* data, size_t size) : mData(data), mSize(size) {}

    template <class T> T Take() {
        T value{};
        const size_t n = std::min(sizeof value, mSize - mAt);
        std::memcpy(&value, mData + mAt, n);
        mAt += n;
        return value;
    }
    std::span<const uint8_t> TakeBytes(size_t count) {
        const size_t n = std::min(count, mSize - mAt);
        std::span<const uint8_t> bytes(mData + mAt, n);
        mAt += n;
        return bytes;
    }
    std::span<const uint8_t> Rest() { return TakeBytes(mSize - mAt); }
    size_t Left() const { return mSize - mAt; }

private:
    const uint8_t* mData;
    size_t mSize;
    size_t mAt = 0;
};

// With BM_FUZZ_SLOW_MS set, an input that takes longer than that many milliseconds of the
// thread's processor time (so that a busy machine does not count) stops the run as a finding,
// named by what it was doing.
class SlowGuard {
public:
    explicit SlowGuard(const char* what) : mWhat(what), mStart(Now()) {}
    ~SlowGuard() {
        static const long limit = [] {
            const char* text = std::getenv("BM_FUZZ_SLOW_MS");
            return text != nullptr ? std::atol(text) : 0L;
        }();
        if (limit <= 0) return;
        const long ms = long((Now() - mStart) / 1000000);
        if (ms > limit) {
            std::fprintf(stderr, "slow input: %s took %ld ms\n", mWhat, long(ms));
            std::fflush(stderr);
            EndOnFinding();
        }
    }
    SlowGuard(const SlowGuard&) = delete;
    SlowGuard& operator=(const SlowGuard&) = delete;

private:
    static int64_t Now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
    }

    const char* mWhat;
    int64_t mStart;
};

} // namespace FuzzSupport

#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition)) FuzzSupport::Fail(what, __FILE__, __LINE__);                             \
    } while (0)
